// The faces and colours the main window is laid out in; widgets::RegisterFontSubstitutes
// registers the installed faces of matching metrics that stand in for the faces.
#pragma once

#include <QColor>

#include "orvanta/widgets/fonts.h"

namespace orvanta::app {

using widgets::LayoutFont;

inline constexpr char LayoutFace[] = "Arial";
inline constexpr char WindowFace[] = "MS Sans Serif";  // the window font from FormCreate on

// The colours of the layout.
inline const QColor Silver{192, 192, 192};
inline const QColor Navy{0, 0, 128};
inline const QColor Purple{128, 0, 128};

}  // namespace orvanta::app
