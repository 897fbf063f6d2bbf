// The value fields: single-line edits that keep the first line of what is pasted into them, and
// whose context menu holds the desktop platform's six items.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

class QMenu;

namespace orvanta::app {

// The text before its first line break (CR, LF or CR LF), or the whole text when it has none.
QString FirstLine(const QString& text);

class ValueField : public QLineEdit {
  Q_OBJECT

public:
  explicit ValueField(QWidget* parent);

  // Puts the first line of the clipboard's text (of the X11 selection for
  // QClipboard::Selection) in place of the selected text, unfiltered and cut to the field's
  // maximum length, as an undo step of its own.
  void PasteLine(QClipboard::Mode mode = QClipboard::Clipboard);

  // Undo; Cut, Copy, Paste, Delete; Select All: each enabled when it has something to act on,
  // none with a shortcut text, since the keystroke filter refuses Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V
  // and Ctrl+A. The menu is the field's child; the caller deletes it after use.
  QMenu* MakeContextMenu();

protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Shift+Insert pastes the first line.
  void keyPressEvent(QKeyEvent* event) override;
  // The middle button pastes the first line of the selection where the desktop has one (X11).
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void EndUndoStep();
};

}  // namespace orvanta::app
