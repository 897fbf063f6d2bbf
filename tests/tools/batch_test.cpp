// orvanta-convert's request lines: the markers, malformed lines, names and indices, and the
// streaming loop over a pipe and a file, with LF and CR LF line ends, over-long lines, on one
// thread and on several.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

// The thread counts every stream test runs with: the calling thread alone, and several.
constexpr int kJobs[] = {1, 4};

BatchOptions WithJobs(int jobs) {
  BatchOptions options;
  options.Jobs = jobs;
  return options;
}

// Feeds the input through a pipe in pieces, as a slow producer would, and collects the output.
std::string RunOverPipe(const std::string& input, std::size_t piece, BatchCounts& counts,
                        const BatchOptions& options) {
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
  EXPECT_EQ(RunBatch(in[0], out[1], kPointComma, counts, options), BatchEnd::InputDone);
  CloseDescriptor(out[1]);
  writer.join();
  reader.join();
  CloseDescriptor(in[0]);
  CloseDescriptor(out[0]);
  return result;
}

// Answers the input from a regular file, which is read in whole blocks of options.ReadBlock
// bytes: the block boundaries fall where the test puts them.
std::string RunOverFile(const std::string& input, BatchCounts& counts,
                        const BatchOptions& options) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  EXPECT_NE(in, nullptr);
  EXPECT_NE(out, nullptr);
  if (in == nullptr || out == nullptr) return {};
  EXPECT_EQ(std::fwrite(input.data(), 1, input.size(), in), input.size());
  EXPECT_EQ(std::fflush(in), 0);
  std::rewind(in);
  EXPECT_EQ(RunBatch(fileno(in), fileno(out), kPointComma, counts, options), BatchEnd::InputDone);
  std::rewind(out);
  std::string answers;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
    answers.append(buffer, n);
  std::fclose(in);
  std::fclose(out);
  return answers;
}

TEST(BatchStream, OneAnswerPerLineWhateverTheChunking) {
  const std::string input =
      "Weights\tGrams\tKilograms\t250\nbad\nTemperature\tF2C\t212\nWeights\t0\t-1\t1";
  const std::string expected =
      "250.00000000000 Grams = 0.25000000000 Kilograms\n"
      "!bad expected CATEGORY<TAB>SOURCE<TAB>TARGET<TAB>VALUE or "
      "Temperature<TAB>F2C|C2F<TAB>VALUE\n"
      "212.0\u00BA F = 100.0\u00BA C\n!none\n";
  for (const int jobs : kJobs) {
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, input.size()}) {
      BatchCounts counts;
      EXPECT_EQ(RunOverPipe(input, piece, counts, WithJobs(jobs)), expected)
          << "pieces of " << piece << ", jobs " << jobs;
      EXPECT_EQ(counts.Lines, 4);
      EXPECT_EQ(counts.Bad, 1);
    }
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
  for (const int jobs : kJobs) {
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{5}, input.size()}) {
      BatchCounts counts;
      EXPECT_EQ(RunOverPipe(input, piece, counts, WithJobs(jobs)), expected)
          << "pieces of " << piece << ", jobs " << jobs;
      EXPECT_EQ(counts.Lines, 7);
      EXPECT_EQ(counts.Bad, 1);
    }
  }
}

// A stretch of input and the request line it holds, without its line end; none for a line
// longer than the limit.
struct Stretch {
  std::string bytes;
  std::optional<std::string> line;
};

constexpr std::size_t kTestMaxLine = 40;
const std::string kOverLong = "!bad line longer than 40 bytes\n";

// Requests padded with blanks before the value to n bytes before the LF, the CR included.
std::string Padded(std::size_t n, const std::string& end) {
  const std::string head = "Weights\tGrams\tKilograms\t";
  const std::string value = end == "\r\n" ? "250\r" : "250";
  return head + std::string(n - head.size() - value.size(), ' ') + value + "\n";
}

