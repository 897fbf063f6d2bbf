// The information and error boxes, with Ctrl+C copying their text as the desktop's own boxes do.
#include "orvanta/app/message_boxes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "orvanta/app/window_services.h"
#include "orvanta/widgets/dialog_frame.h"
#include "orvanta/widgets/look.h"

namespace orvanta::app {

namespace {

std::unique_ptr<CopyableMessageBox> MakeBox(QWidget* owner, QMessageBox::Icon icon,
                                            const QString& title, const QString& text) {
  auto box = std::make_unique<CopyableMessageBox>(owner);
  // A window of its own, so it does not take its owner's palette.
  box->setPalette(widgets::LayoutPalette());
  box->setIcon(icon);
  box->setWindowTitle(title);
  box->setTextFormat(Qt::PlainText);
  // The texts break their lines with CR LF; a lone CR would show as a glyph.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  box->setText(shown);
  QAbstractButton* ok = box->addButton(QMessageBox::Ok);
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(ok);
  return box;
}

}  // namespace

QString CopyableMessageBox::ClipboardText() const {
  const QString rule = QStringLiteral("---------------------------\n");
  QString buttons;
  for (const QAbstractButton* button : this->buttons()) {
    buttons += button->text().remove(QLatin1Char('&')) + QStringLiteral("   ");
  }
  return rule + windowTitle() + QLatin1Char('\n') + rule + text() + QLatin1Char('\n') + rule +
         buttons + QLatin1Char('\n') + rule;
}

void CopyableMessageBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(ClipboardText());
    event->accept();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

void CopyableMessageBox::changeEvent(QEvent* event) {
  widgets::KeepNormalState(this, event);
  QMessageBox::changeEvent(event);
}

void CopyableMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);  // which gives the box its size
  if (!event->spontaneous()) widgets::PlaceOnScreen(this);
}

std::unique_ptr<CopyableMessageBox> MakeInformationBox(QWidget* owner, const QString& text) {
  return MakeBox(owner, QMessageBox::Information, QStringLiteral("Information"), text);
}

std::unique_ptr<CopyableMessageBox> MakeErrorBox(QWidget* owner, const QString& text) {
  return MakeBox(owner, QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), text);
}

}  // namespace orvanta::app
