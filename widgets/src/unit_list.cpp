// The drop-down list that makes its drop-down when it is first needed.
#include "orvanta/widgets/unit_list.h"

#include <QAbstractItemView>
#include <QEvent>

namespace orvanta::widgets {

void UnitList::showPopup() {
  QAbstractItemView* entries = view();  // makes the drop-down
  if (fontPending_) {
    fontPending_ = false;
    entries->parentWidget()->setFont(font());
    entries->doItemsLayout();
  }
  entries->setTextElideMode(Qt::ElideNone);
  QComboBox::showPopup();
}

QSize UnitList::sizeHint() const {
  sized_ = true;
  return QComboBox::sizeHint();
}

QSize UnitList::minimumSizeHint() const {
  sized_ = true;
  return QComboBox::minimumSizeHint();
}

void UnitList::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    if (!sized_ && findChild<QAbstractItemView*>() == nullptr) {
      fontPending_ = true;
      QWidget::changeEvent(event);  // what QComboBox does after its own part
      return;
    }
    fontPending_ = false;
  }
  QComboBox::changeEvent(event);
}

}  // namespace orvanta::widgets
