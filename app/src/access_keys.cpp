// Access keys that press their button at once, from anywhere in the window.
#include "orvanta/app/access_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace orvanta::app {

QChar AccessLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toUpper();
    ++i;  // "&&" is a literal ampersand
  }
  return {};
}

AccessKeys::AccessKeys(QObject* parent) : QObject(parent) {}

void AccessKeys::AddButton(QAbstractButton* button) {
  // The button keeps its mnemonic shortcut (Alt+letter); Qt's own response to it, a delayed
  // animated click, is replaced by an immediate one in eventFilter.
  entries_.push_back({AccessLetter(button->text()), button});
  button->installEventFilter(this);
}

void AccessKeys::AddLetterTarget(QAbstractButton* button) { button->installEventFilter(this); }

QAbstractButton* AccessKeys::ButtonFor(QChar letter) const {
  for (const Entry& entry : entries_) {
    if (!letter.isNull() && entry.Letter == letter.toUpper()) return entry.Button;
  }
  return nullptr;
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr) return false;
    button->click();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
    if (key->text().size() != 1) return false;
    QAbstractButton* button = ButtonFor(key->text().front());
    if (button == nullptr) return false;
    button->click();
    return true;
  }
  return false;
}

}  // namespace orvanta::app
