// The fixed dialog frame shared by the Help and About windows, and centring on the screen,
// which the main window and its message boxes use too.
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
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

// Moves a top-level window so that its frame is centred on its screen's work area.
void CenterOnScreen(QWidget* window);

}  // namespace orvanta::widgets
