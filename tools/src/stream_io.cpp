// The system calls behind stream_io.h: POSIX read and write, or the Windows C runtime's _read
// and _write on its descriptors and the console's wide functions, with the wide command line
// for the arguments; the process's affinity for the cores.
#include "orvanta/convert/stream_io.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <thread>

#include "orvanta/convert/utf16_stream.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#else
#include <sched.h>
#include <unistd.h>
#endif

namespace orvanta::convert {

#if defined(_WIN32)

namespace {

// _read and _write count in unsigned int and return an int.
unsigned int Chunk(std::size_t size) {
  return size < INT_MAX ? static_cast<unsigned>(size) : INT_MAX;
}

// A standard stream that is a console. Its text is written with WriteConsoleW rather than as
// UTF-8 bytes under the console's output code page set to CP_UTF8: the wide functions work on
// every Windows console, while CP_UTF8 changes the code page for every program of the console
// (for good, when the program is ended before it can set it back), and older consoles show a
// character whose bytes come in two writes as two wrong ones.
struct Console {
  bool Is = false;
  HANDLE Handle = INVALID_HANDLE_VALUE;
  Utf8ToUtf16 Written;  // output: holds a character cut between two writes
  Utf16ToUtf8 Typed;    // input: holds a surrogate pair cut between two reads
  std::string Read;     // input: typed text in UTF-8, from ReadAt on not yet handed out
  std::size_t ReadAt = 0;
  bool Ended = false;
};

Console consoles[3];

Console* ConsoleOf(int fd) {
  return fd >= 0 && fd < 3 && consoles[fd].Is ? &consoles[fd] : nullptr;
}

// Units a WriteConsoleW or ReadConsoleW call takes at most: older consoles refuse a buffer of
// 64 KiB or more.
constexpr std::size_t kConsoleChunk = 8192;

long long WriteToConsole(Console& console, const char* data, std::size_t size) {
  Utf16String units;
  console.Written.Append({data, size}, units);
  for (std::size_t done = 0; done < units.size();) {
    DWORD chunk = static_cast<DWORD>(std::min(units.size() - done, kConsoleChunk));
    // A surrogate pair stays in one call.
    if (done + chunk < units.size() && units[done + chunk - 1] >= 0xD800 &&
        units[done + chunk - 1] <= 0xDBFF) {
      --chunk;
    }
    DWORD written = 0;
    if (!WriteConsoleW(console.Handle, units.data() + done, chunk, &written, nullptr) ||
        written == 0) {
      errno = EIO;
      return -1;
    }
    done += written;
  }
  // The bytes of a character cut short are taken too: they wait in Written for the rest.
  return static_cast<long long>(size);
}

long long ReadFromConsole(Console& console, char* buffer, std::size_t size) {
  while (console.ReadAt == console.Read.size()) {
    if (console.Ended) return 0;
    console.Read.clear();
    console.ReadAt = 0;
    wchar_t units[kConsoleChunk];
    DWORD count = 0;
    if (!ReadConsoleW(console.Handle, units, kConsoleChunk, &count, nullptr)) {
      errno = EIO;
      return -1;
    }
    // A line typed as Ctrl+Z and Enter ends the input, as ReadFile has it on a console.
    if (count == 0 || units[0] == L'\x1A') {
      console.Typed.Finish(console.Read);
      console.Ended = true;
    } else {
      console.Typed.Append({units, count}, console.Read);
    }
  }
  const std::size_t n = std::min(size, console.Read.size() - console.ReadAt);
  std::memcpy(buffer, console.Read.data() + console.ReadAt, n);
  console.ReadAt += n;
  return static_cast<long long>(n);
}

std::string ToUtf8(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  text.pop_back();  // the terminating zero
  return text;
}

}  // namespace

long long ReadSome(int fd, char* buffer, std::size_t size) {
  if (Console* console = ConsoleOf(fd)) return ReadFromConsole(*console, buffer, size);
  return _read(fd, buffer, Chunk(size));
}

long long WriteSome(int fd, const char* data, std::size_t size) {
  if (Console* console = ConsoleOf(fd)) return WriteToConsole(*console, data, size);
  const int n = _write(fd, data, Chunk(size));
  if (n < 0) errno = WriteError(errno);
  return n;
}

int WriteError(int error) {
  // A pipe whose reader has closed it: ERROR_NO_DATA on Windows, ERROR_PIPE_NOT_CONNECTED under
  // Wine; ERROR_BROKEN_PIPE is the one the C runtime knows itself.
  const DWORD cause = GetLastError();
  if (error == EINVAL &&
      (cause == ERROR_NO_DATA || cause == ERROR_PIPE_NOT_CONNECTED || cause == ERROR_BROKEN_PIPE)) {
    return EPIPE;
  }
  return error;
}

int CloseDescriptor(int fd) { return _close(fd); }

void UseBinaryStandardStreams() {
  for (const int fd : {0, 1, 2}) _setmode(fd, _O_BINARY);
}

void FindConsoles() {
  for (int fd = 0; fd < 3; ++fd) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD mode = 0;
    consoles[fd].Handle = handle;
    consoles[fd].Is = handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
  }
}

bool WriteText(std::FILE* stream, std::string_view text) {
  if (Console* console = ConsoleOf(_fileno(stream))) {
    // Whatever the stream still holds goes first.
    if (std::fflush(stream) != 0) return false;
    return text.empty() || WriteToConsole(*console, text.data(), text.size()) >= 0;
  }
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {argv, argv + argc};
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(ToUtf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

int UsableCores() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0) {
    return std::popcount(static_cast<unsigned long long>(process));
  }
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

#else

long long ReadSome(int fd, char* buffer, std::size_t size) {
  return ::read(fd, buffer, size < SSIZE_MAX ? size : SSIZE_MAX);
}

long long WriteSome(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size < SSIZE_MAX ? size : SSIZE_MAX);
}

int WriteError(int error) { return error; }

int CloseDescriptor(int fd) { return ::close(fd); }

void UseBinaryStandardStreams() {}

void FindConsoles() {}

bool WriteText(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

int UsableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

#endif

}  // namespace orvanta::convert
