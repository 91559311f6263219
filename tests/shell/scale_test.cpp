// The game window at the toolkit scale factor of the test program: every board's green reaches
// the last device pixel of the window, in its last column and its last row, also where a pixel of
// the drawing area takes a fraction of a device pixel (1.25 and 1.5 device pixels to the pixel),
// so that the drawing area ends inside a device pixel that the window still shows.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QPaintDevice>
#include <QWidget>
#include <cmath>
#include <sstream>
#include <string>

#include "app/app.h"
#include "host/jeux.h"
#include "host/work_window.h"
#include "support/player.h"

namespace {

constexpr QRgb kVert = WorkWindow::kVert;

bool Vert(QRgb c) {
  return (c & 0xFFFFFF) == kVert;
}

std::string Couleur(QRgb c) {
  std::ostringstream o;
  o << "(" << qRed(c) << "," << qGreen(c) << "," << qBlue(c) << ")";
  return o.str();
}

/// Paints the game window now and checks the device pixels that it shows: wherever the board
/// draws green next to the last column or the last row of its drawing area, the window's last
/// device pixel beside it is that green too.
void ExpectGreenToTheLastDevicePixel(WorkWindow& w, const std::string& quoi) {
  SCOPED_TRACE(quoi);
  QWidget* f = w.widget();
  QWidget* s = w.surface();
  ASSERT_TRUE(f && s);
  s->repaint();
  // What the window shows, one pixel for each device pixel: its backing store's picture.
  QPaintDevice* d = f->backingStore() ? f->backingStore()->paintDevice() : nullptr;
  ASSERT_TRUE(d && d->devType() == QInternal::Image) << "no picture of the window";
  const QImage img = static_cast<QImage*>(d)->convertToFormat(QImage::Format_RGB32);
  const double dpr = img.devicePixelRatio();
  // The drawing area spans the window's width and reaches its bottom.
  ASSERT_EQ(s->x(), 0);
  ASSERT_EQ(s->width(), f->width());
  ASSERT_EQ(s->y() + s->height(), f->height());
  const int right = img.width() - 1, bottom = img.height() - 1;
  const int top = static_cast<int>(std::ceil(s->y() * dpr));
  ASSERT_GT(bottom - top, 100);
  int vus = 0;  // the green pixels beside the last column and row
  for (int y = top; y <= bottom; ++y) {
    if (!Vert(img.pixel(right - 1, y))) continue;
    ++vus;
    ASSERT_TRUE(Vert(img.pixel(right, y)))
        << "last column, device row " << y << " of " << img.width() << "x" << img.height()
        << " at scale " << dpr << ": " << Couleur(img.pixel(right, y));
  }
  for (int x = 0; x <= right; ++x) {
    if (!Vert(img.pixel(x, bottom - 1))) continue;
    ++vus;
    ASSERT_TRUE(Vert(img.pixel(x, bottom)))
        << "last row, device column " << x << " of " << img.width() << "x" << img.height()
        << " at scale " << dpr << ": " << Couleur(img.pixel(x, bottom));
  }
  // Boards keep clear of the edges: nearly all along them is green.
  EXPECT_GT(vus, (bottom - top + right) * 9 / 10);
}

// The empty game window, then every game's first puzzle at its first size and level.
TEST(Echelle, EveryBoardsGreenReachesTheWindowsLastDevicePixel) {
  for (const auto& def : Torvex::kJeux) {
    const std::string id(def.id);
    SCOPED_TRACE(id);
    player::Player p(7);
    ASSERT_TRUE(
        p.pick({std::string(Torvex::TitreFamille(def.famille)), std::string(def.texteMenu)}));
    ASSERT_TRUE(p.game()) << p.dialogTexts();
    if (!App().currentjeu) ExpectGreenToTheLastDevicePixel(*p.game(), "empty window");
    if (def.niveaux.count > 0) {
      ASSERT_TRUE(p.pick({std::string(def.niveaux.titre), std::string(def.niveaux.items[0])}));
    }
    if (def.tailles.count > 0) {
      ASSERT_TRUE(p.pick({std::string(def.tailles.titre), std::string(def.tailles.items[0])}));
    }
    if (!App().currentjeu) {
      ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    }
    ASSERT_TRUE(App().currentjeu);
    ExpectGreenToTheLastDevicePixel(*p.game(), "first puzzle");
    p.takeDialogs();
  }
}

}  // namespace
