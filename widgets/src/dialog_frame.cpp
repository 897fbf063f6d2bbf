// The fixed dialog frame shared by the Help and About windows; placing and keeping a window of the
// program on the screen.
#include "orvanta/widgets/dialog_frame.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSize>
#include <QTimer>
#include <optional>

#include "orvanta/widgets/fonts.h"
#include "orvanta/widgets/look.h"
#include "x11_frame.h"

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

void FixedDialog::changeEvent(QEvent* event) {
  KeepNormalState(this, event);
  QDialog::changeEvent(event);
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
  if (!event->spontaneous()) PlaceOnScreen(this);
  QDialog::showEvent(event);
}

void PlaceOnScreen(QWidget* window) {
  if (window->minimumSize() == window->maximumSize()) x11::SetFixedFrameHints(*window);
  const QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // Before the window is mapped Qt knows no frame; a frame centred as if it were the window
  // would sit half the title bar's height too low or too high.
  const QRect client = window->geometry();
  const QRect known = window->frameGeometry();
  const QMargins frame = x11::FrameExtents(*window).value_or(
      QMargins(client.left() - known.left(), client.top() - known.top(),
               known.right() - client.right(), known.bottom() - client.bottom()));
  QRect outer(QPoint(), window->size().grownBy(frame));
  outer.moveCenter(screen->availableGeometry().center());
  // The window's own rectangle: Qt asks the window manager to keep it where it is put (static
  // gravity) for a window first placed after it was created, as every window here is.
  window->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), client.size()));
}

void KeepNormalState(QWidget* window, const QEvent* event) {
  constexpr Qt::WindowStates kRefused =
      Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
  if (event->type() != QEvent::WindowStateChange || !(window->windowState() & kRefused)) return;
  // After the state change has been delivered, not inside it.
  QTimer::singleShot(0, window, [window] {
    if (window->windowState() & kRefused) window->setWindowState(Qt::WindowNoState);
  });
}

}  // namespace orvanta::widgets
