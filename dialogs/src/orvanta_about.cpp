// OrvantaAbout: the About window and its dots.
#include "orvanta/dialogs/orvanta_about.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QUrl>
#include <QWindow>

#include <utility>

#include "orvanta/dialogs/about_settings.h"
#include "orvanta/dialogs/random_generator.h"
#include "orvanta/widgets/bevel_panel.h"
#include "orvanta/widgets/coalesced_timer.h"
#include "orvanta/widgets/fonts.h"
#include "orvanta/widgets/glyph_button.h"
#include "orvanta/widgets/label.h"
#include "orvanta/widgets/look.h"

// The resources live in a static library; nothing else would pull them into the program.
static void InitAboutResources() { Q_INIT_RESOURCE(about); }

namespace orvanta::dialogs {

using widgets::BevelPanel;
using widgets::CoalescedTimer;
using widgets::kBlack;
using widgets::kBlue;
using widgets::kLayoutFace;
using widgets::kNavy;
using widgets::kProductFace;
using widgets::kWindowFace;
using widgets::LayoutFont;
using widgets::MakeLabel;
using widgets::MakeOkButton;

namespace {

// Every face of the window is bold.
QFont Face(const char* family, int pixelHeight, bool underline = false) {
  return LayoutFont(family, pixelHeight, true, underline);
}

QFont ProductNameFace() { return Face(kProductFace, 27); }
QFont EmailFace() { return Face(kProductFace, 16, true); }

// The e-mail label as assistive technology sees it: a link, named by its text, whose press action
// opens the mail link as a click on it does. Qt would show it as static text with no action.
class EmailLinkAccessible : public QAccessibleWidget {
public:
  EmailLinkAccessible(QLabel* label, TfrmAbout* about)
      : QAccessibleWidget(label, QAccessible::Link), label_(label), about_(about) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && label_->accessibleName().isEmpty()) {
      return label_->text();
    }
    if (kind == QAccessible::Description && label_->accessibleDescription().isEmpty()) {
      return QStringLiteral("Mail to ") + QString::fromUtf8(about_settings::kMailAddress);
    }
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
  }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << pressAction();
  }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) {
      about_->lblemailClick();
    } else {
      QAccessibleWidget::doAction(actionName);
    }
  }

private:
  QLabel* label_;
  TfrmAbout* about_;  // the label's window; the interface goes with the label
};

// The picture, read in the format of its file, so that no image-format plug-in is loaded to
// probe it.
QPixmap Picture() {
  QImageReader reader(QString::fromLatin1(about_settings::kPictureResource),
                      about_settings::kPictureFormat);
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

// Known by its object name: Qt asks for a label's interface while the label sets its text, before
// the window holds it, and a pointer of the window may not be set yet then.
QAccessibleInterface* EmailLinkFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QLabel") || object->objectName() != QLatin1String("lblemail")) {
    return nullptr;
  }
  auto* label = qobject_cast<QLabel*>(object);
  auto* about = label != nullptr ? qobject_cast<TfrmAbout*>(label->window()) : nullptr;
  return about != nullptr ? new EmailLinkAccessible(label, about) : nullptr;
}

// Drops the interface Qt keeps for object, so that the next query goes through the factories.
void ForgetAccessibleInterface(QObject* object) {
  if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
  }
}

}  // namespace

void PrepareAboutFaces() {
  // Measuring a line in a font has Qt open the face and set up its engine at that size, which
  // is what a first drawing in it would otherwise do.
  for (const QFont& font : {ProductNameFace(), EmailFace()}) (void)QFontMetrics(font).height();
}

