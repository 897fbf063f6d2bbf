// A stand-in for the desktop services that records what the main window would show, so that no
// box opens and no test waits on one.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "orvanta/app/window_services.h"
#ifdef _WIN32
#include "test_key_registry.h"
#else
#include "orvanta/store/file_registry.h"
#endif

namespace orvanta::app::test_support {

class RecordingServices final : public WindowServices {
public:
  void ShowInformation(QWidget*, const QString& text) override { Information << text; }
  void ShowError(QWidget*, const QString& text) override { Errors << text; }
  void Beep() override { ++Beeps; }
  void ShowHelp(QWidget*) override {
    ++HelpShown;
    if (OnHelp) OnHelp();
  }
  void ShowAbout(QWidget*) override {
    ++AboutShown;
    if (OnAbout) OnAbout();
  }
  engine::Separators ReadSeparators() override {
    ++SeparatorReads;
    return Separators;
  }
  store::RegistryBackend& Registry() override {
#ifdef _WIN32
    // The store is the registry there: a key of this recorder's own, removed with it.
    if (!RegistryKey) RegistryKey = std::make_shared<store::test_support::TestKeyRegistry>();
    return *RegistryKey;
#else
    if (!RegistryFile) RegistryFile = std::make_unique<store::FileRegistry>(StorePath());
    return *RegistryFile;
#endif
  }

  // The store file, in a folder of this recorder's own that is removed with it.
  std::filesystem::path StorePath() const {
    return std::filesystem::path(StoreFolder->path().toStdString()) / "orvanta.reg";
  }

  void Clear() {
    Information.clear();
    Errors.clear();
    Beeps = 0;
  }

  // Pinned: the tests never depend on the machine's locale.
  engine::Separators Separators{".", ","};
  QStringList Information;
  QStringList Errors;
  int Beeps = 0;
  int HelpShown = 0;
  int AboutShown = 0;
  int SeparatorReads = 0;
  std::function<void()> OnHelp;  // run inside ShowHelp, e.g. to throw
  std::function<void()> OnAbout;
  // Shared, so that a window opened again with a copy of this recorder finds the same store.
  std::shared_ptr<QTemporaryDir> StoreFolder = std::make_shared<QTemporaryDir>();
#ifdef _WIN32
  std::shared_ptr<store::test_support::TestKeyRegistry> RegistryKey;
#else
  std::unique_ptr<store::FileRegistry> RegistryFile;
#endif
};

}  // namespace orvanta::app::test_support
