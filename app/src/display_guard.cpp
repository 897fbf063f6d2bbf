// The display guard: Qt's messages while the application object is built.
//
// Why a message handler and not a test of the display beforehand: which platform Qt starts
// depends on QT_QPA_PLATFORM (one name or a list such as "wayland;xcb"), XDG_SESSION_TYPE and
// the plugins installed (not on -platform: the program gives Qt no options), and a test of
// DISPLAY alone would have to repeat that choice. Connecting to the X server first (xcb_connect)
// would also cost a second connection on every start, a round trip over a remote display, and
// link the program to libxcb even on the offscreen platform. The handler costs nothing when the
// display opens, and catches the failure of whatever platform Qt chose. On Windows there is no
// display to open: what fails there is the platform plug-in itself (platforms\qwindows.dll
// beside the program, missing or not loading, or another named by QT_QPA_PLATFORM).
#include "orvanta/app/display_guard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace orvanta::app {

namespace {

// A message as Qt handed it over, with copies of the texts its context points to.
struct HeldMessage {
  QtMsgType type;
  std::string file;
  int line;
  std::string function;
  std::string category;
  QString text;
};

const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

std::mutex guardMutex;
bool holding = false;
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// The one line on standard error.
void WriteLine(const QByteArray& failure) {
  const QByteArray line = "orvanta: " + failure + '\n';
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
  std::fflush(stderr);
}

#ifdef _WIN32

// What failed, for the one line: the plug-in that did not load.
QByteArray Failure() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const QByteArray plugin = platform.isEmpty()
                                ? QByteArray("platforms\\qwindows.dll beside orvanta.exe")
                                : "QT_QPA_PLATFORM=\"" + platform + '"';
  return "cannot show its window: the Qt platform plug-in did not load (" + plugin + ')';
}

// A window program started from Explorer or a shortcut has no standard error; the text goes to
// a message box there.
void Report(const QByteArray& failure) {
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  if (error != nullptr && error != INVALID_HANDLE_VALUE) {
    WriteLine(failure);
    return;
  }
  const QString text = QString::fromUtf8(failure);
  MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Orvanta",
              MB_OK | MB_ICONERROR);
}

#else

// What the environment says about the display, for the one line; empty variables count as unset,
// as they do for Qt.
QByteArray DisplayDetail() {
  const QByteArray display = qgetenv("DISPLAY");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  QByteArray detail;
  if (display.isEmpty() && wayland.isEmpty()) {
    detail = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  } else {
    if (!display.isEmpty()) {
      detail = "DISPLAY=\"" + display + '"';
    }
    if (!wayland.isEmpty()) {
      detail += (detail.isEmpty() ? "" : ", ") + QByteArray("WAYLAND_DISPLAY=\"") + wayland + '"';
    }
  }
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty()) {
    detail += ", QT_QPA_PLATFORM=\"" + platform + '"';
  }
  return detail;
}

QByteArray Failure() {
  return "cannot open the display (" + DisplayDetail() + "); it needs a graphical session";
}

void Report(const QByteArray& failure) { WriteLine(failure); }

#endif

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt would abort after this message. Nothing of the program's is open yet (the settings are
    // read with the main window), so ending here loses nothing.
    Report(Failure());
    std::_Exit(1);
  }
  std::unique_lock lock(guardMutex);
  if (holding) {
    heldMessages.push_back({type, context.file ? context.file : "", context.line,
                            context.function ? context.function : "",
                            context.category ? context.category : "default", text});
    return;
  }
  // From another thread, just as the guard ended.
  const QtMessageHandler pass = previousHandler;
  lock.unlock();
  pass(type, context, text);
}

}  // namespace

DisplayGuard::DisplayGuard() {
  const std::lock_guard lock(guardMutex);
  holding = true;
  previousHandler = qInstallMessageHandler(HoldMessage);
}

DisplayGuard::~DisplayGuard() {
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(guardMutex);
    qInstallMessageHandler(previousHandler);
    holding = false;
    messages.swap(heldMessages);
  }
  for (const HeldMessage& message : messages) {
    const QMessageLogContext context(OrNull(message.file), message.line, OrNull(message.function),
                                     message.category.c_str());
    previousHandler(message.type, context, message.text);
  }
}

}  // namespace orvanta::app
