// A silver panel framed by a lowered outer and a raised inner bevel.
#include "bevel_panel.h"

#include <QPainter>

namespace orvanta::windows {

namespace {

const QColor kSilver(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);

// A one-pixel frame just inside the rectangle: `topLeft` on the top and left edges,
// `bottomRight` on the bottom and right edges.
void DrawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight) {
  painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
  painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
  painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
  painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
}

}  // namespace

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), kSilver);
  DrawBevel(painter, rect(), kShadow, kHighlight);                     // outer, lowered
  DrawBevel(painter, rect().adjusted(1, 1, -1, -1), kHighlight, kShadow);  // inner, raised
}

}  // namespace orvanta::windows
