// The little of the system that orvanta-convert needs beyond standard C++, the same on POSIX
// systems and on Windows: raw reads and writes on the C runtime's file descriptors and what
// their errors mean, standard streams that carry bytes as they are, consoles that get and give
// text in UTF-16, the arguments in UTF-8, and the number of cores to answer on.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::convert {

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// Reads up to size bytes into buffer: the count read, 0 at the end of the input, or -1 with
// errno saying why. From a console, the text typed in UTF-8 (see FindConsoles).
long long ReadSome(int fd, char* buffer, std::size_t size);
// Writes up to size bytes of data: the count written, or -1 with errno saying why. To a
// console, the UTF-8 of data as the console's characters (see FindConsoles).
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

// Looks, once, which of standard input, output and error are a console (on Windows; elsewhere
// none is). A Windows console shows bytes as characters of its code page (437, 850 ...), not
// UTF-8, and gives typed text in it: ReadSome, WriteSome and WriteText then read and write it
// in UTF-16 through the console's wide functions. A file or pipe carries the UTF-8 bytes as
// everywhere, and nothing more is asked about it.
void FindConsoles();

// Writes all of text to standard output or error (stdout or stderr): to a console as
// WriteSome does, to anything else through the C library's stream, whose buffer it may stay in
// until the stream is flushed. False with errno saying why.
bool WriteText(std::FILE* stream, std::string_view text);

// The program's arguments in UTF-8: argv as it is on POSIX systems, the wide command line
// converted on Windows, whose argv holds them in the ANSI code page and loses what that
// cannot show.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The number of cores the process may run on (fewer than the machine's when its affinity says
// so, as taskset sets it), at least 1.
int UsableCores();

}  // namespace orvanta::convert
