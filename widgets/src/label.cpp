// The labels of the layouts.
#include "orvanta/widgets/label.h"

#include <QLabel>
#include <QPalette>

namespace orvanta::widgets {

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text,
                  const QFont& font, const QColor& colour, QPoint position) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setFont(font);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
  label->move(position);
  label->adjustSize();
  return label;
}

}  // namespace orvanta::widgets
