// The main of the test programs that need a real window manager: each run starts its own X
// server (of the screen size the program is built for, on a display number that the server
// picks free) and openbox on it, runs the tests in a child process on that display through the
// toolkit's X11 platform, and ends the window manager and the server. The child ends before the
// server does, so that its connection never breaks under it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "platform/system.h"

extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libQt6Widgets\n"
         "leak:libQt6XcbQpa\nleak:libxcb\nleak:libX11\nleak:libdbus\nleak:libglib\n";
}
extern "C" const char* __ubsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "print_stacktrace=1:halt_on_error=1";
}

namespace {

/// Starts a program that ends with this process, whatever way this process ends.
pid_t Start(std::vector<std::string> args, int keepFd = -1) {
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != keepFd) close(fd);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

void End(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

/// The display number that the server writes once it accepts connections, or "" after ten
/// seconds.
std::string ReadDisplay(int fd) {
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char c = 0;
    if (read(fd, &c, 1) != 1) break;
    if (c == '\n') return number;
    number += c;
  }
  return "";
}

/// True once the window manager frames a window mapped now, which then holds for every window
/// mapped after, a dock's strip included. A manager announces itself some time before it
/// handles maps: a window mapped in between stays unmanaged for good, so each probe that is not
/// framed soon is dropped for a new one.
bool WaitUntilManaging(xcb_connection_t* c, xcb_window_t root,
                       std::chrono::steady_clock::time_point deadline) {
  while (std::chrono::steady_clock::now() < deadline) {
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(c, probe);
    xcb_flush(c);
    const auto patience = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    bool framed = false;
    while (!framed && std::chrono::steady_clock::now() < std::min(patience, deadline)) {
      auto* t = xcb_query_tree_reply(c, xcb_query_tree(c, probe), nullptr);
      framed = t && t->parent != root;
      std::free(t);
      if (!framed) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    xcb_destroy_window(c, probe);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (framed) return true;
  }
  return false;
}

/// True once a window manager has announced itself on the display and manages windows, within
/// ten seconds.
bool WaitForWindowManager() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  bool up = false;
  if (!xcb_connection_has_error(c)) {
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    auto* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (a && !up && std::chrono::steady_clock::now() < deadline) {
      auto* r = xcb_get_property_reply(
          c, xcb_get_property(c, 0, root, a->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
      up = r && xcb_get_property_value_length(r) > 0;
      std::free(r);
      if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::free(a);
    up = up && WaitUntilManaging(c, root, deadline);
  }
  xcb_disconnect(c);
  return up;
}

int RunTests(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  platform::InitGui(argc, argv);
  platform::SetResourceFolder(TORVEX_TEST_RESOURCES);
  return RUN_ALL_TESTS();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  int pipeFds[2];
  if (pipe(pipeFds) != 0) return 1;
  const pid_t server = Start({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                              std::string(TORVEX_X11_SCREEN) + "x24", "-nolisten", "tcp"},
                             pipeFds[1]);
  close(pipeFds[1]);
  const std::string display = ReadDisplay(pipeFds[0]);
  close(pipeFds[0]);
  if (display.empty()) {
    std::fprintf(stderr, "the X server (Xvfb) did not start\n");
    End(server);
    return 1;
  }
  setenv("DISPLAY", (":" + display).c_str(), 1);
  std::vector<std::string> wm = {"openbox"};
  if (std::filesystem::exists("/etc/xdg/openbox/rc.xml"))
    wm.insert(wm.end(), {"--config-file", "/etc/xdg/openbox/rc.xml"});
  const pid_t manager = Start(wm);
  int code = 1;
  if (!WaitForWindowManager()) {
    std::fprintf(stderr, "the window manager (openbox) did not start on display :%s\n",
                 display.c_str());
  } else {
    std::fflush(nullptr);
    const pid_t parent = getpid();
    const pid_t tests = fork();
    if (tests == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(1);
      std::exit(RunTests(argc, argv));
    }
    int status = 0;
    if (tests > 0 && waitpid(tests, &status, 0) == tests)
      code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  End(manager);
  End(server);
  return code;
}
