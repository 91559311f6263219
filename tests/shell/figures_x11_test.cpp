// The figures window under a real window manager (openbox on a private X server): where it opens,
// with a desktop panel on any side and without one, and what becomes of a maximise in one
// direction, which the toolkit does not report.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QMenuBar>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/hw2.h"
#include "app/main_window.h"
#include "support/dock.h"
#include "support/player.h"

namespace {

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

/// The test's own connection to the X server, beside the toolkit's: what it reads there is the
/// server's state, whether or not the program has handled its events yet.
class Server {
 public:
  Server() : c_(xcb_connect(nullptr, nullptr)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  }
  ~Server() { xcb_disconnect(c_); }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  xcb_atom_t atom(const std::string& name) {
    auto* r = xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
  }

  /// The window's _NET_WM_STATE.
  std::vector<xcb_atom_t> state(xcb_window_t w) {
    auto* r = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr);
    std::vector<xcb_atom_t> out;
    if (r && r->format == 32) {
      const auto* a = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
      out.assign(a, a + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return out;
  }
  bool has(xcb_window_t w, xcb_atom_t a) {
    for (xcb_atom_t s : state(w))
      if (s == a) return true;
    return false;
  }

  /// Where the window's inside stands on the screen, and its size.
  QRect geometry(xcb_window_t w) {
    auto* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
    auto* t =
        xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr);
    QRect r;
    if (g && t) r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(g);
    std::free(t);
    return r;
  }

  /// Asks the window manager to add (or remove) states, as a pager or the window's own buttons
  /// would.
  void ask(xcb_window_t w, bool add, xcb_atom_t a, xcb_atom_t b = XCB_ATOM_NONE) {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = w;
    m.type = atom("_NET_WM_STATE");
    m.data.data32[0] = add ? 1 : 0;
    m.data.data32[1] = a;
    m.data.data32[2] = b;
    m.data.data32[3] = 1;
    xcb_send_event(c_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    sync();
  }

 private:
  void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }
  xcb_connection_t* c_;
  xcb_window_t root_ = 0;
};

/// True once the window manager has framed the window.
bool Framed(const QWidget* w) {
  return w->isVisible() && w->frameGeometry() != w->geometry();
}

/// The bottom row of the game window's menu bar, on the screen.
int MenuBarBottom(const player::Player& p) {
  const QWidget* bar = p.game()->widget()->findChild<QMenuBar*>();
  return bar ? bar->mapToGlobal(QPoint(0, bar->height() - 1)).y() : -1;
}

/// Opens the grid-window game and waits until it stands still, as the player sees it before
/// picking a menu, then opens its help and the figures window. The window manager first
/// maximises the game window, and frames it anew once the program holds it at that size.
std::shared_ptr<HW2> OpenFigures(Server& server, player::Player& p) {
  if (!p.pick({"Torvex Arithmétiques", "Fenêtre sur grille"})) return nullptr;
  QWidget* game = p.game()->widget();
  const auto id = static_cast<xcb_window_t>(game->winId());
  const xcb_atom_t horz = server.atom("_NET_WM_STATE_MAXIMIZED_HORZ");
  if (!play::WaitUntil([&] {
        return Framed(game) && game->frameGeometry() == play::FreeArea() &&
               game->minimumSize() == game->maximumSize() && !server.has(id, horz) &&
               server.geometry(id) == game->geometry();
      }))
    ADD_FAILURE() << "the game window did not come to stand over the free area";
  if (!p.pick({"Règles du Jeu", "Afficher"})) return nullptr;
  auto figures = App().hw1;
  if (!figures) return nullptr;
  // Framed, and kept then wholly inside the free area, clear of a panel on any side.
  const QWidget* f = figures->widget();
  const auto fid = static_cast<xcb_window_t>(f->winId());
  if (!play::WaitUntil([&] {
        return Framed(f) && play::FreeArea().contains(f->frameGeometry()) &&
               server.geometry(fid) == f->geometry();
      }))
    ADD_FAILURE() << "the figures window's frame " << Text(f->frameGeometry())
                  << " runs out of the free area " << Text(play::FreeArea());
  return figures;
}

}  // namespace

TEST(FiguresWindowOnX11, OpensInsideTheFreeAreaJustUnderTheGameWindowsMenuBar) {
  Server server;
  for (const play::Side side : {play::Side::None, play::Side::Bottom, play::Side::Top,
                                play::Side::Left, play::Side::Right}) {
    const play::Dock dock(side, 40);
    ASSERT_TRUE(dock.ok()) << play::Name(side) << ": the panel did not take its strip";
    const QRect free = play::FreeAreaWith(side, 40);
    for (const bool moved : {false, true}) {
      SCOPED_TRACE(testing::Message() << play::Name(side) << ", main window moved " << moved);
      player::Player p;
      QWidget* main = MainWindow::existing()->widget();
      ASSERT_TRUE(play::WaitUntil([&] { return Framed(main); }));
      if (moved) {
        main->move(300, 300);
        ASSERT_TRUE(play::WaitUntil([&] { return main->pos() == QPoint(300, 300); }));
      }
      auto figures = OpenFigures(server, p);
      ASSERT_TRUE(figures);
      const QRect frame = figures->widget()->frameGeometry();
      EXPECT_TRUE(free.contains(frame)) << Text(frame) << " in " << Text(free);
      EXPECT_EQ(frame.top(), MenuBarBottom(p) + 1);
      EXPECT_EQ(frame.bottom(), free.bottom());
      // At the free area's left edge, which is the screen's without a panel there.
      EXPECT_EQ(frame.left(), free.left());
      EXPECT_EQ(figures->widget()->width(), App().wwidth / 2);
    }
  }
}

TEST(FiguresWindowOnX11, AMaximiseInOneDirectionOrBothIsTakenBack) {
  Server server;
  player::Player p;
  auto figures = OpenFigures(server, p);
  ASSERT_TRUE(figures);
  QWidget* f = figures->widget();
  const auto win = static_cast<xcb_window_t>(f->winId());
  const xcb_atom_t horz = server.atom("_NET_WM_STATE_MAXIMIZED_HORZ");
  const xcb_atom_t vert = server.atom("_NET_WM_STATE_MAXIMIZED_VERT");
  const QRect before = server.geometry(win);
  const QRect frameBefore = f->frameGeometry();
  const struct {
    const char* name;
    std::vector<xcb_atom_t> states;
  } cases[] = {{"across", {horz}}, {"down", {vert}}, {"both ways", {horz, vert}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ask(win, true, c.states[0],
               c.states.size() > 1 ? c.states[1] : xcb_atom_t{XCB_ATOM_NONE});
    // The window manager maximises it while the program handles no event: seen on the server.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool maximised = false;
    while (!maximised && std::chrono::steady_clock::now() < deadline) {
      maximised = true;
      for (xcb_atom_t s : c.states) maximised = maximised && server.has(win, s);
      if (!maximised) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(maximised) << "the window manager did not maximise the window";
    // Then the program, handling its events, brings it back where it stood.
    EXPECT_TRUE(play::WaitUntil([&] {
      return !server.has(win, horz) && !server.has(win, vert) && server.geometry(win) == before &&
             f->frameGeometry() == frameBefore;
    })) << "still maximised across "
        << server.has(win, horz) << ", down " << server.has(win, vert) << "; at "
        << Text(server.geometry(win)) << " for " << Text(before);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->frameGeometry().top(), MenuBarBottom(p) + 1);
    // Each case from where it stood, whatever became of the one before.
    server.ask(win, false, horz, vert);
    ASSERT_TRUE(play::WaitUntil([&] { return server.geometry(win) == before; }));
  }
}
