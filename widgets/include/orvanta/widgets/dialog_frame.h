// The fixed dialog frame shared by the Help and About windows, and the placing on the screen and
// the normal state that the main window and its message boxes share with them.
#pragma once

#include <QDialog>

class QSize;
class QWidget;

namespace orvanta::widgets {

// A title bar with a close box only, no sizing border, the given client size, the layout palette
// (look.h); centred on the screen when shown; Alt+F4 closes it where no window manager binds that
// key, and Esc does nothing, since the window has no cancel button.
class FixedDialog : public QDialog {
  Q_OBJECT

public:
  FixedDialog(QWidget* owner, const QSize& clientSize);

protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

// Places a top-level window when it is shown, before it is mapped: a window of fixed size tells
// the window manager that its frame has a close box only, and the frame is centred on the
// screen's work area (on X11 with the extents the window manager gives the frame). Call from
// showEvent, once the window has its size.
void PlaceOnScreen(QWidget* window);

// Takes back a minimised, maximised or full-screen state that the window manager gave the window:
// each window of the program has a close box only, and a minimised one could be lost where no
// task bar shows it. Call from changeEvent.
void KeepNormalState(QWidget* window, const QEvent* event);

}  // namespace orvanta::widgets
