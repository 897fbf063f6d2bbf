// The request rules shared by every category: row and cell selection, the entry error, the
// answer line's pieces, overflow, and the error box's full stop.
#include <gtest/gtest.h>

#include <string>

#include "orvanta/engine/categories.h"
#include "orvanta/engine/conversion.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::engine {
namespace {

using test_support::kPointComma;

constexpr int kGrams = 3;
constexpr int kKilograms = 4;
constexpr int kTonsShort = 14;

std::optional<std::string> Report(int source, int target, std::string_view text) {
  return BuildConversionReport(Weights(), source, target, text, kPointComma);
}

TEST(ConversionRequest, SourceOutsideTheFirstRowsSelectsTheLastRow) {
  // The last row is Tons, Short; without a selection its text is empty, hence two spaces.
  EXPECT_EQ(Report(kTonsShort, kGrams, "1"),
            "1.00000000000 Tons, Short = 907,184.74000000000 Grams");
  EXPECT_EQ(Report(-1, kGrams, "1"), "1.00000000000  = 907,184.74000000000 Grams");
  EXPECT_EQ(Report(15, kGrams, "1"), "1.00000000000  = 907,184.74000000000 Grams");
  EXPECT_EQ(Report(-7, kGrams, "1"), Report(-1, kGrams, "1"));
}

TEST(ConversionRequest, TargetOutsideTheListShowsNothing) {
  // Nothing is parsed either: an empty value gives no error.
  EXPECT_EQ(Report(kGrams, -1, ""), std::nullopt);
  EXPECT_EQ(Report(kGrams, 15, "1"), std::nullopt);
  EXPECT_EQ(Report(-1, -1, "x"), std::nullopt);
}

TEST(ConversionRequest, ValueTextThatIsNotANumberRaisesConvertError) {
  for (const char* text : {"", " ", "abc", "1,5", "-", "1e5000"}) {
    EXPECT_THROW(Report(kGrams, kKilograms, text), EConvertError) << "[" << text << "]";
  }
}

TEST(ConversionRequest, EchoAndResultPieces) {
  EXPECT_EQ(Report(kGrams, kKilograms, "."), "0.00000000000 Grams = 0.00000000000 Kilograms");
  EXPECT_EQ(Report(kGrams, kKilograms, " 12 "), "12.00000000000 Grams = 0.01200000000 Kilograms");
  EXPECT_EQ(Report(0, 0, "250"), "250.00000000000 Centigrams = 250.00000000000 Centigrams");
}

TEST(ConversionRequest, OverflowPassesAsTheArithmeticError) {
  // Only an exponent text is large enough; the report is not half-written into the buffer.
  std::string out = "kept";
  EXPECT_THROW(AppendConversionReport(out, Weights(), 12, 5, "1e4930", kPointComma), EOverflow);
  EXPECT_EQ(out, "kept");
  EXPECT_THROW(Report(0, 5, "2e4931"), EOverflow);  // Centigrams to Milligrams, × 10
}

TEST(ConversionRequest, EntryMessageIsTwoLines) {
  EXPECT_EQ(EntryMessage,
            "You must first enter a value to convert\r\nbefore selecting the button.");
}

TEST(ErrorBox, FullStopIsAddedAfterCharactersAboveThePoint) {
  struct Case {
    const char* message;
    const char* shown;
  };
  for (const Case& c :
       {Case{"Floating point overflow", "Floating point overflow."}, Case{"Done.", "Done."},
        Case{"Invalid data type for 'X'", "Invalid data type for 'X'"}, Case{"Stop!", "Stop!"},
        Case{"(see above)", "(see above)"},
        Case{"Failed to create key K", "Failed to create key K."},
        Case{"ends in a slash/", "ends in a slash/."}, Case{"", ""}}) {
    EXPECT_EQ(WithFullStop(c.message), c.shown) << c.message;
  }
}

}  // namespace
}  // namespace orvanta::engine
