// Start-up without a usable display: one line on stderr and exit status 1, where Qt would print
// several lines about its platform plugins and abort.
#pragma once

namespace orvanta::app {

// Lives while the application object is built. Qt opens the display in QGuiApplication's
// constructor and reports a failure there with qFatal; while the guard lives, a fatal message
// is replaced by "orvanta: cannot open the display (…)" and the program exits with 1 (on
// Windows "orvanta: cannot show its window: the Qt platform plug-in did not load (…)", in a
// message box when the program has no standard error). Qt's
// other messages of that time are held back, so that a failure shows the one line alone, and
// are passed on in order when the guard ends.
class DisplayGuard {
public:
  DisplayGuard();
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace orvanta::app
