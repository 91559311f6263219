// The main of the test programs that need a real window manager: each run starts its own X server
// (of the screen size the program is built for, on a display number that the server picks free,
// split into monitors where the program is built for several) and a window manager on it, the one
// the program is built for, with a home of its own so that nobody's settings reach it. It runs the
// tests in a child process on that display through the toolkit's X11 platform, then ends the
// window manager with all that it started, and the server. The child ends before the server does,
// so that its connection never breaks under it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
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

#ifndef TORVEX_X11_WM
#define TORVEX_X11_WM "openbox"
#endif
#ifndef TORVEX_X11_MONITORS
#define TORVEX_X11_MONITORS ""
#endif

namespace {

using Env = std::vector<std::pair<std::string, std::string>>;

/// Starts a program that ends with this process, whatever way this process ends; with `group`,
/// in a process group of its own, which all that it starts in turn joins.
pid_t Start(std::vector<std::string> args, int keepFd = -1, const Env& env = {},
            bool group = false) {
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);
  if (group) setpgid(0, 0);
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != keepFd) close(fd);
  for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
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

/// Ends a process group and waits until none of it is left, for five seconds, then kills what is
/// (a window manager may hang in its own handler of the signal that asks it to end).
void EndGroup(pid_t leader) {
  if (leader <= 0) return;
  kill(-leader, SIGCONT);  // a group stopped by a test hears nothing until it goes on
  kill(-leader, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  bool reaped = false;
  while (std::chrono::steady_clock::now() < deadline) {
    reaped = reaped || waitpid(leader, nullptr, WNOHANG) == leader;
    if (reaped && kill(-leader, 0) != 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(-leader, SIGKILL);
  if (!reaped) waitpid(leader, nullptr, 0);
}

/// Runs a program to its end; true when it ends with 0.
bool Run(std::vector<std::string> args) {
  const pid_t pid = Start(std::move(args));
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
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

/// One monitor of the screen: "1366x768+1024+0", with a star first for the main one; the list
/// of them is separated by commas.
struct Monitor {
  int w = 0, h = 0, x = 0, y = 0;
  bool main = false;
};
std::vector<Monitor> Monitors() {
  std::vector<Monitor> out;
  std::stringstream list(TORVEX_X11_MONITORS);
  std::string one;
  while (std::getline(list, one, ',')) {
    Monitor m;
    m.main = !one.empty() && one[0] == '*';
    if (std::sscanf(one.c_str() + (m.main ? 1 : 0), "%dx%d+%d+%d", &m.w, &m.h, &m.x, &m.y) == 4)
      out.push_back(m);
  }
  return out;
}

/// The screen's size: the program's, or the box round its monitors.
std::string ScreenSize() {
  const auto monitors = Monitors();
  if (monitors.empty()) return TORVEX_X11_SCREEN;
  int w = 0, h = 0;
  for (const Monitor& m : monitors) {
    w = std::max(w, m.x + m.w);
    h = std::max(h, m.y + m.h);
  }
  return std::to_string(w) + "x" + std::to_string(h);
}

/// Splits the screen into its monitors, as a laptop with a projector beside it: the main one
/// takes the screen's output, the others none.
bool SplitIntoMonitors() {
  int n = 0;
  for (const Monitor& m : Monitors()) {
    // Millimetres at 96 dots an inch.
    const std::string geometry = std::to_string(m.w) + "/" + std::to_string(m.w * 254 / 960) + "x" +
                                 std::to_string(m.h) + "/" + std::to_string(m.h * 254 / 960) + "+" +
                                 std::to_string(m.x) + "+" + std::to_string(m.y);
    const std::string name = (m.main ? "*" : "") + std::string("monitor") + std::to_string(n++);
    if (!Run({"xrandr", "--setmonitor", name, geometry, m.main ? "screen" : "none"})) return false;
  }
  return true;
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

/// The window manager's command, and its settings in its own home: its own panel where it has one
/// (the tests put up more), no first-run message, nothing asked of a session bus.
std::vector<std::string> Manager(const std::string& name, const std::filesystem::path& home,
                                 Env& env) {
  env = {{"HOME", home.string()},
         {"XDG_CONFIG_HOME", (home / ".config").string()},
         {"XDG_CACHE_HOME", (home / ".cache").string()},
         {"XDG_DATA_HOME", (home / ".local/share").string()},
         {"XDG_RUNTIME_DIR", (home / "run").string()},
         {"GSETTINGS_BACKEND", "memory"}};
  std::filesystem::create_directories(home / "run");
  std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
  if (name == "openbox") {
    if (std::filesystem::exists("/etc/xdg/openbox/rc.xml"))
      return {"openbox", "--config-file", "/etc/xdg/openbox/rc.xml"};
    return {"openbox"};
  }
  if (name == "xfwm4") return {"xfwm4"};
  if (name == "marco") return {"marco"};
  if (name == "mutter") return {"mutter", "--x11"};
  if (name == "kwin") {
    env.emplace_back("QT_QPA_PLATFORM", "xcb");
    return {"kwin_x11"};
  }
  if (name == "icewm") return {"icewm"};
  if (name == "fluxbox") {
    // The style's wallpaper would be set by a helper that shows a message when it cannot.
    Write(home / ".fluxbox/overlay", "background: none\n");
    Write(home / ".fluxbox/init",
          "session.screen0.rootCommand:\n"
          "session.styleOverlay: " +
              (home / ".fluxbox/overlay").string() + "\n");
    return {"fluxbox", "-rc", (home / ".fluxbox/init").string()};
  }
  return {name};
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
    const auto patience = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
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
/// thirty seconds (a desktop's window manager on a busy machine takes some seconds to start).
bool WaitForWindowManager() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  bool up = false;
  if (!xcb_connection_has_error(c)) {
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    auto* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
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

/// The window manager's work area once its own panels are up: the same for half a second, within
/// ten seconds. "x,y,w,h", or "" where it keeps none.
std::string SettledWorkArea() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  std::string area, last;
  if (xcb_connection_has_error(c)) return "";
  const char name[] = "_NET_WORKAREA";
  auto* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto since = std::chrono::steady_clock::now();
  while (a && std::chrono::steady_clock::now() < deadline) {
    auto* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, a->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    area.clear();
    if (r && xcb_get_property_value_length(r) >= 16) {
      const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
      area = std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + "," +
             std::to_string(v[3]);
    }
    std::free(r);
    if (area != last) {
      last = area;
      since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - since > std::chrono::milliseconds(500)) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::free(a);
  xcb_disconnect(c);
  return area;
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

  const bool split = !Monitors().empty();
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return 1;
  std::vector<std::string> server = {"Xvfb",      "-displayfd", std::to_string(pipeFds[1]),
                                     "-screen",   "0",          ScreenSize() + "x24",
                                     "-nolisten", "tcp"};
  // The monitors are kept when the tool that set them goes, which would otherwise reset the
  // server as its last client.
  if (split) server.emplace_back("-noreset");
  const pid_t xvfb = Start(server, pipeFds[1]);
  close(pipeFds[1]);
  const std::string display = ReadDisplay(pipeFds[0]);
  close(pipeFds[0]);
  if (display.empty()) {
    std::fprintf(stderr, "the X server (Xvfb) did not start\n");
    End(xvfb);
    return 1;
  }
  setenv("DISPLAY", (":" + display).c_str(), 1);
  if (split && !SplitIntoMonitors()) {
    std::fprintf(stderr, "the screen could not be split into monitors (%s)\n", TORVEX_X11_MONITORS);
    End(xvfb);
    return 1;
  }
  char folder[] = "/tmp/torvex-wm-XXXXXX";
  const std::filesystem::path home = mkdtemp(folder) ? folder : "";
  Env env;
  const auto command = Manager(TORVEX_X11_WM, home, env);
  const pid_t manager = Start(command, -1, env, true);
  // The tests stop the window manager and let it go on, as a busy machine does.
  setenv("TORVEX_TEST_WM_GROUP", std::to_string(manager).c_str(), 1);
  int code = 1;
  if (!WaitForWindowManager()) {
    std::fprintf(stderr, "the window manager (%s) did not start on display :%s\n", TORVEX_X11_WM,
                 display.c_str());
  } else {
    // Where the window manager's own panel stands, left out of every free area of the tests.
    setenv("TORVEX_TEST_OWN_PANELS_AREA", SettledWorkArea().c_str(), 1);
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
  EndGroup(manager);
  End(xvfb);
  if (!home.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }
  return code;
}
