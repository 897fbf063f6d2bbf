// Font substitutes for the faces of the Help and About windows.
#include "orvanta/windows/font_substitutes.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace orvanta::windows {

void RegisterFontSubstitutes() {
  // Both stand-ins are metric-compatible with the faces the layout was measured in, so the
  // fitted labels keep their sizes.
  QFont::insertSubstitution(QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  // No metric twin exists for this bitmap face; a plain sans serif of similar width will do.
  if (QFont::substitutes(QStringLiteral("MS Sans Serif")).isEmpty()) {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  }
}

}  // namespace orvanta::windows
