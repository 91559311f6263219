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
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "platform/window.h"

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

/// The screen's free area as the toolkit reports it.
inline QRect FreeArea() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

/// The free area that a panel of that thickness on that side leaves of the screen.
inline QRect FreeAreaWith(Side side, int thickness) {
  const QRect s = QGuiApplication::primaryScreen()->geometry();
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

inline std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

/// What keeps a maximised game window from standing still over the free area: empty once it is
/// framed and held at its size, each edge of its frame within a pixel of the free area's, and its
/// drawing area as wide as the free area less the frame's borders and the size that the program
/// has taken. A window manager draws a border of a pixel around a window that it no longer counts
/// as maximised once the program holds its size; the program then fits the frame to the free area,
/// or, where the toolkit has not yet learnt of the border, the border hangs a pixel outside it.
inline std::string NotStill(platform::Window& w, const QRect& free) {
  const QWidget* f = w.widget();
  const QWidget* s = w.surface();
  if (!f || !s) return "no window";
  if (!f->isVisible()) return "not shown";
  const QRect frame = f->frameGeometry();
  if (frame == f->geometry()) return "not framed";
  const auto near = [](int a, int b) { return a - b <= 1 && b - a <= 1; };
  if (!near(frame.left(), free.left()) || !near(frame.top(), free.top()) ||
      !near(frame.right(), free.right()) || !near(frame.bottom(), free.bottom()))
    return "frame " + Text(frame) + " for the free area " + Text(free);
  if (f->minimumSize() != f->maximumSize()) return "not held at its size";
  const int borders = frame.width() - f->width();
  if (s->width() != f->width() || s->width() != static_cast<int>(w.Width()) ||
      s->height() != static_cast<int>(w.Height()))
    return "drawing area " + std::to_string(s->width()) + "x" + std::to_string(s->height()) +
           " for " + std::to_string(w.Width()) + "x" + std::to_string(w.Height()) + " in a frame " +
           Text(frame) + " with borders of " + std::to_string(borders);
  return "";
}

/// The columns that the window manager's border takes off the free area that a board is laid out
/// for: none for a window maximised without a border, 2 for one framed with a border of a pixel
/// over the free area (see NotStill). A board's margin at the right may give them up.
inline int BorderTaken(const QRect& free, const QWidget& surface) {
  return std::clamp(free.width() - surface.width(), 0, 2);
}

/// Waits until the game window stands still over the free area, for thirty seconds at most (a
/// window manager on a busy machine frames it anew once the program holds it at that size);
/// returns what still differs then, or an empty text.
inline std::string WaitUntilStill(platform::Window& w, const QRect& free) {
  WaitUntil([&] { return NotStill(w, free).empty(); }, 30000);
  return NotStill(w, free);
}

/// A dock window of `thickness` pixels along one side of the screen, on the test's own
/// connection to the X server, until destroyed. The constructor returns once the window
/// manager has taken the strip out of the free area (ok() tells whether it did).
class Dock {
 public:
  Dock(Side side, int thickness) : c_(xcb_connect(nullptr, nullptr)), side_(side) {
    if (side == Side::None || xcb_connection_has_error(c_)) {
      ok_ = side == Side::None;
      return;
    }
    const auto* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    const int w = screen->width_in_pixels, h = screen->height_in_pixels;
    int x = 0, y = 0, dw = w, dh = thickness;
    // left, right, top, bottom, then the start and end of each strip along its side.
    std::uint32_t strut[12] = {};
    switch (side) {
      case Side::Bottom:
        y = h - thickness;
        strut[3] = static_cast<std::uint32_t>(thickness);
        strut[11] = static_cast<std::uint32_t>(w - 1);
        break;
      case Side::Top:
        strut[2] = static_cast<std::uint32_t>(thickness);
        strut[9] = static_cast<std::uint32_t>(w - 1);
        break;
      case Side::Left:
        dw = thickness;
        dh = h;
        strut[0] = static_cast<std::uint32_t>(thickness);
        strut[5] = static_cast<std::uint32_t>(h - 1);
        break;
      case Side::Right:
        x = w - thickness;
        dw = thickness;
        dh = h;
        strut[1] = static_cast<std::uint32_t>(thickness);
        strut[7] = static_cast<std::uint32_t>(h - 1);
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
    hints[1] = static_cast<std::uint32_t>(x);
    hints[2] = static_cast<std::uint32_t>(y);
    hints[3] = static_cast<std::uint32_t>(dw);
    hints[4] = static_cast<std::uint32_t>(dh);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, win_, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    // A window manager that is still starting may drop the map request: the window is mapped
    // again until the strip is taken. Moved again once mapped, as the window manager may have
    // placed it by its own rule.
    const std::uint32_t place[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                                   static_cast<std::uint32_t>(dw), static_cast<std::uint32_t>(dh)};
    const QRect wanted = FreeAreaWith(side, thickness);
    for (int attempt = 0; attempt < 5 && !ok_; ++attempt) {
      xcb_map_window(c_, win_);
      sync();
      xcb_configure_window(c_, win_,
                           XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                               XCB_CONFIG_WINDOW_HEIGHT,
                           place);
      sync();
      ok_ = WaitUntil([&] { return FreeArea() == wanted; }, 2000);
    }
  }
  ~Dock() {
    if (win_) {
      xcb_destroy_window(c_, win_);
      sync();
      const QRect whole = QGuiApplication::primaryScreen()->geometry();
      WaitUntil([&] { return FreeArea() == whole; });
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
  xcb_window_t root_ = 0, win_ = 0;
  bool ok_ = false;
};

}  // namespace play
