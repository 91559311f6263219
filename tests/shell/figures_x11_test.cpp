// The figures window under a real window manager on a private X server: where it opens, with and
// without desktop panels, when the window manager answers late, and what becomes of a maximise in
// one direction, which the toolkit does not report. Every place is read from the server, as the
// window manager framed the windows.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QWidget>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/hw2.h"
#include "app/main_window.h"
#include "support/dock.h"
#include "support/player.h"
#include "support/server.h"

namespace {

/// The bottom row of the game window's menu bar on the screen, from the server.
int MenuBarBottom(play::Server& server, const player::Player& p) {
  const QWidget* game = p.game()->widget();
  const QWidget* bar = game->findChild<QMenuBar*>();
  if (!bar) return -1;
  return server.inside(play::Server::Id(game)).top() + bar->geometry().bottom();
}

/// Opens the grid-window game and waits until its window stands maximised over the free area, as
/// the player sees it before picking a menu.
bool OpenGame(player::Player& p, const QRect& free) {
  if (!p.pick({"Torvex Arithmétiques", "Fenêtre sur grille"})) return false;
  const std::string still = play::WaitUntilStill(*p.game(), free);
  EXPECT_TRUE(still.empty()) << "the game window did not come to stand: " << still;
  return still.empty();
}

/// What is wrong with the figures window's frame, as the window manager drew it: it must stand
/// wholly inside the free area, at its left edge, just under the game window's menu bar and down
/// to the foot of the free area, as wide as its drawing area asks.
std::string Misplaced(play::Server& server, const player::Player& p, const QRect& free) {
  const auto figures = App().hw1;
  if (!figures || !figures->widget()) return "no figures window";
  const QWidget* f = figures->widget();
  const auto frame = server.frame(play::Server::Id(f));
  if (!frame) return "not framed";
  const QRect inside = server.inside(play::Server::Id(f));
  std::string why;
  if (!free.contains(*frame)) why += "runs out of the free area; ";
  if (frame->left() != free.left()) why += "not at the free area's left edge; ";
  if (frame->top() != MenuBarBottom(server, p) + 1)
    why += "not just under the menu bar, which ends at " +
           std::to_string(MenuBarBottom(server, p)) + "; ";
  if (frame->bottom() != free.bottom()) why += "not down to the foot of the free area; ";
  if (inside.width() != std::min<int>(static_cast<int>(App().wwidth / 2),
                                      free.width() - (frame->width() - inside.width())))
    why += "inside " + std::to_string(inside.width()) + " wide; ";
  return why.empty() ? "" : "frame " + play::Text(*frame) + " in " + play::Text(free) + ": " + why;
}

std::string WaitUntilPlaced(play::Server& server, const player::Player& p, const QRect& free) {
  play::WaitUntil([&] { return Misplaced(server, p, free).empty(); }, 30000);
  return Misplaced(server, p, free);
}

}  // namespace

TEST(FiguresWindowOnX11, OpensInsideTheFreeAreaJustUnderTheGameWindowsMenuBar) {
  play::Server server;
  for (const play::Side side : {play::Side::None, play::Side::Bottom, play::Side::Top,
                                play::Side::Left, play::Side::Right}) {
    const play::Dock dock(side, 40);
    ASSERT_TRUE(dock.ok()) << play::Name(side) << ": the panel did not take its strip";
    const QRect free = play::FreeAreaWith(side, 40);
    for (const bool moved : {false, true}) {
      SCOPED_TRACE(testing::Message() << play::Name(side) << ", main window moved " << moved);
      player::Player p;
      QWidget* main = MainWindow::existing()->widget();
      ASSERT_TRUE(
          play::WaitUntil([&] { return server.frame(play::Server::Id(main)).has_value(); }));
      if (moved) {
        main->move(300, 300);
        ASSERT_TRUE(play::WaitUntil([&] { return main->pos() == QPoint(300, 300); }));
      }
      ASSERT_TRUE(OpenGame(p, free));
      ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
      const std::string wrong = WaitUntilPlaced(server, p, free);
      EXPECT_TRUE(wrong.empty()) << wrong;
    }
  }
}

// The window manager is stopped as the figures window opens, and goes on a moment later: the
// window is framed only then, wherever the window manager puts it first, and is put right then.
TEST(FiguresWindowOnX11, IsPutRightWhenTheWindowManagerAnswersLate) {
  play::Server server;
  const struct {
    std::vector<play::Side> sides;
    int ms;
  } cases[] = {{{play::Side::Right}, 200},
               {{play::Side::Bottom}, 700},
               {{play::Side::Top, play::Side::Left}, 2000},
               {{}, 1200}};
  for (const auto& c : cases) {
    std::vector<std::unique_ptr<play::Dock>> docks;
    QRect free = play::OwnPanelsLeave();
    std::string panels;
    for (const play::Side side : c.sides) {
      docks.push_back(std::make_unique<play::Dock>(side, 40));
      ASSERT_TRUE(docks.back()->ok()) << play::Name(side) << ": the panel did not take its strip";
      free &= play::FreeAreaWith(side, 40);
      panels += play::Name(side) + " ";
    }
    SCOPED_TRACE(testing::Message() << panels << "stopped " << c.ms << " ms");
    player::Player p;
    ASSERT_TRUE(OpenGame(p, free));
    {
      const play::Stopped stopped(c.ms);
      ASSERT_TRUE(stopped.ok());
      ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
    }
    const std::string wrong = WaitUntilPlaced(server, p, free);
    EXPECT_TRUE(wrong.empty()) << wrong;
    // And it stays there.
    play::WaitUntil([] { return false; }, 1500);
    EXPECT_EQ(Misplaced(server, p, free), "");
  }
}

TEST(FiguresWindowOnX11, AMaximiseInOneDirectionOrBothIsTakenBack) {
  play::Server server;
  player::Player p;
  const QRect free = play::OwnPanelsLeave();
  ASSERT_TRUE(OpenGame(p, free));
  ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
  ASSERT_EQ(WaitUntilPlaced(server, p, free), "");
  const auto win = play::Server::Id(App().hw1->widget());
  const QRect before = server.inside(win);
  const struct {
    const char* name;
    std::vector<std::string> states;
  } cases[] = {{"across", {"_NET_WM_STATE_MAXIMIZED_HORZ"}},
               {"down", {"_NET_WM_STATE_MAXIMIZED_VERT"}},
               {"both ways", {"_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ask(win, true, c.states[0], c.states.size() > 1 ? c.states[1] : "");
    // Then the program, handling its events, brings it back where it stood.
    EXPECT_TRUE(play::WaitUntil([&] {
      return !server.has(win, "_NET_WM_STATE_MAXIMIZED_HORZ") &&
             !server.has(win, "_NET_WM_STATE_MAXIMIZED_VERT") && server.inside(win) == before;
    })) << "at "
        << play::Text(server.inside(win)) << " for " << play::Text(before);
    EXPECT_EQ(Misplaced(server, p, free), "");
    // Each case from where it stood, whatever became of the one before.
    server.ask(win, false, "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT");
    ASSERT_TRUE(play::WaitUntil([&] { return server.inside(win) == before; }));
  }
}
