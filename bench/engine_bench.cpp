// Engine costs against a floor of the C library doing the least an answer line needs: one
// extended multiply and two grouped fixed-point conversions of 11 decimals.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "orvanta/engine/categories.h"
#include "orvanta/engine/temperature.h"

namespace {

using namespace orvanta::engine;

const Separators kSeparators{".", ","};

void BM_Floor_MultiplyAndTwoPrintf(benchmark::State& state) {
  volatile long double value = 1234.5678L;
  char echo[64], result[64];
  for (auto _ : state) {
    const long double v = value;
    const long double r = v * 0.45359237L;
    std::snprintf(echo, sizeof echo, "%'.11Lf", v);
    std::snprintf(result, sizeof result, "%'.11Lf", r);
    benchmark::DoNotOptimize(echo);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_Floor_MultiplyAndTwoPrintf);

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

void BM_BuildConversionReport(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildConversionReport(Weights(), 9, 4, "1234.5678", kSeparators));
  }
}
BENCHMARK(BM_BuildConversionReport);

// All 620 cells and both temperature directions in turn, with a few value shapes, appended to
// one reused buffer as orvanta-convert --batch does.
void BM_MixedRequestStream(benchmark::State& state) {
  struct Request {
    const TMeasureCategory* category;
    int source, target;
    const char* value;
  };
  const char* values[] = {"1", "250", "1234.5678", "0.001", "98.6", "12345678"};
  std::vector<Request> requests;
  int k = 0;
  for (const TMeasureCategory* c : Categories()) {
    const auto n = static_cast<int>(c->Units.size());
    for (int s = 0; s < n; ++s) {
      for (int t = 0; t < n; ++t) requests.push_back({c, s, t, values[k++ % 6]});
    }
  }
  requests.push_back({nullptr, 0, 0, "212"});
  requests.push_back({nullptr, 1, 0, "37"});
  std::string out;
  out.reserve(1 << 16);
  std::size_t i = 0;
  for (auto _ : state) {
    const Request& r = requests[i];
    if (++i == requests.size()) i = 0;
    if (r.category) {
      AppendConversionReport(out, *r.category, r.source, r.target, r.value, kSeparators);
    } else {
      AppendTemperatureReport(out,
                              r.source == 0 ? TemperatureDirection::FahrenheitToCelsius
                                            : TemperatureDirection::CelsiusToFahrenheit,
                              r.value, kSeparators);
    }
    out += '\n';
    if (out.size() > 60000) out.clear();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MixedRequestStream);

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");  // the floor's %' groups by the user's locale, as ours does
  InitArithmetic();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
