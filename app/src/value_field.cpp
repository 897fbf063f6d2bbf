// The value fields' paste, which keeps the first line, and their context menu.
#include "orvanta/app/value_field.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace orvanta::app {

QString FirstLine(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) return text.left(i);
  }
  return text;
}

ValueField::ValueField(QWidget* parent) : QLineEdit(parent) {}

void ValueField::PasteLine(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString line = FirstLine(QGuiApplication::clipboard()->text(mode));
  if (line.isEmpty() && !hasSelectedText()) return;
  EndUndoStep();
  insert(line);  // in place of the selection, as much as the maximum length leaves room for
  EndUndoStep();
}

// QLineEdit's own paste is an undo step of its own; insert() joins the typing before it, and the
// typing after it joins the insert. QLineEdit ends a step whenever the caret moves, so the caret
// is moved off and back, the selection kept as it was.
void ValueField::EndUndoStep() {
  if (text().isEmpty()) return;
  const int caret = cursorPosition();
  const int start = selectionStart();
  const auto selected = static_cast<int>(selectedText().size());
  setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
  if (selected == 0) {
    setCursorPosition(caret);
  } else if (caret == start) {
    setSelection(start + selected, -selected);
  } else {
    setSelection(start, selected);
  }
}

QMenu* ValueField::MakeContextMenu() {
  auto* menu = new QMenu(this);
  const bool editable = !isReadOnly();
  const bool selection = hasSelectedText();
  menu->addAction(QStringLiteral("&Undo"), this, &QLineEdit::undo)
      ->setEnabled(editable && isUndoAvailable());
  menu->addSeparator();
  menu->addAction(QStringLiteral("Cu&t"), this, &QLineEdit::cut)->setEnabled(editable && selection);
  menu->addAction(QStringLiteral("&Copy"), this, &QLineEdit::copy)->setEnabled(selection);
  menu->addAction(QStringLiteral("&Paste"), this, [this] { PasteLine(); })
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

void ValueField::keyPressEvent(QKeyEvent* event) {
  // Ctrl+V never gets here: the keystroke filter takes it as the character 22 and beeps.
  if (event->matches(QKeySequence::Paste)) {
    PasteLine();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void ValueField::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
      !isReadOnly()) {
    deselect();
    PasteLine(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

}  // namespace orvanta::app
