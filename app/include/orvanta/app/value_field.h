// The value fields: single-line edits whose context menu holds the desktop platform's six items.
#pragma once

#include <QLineEdit>

class QMenu;

namespace orvanta::app {

class ValueField : public QLineEdit {
  Q_OBJECT

public:
  explicit ValueField(QWidget* parent);

  // Undo; Cut, Copy, Paste, Delete; Select All: each enabled when it has something to act on,
  // none with a shortcut text, since the keystroke filter refuses Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V
  // and Ctrl+A. The menu is the field's child; the caller deletes it after use.
  QMenu* MakeContextMenu();

protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace orvanta::app