// Every kind of line the reader must cut right, wherever a block ends: LF and CR LF, a CR that
// stays in the value, lines of exactly the limit and one byte more, with either end, long ones
// that span many blocks, and answers far longer than their requests.
const std::vector<Stretch> kStretches = {
    {"Weights\tGrams\tKilograms\t250\n", "Weights\tGrams\tKilograms\t250"},
    {"Temperature\tF2C\t212\r\n", "Temperature\tF2C\t212"},
    {"bad\n", "bad"},
    {"\r\n", ""},
    {"\n", ""},
    {"Weights\tGrams\tKilograms\t2\r5\r\n", "Weights\tGrams\tKilograms\t2\r5"},
    {"Weights\tGrams\tKilograms\t250\r\r\n", "Weights\tGrams\tKilograms\t250\r"},
    {"Dry Volume\tGrams\t0\t1\n", "Dry Volume\tGrams\t0\t1"},
    {"Weights\t0\t-1\t1\n", "Weights\t0\t-1\t1"},
    {Padded(kTestMaxLine, "\n"), Padded(kTestMaxLine, "\n").substr(0, kTestMaxLine)},
    {Padded(kTestMaxLine, "\r\n"), Padded(kTestMaxLine, "\r\n").substr(0, kTestMaxLine - 1)},
    {Padded(kTestMaxLine + 1, "\n"), std::nullopt},
    {Padded(kTestMaxLine + 1, "\r\n"), std::nullopt},
    {std::string(kTestMaxLine * 5, 'x') + "\n", std::nullopt},
    {std::string(kTestMaxLine * 2, '\r') + "\r\n", std::nullopt},
};

TEST(BatchStream, SameAnswersWhereverTheBlocksEndAndOnAnyNumberOfThreads) {
  std::string body;
  std::string bodyAnswers;
  long long bodyBad = 0;
  for (const Stretch& stretch : kStretches) {
    body += stretch.bytes;
    if (!stretch.line || !AnswerBatchLine(*stretch.line, kPointComma, bodyAnswers)) ++bodyBad;
    if (!stretch.line) bodyAnswers += kOverLong;
  }
  // Enough of them for every thread to get blocks, then each way the input can end.
  constexpr int kRounds = 4;
  const std::vector<Stretch> lastLines = {
      {"", std::nullopt},
      {"Temperature\tC2F\t100", "Temperature\tC2F\t100"},
      {"Weights\tGrams\tKilograms\t250\r", "Weights\tGrams\tKilograms\t250\r"},
      {std::string(kTestMaxLine + 1, 'x'), std::nullopt},
  };
  for (std::size_t last = 0; last < lastLines.size(); ++last) {
    std::string input;
    std::string expected;
    BatchCounts want;
    for (int i = 0; i < kRounds; ++i) {
      input += body;
      expected += bodyAnswers;
    }
    want.Lines = kRounds * static_cast<long long>(kStretches.size());
    want.Bad = kRounds * bodyBad;
    input += lastLines[last].bytes;
    if (last > 0) {
      ++want.Lines;
      if (!lastLines[last].line || !AnswerBatchLine(*lastLines[last].line, kPointComma, expected)) {
        ++want.Bad;
      }
      if (!lastLines[last].line) expected += kOverLong;
    }
    for (const int jobs : {1, 2, 5}) {
      for (const std::size_t block : {1, 2, 3, 7, 16, 41, 64, 4096}) {
        BatchOptions options = WithJobs(jobs);
        options.ReadBlock = block;
        options.MaxLine = kTestMaxLine;
        BatchCounts counts;
        EXPECT_EQ(RunOverFile(input, counts, options), expected)
            << "last line " << last << ", jobs " << jobs << ", blocks of " << block;
        EXPECT_EQ(counts.Lines, want.Lines);
        EXPECT_EQ(counts.Bad, want.Bad);
      }
    }
  }
}

// At the real limit, through a pipe as a program gets its input: a line of 1 MiB before its LF
// is answered, one byte more is not, and a line of many MiB is read past.
TEST(BatchStream, LinesAboveTheLimitAreAnsweredBadAndSkipped) {
  const std::string head = "Weights\tGrams\tKilograms\t";
  const auto request = [&](std::size_t size) {
    return head + std::string(size - head.size() - 3, ' ') + "250\n";
  };
  const std::string grams = "250.00000000000 Grams = 0.25000000000 Kilograms\n";
  const std::string overLong =
      "!bad line longer than " + std::to_string(kMaxRequestLine) + " bytes\n";
  const std::string input = request(kMaxRequestLine) + request(kMaxRequestLine + 1) +
                            std::string(5 * kMaxRequestLine, '\0') + "\n" +
                            "Temperature\tF2C\t212\n" + std::string(3 * kMaxRequestLine, ' ');
  const std::string expected =
      grams + overLong + overLong + "212.0\u00BA F = 100.0\u00BA C\n" + overLong;
  for (const int jobs : kJobs) {
    BatchCounts counts;
    EXPECT_EQ(RunOverPipe(input, 1 << 16, counts, WithJobs(jobs)), expected) << "jobs " << jobs;
    EXPECT_EQ(counts.Lines, 5);
    EXPECT_EQ(counts.Bad, 3);
  }
}

