// Font stand-ins and layout fonts.
#include "orvanta/widgets/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <cstring>
#include <initializer_list>
#include <iterator>

#include "orvanta/widgets/look.h"

namespace orvanta::widgets {

namespace {

// A face of the layouts and the installed faces that stand in for it, in the order tried.
struct FaceStandIns {
  const char* Face;
  std::initializer_list<const char*> StandIns;
};

// Arial's metrics are Liberation Sans's (Debian fonts-liberation2), then Arimo's and Nimbus
// Sans's (fonts-urw-base35). MS Sans Serif, a bitmap face, has no free twin; the Arial-metric
// faces come closest in width at the sizes used, so the captions laid out for it still fit.
const FaceStandIns kFaces[] = {
    {kLayoutFace, {"Liberation Sans", "Arimo", "Nimbus Sans"}},
    {kWindowFace, {"Liberation Sans", "Arimo", "Nimbus Sans"}},
    {kProductFace, {"URW Bookman"}},
};

bool IsInstalled(const QString& family) {
  // A look-up in Qt's font list, where QFontDatabase::hasFamily would first ask fontconfig for
  // the family's aliases.
  return !QFontDatabase::styles(family).isEmpty();
}

// What Qt's font matching finds for the face with the stand-ins registered: the face itself if
// it is installed, else the first installed stand-in; with none installed, the face, which Qt
// then draws in the platform's choice. Windows registers no stand-ins (the faces are its own).
QString Resolve(const FaceStandIns& face) {
  const QString name = QString::fromLatin1(face.Face);
  if (IsInstalled(name)) return name;
#ifndef _WIN32
  for (const char* standIn : face.StandIns) {
    const QString family = QString::fromLatin1(standIn);
    if (IsInstalled(family)) return family;
  }
#endif
  return name;
}

}  // namespace

void RegisterFontSubstitutes() {
#ifndef _WIN32  // Windows has the faces themselves
  static const bool registered = [] {
    for (const FaceStandIns& face : kFaces) {
      QStringList standIns;
      for (const char* standIn : face.StandIns) standIns << QString::fromLatin1(standIn);
      QFont::insertSubstitutions(QString::fromLatin1(face.Face), standIns);
    }
    return true;
  }();
  (void)registered;
#endif
}

QString DrawnFamily(const char* face) {
  // One look-up per face and process: the installed faces do not change under a running
  // program.
  static QString resolved[std::size(kFaces)];
  for (std::size_t i = 0; i < std::size(kFaces); ++i) {
    if (std::strcmp(kFaces[i].Face, face) != 0) continue;
    if (resolved[i].isEmpty() && qGuiApp != nullptr) resolved[i] = Resolve(kFaces[i]);
    return resolved[i].isEmpty() ? QString::fromLatin1(face) : resolved[i];
  }
  return QString::fromLatin1(face);
}

QFont LayoutFont(const char* face, int pixelHeight, bool bold, bool underline) {
  QFont font(DrawnFamily(face));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

}  // namespace orvanta::widgets
