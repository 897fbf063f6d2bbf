// Program entry: the arithmetic, the application, the main window, the event loop.
#include "orvanta/app/display_guard.h"
#include "orvanta/app/error_boundary.h"
#include "orvanta/app/list_style.h"
#include "orvanta/app/main_window.h"
#include "orvanta/app/window_services.h"
#include "orvanta/dialogs/random_generator.h"
#include "orvanta/engine/extended.h"
#include "orvanta/resources/window_icon.h"
#include "orvanta/widgets/fonts.h"
#include "orvanta/widgets/look.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <optional>

namespace {

// The icon built into the program; the desktop entry names the installed one, which is the same.
// The files are PNG, which QtGui reads itself: a reader told the format and not to detect it asks
// no image-format plug-in, where QIcon::addFile would load every one installed to probe the files.
QIcon ApplicationIcon() {
  QIcon icon;
  for (const int size : orvanta::resources::kWindowIconSizes) {
    QImageReader reader(QString::fromLatin1(orvanta::resources::kWindowIconFile).arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  orvanta::engine::InitArithmetic();
  orvanta::dialogs::SeedRandomFromClock();
  orvanta::app::DesktopServices services;
  std::optional<orvanta::app::OrvantaApplication> application;
  {
    const orvanta::app::DisplayGuard guard;  // the constructor opens the display
    application.emplace(argc, argv, services);
  }
  QApplication::setWindowIcon(ApplicationIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.orvanta"));
  orvanta::widgets::RegisterFontSubstitutes();
  orvanta::app::InstallListStyle();
  // Each window sets the layout palette itself; this is for what no window of ours owns, such
  // as a value field's context menu.
  QApplication::setPalette(orvanta::widgets::LayoutPalette());
  orvanta::app::TfrmOrvantaMain frmOrvantaMain(services);
  frmOrvantaMain.show();
  // The loop ends when the main window closes (Qt quits on the last window closed), with 0.
  return application->exec();
}
