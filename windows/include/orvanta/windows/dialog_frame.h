// The fixed dialog frame shared by the Help and About windows, and centring on the screen,
// which the main window and its message boxes use too.
#pragma once

class QDialog;
class QSize;
class QWidget;

namespace orvanta::windows {

// A title bar with a close box only, no sizing border, and the given client size.
void MakeFixedDialog(QDialog* dialog, const QSize& clientSize);

// Moves a top-level window so that its frame is centred on its screen's work area.
void CenterOnScreen(QWidget* window);

}  // namespace orvanta::windows