TEST(BatchStream, ReportsWhichSideFailed) {
  for (const int jobs : kJobs) {
    int in[2], out[2];
    ASSERT_EQ(OpenPipe(in), 0);
    ASSERT_EQ(OpenPipe(out), 0);
    const std::string request = "Temperature\tC2F\t100\n";
    ASSERT_EQ(WriteSome(in[1], request.data(), request.size()),
              static_cast<long long>(request.size()));
    CloseDescriptor(in[1]);
    BatchCounts counts;
    // The output descriptor is the read end of a pipe, which cannot be written.
    EXPECT_EQ(RunBatch(in[0], out[0], kPointComma, counts, WithJobs(jobs)), BatchEnd::WriteFailed)
        << "jobs " << jobs;
    // And the input descriptor is the write end of one, which cannot be read.
    EXPECT_EQ(RunBatch(out[1], out[1], kPointComma, counts, WithJobs(jobs)), BatchEnd::ReadFailed)
        << "jobs " << jobs;
    for (int fd : {in[0], out[0], out[1]}) CloseDescriptor(fd);
  }
}

// Output to a pipe that its reader has closed fails as a broken pipe on every system, Windows'
// C runtime included; with several threads too, and while answers are being written in the
// middle of a block (the small blocks make those writes frequent).
TEST(BatchStream, OutputPipeWithoutReaderIsABrokenPipe) {
#if !defined(_WIN32)
  // As a shell's trap '' PIPE would: the write fails instead of ending the test.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
#endif
  std::string input;
  for (int i = 0; i < 20000; ++i)
    input += "Weights\tGrams\tKilograms\t250\nDry Volume\tGrams\t0\t1\n";
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(input.data(), 1, input.size(), file), input.size());
  ASSERT_EQ(std::fflush(file), 0);
  for (const int jobs : kJobs) {
    for (const std::size_t block : {std::size_t{64}, kBatchReadBlock}) {
      std::rewind(file);
      int out[2];
      ASSERT_EQ(OpenPipe(out), 0);
      CloseDescriptor(out[0]);
      BatchOptions options = WithJobs(jobs);
      options.ReadBlock = block;
      BatchCounts counts;
      EXPECT_EQ(RunBatch(fileno(file), out[1], kPointComma, counts, options),
                BatchEnd::WriteFailed);
      EXPECT_EQ(errno, EPIPE) << "jobs " << jobs << ", blocks of " << block;
      CloseDescriptor(out[1]);
    }
  }
  std::fclose(file);
#if !defined(_WIN32)
  std::signal(SIGPIPE, previous);
#endif
}

TEST(BatchStream, AnswersBeforeTheInputEnds) {
  // A caller that writes one request and waits for its answer must get it without closing
  // its end first, and then again for the next.
  for (const int jobs : kJobs) {
    int in[2], out[2];
    ASSERT_EQ(OpenPipe(in), 0);
    ASSERT_EQ(OpenPipe(out), 0);
    BatchCounts counts;
    std::thread batch([&] { RunBatch(in[0], out[1], kPointComma, counts, WithJobs(jobs)); });
    for (const char* value : {"100", "37", "-40"}) {
      const std::string request = std::string("Temperature\tC2F\t") + value + "\n";
      ASSERT_EQ(WriteSome(in[1], request.data(), request.size()),
                static_cast<long long>(request.size()));
      std::string answer;
      char c;
      while (ReadSome(out[0], &c, 1) == 1 && c != '\n') answer += c;
      std::string expected;
      AnswerBatchLine(request.substr(0, request.size() - 1), kPointComma, expected);
      EXPECT_EQ(answer + "\n", expected) << "jobs " << jobs;
    }
    CloseDescriptor(in[1]);
    batch.join();
    EXPECT_EQ(counts.Lines, 3);
    for (int fd : {in[0], out[0], out[1]}) CloseDescriptor(fd);
  }
}

}  // namespace
}  // namespace orvanta::convert
