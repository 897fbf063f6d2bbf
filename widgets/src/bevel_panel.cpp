// A silver panel framed by a lowered outer and a raised inner bevel.
#include "orvanta/widgets/bevel_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include "orvanta/widgets/bevel.h"
#include "orvanta/widgets/look.h"

namespace orvanta::widgets {

namespace {

// A panel holds other controls: assistive technology sees a pane without a name of its own (Qt
// would call a plain widget a window's client area); its bevels are only its border.
QAccessibleInterface* PanelAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(BevelPanel::staticMetaObject.className())) {
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
}

}  // namespace

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {
  QAccessible::installFactory(PanelAccessible);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), kSilver);
  DrawBevel(painter, rect(), kBevelShadow, kBevelHighlight);  // outer, lowered
  DrawBevel(painter, rect().adjusted(1, 1, -1, -1), kBevelHighlight,
            kBevelShadow);  // inner, raised
}

}  // namespace orvanta::widgets
