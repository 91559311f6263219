// Numbers must show on their cells: each label is drawn alone and its ink must lie inside its
// cell, centred across it. The cases are the sizes the games use.
#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <functional>

#include "render.h"
#include "shapes/carre.h"
#include "shapes/cube.h"
#include "shapes/grille.h"
#include "shapes/hexagone.h"
#include "shapes/ligne.h"
#include "shapes/rect.h"
#include "shapes/set_of_discs.h"
#include "shapes/set_of_squares.h"
#include "shapes/tip.h"
#include "shapes/vide.h"

namespace Shapes {
namespace {

using shapes_test::Draw;
using shapes_test::Ink;

/// Twenty centres 50 pixels apart, in four rows of five.
platform::Array<BasicPoint> FourRowsOfFive() {
  platform::Array<BasicPoint> centres;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 5; ++column)
      centres.push_back({40.0 + 50 * column, 40.0 + 50 * row});
  return centres;
}

/// The cell's box (x, y, side) around a centre.
QRectF Cell(const BasicPoint& c, double side) {
  return {c.x - side / 2, c.y - side / 2, side, side};
}

void ExpectOnCell(const platform::TextShape& label, const QRectF& cell) {
  const QImage img = Draw(500, 400, label);
  const QRect ink = Ink(img);
  ASSERT_TRUE(ink.isValid()) << "nothing drawn for " << label.Text;
  const QRectF inkF(ink.x(), ink.y(), ink.width(), ink.height());
  EXPECT_TRUE(cell.contains(inkF)) << label.Text << ": ink " << ink.x() << "," << ink.y() << " "
                                   << ink.width() << "x" << ink.height();
  EXPECT_NEAR(inkF.center().x(), cell.center().x(), 3) << label.Text;
}

TEST(Labels, GridRowAndColumnNumbersSitOnTheirCells) {
  Grille g({20, 20}, 3, 4, 60, 0.6, platform::kBlack, platform::kWhite, 100, 0);
  platform::Ints2D tab(3, 4);
  const std::int64_t values[] = {8, 88, 888, -88};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) tab(i, j) = values[j];
  g.GarnirGrille(tab, 3, 4, 30, platform::kBlack, "Helvetica", true, false);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) ExpectOnCell(*g.sn(i, j), Cell(g.Qu(i, j)->center, 60));

  // A reserve row of cells of 40 and a column of results beside a grid of 60.
  Ligne row({20, 300}, 3, 40, platform::kBlack, platform::kWhite, 100, 100);
  row.GarnirLigne({7, 42, 99}, 30, platform::kBlack, "Helvetica", true, false);
  for (int i = 0; i < 3; ++i) ExpectOnCell(*row.snl(i), Cell(row.Qu(i)->center, 40));
  Colonne col({400, 20}, 3, 60, platform::kBlack, platform::kWhite, 100, 100);
  col.GarnirColonne({7, 42, 888}, 30, platform::kBlack, "Helvetica", true, false);
  for (int i = 0; i < 3; ++i) ExpectOnCell(*col.snl(i), Cell(col.Qu(i)->center, 60));

  // The linked products' rows and columns of cells of 48 between the cells of its grid.
  Ligne between({20, 360}, 3, 48, platform::kBlack, platform::kWhite, 0, 0);
  between.GarnirLigne({12, 42, 81}, 30, platform::kBlack, "Helvetica", true, false);
  Colonne under({300, 20}, 3, 48, platform::kBlack, platform::kWhite, 0, 0);
  under.GarnirColonne({12, 42, 81}, 30, platform::kBlack, "Helvetica", true, false);
  for (int i = 0; i < 3; ++i) {
    ExpectOnCell(*between.snl(i), Cell(between.Qu(i)->center, 48));
    ExpectOnCell(*under.snl(i), Cell(under.Qu(i)->center, 48));
  }
}

TEST(Labels, SquareAndDiscNumbersSitOnTheirCells) {
  SetOfSquares s({{60, 60}, {200, 60}}, 2, 60, 1.0, platform::kBlack, platform::kWhite, 100, 100);
  s.Garnir({5, 48}, 40, platform::kBlack, "Helvetica", true, false);
  for (int i = 0; i < 2; ++i) ExpectOnCell(*s.snl(i), Cell(s.Qu(i)->center, 60));

  const platform::Array<BasicPoint> centres = FourRowsOfFive();
  const SetOfDiscs d(centres, 20, 40, 1.0, platform::kBlack, platform::kWhite, 100, 100);
  for (int i = 0; i < 20; ++i) ExpectOnCell(*d.Di(i)->stm, Cell(d.Di(i)->center, 40));
}

