// The entry points of the Help and About windows: each call runs a new modal window and
// destroys it when the modal run returns; the result of the run is not used.
#include "orvanta/windows/info_windows.h"

#include "orvanta/windows/orvanta_about.h"
#include "orvanta/windows/orvanta_help.h"

namespace orvanta::windows {

void ShowHelp(QWidget* owner) {
  TBtnBottomDlg dialog(owner);
  dialog.exec();
}

void ShowAbout(QWidget* owner) {
  TfrmAbout dialog(owner);
  dialog.exec();
}

}  // namespace orvanta::windows
