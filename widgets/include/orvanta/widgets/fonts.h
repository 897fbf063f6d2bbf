// The installed faces that stand in for the faces of the layouts (look.h), and the fonts of the
// layouts.
#pragma once

#include <QFont>
#include <QString>

namespace orvanta::widgets {

// Registers the stand-ins with Qt's font matching, once per process (later calls do nothing):
// kLayoutFace, "Arial", is drawn in Liberation Sans (Debian fonts-liberation2), which has Arial's
// metrics, with Arimo and Nimbus Sans (fonts-urw-base35), which share them, next; kWindowFace,
// "MS Sans Serif", in the same faces; kProductFace, "Bookman Old Style", in URW Bookman
// (fonts-urw-base35). The program calls it at start, and every fixed dialog (dialog_frame.h)
// when it is built, so that a font naming a face by itself is drawn as a layout font is. On
// Windows it registers none: the faces are the system's own there (Bookman Old Style where
// Office installed it).
void RegisterFontSubstitutes();

// The family a face of look.h is drawn in, as Qt's matching with the stand-ins registered finds
// it: the face itself where it is installed, otherwise its first installed stand-in, otherwise
// the face (which Qt then draws in a fallback of its own). Looked up once per face and process,
// once the application object exists.
QString DrawnFamily(const char* face);

// A font of a layout: the face, a character height in pixels, bold, underlined. It names the
// face's drawn family, which Qt matches at once; a font naming a face that is not installed has
// Qt sort every installed font by its likeness to the face, and again to the stand-in found.
QFont LayoutFont(const char* face, int pixelHeight, bool bold, bool underline = false);

}  // namespace orvanta::widgets
