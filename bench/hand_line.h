// The hand floor of an answer line: the least the work of one line needs, written plainly and
// fast, as the measure of how far the engine's line is from what the work itself costs.
//
// What it does: the value text's digits (with a sign, one '.', an exponent) go into one 64-bit
// integer and a power of ten; one long double multiply by the power's table entry scales it and
// one by the cell's factor converts it; each of the two numbers is rounded once to the digits
// its format shows and written digit pairs at a time with grouped thousands (the exponent form
// from 10^precision up); the line is joined from them and the cell's texts, which are prepared
// when the cells are built. It writes in place, into the caller's buffer.
//
// What it leaves out, so it is a floor and no converter: the exact scaling by powers of ten
// (10^-n is a rounded table entry, multiplied), the two-stage rounding to 18 digits and then
// to the format, whose last digits it may miss; the x87 control word and flags, so no overflow
// or invalid operation is ever caught; more than 18 significant digits; spaces around the
// value; separators other than '.' and ','; two-step chains and divisions, which it takes as
// one factor computed at start (the product of the constants, a reciprocal for a division);
// the texts of errors (a value that is not a number gives no line).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/engine/conversion.h"
#include "orvanta/engine/temperature.h"

namespace orvanta::bench {

struct HandCell {
  long double Factor = 1;
  // The temperature formulas: (value + Before) × Factor + After.
  bool Affine = false;
  long double Before = 0;
  long double After = 0;
  bool Typed = false;  // the result is the value text
  int EchoPrecision = 18, EchoDecimals = 11;
  int ResultPrecision = 18, ResultDecimals = 11;
  std::string Middle;  // between echo and result: " <source> = "
  std::string Tail;    // after the result: "<gap><target>"
};

// The category's cells in the engine's order (source, then target).
std::vector<HandCell> MakeHandCells(const engine::TMeasureCategory& category);
HandCell MakeHandTemperatureCell(engine::TemperatureDirection direction);

// The room WriteHandLine may take beyond the value text's length.
inline constexpr std::size_t kHandLineRoom = 320;

// Writes the answer line (without an LF) for the value text at out and returns its end, or
// nullptr when the text is not a number. out has room for kHandLineRoom + valueText.size().
char* WriteHandLine(char* out, const HandCell& cell, std::string_view valueText);

}  // namespace orvanta::bench
