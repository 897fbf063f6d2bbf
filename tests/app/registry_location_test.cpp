// Where the program puts the store file when there is no Windows registry: the XDG rules on
// the environment's bytes, and the user database's home folder where $HOME gives none.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "orvanta/app/registry_location.h"

namespace orvanta::app {
namespace {

// Sets a variable (nothing: unsets it) for as long as the object lives.
class ScopedVariable {
public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() {
    if (saved_) {
      ::setenv(name_, saved_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

private:
  const char* name_;
  std::optional<std::string> saved_;
};

struct LocationCase {
  const char* name;
  std::optional<std::string> configHome;  // XDG_CONFIG_HOME; nothing: unset
  std::optional<std::string> home;        // HOME
  std::string expected;                   // the file's bytes; "~" at the start: the database's
};

void PrintTo(const LocationCase& c, std::ostream* out) { *out << c.name; }

class DefaultRegistryFile : public ::testing::TestWithParam<LocationCase> {};

TEST_P(DefaultRegistryFile, FollowsTheXdgRules) {
  const LocationCase& c = GetParam();
  const ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
  const ScopedVariable home("HOME", c.home);
  std::string expected = c.expected;
  if (expected.starts_with("~")) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    expected = user->pw_dir + expected.substr(1);
  }
  EXPECT_EQ(DefaultRegistryFilePath().native(), expected);
}

const std::string kInHome = "/.config/orvanta/orvanta.reg";
INSTANTIATE_TEST_SUITE_P(
    Environments, DefaultRegistryFile,
    ::testing::Values(LocationCase{"ConfigHome", "/nonexistent/config-home", "/home/u",
                                   "/nonexistent/config-home/orvanta/orvanta.reg"},
                      LocationCase{"ConfigHomeInLatin1", "/home/Jos\xE9/conf", "/home/u",
                                   "/home/Jos\xE9/conf/orvanta/orvanta.reg"},
                      LocationCase{"ConfigHomeUnset", std::nullopt, "/home/u", "/home/u" + kInHome},
                      LocationCase{"ConfigHomeEmpty", "", "/home/u", "/home/u" + kInHome},
                      LocationCase{"ConfigHomeRelative", "config", "/home/u", "/home/u" + kInHome},
                      LocationCase{"HomeInLatin1", std::nullopt, "/home/J\xF6rg",
                                   "/home/J\xF6rg" + kInHome},
                      LocationCase{"HomeUnset", std::nullopt, std::nullopt, "~" + kInHome},
                      LocationCase{"HomeEmpty", std::nullopt, "", "~" + kInHome},
                      LocationCase{"HomeRelative", "", "home/u", "~" + kInHome}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace orvanta::app
