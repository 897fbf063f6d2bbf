// Font substitutions and the fonts of the main window's layout.
#include "orvanta/app/fonts.h"

#include <QStringList>

namespace orvanta::app {

void RegisterFontSubstitutions() {
  const QStringList arialMetrics{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                 QStringLiteral("Nimbus Sans")};
  QFont::insertSubstitutions(QString::fromLatin1(LayoutFace), arialMetrics);
  // The window face is a bitmap face with no free twin; the Arial-metric faces come closest in
  // width at this size, so the captions laid out for it still fit.
  QFont::insertSubstitutions(QString::fromLatin1(WindowFace), arialMetrics);
}

QFont LayoutFont(const char* face, int pixelHeight, bool bold) {
  QFont font(QString::fromLatin1(face));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

}  // namespace orvanta::app
