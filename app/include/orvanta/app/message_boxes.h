// The information box and the error box as the desktop shows them, built apart from showing them
// so that tests can look at a box without running it modally.
#pragma once

#include <QMessageBox>
#include <memory>

namespace orvanta::app {

// A message box whose text Ctrl+C copies to the clipboard, laid out as title, text and buttons
// between dashed rules.
class CopyableMessageBox : public QMessageBox {
  Q_OBJECT

public:
  using QMessageBox::QMessageBox;

  QString ClipboardText() const;

protected:
  // Neither minimised nor maximised: the box has a close box only.
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Centred on the screen, not on the window that owns it.
  void showEvent(QShowEvent* event) override;
};

// "Information", the information icon, the text (CR LF starts a new line), one OK button that
// Enter and Esc both press.
std::unique_ptr<CopyableMessageBox> MakeInformationBox(QWidget* owner, const QString& text);

// The application title, the error icon, the text, one OK button.
std::unique_ptr<CopyableMessageBox> MakeErrorBox(QWidget* owner, const QString& text);

}  // namespace orvanta::app
