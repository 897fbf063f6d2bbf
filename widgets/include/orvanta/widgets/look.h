// The style and the palette every window of the program is laid out with, pinned so that a
// desktop theme (a dark one, say) cannot recolour or restyle the layouts.
#pragma once

class QPalette;

namespace orvanta::widgets {

// The widget style the layouts are measured against: captions, list buttons and frames fit it.
inline constexpr char LayoutStyle[] = "Fusion";

// The light palette the windows are laid out with: Qt's own light palette for the Fusion style,
// as the offscreen platform and a desktop without a platform theme give it. Every role of every
// colour group is set, so a widget given this palette takes nothing from the desktop's palette.
// Each top-level window of the program (the main window, the Help and About windows, the message
// boxes) sets it on itself; its child widgets inherit it, and a list's drop-down takes its
// list's palette. The colours a layout gives its own controls are set on top of it.
const QPalette& LayoutPalette();

}  // namespace orvanta::widgets
