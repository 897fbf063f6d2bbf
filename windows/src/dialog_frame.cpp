// The fixed dialog frame shared by the Help and About windows.
#include "dialog_frame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>

namespace orvanta::windows {

void MakeFixedDialog(QDialog* dialog, const QSize& clientSize) {
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint);
  dialog->setFixedSize(clientSize);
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
