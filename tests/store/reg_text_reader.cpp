// The tests' own reader of the store's file, built on regular expressions so that it shares
// neither code nor structure with the store's parser.
#include "reg_text_reader.h"

// GCC 12 reports a std::function inside <regex> as maybe uninitialised when sanitizers are on;
// the report is about the library's code, not this file's.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#include <sstream>

namespace orvanta::store::test_support {
namespace {

// Splits the text into lines and sorts them by regular expressions in one pass: a key line starts
// a new ParsedKey, and a value line joins the latest one. Checks on the text as a whole come
// first. The first bad line discards all that was read and returns nothing. Repeated keys and
// values are kept in file order, not merged, so a test can see duplicates.
const std::regex kKeyLine(R"re(^\[([^\]\r\n]+)\]$)re");
// A quoted name or "@", "=", then the data.
const std::regex kValueLine(R"re(^(@|"((?:[^"\\]|\\[\\"])*)")=(.*)$)re");
const std::regex kStringData(R"re(^"((?:[^"\\]|\\[\\"])*)"$)re");
const std::regex kDwordData(R"re(^dword:([0-9a-f]{8})$)re");
// Lets the list end in a comma, which is right only before a continuation; kHexList judges the
// joined list.
const std::regex kHexData(
    R"re(^hex(?:\(([0-9a-f]{1,8})\))?:((?:[0-9a-f]{2},)*(?:[0-9a-f]{2})?)(\\?)$)re");
const std::regex kHexList(R"re(^(?:(?:[0-9a-f]{2},)*[0-9a-f]{2})?$)re");
const std::regex kHexContinuation(R"re(^  ((?:[0-9a-f]{2},)*(?:[0-9a-f]{2})?)(\\?)$)re");

// Needs a character after each backslash, which the patterns ensure.
std::string Unescape(const std::string& quoted) {
  std::string out;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '\\') ++i;
    out += quoted[i];
  }
  return out;
}

void AppendBytes(const std::string& list, std::vector<std::uint8_t>& out) {
  // Each byte takes three characters, two digits and a comma: "01,02" has length 5, so i is 0,
  // then 3.
  for (std::size_t i = 0; i + 2 <= list.size(); i += 3) {
    out.push_back(static_cast<std::uint8_t>(std::stoul(list.substr(i, 2), nullptr, 16)));
  }
}

bool Fail(std::string* error, std::size_t lineNumber, const std::string& why) {
  if (error != nullptr) *error = "line " + std::to_string(lineNumber) + ": " + why;
  return false;
}

}  // namespace

std::string ParsedValue::Text() const {
  std::string text;
  for (const auto byte : Data) {
    if (byte == 0) break;
    text += static_cast<char>(byte);
  }
  return text;
}

// Matches case exactly and gives the first of equal names; the pointer lasts only as long as
// Values is unchanged.
const ParsedValue* ParsedKey::Find(std::string_view name) const {
  for (const auto& v : Values) {
    if (v.Name == name) return &v;
  }
  return nullptr;
}

const ParsedKey* ParsedFile::Find(std::string_view path) const {
  for (const auto& k : Keys) {
    if (k.Path == path) return &k;
  }
  return nullptr;
}

std::optional<ParsedFile> ReadRegText(std::string_view text, std::string* error) {
  if (text.find('\r') != std::string_view::npos) {
    Fail(error, 0, "carriage return in the text");
    return std::nullopt;
  }
  // getline would give the same lines with or without the last line end, so it is checked here.
  if (text.empty() || text.back() != '\n') {
    Fail(error, 0, "the text does not end with a line end");
    return std::nullopt;
  }
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.empty() || lines[0] != "REGEDIT4") {
    Fail(error, 1, "no REGEDIT4 header");
    return std::nullopt;
  }

  ParsedFile file;
  std::smatch m;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (line.empty() || line[0] == ';') continue;
    if (std::regex_match(line, m, kKeyLine)) {
      file.Keys.push_back({m[1].str(), {}});
      continue;
    }
    // A value before any key is refused too, so back() below has a key.
    if (!std::regex_match(line, m, kValueLine) || file.Keys.empty()) {
      Fail(error, n + 1, "neither a key nor a value: " + line);
      return std::nullopt;
    }
    ParsedValue value;
    // m[1] keeps the quotes of a quoted name, so a value named "@" in quotes is not taken for the
    // default one.
    value.Name = m[1] == "@" ? std::string() : Unescape(m[2].str());
    const std::string data = m[3].str();
    if (std::regex_match(data, m, kStringData)) {
      value.Type = 1;
      const std::string s = Unescape(m[1].str());
      value.Data.assign(s.begin(), s.end());
      value.Data.push_back(0);
    } else if (std::regex_match(data, m, kDwordData)) {
      value.Type = 4;
      const auto v = static_cast<std::uint32_t>(std::stoul(m[1].str(), nullptr, 16));
      // Lowest byte first: dword:0000000e gives 0e 00 00 00.
      for (int shift = 0; shift < 32; shift += 8) {
        value.Data.push_back(static_cast<std::uint8_t>(v >> shift));
      }
    } else if (std::regex_match(data, m, kHexData)) {
      value.Type =
          m[1].matched ? static_cast<std::uint32_t>(std::stoul(m[1].str(), nullptr, 16)) : 3;
      // The pieces of continued data form one list: "01,\" then "  02" is 01,02, while "01,\"
      // then an empty piece ends with a comma.
      std::string list = m[2].str();
      bool more = m[3].length() > 0;
      while (more) {
        // Advances the outer loop's n, so continuation lines are not read again as values; the
        // bound is tested before the access.
        if (++n >= lines.size() || !std::regex_match(lines[n], m, kHexContinuation)) {
          Fail(error, n + 1, "bad continuation of hex data");
          return std::nullopt;
        }
        list += m[1].str();
        more = m[2].length() > 0;
      }
      // Also catches a comma missing between pieces: "01\" then "  02" joins to 0102, which is no
      // list.
      if (!std::regex_match(list, kHexList)) {
        Fail(error, n + 1, "bad hex data: " + list);
        return std::nullopt;
      }
      AppendBytes(list, value.Data);
    } else {
      Fail(error, n + 1, "bad data: " + data);
      return std::nullopt;
    }
    file.Keys.back().Values.push_back(std::move(value));
  }
  return file;
}

}  // namespace orvanta::store::test_support

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
