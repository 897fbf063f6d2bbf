// The text of one value in the REGEDIT4 form, both ways, and the name and quoting rules the
// document shares with it.
#include "reg_value_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace orvanta::store::detail {
namespace {

// regedit wraps hex data so that no line passes 80 columns.
constexpr std::size_t kHexLineLimit = 77;

char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && SameName(s.substr(0, prefix.size()), prefix);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// 1 to maxDigits hexadecimal digits and nothing else.
std::optional<std::uint32_t> ParseHex(std::string_view s, std::size_t maxDigits) {
  if (s.empty() || s.size() > maxDigits) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : s) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<std::uint32_t>(d);
  }
  return v;
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

// Comma-separated bytes of one or two hex digits; the empty text is no bytes.
std::optional<std::vector<std::uint8_t>> ParseHexBytes(std::string_view s) {
  std::vector<std::uint8_t> bytes;
  s = Trim(s);
  if (s.empty()) return bytes;
  while (true) {
    const std::size_t comma = s.find(',');
    const auto byte = ParseHex(Trim(s.substr(0, comma)), 2);
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(*byte));
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
  return bytes;
}

// A string is quoted when it is exactly one zero-terminated text without control characters;
// anything else keeps its bytes in the hex form.
bool IsQuotable(const RegistryValue& value) {
  const auto& d = value.Data;
  if (value.Type != RegistryType::String || d.empty() || d.back() != 0) return false;
  return std::none_of(d.begin(), d.end() - 1, [](std::uint8_t b) { return b < 0x20 || b == 0x7f; });
}

void AppendHex2(std::string& out, unsigned v) {
  constexpr char kDigits[] = "0123456789abcdef";
  out += kDigits[(v >> 4) & 0xf];
  out += kDigits[v & 0xf];
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldCase(x) == FoldCase(y);
         });
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view Trim(std::string_view s) {
  s = TrimLeft(s);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsStorableName(std::string_view name) {
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

std::optional<std::string> TakeQuoted(std::string_view& s) {
  if (s.empty() || s.front() != '"') return std::nullopt;
  std::string out;
  std::size_t i = 1;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') break;
    if (c == '\\') {
      if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) return std::nullopt;
      out += s[++i];
    } else {
      out += c;
    }
  }
  if (i >= s.size()) return std::nullopt;
  s.remove_prefix(i + 1);
  return out;
}

std::vector<std::string> FormatValueLines(std::string_view name, const RegistryValue& value) {
  std::string line = name.empty() ? std::string("@") : Quote(name);
  line += '=';
  const auto& d = value.Data;
  if (IsQuotable(value)) {
    line += Quote(std::string_view(reinterpret_cast<const char*>(d.data()), d.size() - 1));
    return {line};
  }
  if (value.Type == RegistryType::DWord && d.size() == 4) {
    line += "dword:";
    for (int i = 3; i >= 0; --i) AppendHex2(line, d[static_cast<std::size_t>(i)]);
    return {line};
  }
  if (value.Type == RegistryType::Binary) {
    line += "hex:";
  } else {
    line += "hex(";
    const auto type = static_cast<std::uint32_t>(value.Type);
    constexpr char kDigits[] = "0123456789abcdef";
    std::string digits;
    std::uint32_t t = type;
    do {
      digits.insert(digits.begin(), kDigits[t & 0xf]);
      t >>= 4;
    } while (t != 0);
    line += digits + "):";
  }
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < d.size(); ++i) {
    const std::size_t pieceSize = i + 1 < d.size() ? 3 : 2;
    if (line.size() + pieceSize > kHexLineLimit && line.back() == ',') {
      lines.push_back(line + "\\");
      line = "  ";
    }
    AppendHex2(line, d[i]);
    if (i + 1 < d.size()) line += ',';
  }
  lines.push_back(line);
  return lines;
}

std::optional<RegistryValue> ParseValueData(std::string_view data,
                                            const std::vector<std::string_view>& lines,
                                            std::size_t& next) {
  RegistryValue value;
  if (!data.empty() && data.front() == '"') {
    auto text = TakeQuoted(data);
    if (!text || !Trim(data).empty()) return std::nullopt;
    value.Type = RegistryType::String;
    value.Data.assign(text->begin(), text->end());
    value.Data.push_back(0);
    return value;
  }
  if (StartsWithNoCase(data, "dword:")) {
    const auto v = ParseHex(Trim(data.substr(6)), 8);
    if (!v) return std::nullopt;
    value.Type = RegistryType::DWord;
    for (int shift = 0; shift < 32; shift += 8) {
      value.Data.push_back(static_cast<std::uint8_t>(*v >> shift));
    }
    return value;
  }
  if (!StartsWithNoCase(data, "hex")) return std::nullopt;
  data.remove_prefix(3);
  value.Type = RegistryType::Binary;
  if (!data.empty() && data.front() == '(') {
    const std::size_t close = data.find(')');
    if (close == std::string_view::npos) return std::nullopt;
    const auto type = ParseHex(data.substr(1, close - 1), 8);
    if (!type) return std::nullopt;
    value.Type = static_cast<RegistryType>(*type);
    data.remove_prefix(close + 1);
  }
  if (data.empty() || data.front() != ':') return std::nullopt;
  data.remove_prefix(1);
  std::string bytes;
  while (true) {
    const std::string_view piece = Trim(data);
    if (piece.empty() || piece.back() != '\\') {
      bytes += piece;
      break;
    }
    bytes += piece.substr(0, piece.size() - 1);
    if (next >= lines.size()) return std::nullopt;
    data = lines[next++];
  }
  auto parsed = ParseHexBytes(bytes);
  if (!parsed) return std::nullopt;
  value.Data = std::move(*parsed);
  return value;
}

}  // namespace orvanta::store::detail
