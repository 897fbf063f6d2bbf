// Sets the engine's arithmetic environment once before the first case, as the programs do at
// start. Linked as an object library, so the registration below is always part of the program.
#include <gtest/gtest.h>

#include "orvanta/engine/extended.h"

namespace {

class ArithmeticEnvironment : public ::testing::Environment {
public:
  void SetUp() override { orvanta::engine::InitArithmetic(); }
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new ArithmeticEnvironment);

}  // namespace
