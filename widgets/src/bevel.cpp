// The bevel frame and the sunken box drawn with it.
#include "orvanta/widgets/bevel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include "orvanta/widgets/look.h"

namespace orvanta::widgets {

namespace {

// A divider says nothing by itself.
QAccessibleInterface* BevelAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(Bevel::staticMetaObject.className())) {
    // Qt offers a factory every object it needs an interface for, so null for another class leaves
    // that object to the other factories.
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
}

}  // namespace

void DrawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight) {
  painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
  painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
  // The last two fills overwrite the ends of the first two, so the top right and bottom left
  // corner pixels take bottomRight. QRect's bottom() is top + height - 1, which keeps the line
  // inside rect.
  painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
  painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
}

Bevel::Bevel(QWidget* parent) : QWidget(parent) { QAccessible::installFactory(BevelAccessible); }

void Bevel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  DrawBevel(painter, rect(), kBevelShadow, kBevelHighlight);  // sunken
}

}  // namespace orvanta::widgets
