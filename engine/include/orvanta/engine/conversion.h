// The shared shape of the six categories: a cell's chain of constants and answer shape, the
// square table of cells, the category record, and the request that turns a pair of unit
// positions and a value text into the answer line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "orvanta/engine/extended.h"
#include "orvanta/engine/number_text.h"
#include "orvanta/engine/separators.h"

namespace orvanta::engine {

enum class Operation : std::uint8_t { Multiply, Divide };

struct TFactorStep {
  Operation Op = Operation::Multiply;
  Extended Constant = 1;
};

constexpr TFactorStep Mul(Extended constant) { return {Operation::Multiply, constant}; }
constexpr TFactorStep Div(Extended constant) { return {Operation::Divide, constant}; }

// One cell: zero, one or two steps applied left to right, each rounded on its own, and how the
// cell's answer line looks.
struct TFactorChain {
  std::array<TFactorStep, 2> Steps{};
  std::uint8_t StepCount = 0;
  ValueFormat EchoFormat = kCategoryFormat;
  ValueFormat ResultFormat = kCategoryFormat;
  bool TypedResult = false;  // the result piece is the value text, unchanged
  std::string_view UnitGap = " ";

  // The notes a table may put on a cell.
  constexpr TFactorChain Echo(int precision, int decimals) const {
    TFactorChain c = *this;
    c.EchoFormat = {precision, decimals};
    return c;
  }
  constexpr TFactorChain Result(int precision, int decimals) const {
    TFactorChain c = *this;
    c.ResultFormat = {precision, decimals};
    return c;
  }
  constexpr TFactorChain Typed() const {
    TFactorChain c = *this;
    c.TypedResult = true;
    return c;
  }
  constexpr TFactorChain TwoSpaces() const {
    TFactorChain c = *this;
    c.UnitGap = "  ";
    return c;
  }
};

// The cell builders the tables are written with: Value() for no steps, Chain(Mul(c)) and
// Chain(Mul(c1), Mul(c2)) and so on for one or two steps.
//
// Table legend. Each category's table is its unit list and its cells, one cell a line: sources
// in index order, and within a source its targets in index order. Value() has no steps;
// Chain(Mul(c1), Mul(c2)) is (value x c1) x c2, each step rounded on its own; Div is a true
// division. Each constant is the extended number nearest its decimal text. Echo/Result set a
// format other than (18, 11), Typed() shows the value text as the result, TwoSpaces() puts two
// spaces before the target unit. No cell is derived from another. Both lists are built with
// std::to_array and their sizes asserted, so a lost line stops the build instead of leaving a
// default cell.
constexpr TFactorChain Value() { return {}; }
constexpr TFactorChain Chain(TFactorStep first) { return {{first, TFactorStep{}}, 1}; }
constexpr TFactorChain Chain(TFactorStep first, TFactorStep second) { return {{first, second}, 2}; }

// N × N cells, indexed by source index, then target index.
class TConversionTable {
public:
  constexpr TConversionTable(std::span<const TFactorChain> cells, std::size_t size)
      : cells_(cells), size_(size) {}
  constexpr std::size_t Size() const { return size_; }
  constexpr const TFactorChain& Cell(std::size_t source, std::size_t target) const {
    return cells_[source * size_ + target];
  }

private:
  std::span<const TFactorChain> cells_;
  std::size_t size_;
};

// The engine side of a category: the pane's title, its unit texts in display order, its table.
struct TMeasureCategory {
  std::string_view Title;
  std::span<const std::string_view> Units;
  TConversionTable Table;
};

// Shown instead of an answer when the value text is not a number.
inline constexpr std::string_view EntryMessage =
    "You must first enter a value to convert\r\nbefore selecting the button.";

// The chain applied to a value; throws EOverflow (or another EMathError) as the arithmetic does.
Extended ApplyChain(const TFactorChain& chain, Extended value);

// The answer line for the two list positions and the value text, or nothing when the target
// is outside the list. A source outside 0..N-2 selects the last row; the source text is the
// unit at that position, or empty when there is none. Throws EConvertError for a value text
// that is not a number, and EMathError when the chain overflows.
std::optional<std::string> BuildConversionReport(const TMeasureCategory& category, int source,
                                                 int target, std::string_view valueText,
                                                 const Separators& separators);

// The same, appending to out; returns false, leaving out as it was, when the target is outside
// the list.
bool AppendConversionReport(std::string& out, const TMeasureCategory& category, int source,
                            int target, std::string_view valueText, const Separators& separators);

// An error message as the default error box shows it: a full stop is added unless the last
// character is '.' or a character of lower code.
std::string WithFullStop(std::string_view message);

}  // namespace orvanta::engine
