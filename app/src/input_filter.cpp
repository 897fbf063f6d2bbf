// Which character a key press types, and the filter that shows it to the window first.
#include "orvanta/app/input_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace orvanta::app {

std::optional<QChar> TypedCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const int key = event.key();
  // Alt with a key is an access key of the window, never a character (AltGr reports no Alt).
  if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return std::nullopt;
  if (modifiers & Qt::ControlModifier) {
    // Ctrl+letter types codes 1 to 26, Ctrl+Enter 10, Ctrl+[ \\ ] ^ _ 27 to 31 and
    // Ctrl+Backspace 127, whatever text the platform attaches; other Ctrl chords (Ctrl+Insert,
    // Ctrl+arrows) type nothing.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QChar(key - Qt::Key_A + 1);
    switch (key) {
      case Qt::Key_Return:
      case Qt::Key_Enter: return QChar(10);
      case Qt::Key_BracketLeft: return QChar(27);
      case Qt::Key_Backslash: return QChar(28);
      case Qt::Key_BracketRight: return QChar(29);
      case Qt::Key_AsciiCircum: return QChar(30);
      case Qt::Key_Underscore: return QChar(31);
      case Qt::Key_Backspace: return QChar(127);
      default: return std::nullopt;
    }
  }
  switch (key) {
    case Qt::Key_Backspace: return QChar(8);
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(13);
    case Qt::Key_Escape: return QChar(27);
    default: break;
  }
  const QString text = event.text();
  if (text.isEmpty() || !text.front().isPrint()) return std::nullopt;
  return text.front();
}

bool IsAcceptedCharacter(QChar key) {
  const char16_t code = key.unicode();
  return code == 8 || code == u'.' || (code >= u'0' && code <= u'9');
}

KeyPressFilter::KeyPressFilter(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

void KeyPressFilter::Watch(QLineEdit* field) {
  field->setAttribute(Qt::WA_InputMethodEnabled, false);
  field->installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto& keyEvent = *static_cast<QKeyEvent*>(event);
  const std::optional<QChar> typed = TypedCharacter(keyEvent);
  if (!typed) {
    // Alt with a key that is no access key types nothing; Qt's fields would insert its text.
    return (keyEvent.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) &&
           !keyEvent.text().isEmpty();
  }
  QChar key = *typed;
  handler_(watched, key);
  return key.isNull();
}

}  // namespace orvanta::app
