// Runs a GoogleTest program's cases under a QApplication, for the widgets some of them work on.
// Linked as an object library, so the registration below is always part of the program.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
  void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { application_.reset(); }

private:
  // QApplication keeps references to these for its whole life.
  int argc_ = 1;
  char name_[20] = "orvanta-tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
