// orvanta-convert's requests: each outcome with its message, and an answer buffer that gets the
// answer line and nothing else, whatever it held before. Separators '.' and ',' throughout.
#include <gtest/gtest.h>

#include <string>

#include "orvanta/convert/request.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::convert {
namespace {

using engine::test_support::kPointComma;

struct RequestCase {
  const char* name;
  Request request;
  Outcome kind;
  std::string appended;  // what the answer buffer gains
  std::string message;
};

class AnswerRequestCase : public ::testing::TestWithParam<RequestCase> {};

// The buffer holds earlier answers, as in batch mode: whatever the outcome, they stay as they
// were, and only an answer line is added after them; a message never goes into the buffer.
TEST_P(AnswerRequestCase, AppendsOnlyTheAnswerLine) {
  const RequestCase& c = GetParam();
  const std::string earlier = "an earlier answer\n";
  std::string out = earlier;
  const RequestResult result = AnswerRequest(c.request, kPointComma, out);
  EXPECT_EQ(result.Kind, c.kind);
  EXPECT_EQ(out, earlier + c.appended);
  EXPECT_EQ(result.Message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AnswerRequestCase,
    ::testing::Values(
        RequestCase{"Answer",
                    {"Weights", "Grams", "Kilograms", "250"},
                    Outcome::Answer,
                    "250.00000000000 Grams = 0.25000000000 Kilograms",
                    ""},
        RequestCase{"TemperatureAnswer",
                    {"Temperature", "f2c", "", "212"},
                    Outcome::Answer,
                    "212.0\u00BA F = 100.0\u00BA C",
                    ""},
        RequestCase{"NotANumber", {"Weights", "3", "4", "1,5"}, Outcome::Entry, "", ""},
        RequestCase{
            "TemperatureNotANumber", {"Temperature", "C2F", "", ""}, Outcome::Entry, "", ""},
        RequestCase{"NoTarget", {"Weights", "3", "-1", "1"}, Outcome::None, "", ""},
        RequestCase{"Overflow",
                    {"Weights", "Tons, Long", "Milligrams", "1e4930"},
                    Outcome::Error,
                    "",
                    "Floating point overflow."},
        RequestCase{"TemperatureOverflow",
                    {"Temperature", "C2F", "", "9e4931"},
                    Outcome::Error,
                    "",
                    "Floating point overflow."},
        RequestCase{"UnknownCategory",
                    {"Weight", "Grams", "Grams", "1"},
                    Outcome::Unknown,
                    "",
                    "unknown category \"Weight\"; the categories are \"Weights\", \"Linear "
                    "Measure\", \"Liquid Volume\", \"Area Measure\", \"Dry Volume\", \"Cubic "
                    "Measure\" and \"Temperature\""},
        RequestCase{"UnknownTarget",
                    {"Dry Volume", "0", "Grams", "1"},
                    Outcome::Unknown,
                    "",
                    "unknown unit \"Grams\" in Dry Volume; give a unit index (-1 for none) or "
                    "one of \"Bushels\", \"Cubic Inches\", \"Dry Pints\", \"Dry Quarts\", "
                    "\"Liters\", \"Pecks\""},
        RequestCase{"UnknownDirection",
                    {"Temperature", "K2C", "", "1"},
                    Outcome::Unknown,
                    "",
                    "unknown direction \"K2C\" for Temperature; give F2C or C2F"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace orvanta::convert
