// Starts a program, waits until it maps a top-level window on the X display, then ends it. Timed
// from outside, a run is the time from process start to the window being shown. Each option
// prints one figure, on a line of its own after its name:
//   --print-rss   rss_kib: the program's peak resident memory up to the window being mapped;
//   --print-time  mapped_us: the microseconds from starting the program to then;
//   --click X,Y   click_us: waits until the program is idle (its first paint done), clicks its
//                 window at (X, Y) and waits for the next top-level window to be mapped: the
//                 microseconds from the click to then.
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long PeakResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// The CPU time the process's threads have run so far, in nanoseconds (the first field of each
// thread's schedstat).
std::uint64_t CpuNanoseconds(pid_t pid) {
  std::uint64_t total = 0;
  std::error_code error;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    std::uint64_t ran = 0;
    if (schedstat >> ran) total += ran;
  }
  return total;
}

// Idle: no thread of the process ran for 100 ms on end (the first paint done). Gives up after
// 60 s, which only a stuck program takes.
void WaitUntilIdle(pid_t pid) {
  const Clock::time_point limit = Clock::now() + std::chrono::seconds(60);
  std::uint64_t last = CpuNanoseconds(pid);
  int quiet = 0;
  while (quiet < 5 && Clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::uint64_t now = CpuNanoseconds(pid);
    quiet = now == last ? quiet + 1 : 0;
    last = now;
  }
}

// A press and release of the left button at (x, y) in window, sent to the client that made the
// window: the program sees a click there whatever the pointer does.
void Click(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, int x, int y) {
  xcb_translate_coordinates_reply_t* onRoot = xcb_translate_coordinates_reply(
      connection,
      xcb_translate_coordinates(connection, window, root, static_cast<std::int16_t>(x),
                                static_cast<std::int16_t>(y)),
      nullptr);
  const std::int16_t rootX = onRoot != nullptr ? onRoot->dst_x : 0;
  const std::int16_t rootY = onRoot != nullptr ? onRoot->dst_y : 0;
  std::free(onRoot);
  for (const int type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
    xcb_button_press_event_t event{};
    event.response_type = static_cast<std::uint8_t>(type);
    event.detail = 1;
    event.time = XCB_CURRENT_TIME;
    event.root = root;
    event.event = window;
    event.child = XCB_NONE;
    event.root_x = rootX;
    event.root_y = rootY;
    event.event_x = static_cast<std::int16_t>(x);
    event.event_y = static_cast<std::int16_t>(y);
    event.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
    event.same_screen = 1;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
  }
  xcb_flush(connection);
}

// Waits for the next top-level window that pid maps: the window, or XCB_NONE when the program
// ended first or the display went away.
xcb_window_t WaitForMap(xcb_connection_t* connection, pid_t pid, const char* program) {
  pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "wait_mapped: %s ended before mapping a window\n", program);
      return XCB_NONE;
    }
    poll(&descriptor, 1, 50);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
      if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      if (!map->override_redirect) return map->window;
    }
    if (xcb_connection_has_error(connection)) return XCB_NONE;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  bool printRss = false;
  bool printTime = false;
  bool click = false;
  int clickX = 0;
  int clickY = 0;
  for (; first < argc && argv[first][0] == '-'; ++first) {
    if (std::strcmp(argv[first], "--print-rss") == 0) {
      printRss = true;
    } else if (std::strcmp(argv[first], "--print-time") == 0) {
      printTime = true;
    } else if (std::strcmp(argv[first], "--click") == 0 && first + 1 < argc &&
               std::sscanf(argv[first + 1], "%d,%d", &clickX, &clickY) == 2) {
      click = true;
      ++first;
    } else {
      break;
    }
  }
  if (first >= argc) {
    std::fprintf(stderr,
                 "usage: %s [--print-rss] [--print-time] [--click X,Y] program [arguments]\n",
                 argv[0]);
    return 2;
  }
  // Under load a busy Xvfb now and then refuses a connection; try again before the clock
  // matters, that is, before the program starts.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  for (int attempt = 0; attempt < 20 && xcb_connection_has_error(connection); ++attempt) {
    xcb_disconnect(connection);
    usleep(50000);
    connection = xcb_connect(nullptr, nullptr);
  }
  if (const int error = xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "wait_mapped: cannot open the X display (xcb error %d)\n", error);
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  // A round trip, so that the server has the mask before the program can map anything.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

  const Clock::time_point started = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[first], argv + first);
    std::_Exit(127);
  }
  const auto end = [&](int status) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    return status;
  };
  const xcb_window_t window = WaitForMap(connection, pid, argv[first]);
  if (window == XCB_NONE) return end(xcb_connection_has_error(connection) ? 2 : 1);
  const auto mappedMicroseconds =
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started).count();
  const long peak = PeakResidentKiB(pid);
  long long clickMicroseconds = -1;
  if (click) {
    WaitUntilIdle(pid);
    const Clock::time_point clicked = Clock::now();
    Click(connection, root, window, clickX, clickY);
    if (WaitForMap(connection, pid, argv[first]) == XCB_NONE) return end(1);
    clickMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - clicked).count();
  }
  end(0);
  if (printRss) std::printf("rss_kib %ld\n", peak);
  if (printTime) std::printf("mapped_us %lld\n", static_cast<long long>(mappedMicroseconds));
  if (click) std::printf("click_us %lld\n", clickMicroseconds);
  return 0;
}
