// The labels of the layouts.
#include "orvanta/widgets/label.h"

#include <QFontMetrics>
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
  // The size QLabel's size hint gives a plain text that does not wrap: its box in the room QLabel
  // measures it in, laid out once, where adjustSize would have QLabel lay it out three times.
  label->ensurePolished();
  label->resize(label->fontMetrics()
                    .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::TextExpandTabs, text)
                    .size());
  return label;
}

}  // namespace orvanta::widgets
