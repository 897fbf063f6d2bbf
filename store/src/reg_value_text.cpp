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

// Comma-separated bytes of one or two hex digits, with blanks around each, given in pieces
// that run on into each other; the empty list is no bytes. Read as it comes, so that checking a
// long list holds none of it.
class HexByteList {
public:
  explicit HexByteList(std::vector<std::uint8_t>* bytes) : bytes_(bytes) {}

  bool Add(std::string_view piece) {
    for (const char c : piece) {
      const int digit = HexDigit(c);
      if (IsBlank(c)) {
        if (state_ == State::InByte) state_ = State::AfterByte;
      } else if (c == ',') {
        if (state_ != State::InByte && state_ != State::AfterByte) return false;
        Emit();
        state_ = State::AfterComma;
      } else if (digit >= 0 && (state_ == State::Start || state_ == State::AfterComma)) {
        byte_ = static_cast<unsigned>(digit);
        digits_ = 1;
        state_ = State::InByte;
      } else if (digit >= 0 && state_ == State::InByte && digits_ == 1) {
        byte_ = byte_ * 16 + static_cast<unsigned>(digit);
        digits_ = 2;
      } else {
        return false;
      }
    }
    return true;
  }

  // False when the list ends with a comma.
  bool Finish() {
    if (state_ == State::AfterComma) return false;
    if (state_ != State::Start) Emit();
    return true;
  }

private:
  enum class State { Start, AfterComma, InByte, AfterByte };

  void Emit() {
    if (bytes_ != nullptr) bytes_->push_back(static_cast<std::uint8_t>(byte_));
  }

  std::vector<std::uint8_t>* bytes_;
  State state_ = State::Start;
  unsigned byte_ = 0;
  int digits_ = 0;
};

// The quoted string at the start of s: its length with the quotes, or 0 when there is none;
// the text goes to *text when text is not null.
std::size_t ReadQuoted(std::string_view s, std::string* text) {
  if (s.empty() || s.front() != '"') return 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') return i + 1;
    if (c == '\\') {
      if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) return 0;
      ++i;
    }
    if (text != nullptr) *text += s[i];
  }
  return 0;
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
  std::string text;
  const std::size_t length = ReadQuoted(s, &text);
  if (length == 0) return std::nullopt;
  s.remove_prefix(length);
  return text;
}

bool SkipQuoted(std::string_view& s) {
  const std::size_t length = ReadQuoted(s, nullptr);
  s.remove_prefix(length);
  return length != 0;
}

std::string_view LineReader::Next() {
  const std::size_t end = text_.find('\n', at_);
  std::string_view line = text_.substr(at_, end == std::string_view::npos ? end : end - at_);
  at_ = end == std::string_view::npos ? text_.size() : end + 1;
  while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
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

bool ParseValueData(std::string_view data, LineReader& more, RegistryValue* value) {
  RegistryValue scratch;
  RegistryValue& v = value != nullptr ? *value : scratch;
  v = {};
  if (!data.empty() && data.front() == '"') {
    if (value == nullptr) return SkipQuoted(data) && Trim(data).empty();
    auto text = TakeQuoted(data);
    if (!text || !Trim(data).empty()) return false;
    v.Type = RegistryType::String;
    v.Data.assign(text->begin(), text->end());
    v.Data.push_back(0);
    return true;
  }
  if (StartsWithNoCase(data, "dword:")) {
    const auto number = ParseHex(Trim(data.substr(6)), 8);
    if (!number) return false;
    v.Type = RegistryType::DWord;
    for (int shift = 0; shift < 32; shift += 8) {
      v.Data.push_back(static_cast<std::uint8_t>(*number >> shift));
    }
    return true;
  }
  if (!StartsWithNoCase(data, "hex")) return false;
  data.remove_prefix(3);
  v.Type = RegistryType::Binary;
  if (!data.empty() && data.front() == '(') {
    const std::size_t close = data.find(')');
    if (close == std::string_view::npos) return false;
    const auto type = ParseHex(data.substr(1, close - 1), 8);
    if (!type) return false;
    v.Type = static_cast<RegistryType>(*type);
    data.remove_prefix(close + 1);
  }
  if (data.empty() || data.front() != ':') return false;
  data.remove_prefix(1);
  HexByteList bytes(value != nullptr ? &v.Data : nullptr);
  while (true) {
    // Each line's pieces are trimmed, so blanks around a '\' and at a line's start are not
    // data; what remains runs on into the next line's piece.
    const std::string_view piece = Trim(data);
    if (piece.empty() || piece.back() != '\\') return bytes.Add(piece) && bytes.Finish();
    if (!bytes.Add(piece.substr(0, piece.size() - 1)) || more.AtEnd()) return false;
    data = more.Next();
  }
}

}  // namespace orvanta::store::detail
