// The grid-window game on the screen that the test program runs on: board and panel, as drawn,
// stand centred together across the window and inside it, also when a desktop panel takes 40
// pixels off its bottom. With TORVEX_SHOTS naming a folder, pictures are written there.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/app.h"
#include "games/grid/jeu_gril.h"
#include "host/work_window.h"
#include "support/player.h"

namespace {

constexpr int kPanneauBureau = 40;

}  // namespace

TEST(GrilEcrans, BoardAndPanelStandCentredTogetherInsideTheWindow) {
  for (const char* niveau : {"Grille de largeur 20", "Grille de largeur aléatoire"}) {
    SCOPED_TRACE(niveau);
    player::Player p(1);
    ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Fenêtre sur grille"}));
    ASSERT_TRUE(p.pick({"Niveau", niveau}));
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    ASSERT_TRUE(std::dynamic_pointer_cast<Torvex::JeuGril>(App().currentjeu));
    auto w = p.game();
    p.pushButton(1);  // the numbers too
    const QImage img = w->surface()->grab().toImage();
    // Everything drawn over the green background: the board, the captions, fields and buttons.
    const QRgb vert = 0xFF000000 | WorkWindow::kVert;
    int gauche = img.width(), droite = -1, haut = img.height(), bas = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != vert) {
          gauche = std::min(gauche, x);
          droite = std::max(droite, x);
          haut = std::min(haut, y);
          bas = std::max(bas, y);
        }
    ASSERT_GE(droite, 0);
    // In the window's units, on a screen of any scale.
    const double dpr = img.devicePixelRatio();
    const double W = static_cast<double>(w->Width()), H = static_cast<double>(w->Height());
    EXPECT_NEAR(img.width() / dpr, W, 1);
    gauche = static_cast<int>(gauche / dpr);
    droite = static_cast<int>(droite / dpr);
    haut = static_cast<int>(haut / dpr);
    bas = static_cast<int>(bas / dpr);
    EXPECT_NEAR(gauche, W - 1 - droite, 0.01 * W) << gauche << " to " << droite << " of " << W;
    EXPECT_GT(gauche, 0);
    EXPECT_GT(haut, 0);
    EXPECT_LT(bas, H - kPanneauBureau);
    if (const char* d = std::getenv("TORVEX_SHOTS"); d && *d) {
      p.type(0, "5");
      p.screenshot(*w, std::string(d) + "/gril-" + std::to_string(App().niveau) + "-" +
                           std::to_string(App().wwidth) + "x" + std::to_string(App().hheight) +
                           ".png");
    }
  }
}
