// The tests' own connection to the X server, beside the toolkit's: what they read there is the
// server's state as the window manager left it, whether or not the program has handled its events
// yet; what they send there is what a player, a pager or another program asks of the window
// manager. Header-only, for the programs built with torvex_x11_test.
#pragma once

#include <signal.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace play {

inline std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

class Server {
 public:
  Server() : c_(xcb_connect(nullptr, nullptr)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  }
  ~Server() { xcb_disconnect(c_); }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  static xcb_window_t Id(const QWidget* w) { return static_cast<xcb_window_t>(w->winId()); }

  xcb_atom_t atom(const std::string& name) {
    auto* r = xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
  }

  /// A property of 32-bit values.
  std::vector<std::uint32_t> values(xcb_window_t w, const std::string& name, xcb_atom_t type) {
    auto* r =
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, atom(name), type, 0, 4096), nullptr);
    std::vector<std::uint32_t> out;
    if (r && r->format == 32) {
      const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
      out.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return out;
  }

  bool has(xcb_window_t w, const std::string& state) {
    const xcb_atom_t a = atom(state);
    for (std::uint32_t s : values(w, "_NET_WM_STATE", XCB_ATOM_ATOM))
      if (s == a) return true;
    return false;
  }
  bool maximized(xcb_window_t w) {
    return has(w, "_NET_WM_STATE_MAXIMIZED_HORZ") && has(w, "_NET_WM_STATE_MAXIMIZED_VERT");
  }
  /// The actions that the window manager offers on the window (its title bar's buttons).
  bool offers(xcb_window_t w, const std::string& action) {
    const xcb_atom_t a = atom(action);
    for (std::uint32_t s : values(w, "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM))
      if (s == a) return true;
    return false;
  }

  /// Where the window's inside stands on the screen, and its size.
  QRect inside(xcb_window_t w) {
    auto* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
    auto* t =
        xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr);
    QRect r;
    if (g && t) r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(g);
    std::free(t);
    return r;
  }

  /// The frame that the window manager drew round the window, by the borders it reports, or
  /// nothing before it has framed the window.
  std::optional<QRect> frame(xcb_window_t w) {
    const auto e = values(w, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);  // left right top bottom
    if (e.size() != 4) return std::nullopt;
    return inside(w).adjusted(-static_cast<int>(e[0]), -static_cast<int>(e[2]),
                              static_cast<int>(e[1]), static_cast<int>(e[3]));
  }

  /// The window manager's work area on the current desktop; the whole screen where it keeps none.
  QRect workArea() {
    const auto desk = values(root_, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL);
    const auto area = values(root_, "_NET_WORKAREA", XCB_ATOM_CARDINAL);
    const std::size_t at = 4 * (desk.empty() ? 0 : desk[0]);
    if (area.size() < at + 4) {
      const auto* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
      return {0, 0, s->width_in_pixels, s->height_in_pixels};
    }
    return {static_cast<int>(area[at]), static_cast<int>(area[at + 1]),
            static_cast<int>(area[at + 2]), static_cast<int>(area[at + 3])};
  }

  /// The panels: the dock windows and those that reserve a strip, shown on the screen, framed by
  /// the window manager or not (a window manager's own task bar may be either).
  std::vector<QRect> panels() {
    std::vector<QRect> out;
    const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    // A window manager may put a panel inside windows of its own, a few levels down.
    std::vector<xcb_window_t> windows = children(root_);
    for (std::size_t from = 0, depth = 0; depth < 3; ++depth) {
      const std::size_t to = windows.size();
      for (std::size_t i = from; i < to; ++i)
        for (xcb_window_t w : children(windows[i])) windows.push_back(w);
      from = to;
    }
    for (xcb_window_t w : windows) {
      bool isDock = !values(w, "_NET_WM_STRUT", XCB_ATOM_CARDINAL).empty() ||
                    !values(w, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL).empty();
      for (std::uint32_t t : values(w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM))
        isDock = isDock || t == dock;
      if (!isDock) continue;
      auto* a = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
      const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
      std::free(a);
      if (shown) out.push_back(inside(w));
    }
    return out;
  }

  /// What keeps the window from standing maximised over the free area as the player sees it: the
  /// window manager says it is maximised, its inside lies within the free area, its frame covers
  /// the free area, and every pixel of the frame outside the free area is off the screen or under
  /// a panel (a window manager may put a maximised window's borders there). Empty when it stands.
  std::string notOver(const QWidget* window, const QRect& free, const QRect& screen) {
    const xcb_window_t w = Id(window);
    const auto f = frame(w);
    if (!f) return "not framed";
    const QRect in = inside(w);
    std::string why;
    if (!maximized(w)) why += "not maximised; ";
    QRegion seen = QRegion(f->intersected(screen)) - QRegion(free);
    for (const QRect& p : panels()) seen -= p;
    if (!free.contains(in) || !f->contains(free) || !seen.isEmpty())
      why += "frame " + Text(*f) + " (inside " + Text(in) + ") for the free area " + Text(free);
    return why;
  }

  /// Asks the window manager to add (or remove) states, as a pager or the window's own buttons
  /// would.
  void ask(xcb_window_t w, bool add, const std::string& a, const std::string& b = "") {
    message(w, "_NET_WM_STATE", add ? 1 : 0, atom(a), b.empty() ? 0 : atom(b), 1);
  }
  /// Asks the window manager to move and size the window as a pager would (gravity 0: the one
  /// the window gave).
  void moveResize(xcb_window_t w, int x, int y, int width, int height) {
    message(w, "_NET_MOVERESIZE_WINDOW", (0xFU << 8) | (2U << 12), static_cast<std::uint32_t>(x),
            static_cast<std::uint32_t>(y), static_cast<std::uint32_t>(width),
            static_cast<std::uint32_t>(height));
  }
  /// A plain request to move and size the window, as a program would make for it.
  void configure(xcb_window_t w, std::optional<QPoint> at, std::optional<QSize> size) {
    std::uint16_t mask = 0;
    std::vector<std::uint32_t> v;
    if (at) {
      mask |= XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y;
      v.push_back(static_cast<std::uint32_t>(at->x()));
      v.push_back(static_cast<std::uint32_t>(at->y()));
    }
    if (size) {
      mask |= XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
      v.push_back(static_cast<std::uint32_t>(size->width()));
      v.push_back(static_cast<std::uint32_t>(size->height()));
    }
    xcb_configure_window(c_, w, mask, v.data());
    sync();
  }
  /// Minimises the window, as its title bar's button does.
  void minimize(xcb_window_t w) { message(w, "WM_CHANGE_STATE", 3 /* iconic */); }
  /// Brings the window back to the front, as a task bar does.
  void activate(xcb_window_t w) { message(w, "_NET_ACTIVE_WINDOW", 2, 0); }

  /// Starts counting what the window manager does to the window: every move or resize of its
  /// inside or its frame, and every change of whether it is maximised or full screen.
  void watch(xcb_window_t w) {
    watched_ = w;
    last_ = look(w);
  }
  /// Looks at the window again: true when it changed since the last look.
  bool changed() {
    const Look now = look(watched_);
    const bool moved = now != last_;
    last_ = now;
    return moved;
  }

  void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

 private:
  std::vector<xcb_window_t> children(xcb_window_t w) {
    std::vector<xcb_window_t> out;
    if (auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr)) {
      const xcb_window_t* kids = xcb_query_tree_children(tree);
      out.assign(kids, kids + xcb_query_tree_children_length(tree));
      std::free(tree);
    }
    return out;
  }
  struct Look {
    QRect inside;
    std::optional<QRect> frame;
    bool maximized, fullScreen;
    bool operator==(const Look&) const = default;
  };
  Look look(xcb_window_t w) {
    return {inside(w), frame(w), maximized(w), has(w, "_NET_WM_STATE_FULLSCREEN")};
  }
  void message(xcb_window_t w, const std::string& type, std::uint32_t d0, std::uint32_t d1 = 0,
               std::uint32_t d2 = 0, std::uint32_t d3 = 0, std::uint32_t d4 = 0) {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = w;
    m.type = atom(type);
    m.data.data32[0] = d0;
    m.data.data32[1] = d1;
    m.data.data32[2] = d2;
    m.data.data32[3] = d3;
    m.data.data32[4] = d4;
    xcb_send_event(c_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    sync();
  }

  xcb_connection_t* c_;
  xcb_window_t root_ = 0;
  xcb_window_t watched_ = 0;
  Look last_{};
};

/// The window manager of the test program's display, stopped for a while and then let go on, as
/// on a busy machine: while it is stopped, nothing that the program asks of it is answered. It is
/// let go on from a thread of its own, as the program and the test may wait on the X server
/// meanwhile (a window manager stopped while it holds the server waits for nobody).
class Stopped {
 public:
  explicit Stopped(int ms) : group_(Group()) {
    if (group_ <= 0) return;
    kill(-group_, SIGSTOP);
    resumer_ = std::thread([this, ms] {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      kill(-group_, SIGCONT);
      resumed_ = true;
    });
  }
  /// Returns once the window manager goes on; the program handles its events meanwhile.
  ~Stopped() {
    while (resumer_.joinable() && !resumed_) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (resumer_.joinable()) resumer_.join();
  }
  Stopped(const Stopped&) = delete;
  Stopped& operator=(const Stopped&) = delete;
  [[nodiscard]] bool ok() const { return group_ > 0; }

 private:
  static pid_t Group() {
    const char* g = std::getenv("TORVEX_TEST_WM_GROUP");
    return g ? static_cast<pid_t>(std::atoi(g)) : 0;
  }
  pid_t group_;
  std::atomic<bool> resumed_{false};
  std::thread resumer_;
};

}  // namespace play
