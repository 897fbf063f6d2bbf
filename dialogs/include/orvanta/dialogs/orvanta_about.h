// OrvantaAbout: the About window. Product name, version, copyright line and picture on a silver
// panel; in the black margins around it a 1 ms timer keeps setting random coloured and black
// points; an "e-mail" label hands a mailto: link to the desktop.
#pragma once

#include <QImage>

#include <functional>

#include "orvanta/widgets/dialog_frame.h"

class QLabel;
class QPushButton;
class QUrl;

namespace orvanta::widgets {
class CoalescedTimer;
}

namespace orvanta::dialogs {

// Loads the faces the About window draws in and no other window does (the product name's), so
// that its first opening finds them ready. The program calls it once its main window is painted.
void PrepareAboutFaces();

class TfrmAbout : public widgets::FixedDialog {
  Q_OBJECT

public:
  // Hands a URL to the desktop; the result is not looked at.
  using UrlOpener = std::function<void(const QUrl&)>;

  explicit TfrmAbout(QWidget* owner);

  // Replaces the desktop's URL handler (QDesktopServices::openUrl) for the e-mail link.
  void SetUrlOpener(UrlOpener opener);

  void OKButtonClick();
  void Timer1Timer();
  void lblemailClick();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void SetPoint(int x, int y, QRgb colour);

  // Each control's object name is its layout name, by which the tests and the e-mail link's
  // accessible interface find it.
  QWidget* panel_ = nullptr;                     // Panel1
  QPushButton* okButton_ = nullptr;              // OKButton
  QLabel* version_ = nullptr;                    // Version
  QLabel* copyright_ = nullptr;                  // Copyright
  widgets::CoalescedTimer* dotTimer_ = nullptr;  // Timer1: 1 ms ticks, delivered in batches
  QLabel* productName_ = nullptr;                // Label5
  QLabel* emailLink_ = nullptr;                  // lblemail
  QLabel* picture_ = nullptr;                    // Image1

  // What the window's own surface shows. Points are set here by the timer and only ever
  // painted; a new exposure of the window clears it to black again.
  QImage surface_;
  UrlOpener openUrl_;
  bool emailPressed_ = false;
};

}  // namespace orvanta::dialogs
