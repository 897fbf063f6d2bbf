// The mixed request stream every engine and batch benchmark and their floors are fed: every
// cell of the six categories and both temperature directions in a fixed shuffled order, with
// values of the shapes people type.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/engine/conversion.h"
#include "orvanta/engine/temperature.h"

namespace orvanta::bench {

// One cell by its list positions; a null category is the temperature converter, and then
// Direction says which way.
struct StreamCell {
  const engine::TMeasureCategory* Category = nullptr;
  int Source = 0;
  int Target = 0;
  engine::TemperatureDirection Direction = engine::TemperatureDirection::FahrenheitToCelsius;
};

// Request i is cell i mod the cell count with value i mod the value count; the two counts
// (622 and a prime) share no factor, so every cell meets every value shape over the period.
// The values, drawn once from a fixed seed: integers of 1 to 8 digits, decimals with 1 to 6
// fraction digits, a few with a sign or leading zeros, a few very small and very large ones.
class RequestStream {
public:
  RequestStream();
  const std::vector<StreamCell>& Cells() const { return cells_; }
  const std::vector<std::string>& Values() const { return values_; }

private:
  std::vector<StreamCell> cells_;
  std::vector<std::string> values_;
};

// Walks a stream's cells and values in step, without a division per request.
class StreamCursor {
public:
  explicit StreamCursor(const RequestStream& stream) : stream_(stream) {}
  const StreamCell& Cell() const { return stream_.Cells()[cell_]; }
  std::string_view Value() const { return stream_.Values()[value_]; }
  // Cell() and Value() as indices, for tables the caller keeps beside the stream.
  std::size_t CellIndex() const { return cell_; }
  std::size_t ValueIndex() const { return value_; }
  void Next() {
    if (++cell_ == stream_.Cells().size()) cell_ = 0;
    if (++value_ == stream_.Values().size()) value_ = 0;
  }

private:
  const RequestStream& stream_;
  std::size_t cell_ = 0;
  std::size_t value_ = 0;
};

// The request line orvanta-convert --batch reads for a cell and value, by unit names, with
// its LF: "CATEGORY<TAB>SOURCE<TAB>TARGET<TAB>VALUE" or "Temperature<TAB>F2C<TAB>VALUE".
void AppendRequestLine(std::string& out, const StreamCell& cell, std::string_view value);

}  // namespace orvanta::bench
