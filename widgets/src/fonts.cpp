// Font substitutes and layout fonts.
#include "orvanta/widgets/fonts.h"

#include <QString>
#include <QStringList>

#include "orvanta/widgets/look.h"

namespace orvanta::widgets {

void RegisterFontSubstitutes() {
  static const bool registered = [] {
    const QStringList arialMetrics{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                   QStringLiteral("Nimbus Sans")};
    QFont::insertSubstitutions(QString::fromLatin1(kLayoutFace), arialMetrics);  // Arial
    // MS Sans Serif, a bitmap face with no free twin; the Arial-metric faces come closest in
    // width at the sizes used, so the captions laid out for it still fit.
    QFont::insertSubstitutions(QString::fromLatin1(kWindowFace), arialMetrics);
    QFont::insertSubstitution(QString::fromLatin1(kProductFace), QStringLiteral("URW Bookman"));
    return true;
  }();
  (void)registered;
}

QFont LayoutFont(const char* face, int pixelHeight, bool bold, bool underline) {
  QFont font(QString::fromLatin1(face));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

}  // namespace orvanta::widgets
