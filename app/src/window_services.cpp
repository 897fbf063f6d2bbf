// The desktop's message boxes, beep, information windows and locale separators.
#include "orvanta/app/window_services.h"

#include <QApplication>
#include <cstdio>
#include <string>

#include "orvanta/app/message_boxes.h"
#include "orvanta/app/registry_location.h"
#include "orvanta/dialogs/info_windows.h"

namespace orvanta::app {

void DesktopServices::ShowInformation(QWidget* owner, const QString& text) {
  // The temporary pointer owns the box until the full expression ends, so the box outlives
  // exec()'s modal loop and is destroyed once the user closes it.
  MakeInformationBox(owner, text)->exec();
}

void DesktopServices::ShowError(QWidget* owner, const QString& text) {
  MakeErrorBox(owner, text)->exec();
}

void DesktopServices::Beep() { QApplication::beep(); }

void DesktopServices::ShowHelp(QWidget* owner) { dialogs::ShowHelp(owner); }

void DesktopServices::ShowAbout(QWidget* owner) { dialogs::ShowAbout(owner); }

engine::Separators DesktopServices::ReadSeparators() { return engine::ReadSystemSeparators(); }

store::RegistryBackend& DesktopServices::Registry() {
  // The store is opened on the first call and kept in registry_, so later calls return the same
  // backend without working out the path again.
  if (!registry_) {
    registry_ =
        store::OpenCurrentUserRegistry(DefaultRegistryFilePath(), [](const std::string& sentence) {
          const std::string line = "orvanta: " + sentence + "\n";
          // Written by length, so a percent sign in the sentence stays plain text and is not read
          // as a format.
          std::fwrite(line.data(), 1, line.size(), stderr);
          std::fflush(stderr);
        });
  }
  return *registry_;
}

}  // namespace orvanta::app
