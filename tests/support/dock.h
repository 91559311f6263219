// A desktop panel for the tests that run under a real window manager: a dock window along one
// side of the screen that reserves its strip, so that the screen's free area leaves it out, as a
// desktop's taskbar or dock does. Header-only, for the programs built with torvex_x11_test.
#pragma once

#include <xcb/xcb.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "platform/window.h"
#include "support/server.h"

namespace play {

enum class Side { None, Bottom, Top, Left, Right };

/// The side in one word, for the names of tests and pictures.
inline const char* Word(Side s) {
  switch (s) {
    case Side::None:
      return "none";
    case Side::Bottom:
      return "bottom";
    case Side::Top:
      return "top";
    case Side::Left:
      return "left";
    case Side::Right:
      return "right";
  }
  return "";
}

/// The panel in words, for messages: "no panel", "panel at the left".
inline std::string Name(Side s) {
  return s == Side::None ? "no panel" : std::string("panel at the ") + Word(s);
}

/// How the tests print a side given as a parameter.
inline void PrintTo(Side s, std::ostream* os) {
  *os << Name(s);
}

/// Runs the event loop until `done` holds, for ten seconds at most.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 10000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

/// The whole screen, all monitors together, as the X server has it.
inline QRect WholeScreen() {
  return QGuiApplication::primaryScreen()->virtualGeometry();
}

/// What the window manager's own panel leaves of the whole screen (a light window manager draws
/// a task bar of its own): the whole screen where it has none.
inline QRect OwnPanelsLeave() {
  const char* a = std::getenv("TORVEX_TEST_OWN_PANELS_AREA");
  int x = 0, y = 0, w = 0, h = 0;
  if (a && std::sscanf(a, "%d,%d,%d,%d", &x, &y, &w, &h) == 4) return {x, y, w, h};
  return WholeScreen();
}

/// The rectangle that a panel of that thickness on that side of a rectangle leaves of it.
inline QRect Less(Side side, int thickness, const QRect& s) {
  switch (side) {
    case Side::None:
      return s;
    case Side::Bottom:
      return s.adjusted(0, 0, 0, -thickness);
    case Side::Top:
      return s.adjusted(0, thickness, 0, 0);
    case Side::Left:
      return s.adjusted(thickness, 0, 0, 0);
    case Side::Right:
      return s.adjusted(0, 0, -thickness, 0);
  }
  return s;
}

/// The free area that a panel of that thickness on that side of a monitor (by default the main
/// one) leaves of it, beside the window manager's own panel.
inline QRect FreeAreaWith(Side side, int thickness, QRect monitor = {}) {
  const QRect s = monitor.isNull() ? QGuiApplication::primaryScreen()->geometry() : monitor;
  return Less(side, thickness, s) & OwnPanelsLeave();
}

/// The free area of the main screen where it is the only one: what the window manager's work area
/// leaves of it, read from the server.
inline QRect FreeArea() {
  Server server;
  return server.workArea() & QGuiApplication::primaryScreen()->geometry();
}

/// What keeps a maximised game window from standing still over the free area: empty once the
/// window manager keeps it maximised there, as the player sees it (see Server::notOver), and its
/// drawing area has the size that the window manager gave it.
inline std::string NotStill(platform::Window& w, const QRect& free) {
  const QWidget* f = w.widget();
  const QWidget* s = w.surface();
  if (!f || !s) return "no window";
  if (!f->isVisible()) return "not shown";
  Server server;
  const std::string why = server.notOver(f, free, WholeScreen());
  if (!why.empty()) return why;
  const QRect in = server.inside(Server::Id(f));
  if (f->size() != in.size() || s->width() != in.width() ||
      s->width() != static_cast<int>(w.Width()) || s->height() != static_cast<int>(w.Height()))
    return "drawing area " + std::to_string(s->width()) + "x" + std::to_string(s->height()) +
           " for " + std::to_string(w.Width()) + "x" + std::to_string(w.Height()) +
           " in an inside of " + Text(in);
  return "";
}

/// The columns that the window manager's border takes off the free area that a board is laid out
/// for: none for a window maximised without a border, where the border lies outside the free
/// area, or up to 2 for one framed with a border of a pixel over the free area. A board's margin
/// at the right may give them up.
inline int BorderTaken(const QRect& free, const QWidget& surface) {
  return std::clamp(free.width() - surface.width(), 0, 2);
}

/// Waits until the game window stands still over the free area, for thirty seconds at most (a
/// window manager on a busy machine answers late); returns what still differs then, or an empty
/// text.
inline std::string WaitUntilStill(platform::Window& w, const QRect& free) {
  WaitUntil([&] { return NotStill(w, free).empty(); }, 30000);
  return NotStill(w, free);
}

/// A dock window of `thickness` pixels along one side of a monitor (by default the main one), on
/// the test's own connection to the X server, until destroyed: a panel that reserves its strip,
/// so that the free area leaves it out. A strip runs along an edge of the whole screen, so a
/// monitor's side must lie on that edge. The constructor returns once the window manager has
/// taken the strip out of its work area (ok() tells whether it did).
class Dock {
 public:
  Dock(Side side, int thickness, QRect monitor = {})
      : c_(xcb_connect(nullptr, nullptr)), side_(side) {
    if (side == Side::None || xcb_connection_has_error(c_)) {
      ok_ = side == Side::None;
      return;
    }
    const auto* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    const int w = screen->width_in_pixels, h = screen->height_in_pixels;
    if (monitor.isNull()) monitor = QGuiApplication::primaryScreen()->geometry();
    const QRect strip = QRegion(monitor).subtracted(Less(side, thickness, monitor)).boundingRect();
    const int x = strip.x(), y = strip.y(), dw = strip.width(), dh = strip.height();
    // left, right, top, bottom, then the start and end of each strip along its side.
    std::uint32_t strut[12] = {};
    const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
    // The work area that the panels already up leave, less this one's strip.
    QRect work = server_.workArea();
    switch (side) {
      case Side::Bottom:
        strut[3] = u(h - strip.top());
        strut[10] = u(strip.left());
        strut[11] = u(strip.right());
        work.setBottom(std::min(work.bottom(), strip.top() - 1));
        break;
      case Side::Top:
        strut[2] = u(strip.bottom() + 1);
        strut[8] = u(strip.left());
        strut[9] = u(strip.right());
        work.setTop(std::max(work.top(), strip.bottom() + 1));
        break;
      case Side::Left:
        strut[0] = u(strip.right() + 1);
        strut[4] = u(strip.top());
        strut[5] = u(strip.bottom());
        work.setLeft(std::max(work.left(), strip.right() + 1));
        break;
      case Side::Right:
        strut[1] = u(w - strip.left());
        strut[6] = u(strip.top());
        strut[7] = u(strip.bottom());
        work.setRight(std::min(work.right(), strip.left() - 1));
        break;
      case Side::None:
        break;
    }
    root_ = screen->root;
    win_ = xcb_generate_id(c_);
    const std::uint32_t back[] = {screen->black_pixel};
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, win_, root_, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), static_cast<std::uint16_t>(dw),
                      static_cast<std::uint16_t>(dh), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, back);
    const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, win_, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                        32, 1, &dock);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, win_, atom("_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, strut);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, win_, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL,
                        32, 4, strut);
    // Size hints that give the place as the program's own (flags: user position and size,
    // program position and size), without which the window manager centres the dock.
    std::uint32_t hints[18] = {};
    hints[0] = 1 | 2 | 4 | 8;
    hints[1] = u(x);
    hints[2] = u(y);
    hints[3] = u(dw);
    hints[4] = u(dh);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, win_, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    // A window manager that is still starting may drop the map request: the window is mapped
    // again until the strip is taken. Moved again once mapped, as the window manager may have
    // placed it by its own rule.
    const std::uint32_t place[] = {u(x), u(y), u(dw), u(dh)};
    for (int attempt = 0; attempt < 5 && !ok_; ++attempt) {
      xcb_map_window(c_, win_);
      sync();
      xcb_configure_window(c_, win_,
                           XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                               XCB_CONFIG_WINDOW_HEIGHT,
                           place);
      sync();
      ok_ = WaitUntil([&] { return server_.workArea() == work; }, 3000);
    }
  }
  ~Dock() {
    if (win_) {
      // Taken down as a panel that hides is, then gone, once the window manager has given its
      // strip back.
      const QRect with = server_.workArea();
      xcb_unmap_window(c_, win_);
      sync();
      WaitUntil([&] { return server_.workArea() != with; });
      xcb_destroy_window(c_, win_);
      sync();
    }
    xcb_disconnect(c_);
  }
  Dock(const Dock&) = delete;
  Dock& operator=(const Dock&) = delete;

  [[nodiscard]] bool ok() const { return ok_; }
  [[nodiscard]] Side side() const { return side_; }

 private:
  xcb_atom_t atom(const std::string& name) {
    auto* r = xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
  }
  void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

  xcb_connection_t* c_;
  Side side_;
  Server server_;
  xcb_window_t root_ = 0, win_ = 0;
  bool ok_ = false;
};

}  // namespace play
