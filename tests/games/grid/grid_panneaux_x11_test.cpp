// Every board of the grid games under a real window manager, with a desktop panel on each side of
// the screen in turn and without one: the game window stands over the room the panel leaves, and
// every part of the board is whole, inside its drawing area clear of the edges, and apart from
// the others. With TORVEX_SHOTS naming a folder, the whole screen is written there for each board.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cctype>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "app/main_window.h"
#include "games/grid/plateau_ecran.h"
#include "support/dock.h"
#include "support/player.h"

namespace {

class GridPanneaux : public testing::TestWithParam<play::Side> {};

std::string Fichier(const plateau::Plateau& b) {
  std::string s;
  for (const char c : plateau::Nom(b)) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u))
      s += c;
    else if (u < 0x80 && (s.empty() || s.back() != '-'))
      s += '-';
  }
  return s;
}

TEST_P(GridPanneaux, EveryBoardIsLaidOutWholeInTheRoomThePanelLeaves) {
  const play::Dock dock(GetParam(), 40);
  ASSERT_TRUE(dock.ok()) << "the panel did not take its strip";
  const QRect libre = play::FreeAreaWith(GetParam(), 40);
  player::Player p;
  std::string jeu;
  for (const auto& b : plateau::Plateaux()) {
    SCOPED_TRACE(plateau::Nom(b));
    if (b.jeu != jeu) {
      // A new game window, from the main window's menu.
      ASSERT_TRUE(p.pick({"Torvex Arithmétiques", b.jeu}, MainWindow::instance().get()));
      jeu = b.jeu;
      const std::string immobile = play::WaitUntilStill(*p.game(), libre);
      ASSERT_TRUE(immobile.empty()) << "the game window did not come to stand still: " << immobile;
    }
    if (!b.taille.empty()) {
      ASSERT_TRUE(p.pick({b.menuTaille, b.taille}));
    }
    if (!b.niveau.empty()) {
      ASSERT_TRUE(p.pick({b.menuNiveau, b.niveau}));
    }
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    ASSERT_TRUE(App().currentjeu);
    EXPECT_EQ(App().currentjeu->largeur, libre.width());
    EXPECT_EQ(App().currentjeu->hauteur, libre.height());
    p.settle();
    plateau::Verifier(*p.game());
    if (const char* d = std::getenv("TORVEX_SHOTS"); d && *d) {
      p.game()->Refresh(true);
      p.settle();
      QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(
          std::string(d) + "/" + Fichier(b) + "-" +
          QString::number(QGuiApplication::primaryScreen()->geometry().width()).toStdString() +
          "-" + play::Word(GetParam()) + ".png"));
    }
  }
}

std::string NomDuCote(const testing::TestParamInfo<play::Side>& info) {
  return std::string(play::Word(info.param));
}

INSTANTIATE_TEST_SUITE_P(Cotes, GridPanneaux,
                         testing::Values(play::Side::None, play::Side::Bottom, play::Side::Top,
                                         play::Side::Left, play::Side::Right),
                         NomDuCote);

}  // namespace
