// The question mark and open door, and the icon engine that draws a picture when first needed.
#include "orvanta/widgets/glyph_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include "orvanta/widgets/fonts.h"
#include "orvanta/widgets/look.h"

namespace orvanta::widgets {

namespace {

// An icon whose picture is drawn the first time it is asked for, and then behaves as the icon of
// that picture.
class DeferredIconEngine : public QIconEngine {
public:
  // Stores the function without calling it; it must not be null, since Icon() calls it unchecked.
  explicit DeferredIconEngine(QPixmap (*draw)()) : draw_(draw) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // Answered without calling Icon(), so a null check on the QIcon does not cause the picture to be
  // drawn.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }
  // The copy takes draw_ and icon_ along: a clone made after the first drawing shares that
  // picture, one made earlier draws its own.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
  // A null icon_ is the mark for "not drawn yet". Paint, size and pixmap requests come through
  // here, so whichever arrives first does the drawing.
  const QIcon& Icon() {
    if (icon_.isNull()) icon_ = QIcon(draw_());
    return icon_;
  }

  QPixmap (*draw_)();
  QIcon icon_;
};

QPixmap QuestionPicture() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QFont font = LayoutFont(kLayoutFace, 15, true);
  painter.setFont(font);
  painter.setPen(QColor(0, 0, 160));
  painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("?"));
  return pixmap;
}

}  // namespace

// The QIcon takes ownership of the engine. The font lookup and text drawing wait until the icon is
// used.
QIcon QuestionGlyph() { return QIcon(new DeferredIconEngine(QuestionPicture)); }

QIcon DoorGlyph() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QColor(64, 64, 64));
  painter.setBrush(Qt::black);
  // The one-pixel outline adds one to the size, so this covers x 5 to 14 and y 1 to 15.
  painter.drawRect(5, 1, 9, 14);
  // The leaf shares the edge x = 5 with the opening and is drawn over it. Its corner at y = 16
  // lies just below the last row, 15, and is clipped.
  const QPointF door[] = {{5, 1}, {1, 3}, {1, 16}, {5, 15}};
  painter.setBrush(QColor(192, 160, 64));
  painter.drawPolygon(door, 4);
  painter.setPen(Qt::black);
  painter.drawPoint(2, 9);
  return QIcon(pixmap);
}

}  // namespace orvanta::widgets
