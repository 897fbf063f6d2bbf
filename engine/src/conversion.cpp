// One conversion request: pick the cell, parse the value, apply the chain, join the answer line.
#include "orvanta/engine/conversion.h"

#include "checked.h"
#include "parse_value.h"

namespace orvanta::engine {

Extended ApplyChain(const TFactorChain& chain, Extended value) {
  // Each step is rounded on its own, in order; a division stays a true division.
  for (std::size_t i = 0; i < chain.StepCount; ++i) {
    const TFactorStep& step = chain.Steps[i];
    value = step.Op == Operation::Multiply ? checked::Multiply(value, step.Constant)
                                           : checked::Divide(value, step.Constant);
  }
  return value;
}

bool AppendConversionReport(std::string& out, const TMeasureCategory& category, int source,
                            int target, std::string_view valueText, const Separators& separators) {
  const auto n = static_cast<int>(category.Units.size());
  const int row = source >= 0 && source <= n - 2 ? source : n - 1;
  if (target < 0 || target >= n) return false;
  const TFactorChain& cell =
      category.Table.Cell(static_cast<std::size_t>(row), static_cast<std::size_t>(target));
  const std::string_view sourceText = source >= 0 && source < n ? category.Units[source] : "";

  const ArithmeticScope scope;
  // The value is parsed once: parsing is deterministic, so the echo and the result see the same
  // number that two separate parses of the unchanged text would give.
  const Extended value = ParseValueLeavingFlags(valueText, separators);
  const std::size_t mark = out.size();
  try {
    AppendFormattedValue(out, value, cell.EchoFormat, separators);
    out += ' ';
    out += sourceText;
    out += " = ";
    if (cell.TypedResult) {
      out += valueText;
    } else {
      AppendFormattedValue(out, ApplyChain(cell, value), cell.ResultFormat, separators);
    }
    out += cell.UnitGap;
    out += category.Units[target];
  } catch (...) {
    out.resize(mark);
    throw;
  }
  return true;
}

std::optional<std::string> BuildConversionReport(const TMeasureCategory& category, int source,
                                                 int target, std::string_view valueText,
                                                 const Separators& separators) {
  std::string line;
  line.reserve(96);
  if (!AppendConversionReport(line, category, source, target, valueText, separators)) {
    return std::nullopt;
  }
  return line;
}

std::string WithFullStop(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace orvanta::engine
