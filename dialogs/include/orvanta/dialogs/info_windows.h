// The two information windows the main window opens: each call creates a fresh modal window
// owned by the given widget, runs it and destroys it when it closes.
#pragma once

class QWidget;

namespace orvanta::dialogs {

void ShowHelp(QWidget* owner);
void ShowAbout(QWidget* owner);

}  // namespace orvanta::dialogs
