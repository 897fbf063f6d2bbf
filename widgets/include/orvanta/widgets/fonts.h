// The installed faces that stand in for the faces of the layouts (look.h), and the fonts of the
// layouts.
#pragma once

#include <QFont>

namespace orvanta::widgets {

// Registers the stand-ins with Qt's font matching, once per process (later calls do nothing):
// kLayoutFace, "Arial", is drawn in Liberation Sans (Debian fonts-liberation2), which has Arial's
// metrics, with Arimo and Nimbus Sans (fonts-urw-base35), which share them, next; kWindowFace,
// "MS Sans Serif", in the same faces; kProductFace, "Bookman Old Style", in URW Bookman
// (fonts-urw-base35). The program calls it at
// start, and every fixed dialog (dialog_frame.h) when it is built.
void RegisterFontSubstitutes();

// A font of a layout: the face, a character height in pixels, bold, underlined.
QFont LayoutFont(const char* face, int pixelHeight, bool bold, bool underline = false);

}  // namespace orvanta::widgets
