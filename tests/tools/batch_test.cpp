// orvanta-convert's request lines: the markers, malformed lines, names and indices, and the
// streaming loop over a pipe and a file, with LF and CR LF line ends.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include "orvanta/convert/batch.h"
#include "orvanta/convert/stream_io.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::convert {
namespace {

using engine::test_support::kPointComma;

// A pipe's read and write descriptors; on Windows binary, as the program's standard streams.
int OpenPipe(int fds[2]) {
#if defined(_WIN32)
  return _pipe(fds, 1 << 16, _O_BINARY);
#else
  return ::pipe(fds);
#endif
}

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
        LineCase{"TemperatureOtherWay", "temperature\tc2f\t37", "37.0\u00BA C = 98.6\u00BA F",
                 true},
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
std::string RunOverPipe(const std::string& input, std::size_t piece, BatchCounts& counts) {
  int in[2], out[2];
  EXPECT_EQ(OpenPipe(in), 0);
  EXPECT_EQ(OpenPipe(out), 0);
  std::thread writer([&] {
    for (std::size_t i = 0; i < input.size(); i += piece) {
      const std::string_view chunk = std::string_view(input).substr(i, piece);
      EXPECT_EQ(WriteSome(in[1], chunk.data(), chunk.size()), static_cast<long long>(chunk.size()));
    }
    CloseDescriptor(in[1]);
  });
  std::string result;
  std::thread reader([&] {
    char buffer[4096];
    for (long long n; (n = ReadSome(out[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  });
  EXPECT_EQ(RunBatch(in[0], out[1], kPointComma, counts), BatchEnd::InputDone);
  CloseDescriptor(out[1]);
  writer.join();
  reader.join();
  CloseDescriptor(in[0]);
  CloseDescriptor(out[0]);
  return result;
}

TEST(BatchStream, OneAnswerPerLineWhateverTheChunking) {
  const std::string input =
      "Weights\tGrams\tKilograms\t250\nbad\nTemperature\tF2C\t212\nWeights\t0\t-1\t1";
  const std::string expected =
      "250.00000000000 Grams = 0.25000000000 Kilograms\n"
      "!bad expected CATEGORY<TAB>SOURCE<TAB>TARGET<TAB>VALUE or "
      "Temperature<TAB>F2C|C2F<TAB>VALUE\n"
      "212.0\u00BA F = 100.0\u00BA C\n!none\n";
  for (std::size_t piece : {std::size_t{1}, std::size_t{7}, input.size()}) {
    BatchCounts counts;
    EXPECT_EQ(RunOverPipe(input, piece, counts), expected) << "pieces of " << piece;
    EXPECT_EQ(counts.Lines, 4);
    EXPECT_EQ(counts.Bad, 1);
  }
}

// CR LF ends a line as LF does; a CR anywhere else stays in the value and makes it no number,
// the last line's CR included when no LF follows it.
TEST(BatchStream, CarriageReturnOnlyBeforeLineFeedEndsTheLine) {
  const std::string input =
      "Weights\tGrams\tKilograms\t250\r\n"
      "Temperature\tF2C\t212\r\n"
      "\r\n"
      "Weights\tGrams\tKilograms\t2\r5\r\n"
      "Weights\tGrams\tKilograms\t250\r\r\n"
      "Weights\tGrams\tKilograms\t250\n"
      "Weights\tGrams\tKilograms\t250\r";
  const std::string expected =
      "250.00000000000 Grams = 0.25000000000 Kilograms\n"
      "212.0\u00BA F = 100.0\u00BA C\n"
      "!bad expected CATEGORY<TAB>SOURCE<TAB>TARGET<TAB>VALUE or "
      "Temperature<TAB>F2C|C2F<TAB>VALUE\n"
      "!entry\n!entry\n"
      "250.00000000000 Grams = 0.25000000000 Kilograms\n"
      "!entry\n";
  for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{5}, input.size()}) {
    BatchCounts counts;
    EXPECT_EQ(RunOverPipe(input, piece, counts), expected) << "pieces of " << piece;
    EXPECT_EQ(counts.Lines, 7);
    EXPECT_EQ(counts.Bad, 1);
  }
}

// A regular file is read in whole blocks, which puts a chosen byte at the end of the first
// read for certain: here the CR of a request, followed in the next read by its LF or by more of
// the value.
TEST(BatchStream, CarriageReturnAtTheEndOfAReadBlock) {
  struct Case {
    const char* name;
    const char* afterBlock;  // the input after the CR that ends the first block
    const char* answers;
  };
  const Case cases[] = {
      {"LineFeedInTheNextBlock", "\nTemperature\tF2C\t212\r\n",
       "250.00000000000 Grams = 0.25000000000 Kilograms\n212.0\u00BA F = 100.0\u00BA C\n"},
      {"ValueGoesOnInTheNextBlock", "5\r\nTemperature\tF2C\t212\r\n",
       "!entry\n212.0\u00BA F = 100.0\u00BA C\n"},
      {"InputEndsThere", "", "!entry\n"},
  };
  for (const Case& c : cases) {
    // Blanks before a value are allowed, so they pad the request to the length of a block.
    const std::string head = "Weights\tGrams\tKilograms\t";
    std::string input = head + std::string(kBatchReadBlock - head.size() - 4, ' ') + "250\r";
    ASSERT_EQ(input.size(), kBatchReadBlock);
    input += c.afterBlock;
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(std::fwrite(input.data(), 1, input.size(), in), input.size());
    ASSERT_EQ(std::fflush(in), 0);
    std::rewind(in);
    BatchCounts counts;
    EXPECT_EQ(RunBatch(fileno(in), fileno(out), kPointComma, counts), BatchEnd::InputDone);
    std::rewind(out);
    std::string answers(4096, '\0');
    answers.resize(std::fread(answers.data(), 1, answers.size(), out));
    EXPECT_EQ(answers, c.answers) << c.name;
    std::fclose(in);
    std::fclose(out);
  }
}

TEST(BatchStream, ReportsWhichSideFailed) {
  int in[2], out[2];
  ASSERT_EQ(OpenPipe(in), 0);
  ASSERT_EQ(OpenPipe(out), 0);
  const std::string request = "Temperature\tC2F\t100\n";
  ASSERT_EQ(WriteSome(in[1], request.data(), request.size()),
            static_cast<long long>(request.size()));
  CloseDescriptor(in[1]);
  BatchCounts counts;
  // The output descriptor is the read end of a pipe, which cannot be written.
  EXPECT_EQ(RunBatch(in[0], out[0], kPointComma, counts), BatchEnd::WriteFailed);
  // And the input descriptor is the write end of one, which cannot be read.
  EXPECT_EQ(RunBatch(out[1], out[1], kPointComma, counts), BatchEnd::ReadFailed);
  for (int fd : {in[0], out[0], out[1]}) CloseDescriptor(fd);
}

// Output to a pipe that its reader has closed fails as a broken pipe on every system, Windows'
// C runtime included.
TEST(BatchStream, OutputPipeWithoutReaderIsABrokenPipe) {
#if !defined(_WIN32)
  // As a shell's trap '' PIPE would: the write fails instead of ending the test.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
#endif
  int in[2], out[2];
  ASSERT_EQ(OpenPipe(in), 0);
  ASSERT_EQ(OpenPipe(out), 0);
  CloseDescriptor(out[0]);
  const std::string request = "Temperature\tC2F\t100\n";
  ASSERT_EQ(WriteSome(in[1], request.data(), request.size()),
            static_cast<long long>(request.size()));
  CloseDescriptor(in[1]);
  BatchCounts counts;
  EXPECT_EQ(RunBatch(in[0], out[1], kPointComma, counts), BatchEnd::WriteFailed);
  EXPECT_EQ(errno, EPIPE);
  for (int fd : {in[0], out[1]}) CloseDescriptor(fd);
#if !defined(_WIN32)
  std::signal(SIGPIPE, previous);
#endif
}

TEST(BatchStream, AnswersBeforeTheInputEnds) {
  // A caller that writes one request and waits for its answer must get it without closing
  // its end first.
  int in[2], out[2];
  ASSERT_EQ(OpenPipe(in), 0);
  ASSERT_EQ(OpenPipe(out), 0);
  BatchCounts counts;
  std::thread batch([&] { RunBatch(in[0], out[1], kPointComma, counts); });
  const std::string request = "Temperature\tC2F\t100\n";
  ASSERT_EQ(WriteSome(in[1], request.data(), request.size()),
            static_cast<long long>(request.size()));
  std::string answer;
  char c;
  while (ReadSome(out[0], &c, 1) == 1 && c != '\n') answer += c;
  EXPECT_EQ(answer, "100.0\u00BA C = 212.0\u00BA F");
  CloseDescriptor(in[1]);
  batch.join();
  for (int fd : {in[0], out[0], out[1]}) CloseDescriptor(fd);
}

}  // namespace
}  // namespace orvanta::convert
