// One value's text in the REGEDIT4 form: "name"="text", "name"=dword:xxxxxxxx, "name"=hex:..
// or "name"=hex(N):.., and the name and quoting rules shared with the document.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/store/registry_backend.h"

namespace orvanta::store::detail {

// Names compare without regard to ASCII case.
bool SameName(std::string_view a, std::string_view b);
std::string_view TrimLeft(std::string_view s);
std::string_view Trim(std::string_view s);

// A key or value name can be written when it holds no control character.
bool IsStorableName(std::string_view name);

// A quoted string at the start of s, with \\ and \" as its only escapes: the text, with s moved
// past the closing quote; nothing for a bad escape or a missing closing quote.
std::optional<std::string> TakeQuoted(std::string_view& s);
// The same without the text: whether there is one, with s moved past it.
bool SkipQuoted(std::string_view& s);

// The lines of a text in turn, each without its line end: an LF and any CRs before it (a last
// line may have none). Offset() is where the next line starts.
class LineReader {
public:
  explicit LineReader(std::string_view text, std::size_t offset = 0) : text_(text), at_(offset) {}
  bool AtEnd() const { return at_ >= text_.size(); }
  std::size_t Offset() const { return at_; }
  std::string_view Next();

private:
  std::string_view text_;
  std::size_t at_;
};

// The value's lines as written: quoted when it is one zero-terminated text without control
// characters, dword: for four bytes of that type, hex: or hex(N): otherwise, wrapped with '\'
// continuations before 80 columns.
std::vector<std::string> FormatValueLines(std::string_view name, const RegistryValue& value);

// Whether the data after the '=' of a value line is valid, and the value in *value when value
// is not null. Hex data whose line ends in '\' goes on in the following lines, taken from more.
// Checking needs no memory in proportion to the data.
bool ParseValueData(std::string_view data, LineReader& more, RegistryValue* value);

}  // namespace orvanta::store::detail
