// Every cell of every category, with what must hold everywhere: an answer line that names the
// two units, and a diagonal cell of the common shape that echoes its own value.
#include <gtest/gtest.h>

#include <string>

#include "orvanta/engine/categories.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::engine {
namespace {

// Walks every source and target pair of every category with the single value 7.5. The table and
// unit list must agree in size first, since the unit count bounds the indices passed to Cell, and
// a mismatch stops the test.
TEST(AllCells, EachGivesALineNamingBothUnits) {
  int cells = 0;
  for (const TMeasureCategory* category : Categories()) {
    const auto n = static_cast<int>(category->Units.size());
    ASSERT_EQ(category->Table.Size(), category->Units.size()) << category->Title;
    for (int from = 0; from < n; ++from) {
      for (int to = 0; to < n; ++to, ++cells) {
        const TFactorChain& cell = category->Table.Cell(from, to);
        const auto line =
            BuildConversionReport(*category, from, to, "7.5", test_support::kPointComma);
        // An assertion, not an expectation, because the lines below dereference the optional.
        ASSERT_TRUE(line.has_value());
        const std::string where = std::string(category->Title) + ": " +
                                  std::string(category->Units[from]) + " to " +
                                  std::string(category->Units[to]) + " gives [" + *line + "]";
        const std::string source = " " + std::string(category->Units[from]) + " = ";
        // The gap comes from the cell because some cells put two spaces before the target unit.
        const std::string target = std::string(cell.UnitGap) + std::string(category->Units[to]);
        EXPECT_NE(line->find(source), std::string::npos) << where;
        EXPECT_TRUE(line->ends_with(target)) << where;
        EXPECT_LE(cell.StepCount, 2) << where;
        if (from == to) {
          EXPECT_EQ(cell.StepCount, 0) << where;
          // Excludes cells whose two sides may differ: a typed result repeats the entered text,
          // and unequal formats give unequal digits. Otherwise 7.5 Acres must read "7.50000000000
          // Acres = 7.50000000000 Acres".
          if (!cell.TypedResult && cell.EchoFormat == cell.ResultFormat) {
            const std::string echo = line->substr(0, line->find(' '));
            EXPECT_EQ(*line, echo + source + echo + target) << where;
          }
        } else {
          EXPECT_GE(cell.StepCount, 1) << where;
        }
      }
    }
  }
  // 225 + 81 + 121 + 121 + 36 + 36 = 620 pairs, so a dropped category or unit can't pass
  // unnoticed.
  EXPECT_EQ(cells, 15 * 15 + 9 * 9 + 11 * 11 + 11 * 11 + 6 * 6 + 6 * 6);
}

TEST(AllCells, EveryCategoryIsFoundByItsTitle) {
  for (const TMeasureCategory* category : Categories()) {
    EXPECT_EQ(FindCategory(category->Title), category);
    for (std::size_t i = 0; i < category->Units.size(); ++i) {
      EXPECT_EQ(FindUnit(*category, category->Units[i]), static_cast<int>(i));
      if (i > 0) {
        // Strictly ascending, so a repeated neighbour fails too.
        EXPECT_LT(category->Units[i - 1], category->Units[i]) << category->Title;
      }
    }
  }
  // Lower case must still reach the same object, while an unknown title gives null.
  EXPECT_EQ(FindCategory("liquid volume"), &LiquidVolume());
  EXPECT_EQ(FindCategory("Temperature"), nullptr);
}

}  // namespace
}  // namespace orvanta::engine
