// The table row of the category answer-line tests, and its check: the cell named by its two unit
// texts, the value text, and the exact line expected with the separators '.' and ','.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "orvanta/engine/categories.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::engine::test_support {

struct LineCase {
  const char* from;
  const char* to;
  const char* value;
  const char* line;
};

inline void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.from << " -> " << c.to << " value [" << c.value << "]";
}

inline void ExpectAnswerLine(const TMeasureCategory& category, const LineCase& c) {
  const int from = FindUnit(category, c.from);
  const int to = FindUnit(category, c.to);
  ASSERT_GE(from, 0) << c.from;
  ASSERT_GE(to, 0) << c.to;
  EXPECT_EQ(BuildConversionReport(category, from, to, c.value, kPointComma), c.line)
      << c.from << " -> " << c.to << " value [" << c.value << "]";
}

}  // namespace orvanta::engine::test_support
