#include "platform/desktop.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/window_widgets.h"

#ifdef TORVEX_X11
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace platform::desktop {

namespace {

std::vector<Keeper*>& Keepers() {
  static std::vector<Keeper*> all;
  return all;
}

/// The toolkit's units and the server's pixels differ where the screen has a scale: a point's
/// distance from the screen's top left corner is scaled, the corner itself is not.
double Scale(const QScreen* s) {
  return s ? s->devicePixelRatio() : 1.0;
}
QRect ToNative(const QRect& r, const QScreen* s) {
  const double k = Scale(s);
  if (k == 1.0 || !s) return r;
  const QPoint o = s->geometry().topLeft();
  const QPointF tl = QPointF(r.topLeft() - o) * k + QPointF(o);
  return {tl.toPoint(), QSizeF(QSizeF(r.size()) * k).toSize()};
}
QRect ToLogical(const QRect& r, const QScreen* s) {
  const double k = Scale(s);
  if (k == 1.0 || !s) return r;
  const QPoint o = s->geometry().topLeft();
  const QPointF tl = QPointF(r.topLeft() - o) / k + QPointF(o);
  return {tl.toPoint(), QSizeF(QSizeF(r.size()) / k).toSize()};
}

QScreen* ScreenOf(const QWidget* w) {
  QScreen* s = w ? w->screen() : nullptr;
  return s ? s : QGuiApplication::primaryScreen();
}

#ifdef TORVEX_X11

/// The toolkit's own connection to the X server, or null on another platform.
xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* c) {
  return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t Atom(const char* name) {
  static std::map<std::string, xcb_atom_t> known;
  static xcb_connection_t* of = nullptr;
  xcb_connection_t* c = Connection();
  if (c != of) {
    known.clear();
    of = c;
  }
  if (auto it = known.find(name); it != known.end()) return it->second;
  auto* r = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  known[name] = a;
  return a;
}

/// A property of 32-bit values, empty when the window has none.
std::vector<std::uint32_t> Values(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
  std::vector<std::uint32_t> out;
  auto* r = xcb_get_property_reply(c, cookie, nullptr);
  if (r && r->format == 32) {
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
    out.assign(v, v + xcb_get_property_value_length(r) / 4);
  }
  std::free(r);
  return out;
}
xcb_get_property_cookie_t Ask(xcb_connection_t* c, xcb_window_t w, const char* name,
                              xcb_atom_t type, std::uint32_t count) {
  return xcb_get_property(c, 0, w, Atom(name), type, 0, count);
}

xcb_window_t Id(const QWidget* w) {
  return w && w->testAttribute(Qt::WA_WState_Created)
             ? static_cast<xcb_window_t>(w->internalWinId())
             : xcb_window_t{0};
}

/// The rectangle that the panels leave free on one monitor, in the server's pixels: each panel's
/// strip along an edge of the whole screen cuts the monitors that it lies on, and only those. A
/// strip that would cover a monitor whole is not that monitor's panel (a panel at the inner edge
/// of a second monitor has to reserve the first one too, as strips run from the screen's edge).
QRect CutByPanels(xcb_connection_t* c, const QRect& monitor) {
  const xcb_window_t root = Root(c);
  const auto* setup = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const int width = setup->width_in_pixels, height = setup->height_in_pixels;
  std::vector<xcb_window_t> windows;
  if (auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
    const xcb_window_t* kids = xcb_query_tree_children(tree);
    windows.assign(kids, kids + xcb_query_tree_children_length(tree));
    std::free(tree);
  }
  for (std::uint32_t w : Values(c, Ask(c, root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, 4096)))
    if (std::find(windows.begin(), windows.end(), w) == windows.end()) windows.push_back(w);
  struct Asked {
    xcb_get_property_cookie_t partial, whole;
    xcb_get_window_attributes_cookie_t attributes;
  };
  std::vector<Asked> asked;
  asked.reserve(windows.size());
  for (xcb_window_t w : windows)
    asked.push_back({Ask(c, w, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, 12),
                     Ask(c, w, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, 4),
                     xcb_get_window_attributes(c, w)});
  QRect free = monitor;
  for (const Asked& a : asked) {
    std::vector<std::uint32_t> s = Values(c, a.partial);
    const std::vector<std::uint32_t> whole = Values(c, a.whole);
    auto* attributes = xcb_get_window_attributes_reply(c, a.attributes, nullptr);
    const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!shown) continue;
    if (s.size() < 12 && whole.size() >= 4) {  // the older form: strips along whole edges
      s = {whole[0], whole[1],
           whole[2], whole[3],
           0,        std::uint32_t(height - 1),
           0,        std::uint32_t(height - 1),
           0,        std::uint32_t(width - 1),
           0,        std::uint32_t(width - 1)};
    }
    if (s.size() < 12) continue;
    const auto thick = [&](int i) { return static_cast<int>(s[static_cast<std::size_t>(i)]); };
    const QRect strips[4] = {
        QRect(QPoint(0, thick(4)), QPoint(thick(0) - 1, thick(5))),
        QRect(QPoint(width - thick(1), thick(6)), QPoint(width - 1, thick(7))),
        QRect(QPoint(thick(8), 0), QPoint(thick(9), thick(2) - 1)),
        QRect(QPoint(thick(10), height - thick(3)), QPoint(thick(11), height - 1))};
    for (int side = 0; side < 4; ++side) {
      const QRect on = strips[side].intersected(monitor);
      if (thick(side) <= 0 || on.isEmpty() || on == monitor) continue;
      switch (side) {
        case 0:
          free.setLeft(std::max(free.left(), on.right() + 1));
          break;
        case 1:
          free.setRight(std::min(free.right(), on.left() - 1));
          break;
        case 2:
          free.setTop(std::max(free.top(), on.bottom() + 1));
          break;
        default:
          free.setBottom(std::min(free.bottom(), on.top() - 1));
          break;
      }
    }
  }
  return free;
}

/// The window manager's work area on the current desktop, or an empty rectangle.
QRect WorkArea(xcb_connection_t* c) {
  const xcb_window_t root = Root(c);
  const auto desk = Values(c, Ask(c, root, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL, 1));
  const auto area = Values(c, Ask(c, root, "_NET_WORKAREA", XCB_ATOM_CARDINAL, 4 * 64));
  const std::size_t at = 4 * (desk.empty() ? 0 : desk[0]);
  if (area.size() < at + 4) return {};
  return {static_cast<int>(area[at]), static_cast<int>(area[at + 1]),
          static_cast<int>(area[at + 2]), static_cast<int>(area[at + 3])};
}

struct ServerState {
  bool maximized = false, fullScreen = false, hidden = false;
};
ServerState StateOf(xcb_connection_t* c, xcb_window_t w) {
  ServerState s;
  bool horz = false, vert = false;
  for (std::uint32_t a : Values(c, Ask(c, w, "_NET_WM_STATE", XCB_ATOM_ATOM, 64))) {
    horz = horz || a == Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    vert = vert || a == Atom("_NET_WM_STATE_MAXIMIZED_VERT");
    s.fullScreen = s.fullScreen || a == Atom("_NET_WM_STATE_FULLSCREEN");
    s.hidden = s.hidden || a == Atom("_NET_WM_STATE_HIDDEN");
  }
  s.maximized = horz && vert;
  return s;
}

/// Sends the window manager one of the messages of its protocol about a window; they go to the
/// root window.
void Tell(xcb_connection_t* c, xcb_window_t w, const char* type, std::uint32_t d0,
          std::uint32_t d1 = 0, std::uint32_t d2 = 0, std::uint32_t d3 = 0, std::uint32_t d4 = 0) {
  xcb_client_message_event_t m{};
  m.response_type = XCB_CLIENT_MESSAGE;
  m.format = 32;
  m.window = w;
  m.type = Atom(type);
  m.data.data32[0] = d0;
  m.data.data32[1] = d1;
  m.data.data32[2] = d2;
  m.data.data32[3] = d3;
  m.data.data32[4] = d4;
  xcb_send_event(c, 0, Root(c),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&m));
  xcb_flush(c);
}

