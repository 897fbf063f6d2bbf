// The separators read from the user's locale, with their fall-backs: on POSIX systems from the
// locale the environment names, on Windows from the user's own settings.
#include <gtest/gtest.h>

#include <locale.h>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "orvanta/engine/separators.h"

namespace orvanta::engine {
namespace {

#if defined(_WIN32)

// Windows keeps the separators among the user's settings, which start as those of the user's
// locale and may be changed one by one. One of them set for a test, and put back after it.
class UserSetting {
public:
  UserSetting(LCTYPE type, const wchar_t* value) : type_(type) {
    wchar_t old[16];
    const int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, old, 16);
    if (n > 0) saved_.assign(old, static_cast<std::size_t>(n - 1));
    set_ = n > 0 && SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value) != 0;
  }
  ~UserSetting() {
    if (set_) SetLocaleInfoW(LOCALE_USER_DEFAULT, type_, saved_.c_str());
  }
  UserSetting(const UserSetting&) = delete;
  UserSetting& operator=(const UserSetting&) = delete;
  bool IsSet() const { return set_; }

private:
  LCTYPE type_;
  std::wstring saved_;
  bool set_ = false;
};

TEST(Separators, UserSettingsOfWindows) {
  struct Case {
    const char* name;
    const wchar_t* decimal;
    const wchar_t* group;
    const char* expectedDecimal;
    const char* expectedGroup;
  };
  // Each setting comes as UTF-8 however many bytes it takes there; an empty group means no
  // grouping, and a setting of more than one character gives the fall-back.
  for (const Case& c :
       {Case{"CommaAndPoint", L",", L".", ",", "."}, Case{"PointAndComma", L".", L",", ".", ","},
        Case{"NoBreakSpace", L",", L"\u00A0", ",", "\u00A0"},
        Case{"NarrowNoBreakSpace", L",", L"\u202F", ",", "\u202F"},
        Case{"NoGrouping", L".", L"", ".", ""}, Case{"TwoCharacters", L"ab", L"xy", ".", ","}}) {
    UserSetting decimal(LOCALE_SDECIMAL, c.decimal);
    UserSetting group(LOCALE_STHOUSAND, c.group);
    ASSERT_TRUE(decimal.IsSet() && group.IsSet()) << c.name;
    const Separators s = ReadSystemSeparators();
    EXPECT_EQ(s.Decimal, c.expectedDecimal) << c.name;
    EXPECT_EQ(s.Group, c.expectedGroup) << c.name;
  }
}

#elif !defined(__EMSCRIPTEN__)
// (In WebAssembly the page hands the engine the browser's settings, and the C library knows no
// locale but C.)

// Sets LC_ALL for one test and puts the old value back.
class LocaleVariable {
public:
  explicit LocaleVariable(const char* value) {
    if (const char* old = std::getenv("LC_ALL")) saved_ = old;
    setenv("LC_ALL", value, 1);
  }
  ~LocaleVariable() {
    if (saved_) {
      setenv("LC_ALL", saved_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }
  LocaleVariable(const LocaleVariable&) = delete;
  LocaleVariable& operator=(const LocaleVariable&) = delete;

private:
  std::optional<std::string> saved_;
};

TEST(Separators, CLocaleHasAPointAndNoGrouping) {
  LocaleVariable locale("C");
  const Separators s = ReadSystemSeparators();
  EXPECT_EQ(s.Decimal, ".");
  EXPECT_EQ(s.Group, "");
}

TEST(Separators, UnknownLocaleFallsBack) {
  LocaleVariable locale("xx_NOWHERE.UTF-8");
  const Separators s = ReadSystemSeparators();
  EXPECT_EQ(s.Decimal, ".");
  EXPECT_EQ(s.Group, ",");
}

// Locales compiled for the test into a folder of its own, found through LOCPATH.
class CompiledLocales : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/orvanta-locales-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    for (const char* name : {"fr_FR", "de_DE", "en_US"}) {
      const std::string command = "localedef --no-archive -i " + std::string(name) + " -f UTF-8 " +
                                  folder_ + "/" + name + ".UTF-8 2>/dev/null";
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    setenv("LOCPATH", folder_.c_str(), 1);
  }
  static void TearDownTestSuite() {
    unsetenv("LOCPATH");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  static std::string folder_;
};
std::string CompiledLocales::folder_;

TEST_F(CompiledLocales, SeparatorsOfTheLocale) {
  struct Case {
    const char* locale;
    const char* decimal;
    const char* group;
  };
  // French locales group with the narrow no-break space, one character of three bytes.
  for (const Case& c : {Case{"fr_FR.UTF-8", ",", "\u202F"}, Case{"de_DE.UTF-8", ",", "."},
                        Case{"en_US.UTF-8", ".", ","}}) {
    LocaleVariable locale(c.locale);
    const Separators s = ReadSystemSeparators();
    EXPECT_EQ(s.Decimal, c.decimal) << c.locale;
    EXPECT_EQ(s.Group, c.group) << c.locale;
  }
}

#endif

// The settings as a locale or a browser gives them: one character each is kept, whatever its
// bytes; an empty group groups nothing; anything else gives the fall-back.
TEST(Separators, SettingsWithTheirFallBacks) {
  struct Case {
    const char* name;
    const char* decimal;
    const char* group;
    const char* expectedDecimal;
    const char* expectedGroup;
  };
  for (const Case& c : {
           Case{"PointAndComma", ".", ",", ".", ","},
           Case{"CommaAndNarrowNoBreakSpace", ",", "\u202F", ",", "\u202F"},
           Case{"ArabicDecimalAndGroup", "\u066B", "\u066C", "\u066B", "\u066C"},
           Case{"NoGrouping", ",", "", ",", ""},
           Case{"EmptyDecimal", "", ".", ".", "."},
           Case{"TwoCharacters", "ab", "xy", ".", ","},
           Case{"NotUtf8", "\xFF", "\xC3", ".", ","},
       }) {
    const Separators s = SeparatorsFromSettings(c.decimal, c.group);
    EXPECT_EQ(s.Decimal, c.expectedDecimal) << c.name;
    EXPECT_EQ(s.Group, c.expectedGroup) << c.name;
  }
}

}  // namespace
}  // namespace orvanta::engine
