// The program's style: the style the windows are laid out in (widgets::kLayoutStyle, whatever the
// desktop's theme would pick), with a drop-down button as narrow as the one the layout was drawn
// with, so that the longest unit text fits a 125-pixel list, and a list that drops down below its
// box showing as many entries as the box allows.
#pragma once

#include <QProxyStyle>

namespace orvanta::app {

class ListStyle : public QProxyStyle {
  Q_OBJECT

public:
  // Wraps the layout style.
  ListStyle();

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
};

// Makes ListStyle the application's style. Set for the whole application rather than on each
// list: a style set on a widget makes the list build its drop-down at once.
void InstallListStyle();

}  // namespace orvanta::app
