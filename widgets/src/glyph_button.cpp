// A push button with a glyph at a fixed margin from its left edge.
#include "orvanta/widgets/glyph_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace orvanta::widgets {

namespace {

// Distance of the glyph from the button's left edge.
constexpr int kGlyphMargin = 2;

// The pen is 3 wide with round caps and joins, so the stroke reaches 1.5 beyond the path: it
// covers x from 1.5 to 16.5 and y from 2.5 to 15, which stays inside the 18 by 18 pixmap.
QPixmap CheckMarkGlyph() {
  QPixmap glyph(18, 18);
  // A new pixmap has undefined contents; the transparent fill lets the button's bevel show around
  // the tick.
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath tick;
  tick.moveTo(3.0, 9.5);
  tick.lineTo(7.0, 13.5);
  tick.lineTo(15.0, 4.0);
  painter.setPen(QPen(QColor(0, 128, 0), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  return glyph;
}

}  // namespace

GlyphButton::GlyphButton(const QPixmap& glyph, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), glyph_(glyph) {}

void GlyphButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Caption and glyph are drawn further down at positions of their own, so the option handed to
  // the style carries neither.
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  int shiftX = 0;
  int shiftY = 0;
  // While the button is held down, glyph and caption move by the same amounts, which the style
  // chooses.
  if (isDown()) {
    shiftX = style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
    shiftY = style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this);
  }
  const int glyphWidth = glyph_.width();
  painter.drawPixmap(kGlyphMargin + shiftX, (height() - glyph_.height()) / 2 + shiftY, glyph_);

  // The caption is centred in what the glyph leaves free, not in the whole button: at width 75
  // with an 18 wide glyph the room starts at x = 20 and is 55 wide.
  const QRect captionRoom(kGlyphMargin + glyphWidth + shiftX, shiftY,
                          width() - kGlyphMargin - glyphWidth, height());
  painter.drawItemText(captionRoom, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                       text(), QPalette::ButtonText);

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    // initFrom sets the rectangle to the whole widget, so the caption's own rectangle has to be
    // assigned after it.
    focus.initFrom(this);
    const QRect caption = fontMetrics().boundingRect(captionRoom, Qt::AlignCenter, text());
    focus.rect = caption.adjusted(-2, -1, 2, 1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

GlyphButton* MakeOkButton(QWidget* parent) {
  auto* button = new GlyphButton(CheckMarkGlyph(), QStringLiteral("OK"), parent);
  button->setDefault(true);
  return button;
}

}  // namespace orvanta::widgets
