// OrvantaHelp: the Help window, a fixed text of usage instructions in an editable memo. Each
// opening is a new window, so whatever was typed into the text is gone the next time.
#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace orvanta::windows {

// The 29 lines of the Help text, exactly as the memo shows them.
const QStringList& HelpTextLines();

class TBtnBottomDlg : public QDialog {
  Q_OBJECT

public:
  explicit TBtnBottomDlg(QWidget* owner);

  QPushButton* OKBtn;
  QPlainTextEdit* Memo1;

  void OKBtnClick();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

}  // namespace orvanta::windows