constexpr std::uint32_t kRemove = 0, kAdd = 1, kFromApplication = 1;

bool Supported(xcb_connection_t* c, const char* what) {
  const xcb_atom_t a = Atom(what);
  for (std::uint32_t s : Values(c, Ask(c, Root(c), "_NET_SUPPORTED", XCB_ATOM_ATOM, 1024)))
    if (s == a) return true;
  return false;
}

/// Watches the X server's events before the toolkit handles them: what the window manager does
/// to the program's windows, and the panels that come or go. A floating window that the window
/// manager maximises in one direction alone, which the toolkit does not report (openbox does on a
/// right or middle click of its maximise button, and any program may ask it to), is asked to
/// take that back.
class Watcher final : public QAbstractNativeEventFilter {
 public:
  static void Install() {
    static Watcher watcher;
    static QPointer<QCoreApplication> installedIn;
    if (installedIn == QCoreApplication::instance()) return;
    xcb_connection_t* c = Connection();
    if (!c) return;
    // The root window's properties tell of panels and work areas.
    const xcb_window_t root = Root(c);
    if (auto* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr)) {
      const std::uint32_t mask[] = {a->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE};
      xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, mask);
      std::free(a);
    }
    qGuiApp->installNativeEventFilter(&watcher);
    installedIn = QCoreApplication::instance();
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    xcb_window_t about = 0;
    switch (e->response_type & 0x7f) {
      case XCB_PROPERTY_NOTIFY: {
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->atom == Atom("_NET_WORKAREA") || p->atom == Atom("_NET_CLIENT_LIST")) {
          QTimer::singleShot(0, [] { Keeper::LookAll(); });
          return false;
        }
        if (p->atom != Atom("_NET_WM_STATE") && p->atom != Atom("_NET_FRAME_EXTENTS")) return false;
        about = p->window;
        if (p->atom == Atom("_NET_WM_STATE")) undoOneWayMaximize(p->window);
        break;
      }
      case XCB_CONFIGURE_NOTIFY:
        about = reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window;
        break;
      case XCB_REPARENT_NOTIFY:
        about = reinterpret_cast<const xcb_reparent_notify_event_t*>(e)->window;
        break;
      case XCB_MAP_NOTIFY:
        about = reinterpret_cast<const xcb_map_notify_event_t*>(e)->window;
        break;
      default:
        return false;
    }
    for (Keeper* k : Keepers())
      if (Id(k->window()) == about) k->look();
    return false;  // the toolkit reads them as well
  }

 private:
  static void undoOneWayMaximize(xcb_window_t w) {
    const auto* widget = dynamic_cast<const WindowWidget*>(QWidget::find(w));
    if (!widget || !widget->floating()) return;
    xcb_connection_t* c = Connection();
    bool horz = false, vert = false;
    for (std::uint32_t a : Values(c, Ask(c, w, "_NET_WM_STATE", XCB_ATOM_ATOM, 64))) {
      horz = horz || a == Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
      vert = vert || a == Atom("_NET_WM_STATE_MAXIMIZED_VERT");
    }
    // Both ways is a maximise that the toolkit reports, and the window undoes itself.
    if (horz != vert)
      Tell(c, w, "_NET_WM_STATE", kRemove, Atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
           Atom("_NET_WM_STATE_MAXIMIZED_VERT"), kFromApplication);
  }
};

