// A push button with a glyph at a fixed margin from its left edge and the caption centred in the
// room to the right of the glyph; the OK buttons of the Help and About windows.
#pragma once

#include <QPixmap>
#include <QPushButton>

namespace orvanta::widgets {

class GlyphButton : public QPushButton {
  Q_OBJECT

public:
  GlyphButton(const QPixmap& glyph, const QString& caption, QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QPixmap glyph_;
};

// An OK button: the caption "OK", a check-mark glyph, and the default button of its window.
GlyphButton* MakeOkButton(QWidget* parent);

}  // namespace orvanta::widgets
