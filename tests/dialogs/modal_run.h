// Runs code against a modal window while its modal run is under way, without blocking the test.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Starts `open` (which runs a modal window and returns when it closes) and calls `work` with the
// modal window once its run has begun. Whatever `work` does, the window is closed afterwards, so
// `open` always returns.
inline void WhileModal(const std::function<void()>& open,
                       const std::function<void(QWidget* modal)>& work) {
  QTimer::singleShot(0, [work] {
    QWidget* modal = QApplication::activeModalWidget();
    work(modal);
    if (modal != nullptr && modal->isVisible()) {
      modal->close();
    }
  });
  open();
}
