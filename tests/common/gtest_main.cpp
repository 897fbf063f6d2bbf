// Test entry: the arithmetic environment is set once, as the programs do at start.
#include <gtest/gtest.h>

#include "orvanta/engine/extended.h"

int main(int argc, char** argv) {
  orvanta::engine::InitArithmetic();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
