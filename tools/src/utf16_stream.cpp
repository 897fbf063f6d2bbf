// The UTF-8 and UTF-16 converters of utf16_stream.h: one byte or unit at a time, since what a
// piece leaves unfinished carries on in the next.
#include "orvanta/convert/utf16_stream.h"

namespace orvanta::convert {
namespace {

void AppendUtf16(char32_t code, Utf16String& out) {
  if (code < 0x10000) {
    out += static_cast<Utf16Unit>(code);
    return;
  }
  code -= 0x10000;
  out += static_cast<Utf16Unit>(0xD800 + (code >> 10));
  out += static_cast<Utf16Unit>(0xDC00 + (code & 0x3FF));
}

void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

void Utf8ToUtf16::Append(std::string_view piece, Utf16String& out) {
  for (const char c : piece) {
    const auto byte = static_cast<unsigned char>(c);
    if (needed_ != 0) {
      if (byte >= lowest_ && byte <= highest_) {
        code_ = (code_ << 6) | (byte & 0x3F);
        lowest_ = 0x80;
        highest_ = 0xBF;
        if (--needed_ == 0) AppendUtf16(code_, out);
        continue;
      }
      // The sequence so far is one malformed part; this byte starts afresh.
      out += static_cast<Utf16Unit>(kReplacementCharacter);
      needed_ = 0;
    }
    if (byte < 0x80) {
      out += static_cast<Utf16Unit>(byte);
      continue;
    }
    // The second byte's range rules out overlong forms (E0, F0), surrogates (ED) and code
    // points above U+10FFFF (F4); C0, C1 and F5 to FF never begin a character.
    lowest_ = 0x80;
    highest_ = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF) {
      needed_ = 1;
      code_ = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      needed_ = 2;
      code_ = byte & 0x0F;
      if (byte == 0xE0) lowest_ = 0xA0;
      if (byte == 0xED) highest_ = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      needed_ = 3;
      code_ = byte & 0x07;
      if (byte == 0xF0) lowest_ = 0x90;
      if (byte == 0xF4) highest_ = 0x8F;
    } else {
      out += static_cast<Utf16Unit>(kReplacementCharacter);
    }
  }
}

void Utf16ToUtf8::Append(Utf16View piece, std::string& out) {
  for (const Utf16Unit u : piece) {
    const auto unit = static_cast<char16_t>(u);
    if (high_ != 0) {
      if (IsLowSurrogate(unit)) {
        AppendUtf8(0x10000 + ((char32_t{high_} - 0xD800) << 10) + (unit - 0xDC00), out);
        high_ = 0;
        continue;
      }
      AppendUtf8(kReplacementCharacter, out);
      high_ = 0;
    }
    if (IsHighSurrogate(unit)) {
      high_ = unit;
    } else {
      AppendUtf8(IsLowSurrogate(unit) ? kReplacementCharacter : char32_t{unit}, out);
    }
  }
}

void Utf16ToUtf8::Finish(std::string& out) {
  if (high_ != 0) AppendUtf8(kReplacementCharacter, out);
  high_ = 0;
}

}  // namespace orvanta::convert
