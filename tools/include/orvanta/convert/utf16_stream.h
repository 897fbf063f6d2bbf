// UTF-8 to UTF-16 and back for text that comes in pieces, as the writes to a Windows console
// and the reads from it do: a piece may end inside a character, whose rest comes with the next.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace orvanta::convert {

// The code unit of the system's UTF-16 text: wchar_t where it has 16 bits (Windows, whose wide
// functions take it), char16_t elsewhere.
using Utf16Unit = std::conditional_t<sizeof(wchar_t) == 2, wchar_t, char16_t>;
using Utf16String = std::basic_string<Utf16Unit>;
using Utf16View = std::basic_string_view<Utf16Unit>;

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Turns UTF-8 into UTF-16 across pieces. The bytes of a character that a piece ends in are
// held until the next piece. Malformed UTF-8 becomes U+FFFD, one for each maximal part of a
// sequence that could have begun a character (a lone continuation byte, a lead byte cut short,
// an overlong form, a surrogate, anything above U+10FFFF), as Windows' own conversion does.
class Utf8ToUtf16 {
public:
  // Appends the UTF-16 of the piece's complete characters to out.
  void Append(std::string_view piece, Utf16String& out);

private:
  char32_t code_ = 0;
  int needed_ = 0;                                // continuation bytes still to come
  unsigned char lowest_ = 0x80, highest_ = 0xBF;  // the range of the next one
};

// Turns UTF-16 into UTF-8 across pieces: a high surrogate that ends a piece waits for the low
// one at the start of the next. A surrogate without its pair becomes U+FFFD.
class Utf16ToUtf8 {
public:
  // Appends the UTF-8 of the piece's complete characters to out.
  void Append(Utf16View piece, std::string& out);
  // The end of the text: a high surrogate still waiting becomes U+FFFD.
  void Finish(std::string& out);

private:
  char16_t high_ = 0;  // a high surrogate waiting for its pair, or 0
};

}  // namespace orvanta::convert
