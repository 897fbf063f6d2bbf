// The desktop's message boxes, beep, information windows and locale separators.
#include "orvanta/app/window_services.h"

#include <QApplication>

#include "orvanta/app/message_boxes.h"
#include "orvanta/app/registry_location.h"
#include "orvanta/dialogs/info_windows.h"

namespace orvanta::app {

void TDesktopServices::ShowInformation(QWidget* owner, const QString& text) {
  MakeInformationBox(owner, text)->exec();
}

void TDesktopServices::ShowError(QWidget* owner, const QString& text) {
  MakeErrorBox(owner, text)->exec();
}

void TDesktopServices::Beep() { QApplication::beep(); }

void TDesktopServices::ShowHelp(QWidget* owner) { dialogs::ShowHelp(owner); }

void TDesktopServices::ShowAbout(QWidget* owner) { dialogs::ShowAbout(owner); }

engine::Separators TDesktopServices::ReadSeparators() { return engine::ReadSystemSeparators(); }

store::RegistryBackend& TDesktopServices::Registry() {
  if (!registry_) registry_ = store::OpenCurrentUserRegistry(DefaultRegistryFilePath());
  return *registry_;
}

}  // namespace orvanta::app
