// The fixed dialog frame shared by the Help and About windows.
#include "orvanta/windows/dialog_frame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QSize>

namespace orvanta::windows {

void MakeFixedDialog(QDialog* dialog, const QSize& clientSize) {
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint);
  dialog->setFixedSize(clientSize);
  // Where no window manager binds Alt+F4, the window does, as the main window does.
  auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), dialog);
  QObject::connect(altF4, &QShortcut::activated, dialog, &QWidget::close);
}

void CenterOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) {
    screen = QGuiApplication::primaryScreen();
  }
  if (screen == nullptr) {
    return;
  }
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

}  // namespace orvanta::windows
