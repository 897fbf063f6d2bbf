// Windows' WM_SETTINGCHANGE "intl" as QEvent::LocaleChange.
#include "orvanta/app/locale_change.h"

#ifdef _WIN32

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cwchar>

namespace orvanta::app {

namespace {

// Windows sends the message to every top-level window of the program, each of which passes it
// to the application's filters; the window reads the separators again for each, which is
// harmless.
class RegionalSettingsFilter final : public QObject, public QAbstractNativeEventFilter {
public:
  explicit RegionalSettingsFilter(QWidget& window) : QObject(&window), window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~RegionalSettingsFilter() override {
    if (QCoreApplication* application = QCoreApplication::instance()) {
      application->removeNativeEventFilter(this);
    }
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "windows_generic_MSG" && type != "windows_dispatcher_MSG") return false;
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
        std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") == 0) {
      QEvent change(QEvent::LocaleChange);
      QCoreApplication::sendEvent(&window_, &change);
    }
    return false;  // Qt handles the message as it would
  }

private:
  QWidget& window_;
};

}  // namespace

void ForwardLocaleChanges(QWidget& window) { new RegionalSettingsFilter(window); }

}  // namespace orvanta::app

#else

namespace orvanta::app {

void ForwardLocaleChanges(QWidget&) {}

}  // namespace orvanta::app

#endif
