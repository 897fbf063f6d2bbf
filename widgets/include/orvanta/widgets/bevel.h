// The one-pixel bevel frame of the windows' sunken and raised boxes.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace orvanta::widgets {

// A frame just inside rect: topLeft on the top and left edges, bottomRight on the bottom and
// right edges. Shadow then highlight is a sunken box; highlight then shadow a raised one (the
// colours are kBevelShadow and kBevelHighlight of look.h).
void DrawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight);

}  // namespace orvanta::widgets
