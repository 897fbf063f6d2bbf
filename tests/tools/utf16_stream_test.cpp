// The converters behind the Windows console's wide reads and writes: each text gives the same
// UTF-16 (or UTF-8) however it is cut into pieces, a character cut in two among them, and
// malformed input becomes U+FFFD as Unicode's best practice has it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "orvanta/convert/utf16_stream.h"

namespace orvanta::convert {
namespace {

using namespace std::string_view_literals;

Utf16String Units(std::u16string_view text) { return {text.begin(), text.end()}; }

// The printable form of UTF-16 text in a failure message.
std::string Hex(const Utf16String& text) {
  std::string out;
  char unit[8];
  for (const Utf16Unit u : text) {
    std::snprintf(unit, sizeof unit, "%04X ", static_cast<unsigned>(u));
    out += unit;
  }
  return out;
}

struct Utf8Case {
  const char* name;
  std::string_view utf8;
  std::u16string_view utf16;
};

class Utf8ToUtf16Case : public ::testing::TestWithParam<Utf8Case> {};

// Whole, cut once at every byte, and one byte at a time.
TEST_P(Utf8ToUtf16Case, GivesTheSameUnitsInAnyPieces) {
  const Utf8Case& c = GetParam();
  const Utf16String want = Units(c.utf16);
  for (std::size_t cut = 0; cut <= c.utf8.size(); ++cut) {
    Utf8ToUtf16 converter;
    Utf16String out;
    converter.Append(c.utf8.substr(0, cut), out);
    converter.Append(c.utf8.substr(cut), out);
    EXPECT_EQ(Hex(out), Hex(want)) << "cut after byte " << cut;
  }
  Utf8ToUtf16 converter;
  Utf16String out;
  for (const char byte : c.utf8) converter.Append({&byte, 1}, out);
  EXPECT_EQ(Hex(out), Hex(want)) << "a byte at a time";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8ToUtf16Case,
    ::testing::Values(
        Utf8Case{"Ascii", "250 Grams = 0.25 Kilograms\n", u"250 Grams = 0.25 Kilograms\n"},
        Utf8Case{"DegreeSign", "212.0\xC2\xBA F = 100.0\xC2\xBA C\n",
                 u"212.0\u00BA F = 100.0\u00BA C\n"},
        Utf8Case{"NarrowNoBreakSpace",
                 "1\xE2\x80\xAF"
                 "234",
                 u"1\u202F234"},
        Utf8Case{"BeyondTheBasicPlane", "a\xF0\x9F\x98\x80z", u"a\U0001F600z"},
        Utf8Case{"Extremes", "\x00\x7F\xC2\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF"sv,
                 u"\x0000\x007F\x0080\xFFFF\U0010FFFF"sv},
        // Unicode's own example of the replacement of maximal parts (chapter 3, U+FFFD
        // substitution): a truncated four-byte, a truncated three-byte and a two-byte lead,
        // then lone continuation bytes.
        Utf8Case{"MaximalParts",
                 "a\xF1\x80\x80\xE1\x80\xC2"
                 "b\x80"
                 "c\x80\xBF"
                 "d",
                 u"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
        Utf8Case{"NeverALead", "\xC0\xAF\xC1\xBF\xF5\x80\xFF",
                 u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        Utf8Case{"Overlong", "\xE0\x80\xAF\xF0\x80\x80\xAF",
                 u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        Utf8Case{"Surrogate", "\xED\xA0\x80x", u"\uFFFD\uFFFD\uFFFDx"},
        Utf8Case{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        Utf8Case{"CutShortByAnotherLead", "\xC2\xE2\x80\xAF", u"\uFFFD\u202F"}),
    [](const auto& row) { return std::string(row.param.name); });

// A character cut in two gives nothing until its last byte comes.
TEST(Utf8ToUtf16, HoldsACharacterCutInTwo) {
  Utf8ToUtf16 converter;
  Utf16String out;
  converter.Append("1\xF0\x9F", out);
  EXPECT_EQ(Hex(out), Hex(Units(u"1")));
  converter.Append("\x98", out);
  EXPECT_EQ(Hex(out), Hex(Units(u"1")));
  converter.Append("\x80", out);
  EXPECT_EQ(Hex(out), Hex(Units(u"1\U0001F600")));
}

struct Utf16Case {
  const char* name;
  std::u16string_view utf16;
  std::string_view utf8;
};

class Utf16ToUtf8Case : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16ToUtf8Case, GivesTheSameBytesInAnyPieces) {
  const Utf16Case& c = GetParam();
  const Utf16String units = Units(c.utf16);
  const Utf16View view = units;
  for (std::size_t cut = 0; cut <= view.size(); ++cut) {
    Utf16ToUtf8 converter;
    std::string out;
    converter.Append(view.substr(0, cut), out);
    converter.Append(view.substr(cut), out);
    converter.Finish(out);
    EXPECT_EQ(out, c.utf8) << "cut after unit " << cut;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16ToUtf8Case,
    ::testing::Values(Utf16Case{"Ascii", u"Weights\tGrams\tKilograms\t250\r\n",
                                "Weights\tGrams\tKilograms\t250\r\n"},
                      Utf16Case{"Latin", u"Gr\u00E4mm \u00BA", "Gr\xC3\xA4mm \xC2\xBA"},
                      Utf16Case{"ThreeBytes", u"1\u066B5\uFFFF",
                                "1\xD9\xAB"
                                "5\xEF\xBF\xBF"},
                      Utf16Case{"SurrogatePair", u"a\U0001F600z\U0010FFFF",
                                "a\xF0\x9F\x98\x80z\xF4\x8F\xBF\xBF"},
                      Utf16Case{"LoneLow", u"a\xDC00z", "a\xEF\xBF\xBDz"},
                      Utf16Case{"HighThenNoLow", u"a\xD83Dz", "a\xEF\xBF\xBDz"},
                      Utf16Case{"TwoHighs", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
                      Utf16Case{"HighAtTheEnd", u"a\xD83D", "a\xEF\xBF\xBD"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace orvanta::convert
