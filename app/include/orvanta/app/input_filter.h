// The keystroke filter of the value fields: which character a key press types, and an event
// filter that hands that character to the window's handler before the field sees it.
#pragma once

#include <QChar>
#include <QObject>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;

namespace orvanta::app {

// The character a key press types, as a field would receive it: printable characters, Enter (13),
// Esc (27), backspace (8), Ctrl+letter (1 to 26) and Ctrl+Backspace (127). Keys that type nothing
// (arrows, Home, Delete, Tab, Shift+Insert, Ctrl+Insert, Alt with a letter) give nothing.
std::optional<QChar> TypedCharacter(const QKeyEvent& event);

// Backspace, "." and the digits "0" to "9".
bool IsAcceptedCharacter(QChar key);

// Calls the handler with each typed character of the watched fields; a character the handler
// sets to code 0 is dropped before the field sees it. Alt chords that reach a field (no button
// took them as its access key) are dropped without a call.
class KeyPressFilter : public QObject {
  Q_OBJECT

public:
  using Handler = std::function<void(QObject* sender, QChar& key)>;

  KeyPressFilter(Handler handler, QObject* parent);

  // The field's input method is turned off so that every character arrives as a key press.
  void Watch(QLineEdit* field);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  Handler handler_;
};

}  // namespace orvanta::app
