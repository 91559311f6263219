#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "app/app.h"
#include "app/main_window.h"
#include "host/jeux.h"
#include "host/work_window.h"
#include "support/player.h"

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
    for (int i = 0; i < 20; ++i) {
      const auto seen = w->paintCount();
      QTest::qWait(100);
      if (w->paintCount() == seen) break;
    }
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
  for (int i = 0; i < 20; ++i) {
    const auto seen = w->paintCount();
    QTest::qWait(100);
    if (w->paintCount() == seen) break;
  }
  w->Timer1().setEnabled(false);  // the test's ticks only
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