/// Pictures of every figure, written to the folder named by TORVEX_SHOTS, for a person to look
/// at; without it the test is skipped.
TEST(Shots, WritePictures) {
  const char* dir = std::getenv("TORVEX_SHOTS");
  if (!dir || !*dir) GTEST_SKIP() << "TORVEX_SHOTS names no folder";
  QDir().mkpath(dir);
  // Each picture twice: as drawn on a plain screen, and on a screen of scale 2.
  const auto save = [&](const char* name, int w, int h,
                        const std::function<void(platform::Graphics&)>& draw) {
    EXPECT_TRUE(Draw(w, h, draw).save(QString(dir) + "/" + name)) << name;
    EXPECT_TRUE(Draw(w, h, draw, 2).save(QString(dir) + "/x2_" + name)) << name;
  };

  Grille g({20, 20}, 3, 4, 60, 0.6, platform::kBlack, 0xFFFF00, 100, 100);
  platform::Ints2D tab(3, 4);
  const std::int64_t values[] = {1, 23, 456, -7, 999, kVide, 10, 100, 5, 64, 128, 0};
  for (int k = 0; k < 12; ++k) tab(k / 4, k % 4) = values[k];
  g.GarnirGrille(tab, 3, 4, 30, platform::kBlack, "Helvetica", true, false);
  g.Qv(1, 2)->FillColor = 0xFF8000;
  g.st->Text = "42";
  g.st->X = 250;
  g.st->Y = 200;
  save("grille.png", 300, 240, [&](platform::Graphics& gr) { gr.drawObject(g); });

  Ligne reserve({20, 20}, 8, 40, platform::kBlack, platform::kWhite, 100, 100);
  reserve.GarnirLigne({2, 3, 5, 7, 11, 13, kVide, 99}, 30, platform::kBlack, "Helvetica", true,
                      false);
  Ligne results({20, 80}, 4, 60, platform::kBlack, platform::kWhite, 100, 0);
  results.GarnirLigne({12, 345, 6, 78}, 30, platform::kBlack, "Helvetica", true, false);
  Colonne col({300, 80}, 3, 60, platform::kBlack, platform::kWhite, 100, 0);
  col.GarnirColonne({12, 345, 6}, 30, platform::kBlack, "Helvetica", true, false);
  Colonne narrow({400, 80}, 3, 36, platform::kBlack, platform::kWhite, 100, 0);
  narrow.GarnirColonne({12, 34, 56}, 30, platform::kBlack, "Helvetica", true, false);
  save("ligne_colonne.png", 460, 280, [&](platform::Graphics& gr) {
    gr.drawObject(reserve);
    gr.drawObject(results);
    gr.drawObject(col);
    gr.drawObject(narrow);
  });

  SetOfSquares net({{100, 40}, {40, 100}, {100, 100}, {160, 100}, {220, 100}, {100, 160}}, 6, 60,
                   1.0, platform::kBlack, platform::kWhite, 100, 100);
  net.Garnir({1, 2, 3, 40, 500, kVide}, 40, platform::kBlack, "Helvetica", true, false);
  save("set_of_squares.png", 270, 210, [&](platform::Graphics& gr) { gr.drawObject(net); });

  const platform::Array<BasicPoint> centres = FourRowsOfFive();
  SetOfDiscs discs(centres, 20, 40, 1.0, platform::kBlack, platform::kWhite, 100, 100);
  discs.Di(6)->FillColor = 0x80C0FF;
  save("set_of_discs.png", 280, 230, [&](platform::Graphics& gr) {
    for (const auto& d : discs.Di) d->Paint(gr, 0, 0);
  });

  Cube cube({120, 170}, {0, -100}, {100, 0}, {50, -50});
  Hexagone hx(20);
  hx.BorderWidth = 1.5;
  Tip tip;
  Rect rect({400, 60}, 120, 60);
  rect.X = 400;
  rect.Y = 60;
  rect.BorderWidth = 2.5;
  rect.CornerWidth = 15;
  rect.CornerHeight = 15;
  Carre board(30);
  save("figures.png", 560, 420, [&](platform::Graphics& gr) {
    gr.drawObject(cube);
    const double dx = 20 * std::sqrt(3.0);
    const platform::Color colours[] = {0xFF8000, 0xFFFFFF, 0x808080};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) {
        hx.X = 320 + c * dx + (r % 2) * dx / 2;
        hx.Y = 150 + r * 30;
        hx.FillColor = colours[(r + c) % 3];
        gr.drawObject(hx);
      }
    tip.Draw(gr, 0, 300, 300);
    tip.Draw(gr, -0.3926990816915475, 360, 300);
    tip.Draw(gr, std::numbers::pi / 2, 420, 300);
    rect.Paint(gr, 0, 0);
    board.Damier(20, 260, 3, 4, 0.5, platform::kBlack, 0xFF0000, gr);
  });
}

}  // namespace
}  // namespace Shapes
