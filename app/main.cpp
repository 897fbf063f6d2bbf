// Program entry: the arithmetic, the application, the main window, the event loop.
#include "orvanta/app/error_boundary.h"
#include "orvanta/app/fonts.h"
#include "orvanta/app/list_style.h"
#include "orvanta/app/main_window.h"
#include "orvanta/app/window_services.h"
#include "orvanta/engine/extended.h"

int main(int argc, char** argv) {
  orvanta::engine::InitArithmetic();
  orvanta::app::TDesktopServices services;
  orvanta::app::TOrvantaApplication application(argc, argv, services);
  orvanta::app::RegisterFontSubstitutions();
  orvanta::app::InstallListStyle();
  orvanta::app::TfrmOrvantaMain frmOrvantaMain(services);
  frmOrvantaMain.show();
  // The loop ends when the main window closes (Qt quits on the last window closed), with 0.
  return application.exec();
}
