// Program entry: --help and --version, the arithmetic, the application, the main window, the
// event loop.
#include "orvanta/app/display_guard.h"
#include "orvanta/app/error_boundary.h"
#include "orvanta/app/list_style.h"
#include "orvanta/app/main_window.h"
#include "orvanta/app/window_services.h"
#include "orvanta/dialogs/orvanta_about.h"
#include "orvanta/dialogs/random_generator.h"
#include "orvanta/engine/extended.h"
#include "orvanta/resources/window_icon.h"
#include "orvanta/widgets/fonts.h"
#include "orvanta/widgets/look.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// Runs a task once, in the event loop's turn after the window's first paint: work the window's
// first showing need not wait for.
class AfterFirstPaint : public QObject {
public:
  AfterFirstPaint(QWidget* window, void (*task)()) : QObject(window), task_(task) {
    window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        task_();
        deleteLater();
      });
    }
    return false;
  }

private:
  void (*task_)();
};

constexpr char kHelp[] =
    "Usage: orvanta [--help | --version]\n"
    "Opens the Orvanta window, which converts a typed value exactly between units of weight,\n"
    "length, volume and area, and between Fahrenheit and Celsius.\n"
    "\n"
    "      --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Every other argument is ignored, Qt's own options (-style, -reverse, ...) among them.\n"
    "See orvanta(1).\n";

constexpr char kVersion[] = "orvanta " ORVANTA_VERSION "\n";

#if defined(_WIN32)
// Points the C runtime's descriptor fd, and the standard handle, at the console's screen.
void OpenConsoleScreen(int fd, DWORD stream) {
  const HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE) return;
  const int opened = _open_osfhandle(reinterpret_cast<intptr_t>(screen), _O_WRONLY | _O_BINARY);
  if (opened < 0) {
    CloseHandle(screen);
    return;
  }
  _dup2(opened, fd);
  _close(opened);
  SetStdHandle(stream, reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
}
#endif

// Where the program prints. On Windows a window program started from cmd has no standard
// streams, and cmd's console is not its own: it attaches to that console for the streams that
// have nowhere to go (none that is redirected, to a file or a pipe, changes). A process that
// has a console already (Wine gives a window program its parent's) uses that one. Started from
// Explorer it has no parent console, and the text goes nowhere, as before. Its lines end with
// LF alone, as on Linux, which a console shows alike.
void OpenStandardStreams() {
#if defined(_WIN32)
  const auto missing = [](DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
  };
  const bool output = missing(STD_OUTPUT_HANDLE);
  const bool error = missing(STD_ERROR_HANDLE);
  if ((output || error) &&
      (AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED)) {
    if (output) OpenConsoleScreen(1, STD_OUTPUT_HANDLE);
    if (error) OpenConsoleScreen(2, STD_ERROR_HANDLE);
  }
  _setmode(1, _O_BINARY);
#endif
}

// Writes all of text to the descriptor: true, or false with errno saying why. Descriptors
// rather than stdout and stderr: the C streams of a window program on Windows have none, and
// get none when the console's screen is opened for it.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
#if defined(_WIN32)
    const long long n = _write(fd, text.data(), static_cast<unsigned>(text.size()));
#else
    const long long n = ::write(fd, text.data(), text.size());
#endif
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes text to standard output: 0, or 1 with a message when it cannot be written.
int Print(std::string_view text) {
  if (WriteAll(1, text)) return 0;
  WriteAll(2, std::string("orvanta: cannot write standard output: ") + std::strerror(errno) + "\n");
  return 1;
}

// The answer to --help or --version, whichever comes first; none for any other arguments. This
// runs before the display is opened, so it needs none.
std::optional<int> AnswerOption(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "--version") {
      OpenStandardStreams();
      return Print(argument == "--help" ? kHelp : kVersion);
    }
  }
  return std::nullopt;
}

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
  if (const std::optional<int> status = AnswerOption(argc, argv)) return *status;
  orvanta::engine::InitArithmetic();
  orvanta::dialogs::SeedRandomFromClock();
  orvanta::app::DesktopServices services;
  // Qt is given the program's name and no other argument: its own options would have it restyle
  // (-style, -stylesheet), mirror (-reverse), move or resize (-geometry, -qwindowgeometry) the
  // fixed layout. The platform and display come from the environment alone.
  char programName[] = "orvanta";
  char* qtArguments[] = {programName, nullptr};
  int qtArgumentCount = 1;
  std::optional<orvanta::app::OrvantaApplication> application;
  {
    const orvanta::app::DisplayGuard guard;  // the constructor opens the display
    application.emplace(qtArgumentCount, qtArguments, services);
  }
  QApplication::setWindowIcon(ApplicationIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.orvanta"));
  orvanta::widgets::RegisterFontSubstitutes();
  orvanta::app::InstallListStyle();
  // Each window sets the layout palette itself; this is for what no window of ours owns, such
  // as a value field's context menu.
  QApplication::setPalette(orvanta::widgets::LayoutPalette());
  orvanta::app::TfrmOrvantaMain frmOrvantaMain(services);
  new AfterFirstPaint(&frmOrvantaMain, orvanta::dialogs::PrepareAboutFaces);
  frmOrvantaMain.show();
  // The loop ends when the main window closes (Qt quits on the last window closed), with 0.
  return application->exec();
}
