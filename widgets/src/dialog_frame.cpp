// The fixed dialog frame shared by the Help and About windows.
#include "orvanta/widgets/dialog_frame.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSize>

#include "orvanta/widgets/fonts.h"
#include "orvanta/widgets/look.h"

namespace orvanta::widgets {

FixedDialog::FixedDialog(QWidget* owner, const QSize& clientSize) : QDialog(owner) {
  RegisterFontSubstitutes();
  setPalette(LayoutPalette());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(clientSize);
  auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
  connect(altF4, &QShortcut::activated, this, &QWidget::close);
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
  // A QDialog would close on Esc as if it had a cancel button.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FixedDialog::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) CenterOnScreen(this);
  QDialog::showEvent(event);
}

void CenterOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

}  // namespace orvanta::widgets
