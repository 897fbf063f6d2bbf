// The value fields' context menu.
#include "orvanta/app/value_field.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

namespace orvanta::app {

ValueField::ValueField(QWidget* parent) : QLineEdit(parent) {}

QMenu* ValueField::MakeContextMenu() {
  auto* menu = new QMenu(this);
  const bool editable = !isReadOnly();
  const bool selection = hasSelectedText();
  menu->addAction(QStringLiteral("&Undo"), this, &QLineEdit::undo)
      ->setEnabled(editable && isUndoAvailable());
  menu->addSeparator();
  menu->addAction(QStringLiteral("Cu&t"), this, &QLineEdit::cut)->setEnabled(editable && selection);
  menu->addAction(QStringLiteral("&Copy"), this, &QLineEdit::copy)->setEnabled(selection);
  menu->addAction(QStringLiteral("&Paste"), this, &QLineEdit::paste)
      ->setEnabled(editable && !QGuiApplication::clipboard()->text().isEmpty());
  menu->addAction(QStringLiteral("&Delete"), this, &QLineEdit::del)
      ->setEnabled(editable && selection);
  menu->addSeparator();
  menu->addAction(QStringLiteral("Select &All"), this, &QLineEdit::selectAll)
      ->setEnabled(!text().isEmpty() && selectedText().size() < text().size());
  return menu;
}

void ValueField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = MakeContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

}  // namespace orvanta::app
