// The separators read from the user's locale, with their fall-backs.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale.h>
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
  const TSeparators s = ReadSystemSeparators();
  EXPECT_EQ(s.Decimal, ".");
  EXPECT_EQ(s.Group, "");
}

TEST(Separators, UnknownLocaleFallsBack) {
  LocaleVariable locale("xx_NOWHERE.UTF-8");
  const TSeparators s = ReadSystemSeparators();
  EXPECT_EQ(s.Decimal, ".");
  EXPECT_EQ(s.Group, ",");
}

TEST(Separators, InstalledLocalesWhereAvailable) {
  struct Case {
    const char* locale;
    const char* decimal;
    const char* group;
  };
  // de_DE and fr_FR exist only where the locales package is set up; the C.UTF-8 locale is
  // always there.
  for (const Case& c : {Case{"C.UTF-8", ".", ""}, Case{"de_DE.UTF-8", ",", "."},
                        Case{"fr_FR.UTF-8", ",", "\u202F"}, Case{"en_US.UTF-8", ".", ","}}) {
    locale_t available = newlocale(LC_NUMERIC_MASK, c.locale, static_cast<locale_t>(0));
    if (available == static_cast<locale_t>(0)) continue;
    freelocale(available);
    LocaleVariable locale(c.locale);
    const TSeparators s = ReadSystemSeparators();
    EXPECT_EQ(s.Decimal, c.decimal) << c.locale;
    EXPECT_EQ(s.Group, c.group) << c.locale;
  }
}

}  // namespace
}  // namespace orvanta::engine
