// A reader of the store's file written for the tests alone, sharing no code with the store:
// it accepts the form the store writes (REGEDIT4 header, LF line ends, key lines, quoted
// strings, dword: with eight hex digits, hex: and hex(N): with '\' continuations) and
// comments and blank lines, and rejects anything else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::store::test_support {

struct ParsedValue {
  std::string Name;                // "" for the default value, written "@"
  std::uint32_t Type = 0;          // 1 for a quoted string, 4 for dword:, 3 for hex:, N for hex(N):
  std::vector<std::uint8_t> Data;  // a quoted string's text with its terminating zero byte
  std::string Text() const;        // the data up to the first zero byte
};

struct ParsedKey {
  std::string Path;  // as written between the brackets
  std::vector<ParsedValue> Values;
  const ParsedValue* Find(std::string_view name) const;
};

struct ParsedFile {
  std::vector<ParsedKey> Keys;
  const ParsedKey* Find(std::string_view path) const;
};

// Nothing, and the reason in *error, for a text the store should never have written.
std::optional<ParsedFile> ReadRegText(std::string_view text, std::string* error = nullptr);

}  // namespace orvanta::store::test_support
