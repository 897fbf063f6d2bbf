// The little of the system that orvanta-convert needs beyond standard C++, the same on POSIX
// systems and on Windows: raw reads and writes on the C runtime's file descriptors and what
// their errors mean, standard streams that carry bytes as they are, the arguments in UTF-8, and
// the number of cores to answer on.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orvanta::convert {

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;

// Reads up to size bytes into buffer: the count read, 0 at the end of the input, or -1 with
// errno saying why.
long long ReadSome(int fd, char* buffer, std::size_t size);
// Writes up to size bytes of data: the count written, or -1 with errno saying why.
long long WriteSome(int fd, const char* data, std::size_t size);
// The errno that says why a write failed, given the C runtime's, right after the write (the
// C library's own buffered writes too). Windows' C runtime has no word for a pipe whose reader
// has gone and says EINVAL: that is EPIPE, as POSIX systems say. Elsewhere error as it is.
int WriteError(int error);
// Closes the descriptor: 0, or -1 with errno saying why.
int CloseDescriptor(int fd);

// Where the system has text streams (Windows), makes standard input, output and error binary:
// LF is written as it is, CR LF is read as the two bytes it is, and a Ctrl-Z (0x1A) is an
// ordinary byte rather than the end of the input. Elsewhere there is nothing to do.
void UseBinaryStandardStreams();

// The program's arguments in UTF-8: argv as it is on POSIX systems, the wide command line
// converted on Windows, whose argv holds them in the ANSI code page and loses what that
// cannot show.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The number of cores the process may run on (fewer than the machine's when its affinity says
// so, as taskset sets it), at least 1.
int UsableCores();

}  // namespace orvanta::convert
