// Opens the Help or the About window on its own, as the main window's buttons would:
// `info_windows_harness help` or `info_windows_harness about` (the default).
#include <QApplication>
#include <QString>

#include "orvanta/windows/info_windows.h"
#include "orvanta/windows/look.h"
#include "orvanta/windows/random_generator.h"

int main(int argc, char** argv) {
  orvanta::windows::SeedRandomFromClock();
  QApplication app(argc, argv);
  QApplication::setStyle(QString::fromLatin1(orvanta::windows::LayoutStyle));  // as the program
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1 && arguments.at(1) == QStringLiteral("help")) {
    orvanta::windows::ShowHelp(nullptr);
  } else {
    orvanta::windows::ShowAbout(nullptr);
  }
  return 0;
}
