// Every cell of the six conversion tables against cells.tsv, a transcription of the tables made
// apart from the code: the units and their order, each step's operation and constant to the
// last of its 80 bits, the formats, the typed result and the gap before the target unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvanta/engine/categories.h"
#include "orvanta/engine/extended_literal.h"

namespace orvanta::engine {
namespace test_data {
// The text of tests/engine/cells.tsv, built into the program when the build is configured, so
// that a cross build run under an emulator or Wine needs no path to the source tree.
extern const std::string_view kCellsTsv;
}  // namespace test_data

namespace {

// How the chain column writes a step before its constant.
constexpr std::string_view kMultiplyStep = " \u00d7 ";
constexpr std::string_view kDivideStep = " \u00f7 ";

struct Step {
  Operation Op = Operation::Multiply;
  std::string ConstantText;
  ExtendedBits Constant;
};

// One row of the transcription: one cell, as its table writes it.
struct Row {
  int Line = 0;
  std::string Category, From, To, Chain;
  std::vector<Step> Steps;
  ValueFormat EchoFormat, ResultFormat;
  bool TypedResult = false;
  int UnitGap = 1;
};

struct Transcription {
  std::vector<Row> Rows;
  std::vector<std::string> Errors;  // one per malformed line, naming it
};

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool ParseInt(std::string_view text, int& out) {
  if (text.empty() || text.size() > 3) return false;
  out = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

// "P, D"
bool ParseFormat(std::string_view text, ValueFormat& out) {
  const std::size_t comma = text.find(", ");
  return comma != std::string_view::npos && ParseInt(text.substr(0, comma), out.Precision) &&
         ParseInt(text.substr(comma + 2), out.Decimals);
}

// Digits with at most one point, which is not the first character.
bool IsDecimalText(std::string_view text) {
  if (text.empty() || text.front() == '.') return false;
  int points = 0;
  for (const char c : text) {
    if (c == '.') {
      ++points;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return points <= 1;
}

// "value", then " × c" or " ÷ c" at most twice; empty on success, else what is wrong.
std::string ParseChain(std::string_view text, std::vector<Step>& steps) {
  if (!text.starts_with("value")) return "the chain does not start with \"value\"";
  text.remove_prefix(5);
  while (!text.empty()) {
    Step step;
    if (text.starts_with(kMultiplyStep)) {
      step.Op = Operation::Multiply;
      text.remove_prefix(kMultiplyStep.size());
    } else if (text.starts_with(kDivideStep)) {
      step.Op = Operation::Divide;
      text.remove_prefix(kDivideStep.size());
    } else {
      return "expected \" \u00d7 \" or \" \u00f7 \" at \"" + std::string(text) + "\"";
    }
    const std::size_t end = std::min(text.find(' '), text.size());
    step.ConstantText = std::string(text.substr(0, end));
    text.remove_prefix(end);
    if (!IsDecimalText(step.ConstantText)) {
      return "the constant \"" + step.ConstantText + "\" is not a decimal text";
    }
    try {
      step.Constant = LiteralBits(step.ConstantText);
    } catch (const std::exception& e) {
      return "the constant \"" + step.ConstantText + "\": " + e.what();
    }
    steps.push_back(step);
  }
  if (steps.size() > 2) return "more than two steps";
  return {};
}

// Empty on success, else what is wrong with the line.
std::string ParseRow(std::string_view line, Row& row) {
  const std::vector<std::string_view> fields = Split(line, '\t');
  if (fields.size() != 8) {
    return "expected 8 tab-separated fields, found " + std::to_string(fields.size());
  }
  row.Category = fields[0];
  row.From = fields[1];
  row.To = fields[2];
  row.Chain = fields[3];
  if (row.Category.empty() || row.From.empty() || row.To.empty()) {
    return "empty category or unit";
  }
  if (std::string error = ParseChain(fields[3], row.Steps); !error.empty()) return error;
  if (!ParseFormat(fields[4], row.EchoFormat)) return "echo format is not \"P, D\"";
  if (!ParseFormat(fields[5], row.ResultFormat)) return "result format is not \"P, D\"";
  if (fields[6] != "yes" && fields[6] != "no") return "typed result is neither yes nor no";
  row.TypedResult = fields[6] == "yes";
  if (fields[7] != "1" && fields[7] != "2") return "unit gap is neither 1 nor 2";
  row.UnitGap = fields[7][0] - '0';
  return {};
}

// Lines starting with '#' and empty lines are skipped; a line is counted from 1.
Transcription ParseTranscription(std::string_view text) {
  Transcription t;
  int number = 0;
  for (std::string_view line : Split(text, '\n')) {
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;
    Row row;
    row.Line = number;
    if (std::string error = ParseRow(line, row); !error.empty()) {
      t.Errors.push_back("cells.tsv line " + std::to_string(number) + ": " + error + ": [" +
                         std::string(line) + "]");
      continue;
    }
    t.Rows.push_back(std::move(row));
  }
  return t;
}

// Sign and exponent, then the significand.
std::string Hex(ExtendedBits bits) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", static_cast<unsigned>(bits.SignExponent),
                static_cast<unsigned long long>(bits.Significand));
  return text;
}

// The row and the cell in one ASCII shape, each constant as its bits, so that equal texts mean
// equal cells and a difference shows where it is: "StepCount 2: value / 4008:FA00000000000000
// * 3FFF:8000000000000000; echo 18, 11; result 18, 11; typed no; gap 1".
std::string DescribeStep(Operation op, ExtendedBits constant) {
  const char* sign = op == Operation::Multiply ? " *" : op == Operation::Divide ? " /" : " ?";
  return sign + (" " + Hex(constant));
}

std::string DescribeRest(int steps, std::string text, ValueFormat echo, ValueFormat result,
                         bool typed, std::string gap) {
  return "StepCount " + std::to_string(steps) + ": value" + text + "; echo " +
         std::to_string(echo.Precision) + ", " + std::to_string(echo.Decimals) + "; result " +
         std::to_string(result.Precision) + ", " + std::to_string(result.Decimals) + "; typed " +
         (typed ? "yes" : "no") + "; gap " + gap;
}

std::string DescribeRow(const Row& row) {
  std::string steps;
  for (const Step& step : row.Steps) steps += DescribeStep(step.Op, step.Constant);
  return DescribeRest(static_cast<int>(row.Steps.size()), steps, row.EchoFormat, row.ResultFormat,
                      row.TypedResult, std::to_string(row.UnitGap));
}

std::string DescribeCell(const TFactorChain& cell) {
  std::string steps;
  for (int i = 0; i < std::min<int>(cell.StepCount, 2); ++i) {
    steps += DescribeStep(cell.Steps[i].Op, cell.Steps[i].Constant.Bits());
  }
  const bool spaces =
      std::all_of(cell.UnitGap.begin(), cell.UnitGap.end(), [](char c) { return c == ' '; });
  const std::string gap =
      spaces ? std::to_string(cell.UnitGap.size()) : "\"" + std::string(cell.UnitGap) + "\"";
  return DescribeRest(cell.StepCount, steps, cell.EchoFormat, cell.ResultFormat, cell.TypedResult,
                      gap);
}

TEST(TableTranscription, EveryCellMatchesItsRow) {
  const Transcription t = ParseTranscription(test_data::kCellsTsv);
  for (const std::string& error : t.Errors) ADD_FAILURE() << error;
  ASSERT_TRUE(t.Errors.empty()) << "cells.tsv is malformed; no cell compared";

  std::size_t next = 0;  // the first row of the category at hand
  int cells = 0;
  for (const TMeasureCategory* category : Categories()) {
    const std::string title(category->Title);
    const std::size_t n = category->Units.size();
    ASSERT_EQ(category->Table.Size(), n) << title;
    std::size_t end = next;
    while (end < t.Rows.size() && t.Rows[end].Category == title) ++end;
    ASSERT_EQ(end - next, n * n) << title << ": the transcription has " << end - next
                                 << " rows from line "
                                 << (next < t.Rows.size() ? t.Rows[next].Line : 0)
                                 << " on, the table " << n << " x " << n << " cells";
    for (std::size_t k = 0; k < n * n; ++k, ++cells) {
      const Row& row = t.Rows[next + k];
      const std::string from(category->Units[k / n]), to(category->Units[k % n]);
      const std::string where = title + ": " + from + " to " + to + " (cells.tsv line " +
                                std::to_string(row.Line) + ", " + row.Chain + ")";
      if (row.From != from || row.To != to) {
        ADD_FAILURE() << where << ": the row names " << row.From << " to " << row.To
                      << ", but cell " << k / n << ", " << k % n << " of the table is " << from
                      << " to " << to;
        continue;
      }
      EXPECT_EQ(DescribeRow(row), DescribeCell(category->Table.Cell(k / n, k % n)))
          << where << "\n  left: the transcription's row, right: what the cell holds";
    }
    next = end;
  }
  EXPECT_EQ(next, t.Rows.size()) << "rows after the last category, from cells.tsv line "
                                 << (next < t.Rows.size() ? t.Rows[next].Line : 0);
  EXPECT_EQ(cells, 620);
}

// A slip in the transcription itself is named by its line, and stops nothing else.
TEST(TableTranscription, MalformedRowsAreNamedByLine) {
  struct Case {
    std::string_view line;
    std::string_view error;
  };
  const Case cases[] = {
      {"Weights\tGrams\tGrams\tvalue\t18, 11\t18, 11\tno", "expected 8 tab-separated fields"},
      {"Weights\tGrams\tGrams\tGrams\t18, 11\t18, 11\tno\t1", "does not start with \"value\""},
      {"Weights\tGrams\tGrams\tvalue x 2\t18, 11\t18, 11\tno\t1", "expected \" \u00d7 \""},
      {"Weights\tGrams\tGrams\tvalue \u00d7 1,5\t18, 11\t18, 11\tno\t1", "not a decimal text"},
      {"Weights\tGrams\tGrams\tvalue \u00d7 1 \u00d7 2 \u00f7 3\t18, 11\t18, 11\tno\t1",
       "more than two steps"},
      {"Weights\tGrams\tGrams\tvalue\t18 11\t18, 11\tno\t1", "echo format"},
      {"Weights\tGrams\tGrams\tvalue\t18, 11\t18, 11\ttrue\t1", "typed result"},
      {"Weights\tGrams\tGrams\tvalue\t18, 11\t18, 11\tno\t3", "unit gap"},
  };
  for (const Case& c : cases) {
    const std::string text = "# columns\n" + std::string(c.line) + "\n" +
                             "Weights\tGrams\tKilograms\tvalue \u00f7 1000\t7, 4\t18, 11\tyes\t2\n";
    const Transcription t = ParseTranscription(text);
    ASSERT_EQ(t.Errors.size(), 1u) << c.line;
    EXPECT_TRUE(t.Errors[0].starts_with("cells.tsv line 2: ")) << t.Errors[0];
    EXPECT_NE(t.Errors[0].find(c.error), std::string::npos) << t.Errors[0];
    ASSERT_EQ(t.Rows.size(), 1u) << c.line;
    const Row& good = t.Rows[0];
    EXPECT_EQ(good.Line, 3);
    ASSERT_EQ(good.Steps.size(), 1u);
    EXPECT_EQ(good.Steps[0].Op, Operation::Divide);
    EXPECT_EQ(good.Steps[0].Constant, LiteralBits("1000"));
    EXPECT_EQ(good.EchoFormat, (ValueFormat{7, 4}));
    EXPECT_TRUE(good.TypedResult);
    EXPECT_EQ(good.UnitGap, 2);
  }
}

}  // namespace
}  // namespace orvanta::engine