#endif  // TORVEX_X11

}  // namespace

QRect FreeArea(const QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
#ifdef TORVEX_X11
  if (xcb_connection_t* c = Connection()) {
    const QRect monitor = ToNative(screen->geometry(), screen);
    QRect free = CutByPanels(c, monitor);
    // With one screen the window manager's work area is that screen's, and leaves out the
    // panels that it draws itself as well; with several it spans them all.
    if (QGuiApplication::screens().size() == 1)
      if (const QRect work = WorkArea(c); !work.isEmpty()) free &= work;
    if (free.isEmpty()) free = monitor;
    return ToLogical(free, screen);
  }
#endif
  return screen->availableGeometry();
}

QScreen* ScreenAtLeft(int x) {
  for (QScreen* s : QGuiApplication::screens())
    if (x >= s->geometry().left() && x <= s->geometry().right()) return s;
  return QGuiApplication::primaryScreen();
}

std::optional<QRect> Inside(const QWidget* window) {
  if (!window || !window->isVisible()) return std::nullopt;
#ifdef TORVEX_X11
  if (xcb_connection_t* c = Connection()) {
    const xcb_window_t w = Id(window);
    if (!w) return std::nullopt;
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    auto* t =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, Root(c), 0, 0), nullptr);
    std::optional<QRect> r;
    if (g && t) r = ToLogical(QRect(t->dst_x, t->dst_y, g->width, g->height), ScreenOf(window));
    std::free(g);
    std::free(t);
    return r;
  }
