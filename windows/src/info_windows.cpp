// Placeholder Help and About windows.
#include "orvanta/windows/info_windows.h"

#include <QMessageBox>

namespace orvanta::windows {

void ShowHelp(QWidget* owner) { QMessageBox::information(owner, "Help", "Help"); }
void ShowAbout(QWidget* owner) { QMessageBox::information(owner, "About", "Orvanta"); }

}  // namespace orvanta::windows
