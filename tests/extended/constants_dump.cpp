// orvanta-engine-constants: every constant the engine computes with, as its 80-bit pattern, one
// per line: each step of each cell of each table, the powers of ten of the scaling and the
// temperature constants. Builds with different arithmetic must print the same lines.
#include <cinttypes>
#include <cstdio>

#include "orvanta/engine/categories.h"
#include "orvanta/engine/temperature.h"

namespace {

using namespace orvanta::engine;

void Print(const char* what, Extended value) {
  const ExtendedBits b = value.Bits();
  std::printf("%s %04x:%016" PRIx64 "\n", what, b.SignExponent, b.Significand);
}

}  // namespace

int main() {
  InitArithmetic();
  char name[160];
  for (const TMeasureCategory* c : Categories()) {
    const std::size_t n = c->Table.Size();
    for (std::size_t s = 0; s < n; ++s) {
      for (std::size_t t = 0; t < n; ++t) {
        const TFactorChain& cell = c->Table.Cell(s, t);
        for (std::size_t k = 0; k < cell.StepCount; ++k) {
          std::snprintf(name, sizeof name, "%.*s %zu %zu step %zu %s",
                        static_cast<int>(c->Title.size()), c->Title.data(), s, t, k,
                        cell.Steps[k].Op == Operation::Multiply ? "*" : "/");
          Print(name, cell.Steps[k].Constant);
        }
      }
    }
  }
  // 1 × 10^n is exactly the scaling's constant for n below 32, for the multiples of 32 below
  // 512 and for the multiples of 512.
  auto power = [&](int n) {
    std::snprintf(name, sizeof name, "scaling 1e%d", n);
    Print(name, ScaleByPowerOfTen(1, n));
  };
  for (int n = 0; n < 32; ++n) power(n);
  for (int n = 32; n < 512; n += 32) power(n);
  for (int n = 512; n < 5120; n += 512) power(n);
  Print("temperature offset", temperature::kOffset);
  Print("temperature factor", temperature::kFactor);
  return 0;
}