#endif
  return window->geometry();
}

std::optional<QRect> DrawnFrame(const QWidget* window) {
  if (!window || !window->isVisible()) return std::nullopt;
#ifdef TORVEX_X11
  if (xcb_connection_t* c = Connection()) {
    const xcb_window_t w = Id(window);
    if (!w) return std::nullopt;
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    auto* t =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, Root(c), 0, 0), nullptr);
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    const auto extents =
        Values(c, Ask(c, w, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4));  // left right top bottom
    std::optional<QRect> r;
    if (g && t && tree) {
      const QRect inside(t->dst_x, t->dst_y, g->width, g->height);
      // Framed once the window manager has put the window in a frame of its own, or said how
      // wide it draws one: some say so before they frame it, and say nothing is round it yet.
      const bool some = extents.size() == 4 && (extents[0] | extents[1] | extents[2] | extents[3]);
      if (extents.size() == 4 && (tree->parent != tree->root || some)) {
        r = inside.adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                            static_cast<int>(extents[1]), static_cast<int>(extents[3]));
      } else if (tree->parent != tree->root) {
        // Framed by a window manager that does not say how: its outermost window, border and all.
        xcb_window_t top = tree->parent;
        for (int depth = 0; depth < 8; ++depth) {
          auto* up = xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr);
          const bool atRoot = !up || up->parent == up->root;
          const xcb_window_t next = up ? up->parent : top;
          std::free(up);
          if (atRoot) break;
          top = next;
        }
        auto* fg = xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr);
        if (fg)
          r = QRect(fg->x, fg->y, fg->width + 2 * fg->border_width,
                    fg->height + 2 * fg->border_width);
        std::free(fg);
      }
    }
    std::free(g);
    std::free(t);
    std::free(tree);
    if (r) r = ToLogical(*r, ScreenOf(window));
    return r;
  }
#endif
  return window->frameGeometry();
}

void PlaceInside(QWidget* window, const QRect& inside) {
  if (!window) return;
#ifdef TORVEX_X11
  if (xcb_connection_t* c = Connection()) {
    const xcb_window_t w = Id(window);
    if (!w) return;
    const QRect r = ToNative(inside, ScreenOf(window));
    if (Supported(c, "_NET_MOVERESIZE_WINDOW")) {
      // Static gravity: the inside goes where it is asked, whatever the frame round it.
      constexpr std::uint32_t kStatic = 10, kAll = 0xF << 8, kApplication = 1U << 12;
      Tell(c, w, "_NET_MOVERESIZE_WINDOW", kStatic | kAll | kApplication,
           static_cast<std::uint32_t>(r.x()), static_cast<std::uint32_t>(r.y()),
           static_cast<std::uint32_t>(r.width()), static_cast<std::uint32_t>(r.height()));
    } else {
      const std::uint32_t values[] = {
          static_cast<std::uint32_t>(r.x()), static_cast<std::uint32_t>(r.y()),
          static_cast<std::uint32_t>(r.width()), static_cast<std::uint32_t>(r.height())};
      xcb_configure_window(c, w,
                           XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                               XCB_CONFIG_WINDOW_HEIGHT,
                           values);
      xcb_flush(c);
    }
    return;
  }
#endif
  window->setGeometry(inside);
}

