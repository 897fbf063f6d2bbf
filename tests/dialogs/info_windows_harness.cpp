// Opens the Help or the About window on its own, as the main window's buttons would:
// `info_windows_harness help` or `info_windows_harness about` (the default).
#include <QApplication>
#include <QString>

#include "orvanta/dialogs/info_windows.h"
#include "orvanta/dialogs/random_generator.h"
#include "orvanta/widgets/look.h"

int main(int argc, char** argv) {
  orvanta::dialogs::SeedRandomFromClock();
  QApplication app(argc, argv);
  QApplication::setStyle(QString::fromLatin1(orvanta::widgets::kLayoutStyle));  // as the program
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1 && arguments.at(1) == QStringLiteral("help")) {
    orvanta::dialogs::ShowHelp(nullptr);
  } else {
    orvanta::dialogs::ShowAbout(nullptr);
  }
  return 0;
}
