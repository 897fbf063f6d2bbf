// A change of Windows' regional settings as Qt's LocaleChange event, which Qt 6 gives on other
// systems by itself.
#pragma once

class QWidget;

namespace orvanta::app {

// On Windows, from now on and for as long as the window lives, a WM_SETTINGCHANGE message for
// the regional settings ("intl") that reaches the application sends QEvent::LocaleChange to the
// window. Qt's windows plug-in turns that message into no event; elsewhere Qt sends the event
// itself and this does nothing.
void ForwardLocaleChanges(QWidget& window);

}  // namespace orvanta::app