bool ButtonHeld() {
#ifdef TORVEX_X11
  if (xcb_connection_t* c = Connection()) {
    auto* p = xcb_query_pointer_reply(c, xcb_query_pointer(c, Root(c)), nullptr);
    const bool held = p && (p->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3));
    std::free(p);
    return held;
  }
#endif
  return false;
}

void Watch() {
#ifdef TORVEX_X11
  Watcher::Install();
#endif
}

// Keepers -----------------------------------------------------------------------------------

Keeper::Keeper(QWidget* window) : QObject(window), window_(window), timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, [this] {
    QWidget* w = window_.data();
    if (!w || !w->isVisible()) return;
    if (ButtonHeld()) {  // the player is moving or resizing a window: looked at once let go
      look(100);
      return;
    }
    act();
  });
  window->installEventFilter(this);
  Keepers().push_back(this);
  Watch();
}

Keeper::~Keeper() {
  std::erase(Keepers(), this);
}

void Keeper::look(int ms) {
  // A look after a change waits until the window manager's burst of answers is over; a later look
  // asked for meanwhile does not put off a sooner one.
  if (timer_->isActive() && ms > kSettle && timer_->remainingTime() < ms) return;
  timer_->start(ms);
}

void Keeper::LookAll() {
  for (Keeper* k : Keepers()) k->look();
}

bool Keeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::WindowStateChange:
        look();
        break;
      default:
        break;
    }
  return false;
}

Keeper::Seen Keeper::seen() const {
  Seen s;
  s.frame = DrawnFrame(window_);
#ifdef TORVEX_X11
  if (xcb_connection_t* c = Connection(); c && window_) {
    const ServerState st = StateOf(c, Id(window_));
    s.state = (st.maximized ? 1 : 0) | (st.fullScreen ? 2 : 0) | (st.hidden ? 4 : 0);
    return s;
  }
#endif
  if (window_) {
    const Qt::WindowStates st = window_->windowState();
    s.state = (st.testFlag(Qt::WindowMaximized) ? 1 : 0) |
              (st.testFlag(Qt::WindowFullScreen) ? 2 : 0) |
              (st.testFlag(Qt::WindowMinimized) ? 4 : 0);
  }
  return s;
}

bool Keeper::waiting(const Seen& now) {
  // A window manager that does not answer within two seconds will not: the request is sent again.
  if (!sent_ || !(*sent_ == now)) return false;
  const auto left = std::chrono::seconds(2) - (std::chrono::steady_clock::now() - sentAt_);
  if (left <= std::chrono::milliseconds(0)) return false;
  look(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()) + 10);
  return true;
}

bool Keeper::lasted(const Seen& now, int ms) {
  const auto t = std::chrono::steady_clock::now();
  if (!steady_ || !(*steady_ == now)) {
    steady_ = now;
    steadySince_ = t;
  }
  const auto left = std::chrono::milliseconds(ms) - (t - steadySince_);
  if (left <= std::chrono::milliseconds(0)) return true;
  look(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()) + 10);
  return false;
}

void Keeper::sent(const Seen& now) {
  sent_ = now;
  sentAt_ = std::chrono::steady_clock::now();
  ++requests_;
  look(2100);  // if the window manager says nothing, looked at again then
}

FramePlacer::FramePlacer(QWidget* window, Want want) : Keeper(window), want_(std::move(want)) {}

