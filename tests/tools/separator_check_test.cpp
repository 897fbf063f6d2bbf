// orvanta-convert's check of the separator pair: each rule with the separator as an option and
// as the locale's, the well-formed characters at the edges of the UTF-8 ranges, and the
// malformed ones, which are shown by their bytes and never echoed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "orvanta/convert/separator_check.h"

namespace orvanta::convert {
namespace {

// The first flag speaks for the decimal separator and the second for the group, true when it came
// from an option. The last row mixes them as {true, false}: the point was given and the equal
// group is the locale's, so the message blames the group and offers --group-separator.
constexpr SeparatorOrigin kGiven{true, true};
// With a flag false the expected message says "the locale's" and ends by naming the option that
// replaces that separator, since the user never typed the character being refused.
constexpr SeparatorOrigin kLocale{false, false};

// The rows are brace-initialised by position, so the order of these fields is part of the table: a
// field added or moved here has to be moved in the rows too. The name also becomes the last part
// of the test's name, where GoogleTest accepts only letters, digits and underscores and wants no
// duplicates.
struct SeparatorCase {
  const char* name;
  // Decimal first, then group. The two treat an empty text differently: an empty group means no
  // grouping and passes (CommaNoGroup), while an empty decimal is refused (EmptyDecimal).
  engine::Separators separators;
  SeparatorOrigin origin;
  std::string problem;  // empty: the pair is fine
};

// A failing case is named by its row; its texts may not be printable.
void PrintTo(const SeparatorCase& c, std::ostream* out) { *out << c.name; }

// Holds no state; it only ties the rows to the test below, so that each row runs and fails as a
// test of its own.
class SeparatorProblemCase : public ::testing::TestWithParam<SeparatorCase> {};

// The whole message is compared, which pins the order of the rules as well as their wording.
// SameSpaces gives a space for both separators and expects the complaint about a space, so that
// rule must win over the one against equal separators. TruncatedByTheNext expects E2 80 2C, so the
// bytes listed are those of the entire separator, the valid comma included.
TEST_P(SeparatorProblemCase, GivesItsMessage) {
  const SeparatorCase& c = GetParam();
  // The brackets keep an empty or blank separator visible in the failure text.
  EXPECT_EQ(SeparatorProblem(c.separators, c.origin), c.problem)
      << "decimal [" << c.separators.Decimal << "] group [" << c.separators.Group << "]";
}

// A std::string and not a literal, because the rows join it to their endings with +, which two
// literals do not allow. With "malformed UTF-8 (C0 AE)" it makes "the decimal separator cannot be
// malformed UTF-8 (C0 AE)". Messages of another shape, such as "must be one character", are
// written out in their rows.
const std::string kDecimal = "the decimal separator cannot be ";
// For a group given as an option; the rows that refuse the locale's group spell out their full
// message.
const std::string kGroup = "the group separator cannot be ";
// Goes with kGiveDecimal at the other end: LocaleOverlong expects the reason between the two,
// where the same bytes given as an option expect kDecimal and the reason alone.
const std::string kLocaleDecimal = "the locale's decimal separator cannot be ";
// Starts with its own semicolon, so it is added straight after the reason.
const std::string kGiveDecimal = "; give another with --decimal-separator";

// Several malformed rows sit one step past a well-formed one. ED 9F BF is U+D7FF and passes, while
// ED A0 80 would decode to U+D800, the first surrogate; F4 8F BF BF is U+10FFFF and passes, while
// F4 90 80 80 would be 0x110000. The overlong rows spell a short character in too many bytes: the
// payload bits of C0 AE give 0x2E, the point, so a decoder that only gathered bits would take it
// for an ordinary decimal separator. When a limit changes, change the rows on both sides of it.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SeparatorProblemCase,
    ::testing::Values(
        // Fine: the ordinary pairs, spaces and '=' for grouping, and well-formed characters at
        // the edges of each length (U+0800, U+D7FF and U+E000 around the surrogates, U+10000,
        // U+10FFFF).
        SeparatorCase{"PointComma", {".", ","}, kGiven, ""},
        SeparatorCase{"CommaNoGroup", {",", ""}, kLocale, ""},
        SeparatorCase{"ArabicDecimal", {"\u066B", "\u066C"}, kLocale, ""},
        SeparatorCase{"SpaceGroup", {".", " "}, kGiven, ""},
        SeparatorCase{"NoBreakSpaceGroup", {",", "\u00A0"}, kLocale, ""},
        SeparatorCase{"NarrowNoBreakSpaceGroup", {",", "\u202F"}, kLocale, ""},
        SeparatorCase{"EqualsGroup", {".", "="}, kGiven, ""},
        SeparatorCase{"FirstOfThreeBytes", {"\xE0\xA0\x80", ","}, kGiven, ""},
        SeparatorCase{"BelowSurrogates", {"\xED\x9F\xBF", ","}, kGiven, ""},
        SeparatorCase{"AboveSurrogates", {".", "\xEE\x80\x80"}, kGiven, ""},
        SeparatorCase{"FirstOfFourBytes", {"\xF0\x90\x80\x80", ","}, kGiven, ""},
        SeparatorCase{"LastCodePoint", {".", "\xF4\x8F\xBF\xBF"}, kGiven, ""},

        // Malformed UTF-8, given or the locale's.
        SeparatorCase{
            "OverlongPoint", {"\xC0\xAE", ","}, kGiven, kDecimal + "malformed UTF-8 (C0 AE)"},
        SeparatorCase{
            "OverlongTwoBytes", {"\xC1\xBF", ","}, kGiven, kDecimal + "malformed UTF-8 (C1 BF)"},
        SeparatorCase{"OverlongThreeBytes",
                      {"\xE0\x80\xAE", ","},
                      kGiven,
                      kDecimal + "malformed UTF-8 (E0 80 AE)"},
        SeparatorCase{"OverlongFourBytes",
                      {"\xF0\x80\x80\xAE", ","},
                      kGiven,
                      kDecimal + "malformed UTF-8 (F0 80 80 AE)"},
        SeparatorCase{"HighSurrogate",
                      {"\xED\xA0\x80", ","},
                      kGiven,
                      kDecimal + "malformed UTF-8 (ED A0 80)"},
        SeparatorCase{
            "LowSurrogate", {".", "\xED\xBF\xBF"}, kGiven, kGroup + "malformed UTF-8 (ED BF BF)"},
        SeparatorCase{"AboveLastCodePoint",
                      {"\xF4\x90\x80\x80", ","},
                      kGiven,
                      kDecimal + "malformed UTF-8 (F4 90 80 80)"},
        SeparatorCase{"FiveLead",
                      {".", "\xF5\x80\x80\x80"},
                      kGiven,
                      kGroup + "malformed UTF-8 (F5 80 80 80)"},
        SeparatorCase{"ByteFF", {".", "\xFF"}, kGiven, kGroup + "malformed UTF-8 (FF)"},
        SeparatorCase{
            "TruncatedThreeBytes", {".", "\xE2\x80"}, kGiven, kGroup + "malformed UTF-8 (E2 80)"},
        SeparatorCase{
            "TruncatedTwoBytes", {"\xC2", ","}, kGiven, kDecimal + "malformed UTF-8 (C2)"},
        SeparatorCase{"TruncatedByTheNext",
                      {"\xE2\x80,", "."},
                      kGiven,
                      kDecimal + "malformed UTF-8 (E2 80 2C)"},
        SeparatorCase{
            "StrayContinuation", {"\x80", ","}, kGiven, kDecimal + "malformed UTF-8 (80)"},
        SeparatorCase{
            "StrayAfterCharacter", {",\xAF", "."}, kGiven, kDecimal + "malformed UTF-8 (2C AF)"},
        SeparatorCase{"LocaleOverlong",
                      {"\xC0\xAE", ","},
                      kLocale,
                      kLocaleDecimal + "malformed UTF-8 (C0 AE)" + kGiveDecimal},
        SeparatorCase{"LocaleGroupSurrogate",
                      {".", "\xED\xA0\x80"},
                      kLocale,
                      "the locale's group separator cannot be malformed UTF-8 (ED A0 80); give "
                      "another with --group-separator"},

        // The decimal separator is no space of any kind, and not '='.
        SeparatorCase{"SpaceDecimal", {" ", ""}, kGiven, kDecimal + "' ' (U+0020), a space"},
        SeparatorCase{
            "NoBreakSpaceDecimal", {"\u00A0", ""}, kGiven, kDecimal + "'\u00A0' (U+00A0), a space"},
        SeparatorCase{"NarrowNoBreakSpaceDecimal",
                      {"\u202F", ","},
                      kGiven,
                      kDecimal + "'\u202F' (U+202F), a space"},
        SeparatorCase{
            "OghamSpaceDecimal", {"\u1680", ","}, kGiven, kDecimal + "'\u1680' (U+1680), a space"},
        SeparatorCase{
            "ThinSpaceDecimal", {"\u2009", ","}, kGiven, kDecimal + "'\u2009' (U+2009), a space"},
        SeparatorCase{"IdeographicSpaceDecimal",
                      {"\u3000", ","},
                      kGiven,
                      kDecimal + "'\u3000' (U+3000), a space"},
        SeparatorCase{"SameSpaces", {" ", " "}, kGiven, kDecimal + "' ' (U+0020), a space"},
        SeparatorCase{"LocaleSpaceDecimal",
                      {" ", ""},
                      kLocale,
                      kLocaleDecimal + "' ' (U+0020), a space" + kGiveDecimal},
        SeparatorCase{"EqualsDecimal",
                      {"=", ","},
                      kGiven,
                      kDecimal + "'=', the sign between the two sides of an answer line"},

        // Line ends, for both.
        SeparatorCase{"TabDecimal", {"\t", ","}, kGiven, kDecimal + "a control character"},
        SeparatorCase{"NextLineGroup", {".", "\u0085"}, kGiven, kGroup + "a control character"},
        SeparatorCase{
            "LineSeparatorDecimal", {"\u2028", ","}, kGiven, kDecimal + "a line break (U+2028)"},
        SeparatorCase{"ParagraphSeparatorGroup",
                      {".", "\u2029"},
                      kLocale,
                      "the locale's group separator cannot be a line break (U+2029); give "
                      "another with --group-separator"},

        // The rules that were there before.
        SeparatorCase{"DigitDecimal",
                      {"5", ","},
                      kGiven,
                      kDecimal + "'5', a character of the numbers themselves"},
        SeparatorCase{"ExponentGroup",
                      {".", "E"},
                      kGiven,
                      kGroup + "'E', a character of the numbers themselves"},
        SeparatorCase{
            "TwoCharacters", {"ab", ","}, kGiven, "the decimal separator must be one character"},
        SeparatorCase{
            "EmptyDecimal", {"", ","}, kGiven, "the decimal separator must be one character"},
        SeparatorCase{"TwoCharacterGroup",
                      {".", "\u00A0\u00A0"},
                      kGiven,
                      "the group separator must be one character or empty"},
        SeparatorCase{
            "SamePair", {",", ","}, kGiven, "the decimal and group separators cannot both be ','"},
        SeparatorCase{"SameAsLocaleGroup",
                      {".", "."},
                      {true, false},
                      "the decimal and group separators cannot both be '.', the locale's group "
                      "separator; give another with --group-separator"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace orvanta::convert
