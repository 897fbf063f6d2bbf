// What a top-level window tells the X11 window manager about its frame, and what it asks of it,
// before the window is mapped. Off X11 (Wayland, offscreen) every call does nothing.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace orvanta::widgets::x11 {

// Motif hints of a window whose size is fixed: it can be moved and closed; its frame has a
// border, a title and a system menu, and no sizing border, minimise or maximise box. Qt's own
// hints always allow resizing. The window's native window must exist.
void SetFixedFrameHints(QWidget& window);

// The extents of the frame the window manager puts around the window (_NET_FRAME_EXTENTS). For a
// window not yet mapped they are asked for (_NET_REQUEST_FRAME_EXTENTS) and waited for a short
// time; nothing when the window manager does not answer, or there is none.
std::optional<QMargins> FrameExtents(QWidget& window);

}  // namespace orvanta::widgets::x11
