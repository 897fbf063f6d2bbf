// The font faces the windows are laid out with and the installed faces that stand in for them.
#pragma once

namespace orvanta::windows {

// Registers the substitutes with Qt's font matching: "Bookman Old Style" is drawn in URW Bookman
// (Debian package fonts-urw-base35), "Arial" in Liberation Sans (fonts-liberation2) and, unless
// the program has already chosen a face for it, "MS Sans Serif" in Liberation Sans too. Safe to
// call more than once; the windows call it when they are created.
void RegisterFontSubstitutes();

}  // namespace orvanta::windows
