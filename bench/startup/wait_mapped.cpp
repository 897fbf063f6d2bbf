// Starts a program, waits until it maps a top-level window on the X display, then ends it. Timed
// from outside, a run is the time from process start to the window being shown. With
// --print-rss it prints the program's peak resident memory up to that moment, in KiB.
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

long PeakResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  const bool printRss = argc > 1 && std::strcmp(argv[1], "--print-rss") == 0;
  if (printRss) ++first;
  if (first >= argc) {
    std::fprintf(stderr, "usage: %s [--print-rss] program [arguments]\n", argv[0]);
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

  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[first], argv + first);
    std::_Exit(127);
  }
  pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
  bool mapped = false;
  while (!mapped) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "wait_mapped: %s ended before mapping a window\n", argv[first]);
      return 1;
    }
    poll(&descriptor, 1, 50);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
      if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      if (!map->override_redirect) mapped = true;
    }
    if (xcb_connection_has_error(connection)) return 2;
  }
  const long peak = PeakResidentKiB(pid);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  xcb_disconnect(connection);
  if (printRss) std::printf("%ld\n", peak);
  return 0;
}
