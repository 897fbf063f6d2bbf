// The main window shown on the offscreen platform with recording services in place of the
// desktop's boxes; the separators are pinned to "." and "," by the recorder.
#pragma once

#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "orvanta/app/list_style.h"
#include "orvanta/app/main_window.h"
#include "orvanta/engine/extended.h"
#include "orvanta/widgets/fonts.h"
#include "recording_services.h"

namespace orvanta::app::test_support {

class MainWindowFixture {
protected:
  static void SetUpProgram() {
    QStandardPaths::setTestModeEnabled(true);
    engine::InitArithmetic();
    widgets::RegisterFontSubstitutes();
    InstallListStyle();
  }

  // A fresh window for each test, shown and active, the focus where the program puts it.
  bool ShowWindow() {
    services_ = RecordingServices{};
    window_ = std::make_unique<TfrmOrvantaMain>(services_);
    window_->show();
    window_->activateWindow();
    return QTest::qWaitForWindowActive(window_.get());
  }

  template <typename T>
  T* Control(const QString& name) {
    T* control = window_->findChild<T*>(name);
    if (control == nullptr) qFatal("no control %s", qPrintable(name));
    return control;
  }

  RecordingServices services_;
  std::unique_ptr<TfrmOrvantaMain> window_;
};

}  // namespace orvanta::app::test_support
