// The Motif hints of a fixed frame, over Qt's X11 connection (xcb).
#include "x11_frame.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace orvanta::widgets::x11 {

#if QT_CONFIG(xcb)

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* Connection() {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void SetFixedFrameHints(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return;
  // The _MOTIF_WM_HINTS layout: flags, functions, decorations, input mode, status.
  constexpr std::uint32_t kFunctions = 1U << 0, kDecorations = 1U << 1;
  constexpr std::uint32_t kMove = 1U << 2, kClose = 1U << 5;
  constexpr std::uint32_t kBorder = 1U << 1, kTitle = 1U << 3, kMenu = 1U << 4;
  const std::array<std::uint32_t, 5> hints = {kFunctions | kDecorations, kMove | kClose,
                                              kBorder | kTitle | kMenu, 0, 0};
  const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      motif, motif, 32, hints.size(), hints.data());
  xcb_flush(connection);
}

#else

void SetFixedFrameHints(QWidget&) {}

#endif

}  // namespace orvanta::widgets::x11
