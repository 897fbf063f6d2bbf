// OrvantaHelp: the Help window.
#include "orvanta/dialogs/orvanta_help.h"

#include <QPlainTextEdit>

#include "orvanta/widgets/fonts.h"
#include "orvanta/widgets/glyph_button.h"
#include "orvanta/widgets/look.h"

namespace orvanta::dialogs {

using widgets::kAqua;
using widgets::kBlack;
using widgets::kWindowFace;
using widgets::LayoutFont;
using widgets::MakeOkButton;

// Builds the Help window: a fixed-size dialog with an OK button below a memo filled from one
// shared list of lines. The list is made on the first call and lives until the program ends, so
// the returned reference stays valid. The constructor joins the lines into the memo's own
// document, which is why typing there cannot alter the list. A click on the button goes through
// OKBtnClick to accept, which ends the modal run.
const QStringList& HelpTextLines() {
  // Leading and trailing spaces are part of the text.
  static const QStringList lines = {
      QStringLiteral("\"Orvanta\" allows you to convert values in "),
      QStringLiteral("the following six categories: Weights, Linear Measure, "),
      QStringLiteral("Liquid Volume, Area Measure, Dry Volume, and Cubic "),
      QStringLiteral("Measure."),
      QString(),
      QStringLiteral("To convert a value from one unit of weight or "),
      QStringLiteral("measurement to another, follow these steps:"),
      QString(),
      QStringLiteral("1. Select the type of unit of weight or measurement "),
      QStringLiteral("    from which you want to convert from the drop-down"),
      QStringLiteral("    list below the \"Convert\" label in the appropriate "),
      QStringLiteral("    section."),
      QString(),
      QStringLiteral("2. Select the type of unit of weight or measurement "),
      QStringLiteral("    from which you want to convert to from the drop-down "),
      QStringLiteral("    list below the \"To\" label in the appropriate section."),
      QString(),
      QStringLiteral("3. Enter the value you want to convert from in the edit "),
      QStringLiteral("    box below the \"Value to convert\" label."),
      QString(),
      QStringLiteral("4. Select the corresponding \"Convert ...\" button."),
      QString(),
      QStringLiteral("The answer will display in a message dialog box."),
      QString(),
      QStringLiteral("There is also a \"bonus\" temperature converter at the "),
      QStringLiteral("lower left corner of the form. Select the radio button "),
      QStringLiteral("converting in the desired direction, enter a value in the "),
      QStringLiteral("edit box to the right, and then select the \"Convert Temp\" "),
      QStringLiteral("button."),
  };
  return lines;
}

TBtnBottomDlg::TBtnBottomDlg(QWidget* owner) : FixedDialog(owner, QSize(362, 433)) {
  setObjectName(QStringLiteral("BtnBottomDlg"));
  setWindowTitle(QStringLiteral("How to use \"Orvanta\""));

  setFont(LayoutFont(kWindowFace, 11, true));
  QPalette colours = palette();
  // The window background takes the palette's button colour, so the strip around the OK button
  // matches a dialog face.
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  colours.setColor(QPalette::WindowText, kBlack);
  colours.setColor(QPalette::ButtonText, kBlack);
  colours.setColor(QPalette::Text, kBlack);
  setPalette(colours);

  okButton_ = MakeOkButton(this);
  okButton_->setObjectName(QStringLiteral("OKBtn"));
  // Centred to within a pixel: 142 to the left, and 362 - 142 - 77 = 143 to the right. The memo
  // ends at 401, three pixels above the button.
  okButton_->setGeometry(142, 404, 77, 27);

  instructions_ = new QPlainTextEdit(this);
  instructions_->setObjectName(QStringLiteral("Memo1"));
  instructions_->setGeometry(2, 0, 357, 401);
  // palette() gives a copy to edit, so the change counts only once it is set back. Only the base
  // colour differs; the other roles stay as the memo had them.
  QPalette memoColours = instructions_->palette();
  memoColours.setColor(QPalette::Base, kAqua);
  instructions_->setPalette(memoColours);
  instructions_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  instructions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With both bars off, text that does not fit is reached by moving the caret or turning the
  // wheel, and wrapping at the widget's width keeps long lines in view.
  instructions_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The memo is editable, so Tab would otherwise be typed into it and keyboard users could not tab
  // back to the button.
  instructions_->setTabChangesFocus(true);
  // Each list entry becomes a paragraph of its own, and an empty entry a blank line.
  instructions_->setPlainText(HelpTextLines().join(QLatin1Char('\n')));
  instructions_->setAccessibleName(QStringLiteral("Instructions"));

  setTabOrder(okButton_, instructions_);
  // Focus starts on the button, not in the text, so the keyboard can close the window at once.
  okButton_->setFocus();

  connect(okButton_, &QPushButton::clicked, this, &TBtnBottomDlg::OKBtnClick);
}

void TBtnBottomDlg::OKBtnClick() { accept(); }

}  // namespace orvanta::dialogs
