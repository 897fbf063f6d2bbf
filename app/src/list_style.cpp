// The layout style with a 17-pixel drop-down button and a 2-pixel list frame.
#include "orvanta/app/list_style.h"

#include <QApplication>
#include <QStyleOptionComplex>

#include "orvanta/widgets/look.h"

namespace orvanta::app {

namespace {

// Gives combo boxes a fixed button and text area and a plain list pop-up, and leaves other
// requests to the layout style beneath. InstallListStyle sets it for the whole application; a
// repeated call finds it by type and changes nothing.
constexpr int kButtonWidth = 17;
constexpr int kFrame = 2;

}  // namespace

ListStyle::ListStyle() : QProxyStyle(QString::fromLatin1(widgets::kLayoutStyle)) {}

QRect ListStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl subControl, const QWidget* widget) const {
  if (control != CC_ComboBox) {
    return QProxyStyle::subControlRect(control, option, subControl, widget);
  }
  const QRect box = option->rect;
  switch (subControl) {
    case SC_ComboBoxArrow:
      // QRect::right() is left + width - 1, hence the + 1: a box 125 wide at x = 0 has its button
      // at 108 to 124, and the edit field ends at 107.
      return {box.right() - kButtonWidth + 1, box.top(), kButtonWidth, box.height()};
    case SC_ComboBoxEditField: return box.adjusted(kFrame, kFrame, -kButtonWidth, -kFrame);
    default: return QProxyStyle::subControlRect(control, option, subControl, widget);
  }
}

int ListStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  // A menu-like pop-up would ignore the number of visible entries.
  if (hint == SH_ComboBox_Popup) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void InstallListStyle() {
  if (qobject_cast<ListStyle*>(QApplication::style()) == nullptr) {
    // QApplication takes ownership of the style.
    QApplication::setStyle(new ListStyle);
  }
}

}  // namespace orvanta::app
