// The game window under a real window manager on a private X server: it opens maximised over the
// free area of the screen, with a panel on any side or none, and stays there; whatever the player
// or the window manager does to it (restore, resize, move, full screen, minimise, a drag or a
// double click on its title bar), and when a panel comes or goes, it takes that place back at once
// and then rests; a window manager that answers late changes nothing to that. The error report
// over it stands inside the free area too. Every place is read from the server, as the window
// manager framed the windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/app.h"
#include "host/jeu.h"
#include "host/work_window.h"
#include "platform/errors.h"
#include "support/dock.h"
#include "support/player.h"
#include "support/server.h"

namespace {

constexpr play::Side kSides[] = {play::Side::None, play::Side::Bottom, play::Side::Top,
                                 play::Side::Left, play::Side::Right};

/// Opens a game whose board is laid out for the free area, and waits until its window stands.
bool Open(player::Player& p, const QRect& free) {
  if (!p.pick({"Torvex Arithmétiques", "Murs additifs"})) return false;
  const std::string still = play::WaitUntilStill(*p.game(), free);
  EXPECT_TRUE(still.empty()) << "the game window did not come to stand: " << still;
  return still.empty();
}

/// Lets the program run for a while, looking at the window every few milliseconds, and counts the
/// changes seen meanwhile: a window that stands rests, and the program asks nothing more.
int ChangesWithin(play::Server& server, const QWidget* w, int ms) {
  server.watch(play::Server::Id(w));
  int n = 0;
  play::WaitUntil(
      [&] {
        n += server.changed() ? 1 : 0;
        return false;
      },
      ms);
  return n;
}

/// Runs a command of the X tools, as a player's own mouse would act.
void Xdotool(const std::string& args) {
  const std::string command = "xdotool " + args + " >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace

TEST(GameWindowOnX11, OpensOverTheFreeAreaBesideAPanelOnAnySideAndRestsThere) {
  for (const play::Side side : kSides) {
    SCOPED_TRACE(play::Name(side));
    const play::Dock dock(side, 40);
    ASSERT_TRUE(dock.ok()) << "the panel did not take its strip";
    const QRect free = play::FreeAreaWith(side, 40);
    play::Server server;
    player::Player p;
    ASSERT_TRUE(Open(p, free));
    const QWidget* w = p.game()->widget();
    EXPECT_EQ(ChangesWithin(server, w, 1500), 0) << "the window did not rest";
    EXPECT_EQ(play::NotStill(*p.game(), free), "");
    // Its title bar offers what the window has: close, minimise and maximise.
    for (const char* action : {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE",
                               "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
      EXPECT_TRUE(server.offers(play::Server::Id(w), action)) << action;
    // The board is laid out for the free area.
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    ASSERT_TRUE(App().currentjeu);
    EXPECT_EQ(App().currentjeu->largeur, free.width());
    EXPECT_EQ(App().currentjeu->hauteur, free.height());
  }
}

TEST(GameWindowOnX11, TakesBackItsPlaceWhateverIsDoneToItAndRestsAgain) {
  const play::Dock dock(play::Side::Left, 40);
  ASSERT_TRUE(dock.ok()) << "the panel did not take its strip";
  const QRect free = play::FreeAreaWith(play::Side::Left, 40);
  play::Server server;
  player::Player p;
  ASSERT_TRUE(Open(p, free));
  const QWidget* w = p.game()->widget();
  const xcb_window_t id = play::Server::Id(w);
  const auto titleBar = [&] {
    const QRect f = server.frame(id).value_or(QRect());
    const QRect in = server.inside(id);
    return QPoint(f.center().x(), f.top() + std::max(1, (in.top() - f.top()) / 2));
  };
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"restored",
       [&] {
         server.ask(id, false, "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT");
       }},
      {"restored then resized",
       [&] {
         server.ask(id, false, "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT");
         server.configure(id, std::nullopt, QSize(700, 500));
       }},
      {"resized", [&] { server.configure(id, std::nullopt, QSize(700, 500)); }},
      {"moved and resized by a pager", [&] { server.moveResize(id, 50, 50, 800, 600); }},
      {"moved", [&] { server.configure(id, QPoint(100, 100), std::nullopt); }},
      {"restored then moved",
       [&] {
         server.ask(id, false, "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT");
         server.configure(id, QPoint(100, 100), std::nullopt);
       }},
      {"made full screen", [&] { server.ask(id, true, "_NET_WM_STATE_FULLSCREEN"); }},
      {"maximised once more",
       [&] {
         server.ask(id, true, "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT");
       }},
      {"minimised and brought back",
       [&] {
         server.minimize(id);
         play::WaitUntil([&] { return server.has(id, "_NET_WM_STATE_HIDDEN"); }, 5000);
         server.activate(id);
       }},
      {"dragged by its title bar",
       [&] {
         const QPoint t = titleBar();
         Xdotool("mousemove " + std::to_string(t.x()) + " " + std::to_string(t.y()) +
                 " mousedown 1 mousemove " + std::to_string(t.x() + 60) + " " +
                 std::to_string(t.y() + 60) + " sleep 0.1 mousemove " +
                 std::to_string(t.x() + 200) + " " + std::to_string(t.y() + 200) +
                 " sleep 0.1 mouseup 1");
       }},
      {"double-clicked on its title bar",
       [&] {
         const QPoint t = titleBar();
         Xdotool("mousemove " + std::to_string(t.x()) + " " + std::to_string(t.y()) +
                 " click --repeat 2 --delay 80 1");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.watch(id);
    c.act();
    // What the window manager makes of it shows first (some leave the window as it stands).
    play::WaitUntil([&] { return server.changed(); }, 1500);
    const std::string still = play::WaitUntilStill(*p.game(), free);
    EXPECT_TRUE(still.empty()) << still;
    EXPECT_EQ(ChangesWithin(server, w, 1000), 0) << "the window did not rest";
  }
}

TEST(GameWindowOnX11, FollowsAPanelThatComesAndGoesAndKeepsItsBoardUntilTheNextGame) {
  play::Server server;
  player::Player p;
  const QRect whole = play::OwnPanelsLeave();
  ASSERT_TRUE(Open(p, whole));
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  for (const play::Side side :
       {play::Side::Left, play::Side::Top, play::Side::Right, play::Side::Bottom}) {
    SCOPED_TRACE(play::Name(side));
    const auto jeu = App().currentjeu;
    ASSERT_TRUE(jeu);
    const std::int64_t largeur = jeu->largeur, hauteur = jeu->hauteur;
    {
      const play::Dock dock(side, 40);
      ASSERT_TRUE(dock.ok()) << "the panel did not take its strip";
      const QRect free = play::FreeAreaWith(side, 40);
      const std::string still = play::WaitUntilStill(*p.game(), free);
      EXPECT_TRUE(still.empty()) << "as the panel came: " << still;
      // The board keeps its layout until the next game, which is laid out for the new room.
      EXPECT_EQ(App().currentjeu, jeu);
      EXPECT_EQ(jeu->largeur, largeur);
      EXPECT_EQ(jeu->hauteur, hauteur);
      ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
      EXPECT_EQ(App().currentjeu->largeur, free.width());
      EXPECT_EQ(App().currentjeu->hauteur, free.height());
    }
    const std::string still = play::WaitUntilStill(*p.game(), whole);
    EXPECT_TRUE(still.empty()) << "as the panel went: " << still;
    EXPECT_EQ(ChangesWithin(server, p.game()->widget(), 1000), 0) << "the window did not rest";
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    EXPECT_EQ(App().currentjeu->largeur, whole.width());
  }
}

// The window manager is stopped as the game window opens, or as the player restores it, and goes
// on a moment later, as on a slow machine.
TEST(GameWindowOnX11, StandsRightWhenTheWindowManagerAnswersLate) {
  const play::Dock dock(play::Side::Bottom, 40);
  ASSERT_TRUE(dock.ok()) << "the panel did not take its strip";
  const QRect free = play::FreeAreaWith(play::Side::Bottom, 40);
  play::Server server;
  for (const int ms : {200, 800, 2000}) {
    SCOPED_TRACE(testing::Message() << "stopped " << ms << " ms");
    player::Player p;
    {
      const play::Stopped stopped(ms);
      ASSERT_TRUE(stopped.ok());
      ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Murs additifs"}));
    }
    std::string still = play::WaitUntilStill(*p.game(), free);
    EXPECT_TRUE(still.empty()) << "as it opened: " << still;
    const xcb_window_t id = play::Server::Id(p.game()->widget());
    server.watch(id);
    {
      const play::Stopped stopped(ms);
      server.ask(id, false, "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT");
    }
    // The window manager restores it once it goes on, and the program maximises it again.
    play::WaitUntil([&] { return server.changed(); }, 1500);
    still = play::WaitUntilStill(*p.game(), free);
    EXPECT_TRUE(still.empty()) << "once restored: " << still;
    EXPECT_EQ(ChangesWithin(server, p.game()->widget(), 1000), 0) << "the window did not rest";
  }
}

// The error report, over a game window beside a panel on any side: once the window manager has
// framed it, the whole box and its button stand inside the free area, for a report that the
// screen holds whole and for one taller and wider than the screen.
TEST(ErrorReportOnX11, StandsInsideTheFreeAreaBesideAPanelOnAnySide) {
  play::Server server;
  for (const play::Side side : kSides) {
    const play::Dock dock(side, 40);
    ASSERT_TRUE(dock.ok()) << play::Name(side) << ": the panel did not take its strip";
    const QRect free = play::FreeAreaWith(side, 40);
    for (const int lines : {3, 400}) {
      SCOPED_TRACE(testing::Message() << play::Name(side) << ", a stack of " << lines << " lines");
      player::Player p;
      ASSERT_TRUE(Open(p, free));
      std::string wrong = "no report";
      p.onDialog = [&](const player::Dialog& d) {
        if (!d.text.starts_with("**** Debug message ****")) return;
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        const auto misplaced = [&]() -> std::string {
          const auto frame = server.frame(play::Server::Id(box));
          if (!frame) return "not framed";
          const QRect in = server.inside(play::Server::Id(box));
          const auto* ok = box->findChild<QPushButton*>();
          const QRect button = ok ? ok->geometry().translated(in.topLeft()) : QRect();
          if (free.contains(*frame) && free.contains(button)) return "";
          return "frame " + play::Text(*frame) + ", button " + play::Text(button) + " for " +
                 play::Text(free);
        };
        play::WaitUntil([&] { return misplaced().empty(); }, 30000);
        wrong = misplaced();
      };
      platform::Guard([&] {
        platform::OutOfBoundsException e;
        e.Stack.assign(static_cast<std::size_t>(lines),
                       "Torvex::JeuMur::paint(platform::Graphics&) " + std::string(80, 'x'));
        throw e;
      });
      EXPECT_EQ(wrong, "");
    }
  }
}
