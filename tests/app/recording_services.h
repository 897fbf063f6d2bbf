// A stand-in for the desktop services that records what the main window would show, so that no
// box opens and no test waits on one.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "orvanta/app/window_services.h"

namespace orvanta::app::testing {

class TRecordingServices final : public TWindowServices {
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
  engine::TSeparators ReadSeparators() override {
    ++SeparatorReads;
    return Separators;
  }

  void Clear() {
    Information.clear();
    Errors.clear();
    Beeps = 0;
  }

  // Pinned: the tests never depend on the machine's locale.
  engine::TSeparators Separators{".", ","};
  QStringList Information;
  QStringList Errors;
  int Beeps = 0;
  int HelpShown = 0;
  int AboutShown = 0;
  int SeparatorReads = 0;
  std::function<void()> OnHelp;   // run inside ShowHelp, e.g. to throw
  std::function<void()> OnAbout;
};

}  // namespace orvanta::app::testing
