// orvanta-convert --batch --jobs N: the requests answered on several threads, written in their
// order.
#pragma once

#include "orvanta/convert/batch.h"
#include "orvanta/engine/separators.h"

namespace orvanta::convert {

// RunBatch for options.Jobs above 1: the calling thread reads and cuts the input into blocks,
// options.Jobs threads answer them, and one more writes the answers in the order of the blocks.
// Memory stays at a few blocks a thread, however long the input.
BatchEnd RunBatchOnThreads(int inputFd, int outputFd, const engine::Separators& separators,
                           BatchCounts& counts, const BatchOptions& options);

}  // namespace orvanta::convert
