// orvanta-convert's request lines: the markers, malformed lines, names and indices, and the
// streaming loop over a pipe.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include <unistd.h>

#include "orvanta/convert/batch.h"
#include "orvanta/testing/separators.h"

namespace orvanta::convert {
namespace {

using engine::testing::kPointComma;

struct LineCase {
  const char* name;
  std::string line;
  std::string answer;
  bool understood;
};

class BatchLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(BatchLine, AnswersWithOneLine) {
  const LineCase& c = GetParam();
  std::string out;
  EXPECT_EQ(AnswerBatchLine(c.line, kPointComma, out), c.understood);
  EXPECT_EQ(out, c.answer + "\n") << "request [" << c.line << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Requests, BatchLine,
    ::testing::Values(
        LineCase{"ByNames", "Weights\tCentigrams\tGrams\t250",
                 "250.00000000000 Centigrams = 2.50000000000 Grams", true},
        LineCase{"NamesIgnoreCase", "weights\tpounds (AVOIRDUPOIS)\tKILOGRAMS\t1",
                 "1.00000000000 Pounds (avoirdupois) = 0.45359237000 Kilograms", true},
        LineCase{"ByIndices", "Weights\t9\t4\t1",
                 "1.00000000000 Pounds (avoirdupois) = 0.45359237000 Kilograms", true},
        LineCase{"NoSourceSelected", "Weights\t-1\tGrams\t1",
                 "1.00000000000  = 907,184.74000000000 Grams", true},
        LineCase{"ValueKeepsSpaces", "Weights\tGrams\tGrams\t 12 ",
                 "12.00000000000 Grams = 12.00000000000 Grams", true},
        LineCase{"TabInValueIsPartOfIt", "Weights\tGrams\tGrams\t1\t2", "!entry", true},
        LineCase{"TypedResultEchoesTheText", "Linear Measure\tYards\tYards\t 12.",
                 "12.00000000000 Yards =  12.  Yards", true},
        LineCase{"Temperature", "Temperature\tF2C\t212", "212.0\u00BA F = 100.0\u00BA C", true},
        LineCase{"TemperatureOtherWay", "temperature\tc2f\t37", "37.0\u00BA C = 98.6\u00BA F", true},
        LineCase{"EmptyValue", "Weights\tGrams\tKilograms\t", "!entry", true},
        LineCase{"CarriageReturnStays", "Weights\tGrams\tKilograms\t1\r", "!entry", true},
        LineCase{"NoTarget", "Weights\tGrams\t-1\t", "!none", true},
        LineCase{"TargetPastTheList", "Weights\tGrams\t15\t1", "!none", true},
        LineCase{"Overflow", "Weights\tTons, Long\tMilligrams\t1e4930",
                 "!error Floating point overflow.", true},
        LineCase{"TemperatureOverflow", "Temperature\tC2F\t9e4931",
                 "!error Floating point overflow.", true},
        LineCase{"TooFewFields", "Weights\tGrams\t250",
                 "!bad expected CATEGORY<TAB>SOURCE<TAB>TARGET<TAB>VALUE or "
                 "Temperature<TAB>F2C|C2F<TAB>VALUE",
                 false},
        LineCase{"EmptyLine", "",
                 "!bad expected CATEGORY<TAB>SOURCE<TAB>TARGET<TAB>VALUE or "
                 "Temperature<TAB>F2C|C2F<TAB>VALUE",
                 false},
        LineCase{"UnknownDirection", "Temperature\tK2C\t1",
                 "!bad unknown direction \"K2C\" for Temperature; give F2C or C2F", false},
        LineCase{"UnknownCategory", "Weight\tGrams\tGrams\t1",
                 "!bad unknown category \"Weight\"; the categories are \"Weights\", \"Linear "
                 "Measure\", \"Liquid Volume\", \"Area Measure\", \"Dry Volume\", \"Cubic "
                 "Measure\" and \"Temperature\"",
                 false},
        LineCase{"UnknownUnit", "Dry Volume\tGrams\t0\t1",
                 "!bad unknown unit \"Grams\" in Dry Volume; give a unit index (-1 for none) or "
                 "one of \"Bushels\", \"Cubic Inches\", \"Dry Pints\", \"Dry Quarts\", "
                 "\"Liters\", \"Pecks\"",
                 false}),
    [](const auto& row) { return std::string(row.param.name); });

// Feeds the input through a pipe in pieces, as a slow producer would, and collects the output.
std::string RunOverPipe(const std::string& input, std::size_t piece, TBatchCounts& counts) {
  int in[2], out[2];
  EXPECT_EQ(pipe(in), 0);
  EXPECT_EQ(pipe(out), 0);
  std::thread writer([&] {
    for (std::size_t i = 0; i < input.size(); i += piece) {
      const std::string_view chunk = std::string_view(input).substr(i, piece);
      EXPECT_EQ(write(in[1], chunk.data(), chunk.size()), static_cast<ssize_t>(chunk.size()));
    }
    close(in[1]);
  });
  std::string result;
  std::thread reader([&] {
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  });
  EXPECT_TRUE(RunBatch(in[0], out[1], kPointComma, counts));
  close(out[1]);
  writer.join();
  reader.join();
  close(in[0]);
  close(out[0]);
  return result;
}

TEST(BatchStream, OneAnswerPerLineWhateverTheChunking) {
  const std::string input =
      "Weights\tGrams\tKilograms\t250\nbad\nTemperature\tF2C\t212\nWeights\t0\t-1\t1";
  const std::string expected =
      "250.00000000000 Grams = 0.25000000000 Kilograms\n"
      "!bad expected CATEGORY<TAB>SOURCE<TAB>TARGET<TAB>VALUE or Temperature<TAB>F2C|C2F<TAB>VALUE\n"
      "212.0\u00BA F = 100.0\u00BA C\n!none\n";
  for (std::size_t piece : {std::size_t{1}, std::size_t{7}, input.size()}) {
    TBatchCounts counts;
    EXPECT_EQ(RunOverPipe(input, piece, counts), expected) << "pieces of " << piece;
    EXPECT_EQ(counts.Lines, 4);
    EXPECT_EQ(counts.Bad, 1);
  }
}

TEST(BatchStream, AnswersBeforeTheInputEnds) {
  // A caller that writes one request and waits for its answer must get it without closing
  // its end first.
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  TBatchCounts counts;
  std::thread batch([&] { RunBatch(in[0], out[1], kPointComma, counts); });
  const std::string request = "Temperature\tC2F\t100\n";
  ASSERT_EQ(write(in[1], request.data(), request.size()), static_cast<ssize_t>(request.size()));
  std::string answer;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') answer += c;
  EXPECT_EQ(answer, "100.0\u00BA C = 212.0\u00BA F");
  close(in[1]);
  batch.join();
  for (int fd : {in[0], out[0], out[1]}) close(fd);
}

}  // namespace
}  // namespace orvanta::convert
