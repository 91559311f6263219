// Pictures of the boards and of all 81 cards, written only when TORVEX_SHOTS names a folder.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "smileys_play.h"

namespace {

using namespace smileys_test;

std::string Dossier() {
  const char* d = std::getenv("TORVEX_SHOTS");
  return d ? d : "";
}

std::string Ecran() {
  return std::to_string(App().wwidth) + "x" + std::to_string(App().hheight);
}

TEST(SmileysShots, Boards) {
  if (Dossier().empty()) GTEST_SKIP() << "TORVEX_SHOTS names no folder";
  player::Player p(3);
  auto jeu = Demarrer(p, "Difficile");
  ASSERT_TRUE(jeu);
  const std::string base = Dossier() + "/smileys-" + Ecran();
  p.screenshot(*p.game(), base + "-1-deal.png");
  CliquerPlace(p, *jeu, 0);
  CliquerPlace(p, *jeu, 7);
  p.screenshot(*p.game(), base + "-2-selection.png");
  Proposer(p, *jeu, FauxTriplet(*jeu));
  p.tick(300);
  p.screenshot(*p.game(), base + "-3-change.png");
  p.answerButton(0);
  p.tick(1000);
  p.screenshot(*p.game(), base + "-4-end.png");
}

TEST(SmileysShots, AllCards) {
  if (Dossier().empty()) GTEST_SKIP() << "TORVEX_SHOTS names no folder";
  player::Player p(3);
  auto jeu = Demarrer(p, "Difficile");
  ASSERT_TRUE(jeu);
  const int cote = static_cast<int>(jeu->h0);
  QImage img(9 * cote, 9 * cote, QImage::Format_ARGB32);
  img.fill(QColor(0, 208, 0));
  {
    QPainter painter(&img);
    platform::Graphics g(painter, img.width(), img.height());
    for (int code = 0; code < 81; ++code) {
      // Rows: mouth and colour; columns: size and hat.
      const int ligne = (code / 27) * 3 + (code / 9) % 3;
      const int colonne = ((code / 3) % 3) * 3 + code % 3;
      Shapes::Rect place({0, 0}, cote - 4, cote - 4);
      place.X = colonne * cote + cote / 2.0;
      place.Y = ligne * cote + cote / 2.0;
      g.drawObject(place);
      Shapes::Smiley s(code);
      s.X = place.X;
      s.Y = place.Y;
      g.drawObject(s);
    }
  }
  const std::string base = Dossier() + "/smileys-cards-" + Ecran();
  img.save(QString::fromStdString(base + ".png"));
  // One tile of nine cards for each size and mouth, at full resolution.
  for (int taille = 0; taille < 3; ++taille)
    for (int bouche = 0; bouche < 3; ++bouche)
      img.copy(taille * 3 * cote, bouche * 3 * cote, 3 * cote, 3 * cote)
          .save(QString::fromStdString(base + "-size" + std::to_string(taille) + "-mouth" +
                                       std::to_string(bouche) + ".png"));
}

}  // namespace
