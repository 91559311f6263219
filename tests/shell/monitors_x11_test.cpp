// A laptop with a projector beside it: one X screen split into two monitors, the laptop's the
// main one, under a real window manager. The program asks which to use; whichever is chosen, and
// with a panel at the foot of one monitor or none, each window stands on the monitor that it
// belongs on, inside that monitor's free area (its own panel counted, the other monitor's not):
// the main window and the game window on the chosen one, the figures window at the left edge of
// the main one, the error report on the one of the window it reports over. Every place is read
// from the server, as the window manager framed the windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/hw2.h"
#include "app/main_window.h"
#include "host/jeu.h"
#include "host/work_window.h"
#include "platform/errors.h"
#include "support/dock.h"
#include "support/player.h"
#include "support/server.h"

namespace {

/// The monitor of the panel, or none.
enum class Panel { None, OnLaptop, OnProjector };

const char* Name(Panel p) {
  switch (p) {
    case Panel::None:
      return "no panel";
    case Panel::OnLaptop:
      return "a panel at the foot of the laptop's monitor";
    case Panel::OnProjector:
      return "a panel at the foot of the projector's monitor";
  }
  return "";
}

/// What is wrong with a frame that must lie inside `free`; empty when it does.
std::string Outside(play::Server& server, const QWidget* w, const QRect& free) {
  const auto frame = server.frame(play::Server::Id(w));
  if (!frame) return "not framed";
  if (free.contains(*frame)) return "";
  return "frame " + play::Text(*frame) + " out of " + play::Text(free);
}

}  // namespace

TEST(TwoMonitorsOnX11, EachWindowStandsOnItsMonitorInsideThatMonitorsFreeArea) {
  const auto screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2) << "the screen was not split into two monitors";
  const QRect laptop = screens[0]->geometry(), projector = screens[1]->geometry();
  ASSERT_EQ(laptop.size(), QSize(1366, 768));
  ASSERT_EQ(projector.size(), QSize(1024, 768));
  play::Server server;
  for (const Panel panel : {Panel::None, Panel::OnLaptop, Panel::OnProjector}) {
    std::optional<play::Dock> dock;
    if (panel != Panel::None) {
      dock.emplace(play::Side::Bottom, 40, panel == Panel::OnLaptop ? laptop : projector);
      ASSERT_TRUE(dock->ok()) << Name(panel) << ": the panel did not take its strip";
    }
    const QRect laptopFree = play::FreeAreaWith(
        panel == Panel::OnLaptop ? play::Side::Bottom : play::Side::None, 40, laptop);
    const QRect projectorFree = play::FreeAreaWith(
        panel == Panel::OnProjector ? play::Side::Bottom : play::Side::None, 40, projector);
    for (const std::string answer : {"0", "1"}) {
      SCOPED_TRACE(testing::Message() << Name(panel) << ", the player answers " << answer);
      const bool onLaptop = answer == "0";
      const QRect chosen = onLaptop ? laptop : projector;
      const QRect free = onLaptop ? laptopFree : projectorFree;
      player::Player p(1, answer);
      // The question, asked as the program starts.
      const auto asked = p.takeDialogs();
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].text,
                "Vous avez 2 écrans. \nL'écran n° 0 est de taille 1366 x 768.\n"
                "L'écran n° 1 est de taille 1024 x 768.\nLequel voulez-vous utiliser ?");
      EXPECT_EQ(App().ecran, onLaptop ? 0 : 1);
      EXPECT_EQ(App().wwidth, chosen.width());
      // The main window on the chosen monitor.
      QWidget* main = MainWindow::existing()->widget();
      EXPECT_TRUE(play::WaitUntil([&] { return Outside(server, main, free).empty(); }, 30000))
          << "main window: " << Outside(server, main, free);
      // The game window maximised over the chosen monitor's free area, its board laid out for it.
      ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Fenêtre sur grille"}));
      const std::string still = play::WaitUntilStill(*p.game(), free);
      EXPECT_TRUE(still.empty()) << "game window: " << still;
      ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
      ASSERT_TRUE(App().currentjeu);
      EXPECT_EQ(App().currentjeu->largeur, free.width());
      EXPECT_EQ(App().currentjeu->hauteur, free.height());
      // The figures window at the left edge of the main monitor, the laptop's, inside its free
      // area and down to its foot, below the game window's menu bar where it stands over it.
      ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
      ASSERT_TRUE(App().hw1);
      const QWidget* figures = App().hw1->widget();
      const QWidget* bar = p.game()->widget()->findChild<QMenuBar*>();
      ASSERT_TRUE(bar);
      const int top = onLaptop ? server.inside(play::Server::Id(p.game()->widget())).top() +
                                     bar->geometry().bottom() + 1
                               : laptopFree.top();
      const auto misplaced = [&]() -> std::string {
        std::string why = Outside(server, figures, laptopFree);
        if (!why.empty()) return why;
        const QRect f = *server.frame(play::Server::Id(figures));
        if (f.left() != laptopFree.left() || f.top() != top || f.bottom() != laptopFree.bottom())
          return "frame " + play::Text(f) + " for its top at " + std::to_string(top) + " in " +
                 play::Text(laptopFree);
        return "";
      };
      EXPECT_TRUE(play::WaitUntil([&] { return misplaced().empty(); }, 30000))
          << "figures window: " << misplaced();
      EXPECT_EQ(server.inside(play::Server::Id(figures)).width(), chosen.width() / 2);
      // The error report inside the free area of the monitor that it stands on.
      std::string report = "no report";
      p.onDialog = [&](const player::Dialog& d) {
        if (!d.text.starts_with("**** Debug message ****")) return;
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        const auto wrong = [&]() -> std::string {
          const QRect in = server.inside(play::Server::Id(box));
          const QRect on = laptop.contains(in.center()) ? laptopFree : projectorFree;
          std::string why = Outside(server, box, on);
          const auto* ok = box->findChild<QPushButton*>();
          if (why.empty() && ok && !on.contains(ok->geometry().translated(in.topLeft())))
            why = "its button out of " + play::Text(on);
          return why;
        };
        play::WaitUntil([&] { return wrong().empty(); }, 30000);
        report = wrong();
      };
      platform::Guard([&] {
        platform::OutOfBoundsException e;
        e.Stack.assign(400, "Torvex::JeuGril::paint(platform::Graphics&) " + std::string(60, 'x'));
        throw e;
      });
      EXPECT_EQ(report, "") << "error report";
    }
  }
}
