// Runs a Windows program in a console of its own and prints what the console shows, so that a
// test can see the characters a user would see rather than the bytes a pipe carries. The
// console is Western European (code page 850, where the UTF-8 of "º" shows as "┬║"); text can
// be typed into it before the program starts, as key presses that the program reads.
// Usage: console_run.exe [--type TEXT] [--window] PROGRAM [ARGUMENT...]
//   --type TEXT  the keys typed: a line feed is Enter, U+001A Ctrl+Z
//   --window     PROGRAM is a window program started as cmd starts one, with no standard
//                streams of its own
// Prints each line of the console's screen, without its trailing blanks, in UTF-8, and exits
// with the program's status (125 when the console or the program could not be set up).
//
// A new console under Wine opens a window unless the process that gets it was started with
// CREATE_NO_WINDOW, so the program starts itself again that way and does the work there.
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kSetUpFailed = 125;
constexpr SHORT kColumns = 400;
constexpr SHORT kRows = 500;
constexpr const wchar_t* kInside = L"--inside";

std::string Utf8(std::wstring_view wide) {
  std::string text(wide.size() * 3, '\0');
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                    text.data(), static_cast<int>(text.size()), nullptr, nullptr);
  text.resize(static_cast<std::size_t>(n > 0 ? n : 0));
  return text;
}

void Say(const std::string& text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
            nullptr);
}

int Fail(const char* what) {
  std::fprintf(stderr, "console_run: %s failed (error %lu)\n", what, GetLastError());
  return kSetUpFailed;
}

// An argument quoted as CommandLineToArgvW and the C runtimes read it back.
std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

int Run(HANDLE process) {
  if (WaitForSingleObject(process, 60000) != WAIT_OBJECT_0) {
    TerminateProcess(process, kSetUpFailed);
    std::fprintf(stderr, "console_run: the program did not end within a minute\n");
    return kSetUpFailed;
  }
  DWORD status = kSetUpFailed;
  GetExitCodeProcess(process, &status);
  CloseHandle(process);
  return static_cast<int>(status);
}

// Starts this program again, with CREATE_NO_WINDOW and the same standard streams.
int StartInside() {
  std::wstring line = GetCommandLineW();
  line += L" ";
  line += kInside;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  for (const HANDLE stream : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
    SetHandleInformation(stream, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  }
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &started)) {
    return Fail("starting itself");
  }
  CloseHandle(started.hThread);
  return Run(started.hProcess);
}

void Type(HANDLE input, std::wstring_view keys) {
  std::vector<INPUT_RECORD> records;
  for (const wchar_t key : keys) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    KEY_EVENT_RECORD& event = record.Event.KeyEvent;
    event.wRepeatCount = 1;
    event.uChar.UnicodeChar = key == L'\n' ? L'\r' : key;
    if (key == L'\n') event.wVirtualKeyCode = VK_RETURN;
    if (key == L'\t') event.wVirtualKeyCode = VK_TAB;
    if (key == L'\x1A') {
      event.wVirtualKeyCode = 'Z';
      event.dwControlKeyState = LEFT_CTRL_PRESSED;
    }
    event.bKeyDown = TRUE;
    records.push_back(record);
    event.bKeyDown = FALSE;
    records.push_back(record);
  }
  DWORD written = 0;
  WriteConsoleInputW(input, records.data(), static_cast<DWORD>(records.size()), &written);
}

int Inside(int argc, wchar_t** argv) {
  std::wstring keys;
  bool window = false;
  int first = 1;
  for (; first < argc; ++first) {
    const std::wstring_view argument = argv[first];
    if (argument == L"--type" && first + 1 < argc) {
      keys = argv[++first];
    } else if (argument == L"--window") {
      window = true;
    } else {
      break;
    }
  }
  if (first >= argc - 1) {  // the last argument is kInside
    std::fprintf(stderr, "usage: console_run.exe [--type TEXT] [--window] PROGRAM [ARGUMENT...]\n");
    return kSetUpFailed;
  }
  std::wstring line;
  for (int i = first; i < argc - 1; ++i) line += (line.empty() ? L"" : L" ") + Quoted(argv[i]);

  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  &inherited, OPEN_EXISTING, 0, nullptr);
  const HANDLE input =
      CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  &inherited, OPEN_EXISTING, 0, nullptr);
  DWORD mode = 0;
  if (screen == INVALID_HANDLE_VALUE || input == INVALID_HANDLE_VALUE ||
      !GetConsoleMode(screen, &mode)) {
    return Fail("opening the console");
  }
  if (!SetConsoleOutputCP(850) || !SetConsoleCP(850)) return Fail("setting code page 850");
  if (!SetConsoleScreenBufferSize(screen, COORD{kColumns, kRows})) {
    return Fail("sizing the screen");
  }
  Type(input, keys);

  // A window program started from cmd has no standard streams; Wine would give it this
  // program's own unless told that there are none.
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  if (!window) {
    startup.hStdInput = input;
    startup.hStdOutput = screen;
    startup.hStdError = screen;
  }
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, !window, 0, nullptr, nullptr,
                      &startup, &started)) {
    return Fail("starting the program");
  }
  CloseHandle(started.hThread);
  const int status = Run(started.hProcess);

  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(screen, &info);
  const SHORT last =
      info.dwCursorPosition.X == 0 ? info.dwCursorPosition.Y - 1 : info.dwCursorPosition.Y;
  std::wstring row(kColumns, L' ');
  for (SHORT y = 0; y <= last; ++y) {
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, row.data(), kColumns, COORD{0, y}, &read);
    const std::wstring_view shown(row.data(), read);
    const std::size_t end = shown.find_last_not_of(L' ');
    Say(Utf8(shown.substr(0, end == std::wstring_view::npos ? 0 : end + 1)) + "\n");
  }
  return status;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc > 1 && std::wstring_view(argv[argc - 1]) == kInside) return Inside(argc, argv);
  return StartInside();
}
