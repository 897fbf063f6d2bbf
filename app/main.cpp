// Program entry.
#include <QApplication>

#include "orvanta/engine/extended.h"

int main(int argc, char** argv) {
  orvanta::engine::InitArithmetic();
  QApplication app(argc, argv);
  return 0;
}
