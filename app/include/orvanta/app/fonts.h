// The faces the main window is laid out in, and the installed faces of matching metrics that
// stand in for them where they are missing.
#pragma once

#include <QColor>
#include <QFont>

namespace orvanta::app {

inline constexpr char LayoutFace[] = "Arial";
inline constexpr char WindowFace[] = "MS Sans Serif";  // the window font from FormCreate on

// "Arial" and "MS Sans Serif" are drawn in Liberation Sans (Debian fonts-liberation2), which has
// Arial's metrics; Arimo and Nimbus Sans (fonts-urw-base35) share them and come next. Call before
// the first window is built.
void RegisterFontSubstitutions();

// A font of the layout: the face, a character height in pixels, bold or not.
QFont LayoutFont(const char* face, int pixelHeight, bool bold);

// The colours of the layout.
inline const QColor Silver{192, 192, 192};
inline const QColor Navy{0, 0, 128};
inline const QColor Purple{128, 0, 128};

}  // namespace orvanta::app
