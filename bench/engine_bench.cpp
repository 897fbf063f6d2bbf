// The engine's answer lines against two floors, on one mixed stream of requests over every cell
// (request_stream.h): the hand floor, the least the work of a line needs written by hand
// (hand_line.h), and the C library's floor, one extended multiply and two grouped fixed-point
// conversions of 11 decimals. They run in one process, their repetitions interleaved at random,
// so a figure and its floors share the machine's state; the single-item benchmarks after them
// time the engine's parse, format and whole report on one value each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "hand_line.h"
#include "orvanta/engine/categories.h"
#include "orvanta/engine/temperature.h"
#include "request_stream.h"

namespace {

using namespace orvanta::engine;
using orvanta::bench::HandCell;
using orvanta::bench::RequestStream;
using orvanta::bench::StreamCell;
using orvanta::bench::StreamCursor;

const Separators kSeparators{".", ","};

// orvanta-convert --batch writes its answers once they reach this size, and reuses the buffer.
constexpr std::size_t kWriteBlock = std::size_t{1} << 16;

// The stream with what the floors keep beside it: each cell's hand cell and each value parsed
// by the C library, for the floor that only multiplies and prints.
struct Stream {
  RequestStream Requests;
  std::vector<HandCell> HandCells;  // by the stream's cell index
  std::vector<long double> Parsed;  // by the stream's value index
  std::size_t LongestValue = 0;

  Stream() {
    std::vector<std::vector<HandCell>> byCategory;
    for (const TMeasureCategory* category : Categories()) {
      byCategory.push_back(orvanta::bench::MakeHandCells(*category));
    }
    for (const StreamCell& cell : Requests.Cells()) {
      if (cell.Category == nullptr) {
        HandCells.push_back(orvanta::bench::MakeHandTemperatureCell(cell.Direction));
        continue;
      }
      std::size_t c = 0;
      while (Categories()[c] != cell.Category) ++c;
      const std::size_t n = cell.Category->Units.size();
      HandCells.push_back(byCategory[c][static_cast<std::size_t>(cell.Source) * n +
                                        static_cast<std::size_t>(cell.Target)]);
    }
    char line[1024];
    for (const std::string& value : Requests.Values()) {
      Parsed.push_back(std::strtold(value.c_str(), nullptr));
      LongestValue = std::max(LongestValue, value.size());
      // Every value is a number to the engine and to the hand floor alike.
      ParseValue(value, kSeparators);
      if (value.size() + orvanta::bench::kHandLineRoom > sizeof line ||
          orvanta::bench::WriteHandLine(line, HandCells[0], value) == nullptr) {
        throw std::logic_error("the hand floor does not take the stream's value " + value);
      }
    }
  }
};

const Stream& TheStream() {
  static const Stream stream;
  return stream;
}

void BM_MixedRequestStream(benchmark::State& state) {
  const Stream& stream = TheStream();
  StreamCursor cursor(stream.Requests);
  std::string out;
  out.reserve(kWriteBlock + 4096);
  for (auto _ : state) {
    const StreamCell& cell = cursor.Cell();
    if (cell.Category != nullptr) {
      AppendConversionReport(out, *cell.Category, cell.Source, cell.Target, cursor.Value(),
                             kSeparators);
    } else {
      AppendTemperatureReport(out, cell.Direction, cursor.Value(), kSeparators);
    }
    out += '\n';
    if (out.size() >= kWriteBlock) {
      benchmark::DoNotOptimize(out.data());
      out.clear();
    }
    cursor.Next();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MixedRequestStream);

void BM_MixedRequestStream_HandFloor(benchmark::State& state) {
  const Stream& stream = TheStream();
  StreamCursor cursor(stream.Requests);
  std::vector<char> buffer(kWriteBlock + orvanta::bench::kHandLineRoom + stream.LongestValue + 1);
  char* const begin = buffer.data();
  char* out = begin;
  for (auto _ : state) {
    out = orvanta::bench::WriteHandLine(out, stream.HandCells[cursor.CellIndex()], cursor.Value());
    *out++ = '\n';
    if (static_cast<std::size_t>(out - begin) >= kWriteBlock) {
      benchmark::DoNotOptimize(begin);
      benchmark::ClobberMemory();
      out = begin;
    }
    cursor.Next();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MixedRequestStream_HandFloor);

// No parse, no join, no grouping in the C locale: what the C library's conversions cost alone.
void BM_MixedRequestStream_LibcFloor(benchmark::State& state) {
  const Stream& stream = TheStream();
  StreamCursor cursor(stream.Requests);
  char echo[512], result[512];
  for (auto _ : state) {
    const long double v = stream.Parsed[cursor.ValueIndex()];
    const long double r = v * stream.HandCells[cursor.CellIndex()].Factor;
    std::snprintf(echo, sizeof echo, "%'.11Lf", v);
    std::snprintf(result, sizeof result, "%'.11Lf", r);
    benchmark::DoNotOptimize(echo);
    benchmark::DoNotOptimize(result);
    cursor.Next();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MixedRequestStream_LibcFloor);

void BM_ParseValue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseValue("1234.5678", kSeparators));
}
BENCHMARK(BM_ParseValue);

void BM_FormatValue_18_11(benchmark::State& state) {
  Extended value = ParseValue("1234.5678", kSeparators);
  std::string out;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    out.clear();
    AppendFormattedValue(out, value, kCategoryFormat, kSeparators);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_FormatValue_18_11);

// One line in a string of its own, as the window builds it.
void BM_BuildConversionReport(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildConversionReport(Weights(), 9, 4, "1234.5678", kSeparators));
  }
}
BENCHMARK(BM_BuildConversionReport);

}  // namespace

// Unless the command line says otherwise, ten repetitions of every benchmark, interleaved at
// random, each a tenth of a second at least.
int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");  // the libc floor's %' groups by the user's locale, as ours does
  InitArithmetic();
  std::vector<char*> args{argv[0]};
  char repetitions[] = "--benchmark_repetitions=10";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  char minTime[] = "--benchmark_min_time=0.1";
  args.insert(args.end(), {repetitions, interleaving, minTime});
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  TheStream();  // built before any timing
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
