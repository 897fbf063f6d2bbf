// The labels of the layouts: a text at a given place in a font and colour of its own.
#pragma once

#include <QPoint>

class QColor;
class QFont;
class QLabel;
class QString;
class QWidget;

namespace orvanta::widgets {

// A label on parent at position, sized to its text, with its own font and text colour, showing
// its parent's background behind the text.
QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text,
                  const QFont& font, const QColor& colour, QPoint position);

}  // namespace orvanta::widgets
