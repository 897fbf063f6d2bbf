// The Motif hints of a fixed frame and the frame extents a window manager gives, over Qt's X11
// connection (xcb).
#include "x11_frame.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace orvanta::widgets::x11 {

#if QT_CONFIG(xcb)

namespace {

// The window manager answers a request for the extents in a moment; past this the window is
// shown with the frame Qt knows of, which is none before it is mapped.
constexpr auto kExtentsWait = std::chrono::milliseconds(200);
// With 200 microseconds between reads, the wait of 200 milliseconds allows at most about 1000 of
// them.
constexpr auto kExtentsPoll = std::chrono::microseconds(200);

// xcb allocates replies with malloc, so they are released with free and not delete.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// Null when there is no application object or the platform is not X11; both public functions then
// return early. The connection belongs to Qt and must not be closed here.
xcb_connection_t* Connection() {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

// Waits for a round trip to the server. The 0 means the atom is created if it does not exist yet;
// a failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The property's 32-bit values, or none when it is missing or of another type or size.
template <std::size_t N>
std::optional<std::array<std::uint32_t, N>> Cardinals(xcb_connection_t* connection,
                                                      xcb_window_t window, xcb_atom_t property) {
  const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, N),
      nullptr));
  // The request above counts in 32-bit units, but the value length is in bytes: four values are
  // 16. A missing property comes back as a reply without a type, so the type test catches it.
  if (reply == nullptr || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
      xcb_get_property_value_length(reply.get()) != static_cast<int>(N * 4)) {
    return std::nullopt;
  }
  std::array<std::uint32_t, N> values{};
  const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // Copied because the reply, and the data inside it, is freed on return.
  for (std::size_t i = 0; i < N; ++i) values[i] = data[i];
  return values;
}

// Looks for the feature in the atom list the window manager publishes on the root window. Up to
// 4096 atoms are read, and the byte length divided by 4 gives how many arrived.
bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
  const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
  const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096),
      nullptr));
  if (reply == nullptr || reply->type != XCB_ATOM_ATOM || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i) {
    if (atoms[i] == feature) return true;
  }
  return false;
}

// Asks the server which root the window belongs to, so the request goes to the right screen. Gives
// XCB_WINDOW_NONE when the geometry cannot be had.
xcb_window_t Root(xcb_connection_t* connection, xcb_window_t window) {
  const ReplyPointer<xcb_get_geometry_reply_t> reply(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  return reply != nullptr ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

std::optional<QMargins> Margins(const std::optional<std::array<std::uint32_t, 4>>& extents) {
  if (!extents) return std::nullopt;
  // left, right, top, bottom
  const auto& e = *extents;
  // QMargins takes left, top, right, bottom, so the middle two values change places: {1, 2, 30, 4}
  // becomes QMargins(1, 30, 2, 4).
  return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                  static_cast<int>(e[3]));
}

}  // namespace

void SetFixedFrameHints(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return;
  // The _MOTIF_WM_HINTS layout: flags, functions, decorations, input mode, status.
  constexpr std::uint32_t kFunctions = 1U << 0, kDecorations = 1U << 1;
  constexpr std::uint32_t kMove = 1U << 2, kClose = 1U << 5;
  constexpr std::uint32_t kBorder = 1U << 1, kTitle = 1U << 3, kMenu = 1U << 4;
  // The first word says which of the others count: 3 marks functions and decorations as valid.
  // Functions come to 4 + 32 = 36 and decorations to 2 + 8 + 16 = 26; input mode and status are
  // not flagged and stay 0.
  const std::array<std::uint32_t, 5> hints = {kFunctions | kDecorations, kMove | kClose,
                                              kBorder | kTitle | kMenu, 0, 0};
  const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
  // The property's type is the same atom as its name, and format 32 makes the length a count of
  // words, 5.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      motif, motif, 32, hints.size(), hints.data());
  // xcb queues requests; without the flush the hints could still be in the buffer when the window
  // is mapped.
  xcb_flush(connection);
}

// Reads the property first, and asks and polls only if it is not there. The calling thread is
// blocked meanwhile, for about 200 milliseconds at worst plus the round trips.
std::optional<QMargins> FrameExtents(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (std::optional<QMargins> known = Margins(Cardinals<4>(connection, id, extents))) {
    return known;
  }
  const xcb_window_t root = Root(connection, id);
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  // A window manager that does not list the request would leave the loop below to run out its full
  // time for nothing.
  if (root == XCB_WINDOW_NONE || !Supports(connection, root, request)) return std::nullopt;

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  // The message names our window but is sent to the root with the substructure masks, which is how
  // it reaches the window manager.
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
  // The answer is a property the window manager sets; Qt's event thread takes the events, so the
  // property is read until it is there.
  const auto deadline = std::chrono::steady_clock::now() + kExtentsWait;
  // The property is read at least once before the deadline is tested, and the steady clock keeps
  // the wait unaffected by changes to the system time.
  do {
    if (std::optional<QMargins> answer = Margins(Cardinals<4>(connection, id, extents))) {
      return answer;
    }
    std::this_thread::sleep_for(kExtentsPoll);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

#else

// Without xcb in Qt the same two functions exist, so callers need no condition of their own.
void SetFixedFrameHints(QWidget&) {}
std::optional<QMargins> FrameExtents(QWidget&) { return std::nullopt; }

#endif

}  // namespace orvanta::widgets::x11
