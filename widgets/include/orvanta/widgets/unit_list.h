// A drop-down list (the main window's unit lists) whose drop-down is made when it is first
// needed.
#pragma once

#include <QComboBox>

namespace orvanta::widgets {

// QComboBox makes the drop-down (a window with a list view and its scroll bars) as soon as
// anything changes the font, and lays its entries out again, though nobody sees it before the
// list is opened: for the main window's twelve lists that is as much work as the rest of the
// window. Until the drop-down exists, and as long as nothing has asked for the list's size
// (which QComboBox keeps until the font changes), a font change here waits for the drop-down,
// which then gets what QComboBox would have given it. Entries are shown whole, never elided.
class UnitList : public QComboBox {
public:
  using QComboBox::QComboBox;

  void showPopup() override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void changeEvent(QEvent* event) override;

private:
  bool fontPending_ = false;
  mutable bool sized_ = false;
};

}  // namespace orvanta::widgets
