// The separators read from the user's locale, with their fall-backs.
#include <gtest/gtest.h>

#include <locale.h>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "orvanta/engine/number_text.h"

namespace orvanta::engine {
namespace {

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

}  // namespace
}  // namespace orvanta::engine
