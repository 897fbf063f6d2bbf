// The look every window of the program is laid out in: its faces, its colours, and the style and
// palette, pinned so that a desktop theme (a dark one, say) cannot recolour or restyle the
// layouts.
#pragma once

#include <QColor>

class QPalette;

namespace orvanta::widgets {

// The faces the layouts are measured in; LayoutFont (fonts.h) has each drawn in an installed
// face of the same metrics.
// The main window's titles, heads and buttons; the About window's version and copyright lines.
inline constexpr char kLayoutFace[] = "Arial";
// The font of each window itself: the Help and About windows', the main window's from FormCreate
// on.
inline constexpr char kWindowFace[] = "MS Sans Serif";
// The About window's product name and e-mail link.
inline constexpr char kProductFace[] = "Bookman Old Style";

// The colours the layouts give their own controls, on top of the palette. The glyph pictures
// (check mark, question mark, open door) are drawn pictures, and their pixels stay with their
// drawing code.
inline const QColor kBlack{0, 0, 0};
inline const QColor kSilver{192, 192, 192};
inline const QColor kNavy{0, 0, 128};
inline const QColor kPurple{128, 0, 128};
inline const QColor kBlue{0, 0, 255};
inline const QColor kAqua{0, 255, 255};
// The edges of a bevel (bevel.h).
inline const QColor kBevelShadow{128, 128, 128};
inline const QColor kBevelHighlight{255, 255, 255};

// The widget style the layouts are measured against: captions, list buttons and frames fit it.
inline constexpr char kLayoutStyle[] = "Fusion";

// The light palette the windows are laid out with: Qt's own light palette for the Fusion style,
// as the offscreen platform and a desktop without a platform theme give it. Every role of every
// colour group is set, so a widget given this palette takes nothing from the desktop's palette.
// Each top-level window of the program (the main window, the Help and About windows, the message
// boxes) sets it on itself; its child widgets inherit it, and a list's drop-down takes its
// list's palette. The colours a layout gives its own controls are set on top of it.
const QPalette& LayoutPalette();

}  // namespace orvanta::widgets
