#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "app/app.h"
#include "app/main_window.h"
#include "host/jeux.h"
#include "host/work_window.h"
#include "support/player.h"

namespace {

/// Lets the paints already asked for land: the window is taken as settled once it has not
/// painted for three spells of 100 ms in a row (a busy machine may hold a paint back for one).
void Settle(WorkWindow& w) {
  int quiet = 0;
  for (int i = 0; i < 100 && quiet < 3; ++i) {
    const auto seen = w.paintCount();
    QTest::qWait(100);
    quiet = w.paintCount() == seen ? quiet + 1 : 0;
  }
}

}  // namespace

TEST(Idle, AnIdleBoardIsNotRepainted) {
  player::Player p;
  for (const auto& j : Torvex::kJeux) {
    if (j.id == "JeuSmileys") continue;  // its turn clock runs: not idle
    SCOPED_TRACE(std::string(j.id));
    ASSERT_TRUE(p.pick({std::string(Torvex::TitreFamille(j.famille)), std::string(j.texteMenu)},
                       MainWindow::existing().get()));
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    ASSERT_TRUE(App().currentjeu);
    p.takeDialogs();
    auto w = p.game();
    // The paints that a new puzzle asks for (fields shown, focus) may come late on a busy
    // machine: let them land, then watch an idle board.
    Settle(*w);
    const auto before = w->paintCount();
    QTest::qWait(400);
    EXPECT_EQ(w->paintCount(), before);
    ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
  }
}

TEST(Idle, ATickOfTheTurnClockRepaintsTheBarAlone) {
  player::Player p;
  const auto* j = Torvex::TrouverJeu("JeuSmileys");
  ASSERT_TRUE(p.pick({std::string(Torvex::TitreFamille(j->famille)), std::string(j->texteMenu)},
                     MainWindow::existing().get()));
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  p.takeDialogs();
  auto w = p.game();
  ASSERT_TRUE(w->ProgressBar1().Active());
  w->Timer1().setEnabled(false);  // the test's ticks only
  Settle(*w);
  const auto before = w->paintCount();
  const double start = w->ProgressBar1().Value();
  for (int i = 0; i < 3; ++i) {
    w->Timer1().fire();
    QTest::qWait(50);
  }
  EXPECT_EQ(w->ProgressBar1().Value(), start + 3);
  EXPECT_EQ(w->paintCount(), before);
  ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
}
