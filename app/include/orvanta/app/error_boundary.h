// The default error handling: an error that escapes an event handler is shown in the error box
// with a full stop added, and the program goes on. Qt cannot carry an exception through its own
// frames, so every handler runs inside RunGuarded; the application's notify is the backstop for
// anything else (the Help and About windows, for one).
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <utility>

#include "orvanta/app/window_services.h"

namespace orvanta::app {

// The error box's text for the error in flight: its message with the full-stop rule applied.
QString CurrentErrorText();

// Runs one handler. Returns false when an error escaped it, after showing that error.
template <typename Handler>
bool RunGuarded(WindowServices& services, QWidget* owner, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
    return true;
  } catch (...) {
    services.ShowError(owner, CurrentErrorText());
    return false;
  }
}

class OrvantaApplication : public QApplication {
  Q_OBJECT

public:
  // services must outlive the application.
  OrvantaApplication(int& argc, char** argv, WindowServices& services);

  bool notify(QObject* receiver, QEvent* event) override;

private:
  WindowServices& services_;
};

}  // namespace orvanta::app
