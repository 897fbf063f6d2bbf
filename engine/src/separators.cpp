// The user's decimal and grouping separators, from the locale's numeric settings.
#include "orvanta/engine/separators.h"

#include <cstddef>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#endif

namespace orvanta::engine {

// Fetches the locale's decimal and grouping strings as UTF-8 and accepts each only if it fits in
// one code point. ReadSystemSeparators reads both through the platform's locale calls, fills in
// defaults for failed reads and passes them to SeparatorsFromSettings. That check relies on
// CodePoints, whose -1 for a bad lead byte, cut-off sequence or bad continuation byte fails the
// same test as a wrong length.
int CodePoints(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // Must precede the continuation loop, which indexes up to i + length - 1: a lone 0xE2 gives 0
    // + 3 > 1 and returns -1.
    if (length == 0 || i + length > text.size()) return -1;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return -1;
    }
    i += length;
  }
  return count;
}

// A refused value leaves that member as Separators initialises it. An empty group is accepted, but
// an empty decimal counts 0 and is refused.
Separators SeparatorsFromSettings(std::string_view decimal, std::string_view group) {
  Separators separators;
  if (CodePoints(decimal) == 1) separators.Decimal = decimal;
  if (group.empty() || CodePoints(group) == 1) separators.Group = group;
  return separators;
}

namespace {

#if defined(_WIN32)

bool ReadSetting(LCTYPE type, std::string& out) {
  wchar_t wide[16];
  const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, wide, 16);
  if (n <= 0) return false;
  char utf8[64];
  // Length -1 converts the terminating null too, which the assign below depends on.
  const int m = WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr);
  if (m <= 0) return false;
  out.assign(utf8);
  return true;
}

#else

// The setting in UTF-8, converted from the locale's own code set when that is another one.
bool ToUtf8(const char* setting, const char* codeSet, std::string& out) {
  if (setting == nullptr) return false;
  const std::string_view set = codeSet ? codeSet : "";
  if (set == "UTF-8" || set == "utf8" || set == "ANSI_X3.4-1968") {
    out.assign(setting);
    return true;
  }
  iconv_t cd = iconv_open("UTF-8", codeSet);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string input(setting);
  char buffer[32];
  char* in = input.data();
  std::size_t inLeft = input.size();
  char* outPtr = buffer;
  std::size_t outLeft = sizeof buffer;
  const bool ok = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  if (!ok) return false;
  // iconv writes no terminator, so the length comes from how far it advanced outPtr.
  out.assign(buffer, static_cast<std::size_t>(outPtr - buffer));
  return true;
}

#endif

}  // namespace

Separators ReadSystemSeparators() {
  std::string decimal, group;
  bool decimalOk = false, groupOk = false;
#if defined(_WIN32)
  decimalOk = ReadSetting(LOCALE_SDECIMAL, decimal);
  groupOk = ReadSetting(LOCALE_STHOUSAND, group);
#else
  // LC_CTYPE is included because CODESET is taken from it.
  if (locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0))) {
    const char* codeSet = nl_langinfo_l(CODESET, locale);
    decimalOk = ToUtf8(nl_langinfo_l(RADIXCHAR, locale), codeSet, decimal);
    groupOk = ToUtf8(nl_langinfo_l(THOUSEP, locale), codeSet, group);
    // The langinfo strings may die with the locale, so both are copied out first.
    freelocale(locale);
  }
#endif
  if (!decimalOk) decimal = ".";
  // Tests the flag, not emptiness, so a locale without grouping keeps its empty string.
  if (!groupOk) group = ",";
  return SeparatorsFromSettings(decimal, group);
}

}  // namespace orvanta::engine
