// OrvantaHelp: the Help window, a fixed text of usage instructions in an editable memo. Each
// opening is a new window, so whatever was typed into the text is gone the next time.
#pragma once

#include <QStringList>

#include "orvanta/widgets/dialog_frame.h"

class QPlainTextEdit;
class QPushButton;

namespace orvanta::dialogs {

// The 29 lines of the Help text, exactly as the memo shows them.
const QStringList& HelpTextLines();

class TBtnBottomDlg : public widgets::FixedDialog {
  Q_OBJECT

public:
  explicit TBtnBottomDlg(QWidget* owner);

  void OKBtnClick();

private:
  // Each control's object name is its layout name, by which the tests find it.
  QPushButton* okButton_ = nullptr;         // OKBtn
  QPlainTextEdit* instructions_ = nullptr;  // Memo1
};

}  // namespace orvanta::dialogs
