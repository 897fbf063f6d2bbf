// What a top-level window tells the X11 window manager about its frame before the window is
// mapped. Off X11 (Wayland, offscreen) every call does nothing.
#pragma once

class QWidget;

namespace orvanta::widgets::x11 {

// Motif hints of a window whose size is fixed: it can be moved and closed; its frame has a
// border, a title and a system menu, and no sizing border, minimise or maximise box. Qt's own
// hints always allow resizing. The window's native window must exist.
void SetFixedFrameHints(QWidget& window);

}  // namespace orvanta::widgets::x11
