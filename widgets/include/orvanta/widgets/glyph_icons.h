// The pictures on the main window's Help and Close buttons, 16 × 16 pixels each.
#pragma once

#include <QIcon>

namespace orvanta::widgets {

// A question mark in the layout face. Its picture is drawn the first time it is asked for, when
// the button is first painted, so that loading the font it needs waits until the window is shown.
QIcon QuestionGlyph();

// An open door: the dark doorway in its frame with the door swung out to the left.
QIcon DoorGlyph();

}  // namespace orvanta::widgets
