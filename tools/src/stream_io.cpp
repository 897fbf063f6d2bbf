// The system calls behind stream_io.h: POSIX read and write, or the Windows C runtime's _read
// and _write on its descriptors, with the wide command line for the arguments; the process's
// affinity for the cores.
#include "orvanta/convert/stream_io.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <thread>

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
  return _read(fd, buffer, Chunk(size));
}

long long WriteSome(int fd, const char* data, std::size_t size) {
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

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

int UsableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

#endif

}  // namespace orvanta::convert
