// The entry points of the Help and About windows: each call runs a new modal window and
// destroys it when the modal run returns; the result of the run is not used.
#include "orvanta/dialogs/info_windows.h"

#include "orvanta/dialogs/orvanta_about.h"
#include "orvanta/dialogs/orvanta_help.h"

namespace orvanta::dialogs {

void ShowHelp(QWidget* owner) {
  TBtnBottomDlg dialog(owner);
  dialog.exec();
}

void ShowAbout(QWidget* owner) {
  TfrmAbout dialog(owner);
  dialog.exec();
}

}  // namespace orvanta::dialogs
