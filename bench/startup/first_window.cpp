// Times programs from their launch to their first window: when the window manager maps it, and
// when the pixel at its centre is first drawn (it leaves the black of a screen started with -br).
// Launches are interleaved, so that a change in the machine's load falls on every program alike.
// Prints, for each command, the median and quartiles of both times, the median resident memory a
// quarter of a second after the window is drawn, and each median over the first command's.
// With --cold, the system's file cache is emptied before every launch (this needs root), as at
// the first start after the machine has started.
//   first_window [--cold] RUNS 'command' ['command' ...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

/// The resident memory of a process in MB, from its status file.
double ResidentMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

/// The next window mapped on the screen, or nothing after ten seconds.
std::optional<Window> NextMapped(Display* d) {
  const auto t0 = Clock::now();
  while (MsSince(t0) < 10000) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify) return e.xmap.window;
    }
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(ConnectionNumber(d), &fds);
    timeval wait{0, 100000};
    select(ConnectionNumber(d) + 1, &fds, nullptr, nullptr, &wait);
  }
  return std::nullopt;
}

unsigned long PixelAt(Display* d, int x, int y) {
  XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0;
  const unsigned long p = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return p;
}

struct Runs {
  std::vector<double> mapped, drawn, resident;
};

/// Writes the system's dirty pages out and drops its file cache; false when not allowed.
bool DropFileCache() {
  sync();
  std::ofstream drop("/proc/sys/vm/drop_caches");
  drop << "3\n";
  drop.close();
  if (!drop) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let the disk settle
  return true;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void Quartiles(std::vector<double> v, const char* what) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  std::printf("  %s %6.1f ms (quartiles %5.1f, %5.1f)", what, v[n / 2], v[n / 4], v[3 * n / 4]);
}

}  // namespace

int main(int argc, char** argv) {
  const bool cold = argc > 1 && std::string(argv[1]) == "--cold";
  if (cold) {
    --argc;
    ++argv;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_window [--cold] RUNS 'command' ['command' ...]\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "first_window: no display\n");
    return 2;
  }
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  std::vector<Runs> results(argc - 2);
  for (int r = 0; r < runs; ++r) {
    for (int c = 0; c < argc - 2; ++c) {
      if (cold && !DropFileCache()) {
        std::fprintf(stderr, "first_window: --cold needs the right to drop the file cache\n");
        return 1;
      }
      XSync(d, True);  // forget what earlier runs left
      const auto t0 = Clock::now();
      const pid_t pid = fork();
      if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl("/bin/sh", "sh", "-c", argv[2 + c], static_cast<char*>(nullptr));
        _exit(127);
      }
      const auto window = NextMapped(d);
      if (!window) {
        std::fprintf(stderr, "first_window: no window from: %s\n", argv[2 + c]);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
      }
      results[c].mapped.push_back(MsSince(t0));
      XWindowAttributes a;
      XGetWindowAttributes(d, *window, &a);
      while (PixelAt(d, a.x + a.width / 2, a.y + a.height / 2) == 0 && MsSince(t0) < 10000)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      results[c].drawn.push_back(MsSince(t0));
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      results[c].resident.push_back(ResidentMb(pid));
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
  }
  for (int c = 0; c < argc - 2; ++c) {
    std::printf("%s\n", argv[2 + c]);
    Quartiles(results[c].mapped, "mapped");
    Quartiles(results[c].drawn, "drawn");
    std::printf("  resident %.1f MB\n", Median(results[c].resident));
    if (c > 0)
      std::printf("  over the first: mapped %.2f, drawn %.2f, resident %.2f\n",
                  Median(results[c].mapped) / Median(results[0].mapped),
                  Median(results[c].drawn) / Median(results[0].drawn),
                  Median(results[c].resident) / Median(results[0].resident));
  }
  XCloseDisplay(d);
  return 0;
}
