#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "host/jeux.h"
#include "menus/menus.h"
#include "platform/system.h"
#include "support/player.h"

namespace {
const std::vector<std::string> kMainBar = {"Fichier", "Torvex Logiques", "Torvex Arithmétiques",
                                           "Torvex à deux joueurs", "A propos"};
}  // namespace

TEST(Shell, StartsWithTheMainWindowItsMenusAndTheSharedState) {
  player::Player p;
  EXPECT_EQ(App().Taille, -1);
  EXPECT_EQ(App().niveau, 0);
  EXPECT_EQ(App().oldnmax, -1);
  EXPECT_EQ(App().NomJeu, "");
  EXPECT_TRUE(App().premiers().empty());
  EXPECT_FALSE(App().currentjeu || App().wnd || App().hw1);
  EXPECT_EQ(App().ecran, 0);
  EXPECT_EQ(App().wwidth, 1366);
  EXPECT_EQ(App().hheight, 768);
  EXPECT_EQ(App().annee, std::to_string(platform::Today().Year));
  EXPECT_EQ(App().Version(), "5.1");
  auto main = MainWindow::existing();
  ASSERT_TRUE(main);
  EXPECT_EQ(main->Title(), "Torvex" + App().annee);
  EXPECT_EQ(p.menuBar(), kMainBar);
  EXPECT_EQ(p.menu("A propos"), (std::vector<std::string>{"Crédits", "Programmation"}));
  EXPECT_EQ(p.menu("Fichier"), (std::vector<std::string>{"Fermer"}));
  EXPECT_EQ(p.menu("Torvex Logiques"), (std::vector<std::string>{"Hexagones", "Retournements"}));
  EXPECT_EQ(p.menu("Torvex à deux joueurs"),
            (std::vector<std::string>{"Le nombre interdit", "Le jeu de Juniper Green",
                                      "Les triplets de Smiley"}));
  EXPECT_EQ(p.menu("Torvex Arithmétiques").size(), 10u);
  for (const auto& m : kMainBar) EXPECT_TRUE(p.enabled({m, p.menu(m).front()})) << m;
  // The backdrop is found from the resource folder and drawn.
  EXPECT_TRUE(GrandDe());
  EXPECT_EQ(GrandDe(), GrandDe());
  EXPECT_NE(p.pixel(*main, 300, 250), 0x00D000u);
}

TEST(Shell, TheAboutBoxesCreditTheTeamAndGiveTheVersionAndDate) {
  player::Player p;
  ASSERT_TRUE(p.pick({"A propos", "Crédits"}));
  const auto credits = p.takeDialogs();
  ASSERT_EQ(credits.size(), 1u);
  const std::string& c = credits[0].text;
  EXPECT_EQ(c.rfind("Torvex2019", 0), 0u);
  EXPECT_NE(c.find("d'origine souvent inconnue:\n\n"), std::string::npos);
  EXPECT_NE(c.find("Fenetre sur Gril, Version 2, 2019, d'après un jeu analogue"),
            std::string::npos);
  EXPECT_EQ(std::count(c.begin(), c.end(), '\n'), 17);  // heading, empty line, 15 games
  EXPECT_EQ(c.back(), '\n');
  EXPECT_EQ(MainWindow::ProgText(7, 3, 2026),
            "Conception : l'équipe Torvex\nProgrammation: l'équipe Torvex, 2005 -- 2019\n"
            "Version 5.1, 7-3-2026");
  EXPECT_NE(MainWindow::ProgText(31, 12, 2026).find(", 31-12-2026"), std::string::npos);
  ASSERT_TRUE(p.pick({"A propos", "Programmation"}));
  const auto d = platform::Today();
  EXPECT_EQ(p.dialogTexts(), MainWindow::ProgText(d.Day, d.Month, d.Year));
}

TEST(Shell, EveryGameItemOpensItsWindowWithItsTitleAndMenus) {
  player::Player p;
  for (const auto& j : Torvex::kJeux) {
    SCOPED_TRACE(std::string(j.id));
    ASSERT_TRUE(p.pick({std::string(Torvex::TitreFamille(j.famille)), std::string(j.texteMenu)}));
    auto w = p.game();
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(App().NomJeu, j.id);
    EXPECT_EQ(w->Title(), j.titre);
    EXPECT_FALSE(App().currentjeu);  // a pick makes no game
    std::vector<std::string> bar;
    if (j.tailles.count) bar.emplace_back(j.tailles.titre);
    if (j.niveaux.count) bar.emplace_back(j.niveaux.titre);
    bar.insert(bar.end(), {"Jeu", "Règles du Jeu"});
    EXPECT_EQ(p.menuBar(), bar);
    if (j.tailles.count) {
      const auto items = p.menu(std::string(j.tailles.titre));
      ASSERT_EQ(items.size(), static_cast<std::size_t>(j.tailles.count));
      for (int i = 0; i < j.tailles.count; ++i) EXPECT_EQ(items[i], j.tailles.items[i]);
    }
    EXPECT_EQ(p.menu("Jeu"),
              (std::vector<std::string>{"Nouveau", "Valider", "Recommencer", "Fermer"}));
    EXPECT_EQ(p.pixel(*w, 20, 20), 0x00D000u);
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(w->EditF(i).Visible());
    const bool judged = !(j.id == "JeuInterdit" || j.id == "JeuRet" || j.id == "JeuJuniper" ||
                          j.id == "JeuSmileys");
    EXPECT_EQ(p.enabled({"Jeu", "Valider"}), judged);
    EXPECT_EQ(p.enabled({"Jeu", "Recommencer"}), judged);
    EXPECT_TRUE(p.enabled({"Jeu", "Nouveau"}));
    EXPECT_TRUE(p.enabled({"Règles du Jeu", "Afficher"}));
    ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
    EXPECT_FALSE(w->isOpen());
    EXPECT_FALSE(Menus::etat().TailleMenu || Menus::etat().NivMenu);
    EXPECT_EQ(p.menuBar(), kMainBar);  // back in the main window, menus rebuilt once
  }
}

TEST(Shell, TheTripletsWindowShowsItsTurnBarAndRunsItsClock) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Les triplets de Smiley"}));
  auto w = p.game();
  auto& bar = w->ProgressBar1();
  EXPECT_TRUE(bar.Visible());
  // Across the window, both ends 4 pixels in from its sides.
  EXPECT_EQ(bar.Left(), 4);
  EXPECT_EQ(bar.Top(), App().hheight - 100);
  EXPECT_EQ(bar.Width(), w->Width() - 8);
  EXPECT_EQ(bar.Height(), 20);
  EXPECT_EQ(bar.Maximum(), 1000);
  EXPECT_EQ(w->Timer1().Period(), 60);
  EXPECT_TRUE(w->Timer1().Enabled());
  p.tick(3);  // no game yet: the ticks change nothing
  EXPECT_EQ(bar.Value(), 0);
  ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
  EXPECT_FALSE(w->Timer1().Enabled());
}

TEST(Shell, FichierFermerEndsTheEventLoopWithCodeZero) {
  player::Player p;
  bool picked = false;
  QTimer::singleShot(0, [&] { picked = p.pick({"Fichier", "Fermer"}); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });  // a safety net, not a measure
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(picked);
}