TfrmAbout::TfrmAbout(QWidget* owner)
    : FixedDialog(owner, QSize(319, 206)),
      surface_(size(), QImage::Format_RGB32),
      openUrl_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
  InitAboutResources();
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About \"Orvanta\""));
  setFont(Face(kWindowFace, 13));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kBlack);
  colours.setColor(QPalette::WindowText, kBlack);
  colours.setColor(QPalette::ButtonText, kBlack);
  setPalette(colours);
  // paintEvent covers every pixel from surface_, so Qt need not fill the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.fill(kBlack);

  panel_ = new BevelPanel(this);
  panel_->setObjectName(QStringLiteral("Panel1"));
  panel_->setGeometry(3, 8, 312, 153);

  okButton_ = MakeOkButton(this);
  okButton_->setObjectName(QStringLiteral("OKButton"));
  okButton_->setGeometry(115, 171, 77, 27);
  okButton_->setFont(Face(kWindowFace, 11));

  version_ =
      MakeLabel(panel_, QStringLiteral("Version"), QString::fromUtf8(about_settings::kVersion),
                Face(kLayoutFace, 11), kNavy, QPoint(8, 40));
  copyright_ =
      MakeLabel(panel_, QStringLiteral("Copyright"), QString::fromUtf8(about_settings::kCopyright),
                Face(kLayoutFace, 11), kBlack, QPoint(8, 56));

  dotTimer_ = new CoalescedTimer(this);
  dotTimer_->setObjectName(QStringLiteral("Timer1"));
  dotTimer_->SetInterval(1);

  productName_ = MakeLabel(panel_, QStringLiteral("Label5"), QStringLiteral("Orvanta"),
                           ProductNameFace(), kNavy, QPoint(8, 8));
  emailLink_ = MakeLabel(panel_, QStringLiteral("lblemail"), QStringLiteral("e-mail"), EmailFace(),
                         kBlue, QPoint(252, 130));
  emailLink_->installEventFilter(this);
  // The label's text made Qt build it a static-text interface already; the next query makes the
  // link.
  QAccessible::installFactory(EmailLinkFactory);
  ForgetAccessibleInterface(emailLink_);

  picture_ = new QLabel(panel_);
  picture_->setObjectName(QStringLiteral("Image1"));
  picture_->setPixmap(Picture());
  picture_->move(8, 75);
  picture_->adjustSize();
  picture_->setAccessibleName(QString::fromUtf8(about_settings::kPictureText));

  okButton_->setFocus();
  connect(okButton_, &QPushButton::clicked, this, &TfrmAbout::OKButtonClick);
  connect(dotTimer_, &CoalescedTimer::Timeout, this, &TfrmAbout::Timer1Timer);
  dotTimer_->Start();
}

void TfrmAbout::SetUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

void TfrmAbout::OKButtonClick() { accept(); }

void TfrmAbout::Timer1Timer() {
  // 25 draws, in this order: blue, green, red, then y before x for each point.
  const int blue = RandomBelow(255);
  const int green = RandomBelow(255);
  const int red = RandomBelow(255);
  int y = RandomBelow(height());
  int x = RandomBelow(width());
  SetPoint(x, y, qRgb(red, green, blue));
  for (int i = 0; i < 10; ++i) {
    y = RandomBelow(height());
    x = RandomBelow(width());
    SetPoint(x, y, qRgb(0, 0, 0));
  }
}

void TfrmAbout::lblemailClick() {
  openUrl_(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(about_settings::kMailAddress)));
}

void TfrmAbout::SetPoint(int x, int y, QRgb colour) {
  // The surface is clipped to the margins: a point under the panel or the button shows nothing,
  // so it is neither kept nor repainted.
  const QPoint point(x, y);
  if (!surface_.rect().contains(point) || panel_->geometry().contains(point) ||
      okButton_->geometry().contains(point)) {
    return;
  }
  // Most black points fall on black; those change nothing and cost no repaint.
  if (surface_.pixel(point) == colour) {
    return;
  }
  surface_.setPixel(point, colour);
  // Only this pixel is repainted, never the whole window; Qt gathers the pixels of a batch of
  // ticks into one paint.
  update(x, y, 1, 1);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == emailLink_) {
    // A click is a left press and release both on the label.
    if (event->type() == QEvent::MouseButtonPress) {
      emailPressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const bool click = emailPressed_ && mouse->button() == Qt::LeftButton &&
                         emailLink_->rect().contains(mouse->position().toPoint());
      emailPressed_ = false;
      if (click) {
        lblemailClick();
      }
    }
  } else if (watched == windowHandle() && event->type() == QEvent::Expose) {
    // The system shows the window afresh (first shown, or uncovered): the dots set so far are
    // not kept, the margins start again from plain black. Qt itself would restore them from
    // its backing store.
    surface_.fill(kBlack);
    update();
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmAbout::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& area : event->region()) {
    painter.drawImage(area.topLeft(), surface_, area);
  }
}

void TfrmAbout::showEvent(QShowEvent* event) {
  if (QWindow* window = windowHandle()) {
    window->removeEventFilter(this);  // at most one filter, however often the window is shown
    window->installEventFilter(this);
  }
  FixedDialog::showEvent(event);
}

}  // namespace orvanta::dialogs
