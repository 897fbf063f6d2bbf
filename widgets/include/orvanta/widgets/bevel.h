// The one-pixel bevel frame of the windows' sunken and raised boxes, and the sunken box that
// divides a window.
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class QPainter;

namespace orvanta::widgets {

// A frame just inside rect: topLeft on the top and left edges, bottomRight on the bottom and
// right edges. Shadow then highlight is a sunken box; highlight then shadow a raised one (the
// colours are kBevelShadow and kBevelHighlight of look.h).
void DrawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight);

// A sunken box, two-tone like a bevel; a few pixels thin it is a divider, which may reach past
// its window's client area and be clipped. Assistive technology sees a separator without a name.
class Bevel : public QWidget {
  Q_OBJECT

public:
  explicit Bevel(QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvanta::widgets