void FramePlacer::act() {
  QWidget* w = window();
  if (placed_ || !w) return;
  const auto frame = DrawnFrame(w);
  const auto inside = Inside(w);
  if (!frame || !inside) return;  // not framed yet: the window manager's answer will come
  const QMargins m(inside->left() - frame->left(), inside->top() - frame->top(),
                   frame->right() - inside->right(), frame->bottom() - inside->bottom());
  const QRect want = want_(m);
  if (*frame == want) {
    placed_ = true;
    return;
  }
  const Seen now = seen();
  if (waiting(now)) return;
  if (sent_ && sent_ != now) {
    // Answered, but elsewhere: a window manager that reads the place asked for otherwise (as the
    // frame's rather than the inside's) does so each time, by the same step.
    const QPoint off = want.marginsRemoved(m).topLeft() - inside->topLeft();
    if (std::abs(off.x()) <= 64 && std::abs(off.y()) <= 64) bias_ += off;
  }
  if (requests_ >= 5) {  // left to the window manager
    placed_ = true;
    return;
  }
  PlaceInside(w, want.marginsRemoved(m).translated(bias_));
  sent(now);
}

MaximizedKeeper::MaximizedKeeper(QWidget* window, std::function<QScreen*()> home)
    : Keeper(window), home_(std::move(home)) {}

namespace {
/// True when the frame stands maximised over the free area: the inside within it and the frame
/// all over it. A window manager may hide a maximised window's borders beyond the free area,
/// under a panel or off the screen.
bool Over(const QRect& frame, const QRect& inside, const QRect& free) {
  return free.contains(inside) && frame.contains(free);
}
}  // namespace

void MaximizedKeeper::act() {
  QWidget* w = window();
  if (!w) return;
  const Seen now = seen();
  if (now.state & 4) return;  // minimised: maximised again as it comes back, if it must be
  const bool maximized = (now.state & 3) == 1;
  const auto frame = now.frame;
  const auto inside = Inside(w);
  if (!frame || !inside) return;  // not framed yet: the window manager's answer will come
  const QRect free = FreeArea(home_());
  if (maximized && Over(*frame, *inside, free)) {
    requests_ = 0;
    sent_.reset();
    return;
  }
  if (waiting(now)) return;
  // Maximised by the window manager's say, but not over the free area: it may still be at it.
  if (maximized && !lasted(now, 400)) return;
  if (std::chrono::steady_clock::now() - sentAt_ > std::chrono::seconds(4)) requests_ = 0;
  if (requests_ >= 3) return;  // the window manager will not: left until something changes
  const bool first = requests_ == 0;
  sent(now);
#ifdef TORVEX_X11
  if (xcb_connection_t* c = Connection()) {
    const xcb_window_t id = Id(w);
    const xcb_atom_t horz = Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    const xcb_atom_t vert = Atom("_NET_WM_STATE_MAXIMIZED_VERT");
    if (now.state & 2)
      Tell(c, id, "_NET_WM_STATE", kRemove, Atom("_NET_WM_STATE_FULLSCREEN"), 0, kFromApplication);
    if (!maximized && first) {
      Tell(c, id, "_NET_WM_STATE", kAdd, horz, vert, kFromApplication);
      return;
    }
    // Maximised elsewhere (over a panel's old strip, or resized as it stayed maximised), or not
    // maximised where it stands: taken out and maximised again. A window on another screen than
    // its own is brought back there first, smaller than the screen (a window manager takes a
    // window as large as the screen for one shown full screen).
    Tell(c, id, "_NET_WM_STATE", kRemove, horz, vert, kFromApplication);
    if (!home_() || !home_()->geometry().contains(inside->center())) {
      const QSize size = free.size() * 3 / 4;
      PlaceInside(w, QRect(free.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
    Tell(c, id, "_NET_WM_STATE", kAdd, horz, vert, kFromApplication);
    return;
  }
#endif
  w->setWindowState((w->windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
}

}  // namespace platform::desktop
