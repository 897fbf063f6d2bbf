// The default error handling at the edge of Qt's event loop.
#include "orvanta/app/error_boundary.h"

#include "orvanta/engine/conversion.h"

namespace orvanta::app {

// Runs each event delivery under RunGuarded and words the exception being handled by rethrowing it
// to sort it by type. Call CurrentErrorText only inside a catch block: a bare throw with no
// exception in flight ends the program.
QString CurrentErrorText() {
  try {
    throw;
  } catch (const std::exception& error) {
    return QString::fromStdString(engine::WithFullStop(error.what()));
  } catch (...) {
    return QString::fromStdString(engine::WithFullStop("Unexpected error"));
  }
}

OrvantaApplication::OrvantaApplication(int& argc, char** argv, WindowServices& services)
    : QApplication(argc, argv), services_(services) {
  setApplicationName(QString::fromLatin1(kApplicationTitle));
}

bool OrvantaApplication::notify(QObject* receiver, QEvent* event) {
  // Stays false when delivery throws, since the assignment is then never reached.
  bool handled = false;
  RunGuarded(services_, activeWindow(), [&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace orvanta::app
