#include <gtest/gtest.h>

#include <limits>

#include "platform/array.h"
#include "platform/errors.h"
#include "shapes/grille.h"
#include "shapes/ligne.h"
#include "shapes/set_of_discs.h"
#include "shapes/set_of_squares.h"
#include "shapes/vide.h"

namespace Shapes {
namespace {

using platform::Ints;
using platform::Ints2D;
using platform::OutOfBoundsException;

/// The 3 × 4 grid at (100, 50) with cells of 60 and markers at 0.6.
class GrilleTest : public testing::Test {
 protected:
  GrilleTest() : g({100, 50}, 3, 4, 60, 0.6, platform::kBlack, 0xFFFF00, 100, 0) {}
  Ints2D Numbers() const {
    Ints2D tab(3, 4);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j) tab(i, j) = 10 * i + j;
    return tab;
  }
  Grille g;
};

TEST_F(GrilleTest, CellsMarkersAndLabelsShareTheCellCentre) {
  const struct {
    int i, j;
    double cx, cy;
  } cases[] = {{0, 0, 130, 80}, {0, 3, 310, 80}, {2, 0, 130, 200}, {2, 3, 310, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.i << "," << c.j);
    EXPECT_EQ(g.Qu(c.i, c.j)->center, BasicPoint(c.cx, c.cy));
    EXPECT_EQ(g.Qu(c.i, c.j)->cot, 60);
    EXPECT_EQ(g.Qu(c.i, c.j)->FillColor, 0xFFFF00u);
    EXPECT_EQ(g.Qu(c.i, c.j)->BorderWidth, 1.5);
    EXPECT_EQ(g.Qv(c.i, c.j)->center, BasicPoint(c.cx, c.cy));
    EXPECT_DOUBLE_EQ(g.Qv(c.i, c.j)->cot, 36);
    EXPECT_EQ(g.Qv(c.i, c.j)->FillColor, platform::kWhite);
    EXPECT_EQ(g.sn(c.i, c.j)->X, c.cx);
    EXPECT_EQ(g.sn(c.i, c.j)->Y, c.cy - 12);
    EXPECT_EQ(g.sn(c.i, c.j)->VerticalAlignment, 1);
    EXPECT_EQ(g.sn(c.i, c.j)->Text, "");
    EXPECT_EQ(g.sn(c.i, c.j)->TextSize, 40);
  }
  EXPECT_EQ(g.st->Text, "");
  EXPECT_EQ(g.st->TextSize, 30);
  EXPECT_EQ(g.h, 2);
  EXPECT_EQ(g.w, 3);
}

TEST_F(GrilleTest, DrawingOrderCellsThenMarkersThenLabelsThenFreeLabel) {
  ASSERT_EQ(g.count(), 13);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(g.item(k), g.Qu(k / 4, k % 4)) << k;
  ASSERT_EQ(g.item(12), g.DD1);
  ASSERT_EQ(g.DD1->count(), 25);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(g.DD1->item(k), g.Qv(k / 4, k % 4)) << k;
    EXPECT_EQ(g.DD1->item(12 + k), g.sn(k / 4, k % 4)) << k;
  }
  EXPECT_EQ(g.DD1->item(24), g.st);
}

TEST_F(GrilleTest, MouseInGrilleGivesFirstCellInRowMajorOrder) {
  g.GarnirGrille(Numbers(), 3, 4, 30, platform::kBlack, "Helvetica", true, false);
  const struct {
    double x, y, row, col;
  } cases[] = {
      {130, 80, 0, 0},    {160, 80, 0, 0},  // shared border: the lower column
      {160, 110, 0, 0},                     // corner of four cells
      {161, 111, 1, 1},   {340, 230, 2, 3},  {100, 50, 0, 0},
      {341, 230, -1, -1}, {99, 100, -1, -1}, {200, 230.5, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(g.MouseInGrille(c.x, c.y), BasicPoint(c.row, c.col));
  }
}

TEST_F(GrilleTest, MouseInGrilleSearchesTheModuleCounts) {
  Torvex::nlig = 2;
  Torvex::ncol = 4;
  EXPECT_EQ(g.MouseInGrille(340, 230), BasicPoint(-1, -1));  // row 2 is not searched
  EXPECT_EQ(g.MouseInGrille(340, 170), BasicPoint(1, 3));
  Torvex::nlig = 0;
  EXPECT_EQ(g.MouseInGrille(130, 80), BasicPoint(-1, -1));
  Torvex::nlig = 3;
  Torvex::ncol = 5;
  EXPECT_THROW((void)g.MouseInGrille(500, 500), OutOfBoundsException);
}

TEST_F(GrilleTest, GarnirGrilleWritesNumbersStyleAndCounts) {
  Torvex::nlig = Torvex::ncol = 0;
  Ints2D tab = Numbers();
  tab(1, 1) = kVide;
  tab(2, 3) = -305;
  g.GarnirGrille(tab, 3, 4, 27, 0x0000FF, "Courier", false, true);
  EXPECT_EQ(Torvex::nlig, 3);
  EXPECT_EQ(Torvex::ncol, 4);
  EXPECT_EQ(g.sn(0, 0)->Text, "0");
  EXPECT_EQ(g.sn(1, 2)->Text, "12");
  EXPECT_EQ(g.sn(2, 3)->Text, "-305");
  for (const auto& [i, j] : {std::pair{1, 1}, std::pair{2, 0}}) {
    const auto& t = *g.sn(i, j);
    EXPECT_EQ(t.Text, i == 1 ? "" : "20");
    EXPECT_EQ(t.TextSize, 27);
    EXPECT_EQ(t.FillColor, 0x0000FFu);
    EXPECT_EQ(t.TextFont, "Courier");
    EXPECT_FALSE(t.Bold);
    EXPECT_TRUE(t.Italic);
    EXPECT_EQ(t.Border, 100);
    EXPECT_EQ(t.Y, g.Qu(i, j)->center.y - 12);  // fills never move a label
  }
}

TEST_F(GrilleTest, GarnirGrilleBeyondTheArraysStopsWithLabelsSoFarWritten) {
  Ints2D small(2, 4, 7);
  EXPECT_THROW(g.GarnirGrille(small, 3, 4, 30, 0, "Helvetica", true, false), OutOfBoundsException);
  EXPECT_EQ(g.sn(1, 3)->Text, "7");
  EXPECT_EQ(g.sn(2, 0)->Text, "");
  EXPECT_THROW(g.GarnirGrille(Ints2D(4, 4, 1), 4, 4, 30, 0, "Helvetica", true, false),
               OutOfBoundsException);  // more rows than the grid has
}

TEST_F(GrilleTest, GarnirGrilleSymbWritesLettersAndSkipsEmptyCells) {
  Torvex::nlig = Torvex::ncol = 9;
  g.GarnirGrille(Numbers(), 3, 4, 30, 0, "Helvetica", true, false);
  Ints2D tab(3, 4, 0);
  tab(0, 1) = 3;
  tab(0, 2) = 25;
  tab(1, 0) = kVide;
  // Character codes beyond ASCII are written as characters, not cut to a byte.
  tab(0, 3) = 100;
  tab(2, 0) = -1;
  tab(2, 1) = 8299;
  tab(2, 2) = std::numeric_limits<std::int64_t>::max();
  g.GarnirGrilleSymb(tab, 22, 0xFF0000, "Courier", false, true);
  EXPECT_EQ(g.sn(0, 0)->Text, "A");
  EXPECT_EQ(g.sn(0, 1)->Text, "D");
  EXPECT_EQ(g.sn(0, 2)->Text, "Z");
  EXPECT_EQ(g.sn(0, 3)->Text, "\u00A5");
  EXPECT_EQ(g.sn(2, 0)->Text, "@");
  EXPECT_EQ(g.sn(2, 1)->Text, "\u20AC");
  EXPECT_EQ(g.sn(2, 2)->Text, "");  // no such character
  EXPECT_EQ(g.sn(0, 0)->TextSize, 22);
  EXPECT_TRUE(g.sn(0, 0)->Italic);
  EXPECT_EQ(g.sn(1, 0)->Text, "10");  // kept with all its attributes
  EXPECT_EQ(g.sn(1, 0)->TextSize, 30);
  EXPECT_FALSE(g.sn(1, 0)->Italic);
  EXPECT_EQ(Torvex::nlig, 3);
  EXPECT_EQ(Torvex::ncol, 4);
}

TEST(Grille, NoRowsLeavesOnlyTheFreeLabel) {
  Grille g({0, 0}, 0, 4, 60, 0.6, platform::kBlack, platform::kWhite, 100, 0);
  ASSERT_EQ(g.count(), 1);
  EXPECT_EQ(g.DD1->count(), 1);
  g.GarnirGrille(Ints2D(), 0, 4, 30, 0, "Helvetica", true, false);
  EXPECT_EQ(g.MouseInGrille(10, 10), BasicPoint(-1, -1));
}

TEST(LigneColonne, CellsAndLabelAnchors) {
  Ligne row({100, 50}, 3, 40, platform::kBlack, platform::kWhite, 100, 100);
  Colonne col({100, 50}, 3, 40, platform::kBlack, platform::kWhite, 100, 100);
  EXPECT_EQ(row.Cardinal, 3);
  EXPECT_EQ(row.w, 2);
  EXPECT_EQ(col.h, 2);
  const double rowX[] = {120, 160, 200};
  const double colY[] = {70, 110, 150};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(row.Qu(i)->center, BasicPoint(rowX[i], 70));
    EXPECT_EQ(row.snl(i)->X, rowX[i]);
    EXPECT_EQ(row.snl(i)->Y, 58);
    EXPECT_EQ(col.Qu(i)->center, BasicPoint(120, colY[i]));
    EXPECT_EQ(col.snl(i)->X, 120);
    EXPECT_EQ(col.snl(i)->Y, colY[i]);
    for (const auto* t : {row.snl(i).get(), col.snl(i).get()}) {
      EXPECT_EQ(t->VerticalAlignment, 1);
      EXPECT_EQ(t->TextSize, 40);
      EXPECT_EQ(t->Text, "");
    }
  }
  // Squares first, then labels.
  ASSERT_EQ(row.count(), 6);
  ASSERT_EQ(col.count(), 6);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(row.item(i), row.Qu(i));
    EXPECT_EQ(row.item(3 + i), row.snl(i));
    EXPECT_EQ(col.item(i), col.Qu(i));
    EXPECT_EQ(col.item(3 + i), col.snl(i));
  }

  const Ligne one({10, 20}, 1, 30, 0, 0, 100, 100);
  EXPECT_EQ(one.Qu(0)->center, BasicPoint(25, 35));
}

TEST(LigneColonne, MouseInLigneLowerIndexOnSharedEdges) {
  const Ligne row({100, 50}, 3, 40, platform::kBlack, platform::kWhite, 100, 100);
  const struct {
    double x, y;
    std::int64_t cell;
  } cases[] = {{140, 70, 0},    {100, 50, 0},    {141, 70, 1},  {220, 90, 2},
               {220.5, 70, -1}, {120, 90.5, -1}, {99.9, 70, -1}};
  for (const auto& c : cases) EXPECT_EQ(row.MouseInLigne(c.x, c.y), c.cell) << c.x << "," << c.y;
  EXPECT_EQ(Ligne({0, 0}, 0, 40, 0, 0, 100, 100).MouseInLigne(0, 0), -1);
}

TEST(LigneColonne, FillsReplaceEveryLabelAndSizeTheArrays) {
  Ligne row({100, 50}, 3, 40, platform::kBlack, 0x00FF00, 100, 100);
  Colonne col({100, 50}, 3, 40, platform::kBlack, 0x00FF00, 100, 100);
  row.GarnirLigne({5, kVide, 12}, 30, 0x112233, "Courier", false, true);
  col.GarnirColonne({5, kVide, 12, 99}, 30, 0x112233, "Courier", false, true);
  for (auto* labels : {&row.snl, &col.snl}) {
    EXPECT_EQ((*labels)(0)->Text, "5");
    EXPECT_EQ((*labels)(1)->Text, "");
    EXPECT_EQ((*labels)(2)->Text, "12");
    EXPECT_EQ((*labels)(1)->TextSize, 30);
    EXPECT_EQ((*labels)(1)->TextFont, "Courier");
    EXPECT_EQ((*labels)(1)->FillColor, 0x112233u);
    EXPECT_TRUE((*labels)(1)->Italic);
    EXPECT_FALSE((*labels)(1)->Bold);
  }
  ASSERT_EQ(row.snl.size(), 17);
  ASSERT_EQ(col.snl.size(), 5);
  for (std::int64_t i = 3; i < 17; ++i) EXPECT_EQ(row.snl(i), nullptr) << i;
  for (std::int64_t i = 3; i < 5; ++i) EXPECT_EQ(col.snl(i), nullptr) << i;
  EXPECT_EQ(row.item(4), row.snl(1));  // the labels drawn are the labels filled

  row.GarnirLigne({7, 8, 9}, 20, 0, "Helvetica", true, false);
  EXPECT_EQ(row.snl(1)->Text, "8");
  EXPECT_EQ(row.snl(1)->TextSize, 20);
  EXPECT_EQ(row.Qu(1)->FillColor, 0x00FF00u);
  EXPECT_EQ(row.snl.size(), 17);

  EXPECT_THROW(row.GarnirLigne({1, 2}, 30, 0, "Helvetica", true, false), OutOfBoundsException);
}

TEST(LigneColonne, LabelCapacityIsSeventeenForARowAndFiveForAColumn) {
  const struct {
    std::int64_t n;
    bool row, fills;
  } cases[] = {{17, true, true}, {18, true, false}, {5, false, true}, {6, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << (c.row ? " row" : " column"));
    Ints tab(c.n);
    for (std::int64_t i = 0; i < c.n; ++i) tab(i) = i + 1;
    Ligne row({0, 0}, c.n, 40, 0, 0, 100, 100);
    Colonne col({0, 0}, c.n, 40, 0, 0, 100, 100);
    auto& labels = c.row ? row.snl : col.snl;
    const auto fill = [&] {
      if (c.row)
        row.GarnirLigne(tab, 30, 0, "Helvetica", true, false);
      else
        col.GarnirColonne(tab, 30, 0, "Helvetica", true, false);
    };
    if (c.fills) {
      fill();
      EXPECT_EQ(labels(c.n - 1)->Text, std::to_string(c.n));
    } else {
      EXPECT_THROW(fill(), OutOfBoundsException);
      EXPECT_EQ(labels.size(), c.n);  // nothing dropped, nothing written
      EXPECT_EQ(labels(0)->Text, "");
    }
  }
}

/// Three squares of side 40 at (100, 50), (200, 50) and (150, 120).
class SetOfSquaresTest : public testing::Test {
 protected:
  SetOfSquaresTest() : s(Centres(), 3, 40, 1.0, platform::kBlack, platform::kWhite, 100, 100) {}
  static platform::Array<BasicPoint> Centres() { return {{100, 50}, {200, 50}, {150, 120}}; }
  SetOfSquares s;
};

TEST_F(SetOfSquaresTest, SquaresThenLabelsAnchoredBelowTheCentres) {
  EXPECT_EQ(s.Cardinal, 3);
  ASSERT_EQ(s.count(), 6);
  const auto centres = Centres();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.item(i), s.Qu(i));
    EXPECT_EQ(s.item(3 + i), s.snl(i));
    EXPECT_EQ(s.bp0(i), centres(i));
    EXPECT_EQ(s.Qu(i)->center, centres(i));
    EXPECT_EQ(s.Qu(i)->cot, 40);
    EXPECT_EQ(s.snl(i)->X, centres(i).x);
    EXPECT_EQ(s.snl(i)->Y, centres(i).y + 10);
    EXPECT_EQ(s.snl(i)->VerticalAlignment, 3);
    EXPECT_EQ(s.snl(i)->Text, "");
  }
  EXPECT_TRUE(s.Qu(1)->MouseInSquare(220, 30));  // the corner counts
  EXPECT_EQ(SetOfSquares({}, 0, 40, 1.0, 0, 0, 100, 100).count(), 0);
  EXPECT_THROW(SetOfSquares(Centres(), 4, 40, 1.0, 0, 0, 100, 100), OutOfBoundsException);
}

TEST_F(SetOfSquaresTest, GarnirWritesTextsOnlyFromTheFirstEntries) {
  s.Garnir({7, kVide, 0, 55, 66}, 40, 0xFF0000, "Courier", false, true);
  EXPECT_EQ(s.snl(0)->Text, "7");
  EXPECT_EQ(s.snl(1)->Text, "");
  EXPECT_EQ(s.snl(2)->Text, "0");
  for (const auto& t : s.snl) {
    EXPECT_EQ(t->TextSize, 30);
    EXPECT_EQ(t->FillColor, platform::kBlack);
    EXPECT_EQ(t->TextFont, "Helvetica");
    EXPECT_TRUE(t->Bold);
    EXPECT_FALSE(t->Italic);
  }
  EXPECT_THROW(s.Garnir({1, 2}, 30, 0, "Helvetica", true, false), OutOfBoundsException);
}

platform::Array<BasicPoint> Row(int n, double step, double y = 100) {
  platform::Array<BasicPoint> c;
  for (int i = 0; i < n; ++i) c.push_back({100 + step * i, y});
  return c;
}

TEST(SetOfDiscs, DiscIShowsIPlusOne) {
  const SetOfDiscs s(Row(5, 50, 200), 5, 40, 1.0, platform::kBlack, platform::kWhite, 100, 100);
  EXPECT_EQ(s.Cardinal, 5);
  ASSERT_EQ(s.count(), 5);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.item(i), s.Di(i));
    EXPECT_EQ(s.Di(i)->stm->Text, std::to_string(i + 1));
    EXPECT_EQ(s.Di(i)->center, s.bp0(i));
    EXPECT_EQ(s.Di(i)->X, s.bp0(i).x);
    EXPECT_EQ(s.Di(i)->Width, 40);
  }
  EXPECT_EQ(s.Di(4)->center, BasicPoint(300, 200));
  EXPECT_EQ(s.Di(4)->stm->X, 300);
  EXPECT_EQ(s.Di(4)->stm->Y, 210);
  EXPECT_EQ(SetOfDiscs({}, 0, 40, 1.0, 0, 0, 100, 100).IdentifierDisque({0, 0}), 0);
}

TEST(SetOfDiscs, PressOnADrawnDiscGoesToThatDisc) {
  // Centres 50 apart with diameter 40: each hit zone (distance < 40) reaches over the next disc.
  const SetOfDiscs s(Row(5, 50), 5, 40, 1.0, platform::kBlack, platform::kWhite, 100, 100);
  const struct {
    BasicPoint p;
    std::int64_t number;
  } cases[] = {
      {{200, 100}, 3},  // centre of disc 3
      {{135, 100}, 2},  // on disc 2's drawing, inside disc 1's zone too
      {{165, 100}, 2},  // on disc 2's drawing, inside disc 3's zone too
      {{250, 119}, 4},  // inside the drawn edge of disc 4
      {{125, 100}, 1},  // between two drawings: first zone
      {{275, 100}, 4},  // between discs 4 and 5: first zone
      {{130, 125}, 1},  // on no drawing, in zones 1 and 2: the first, though 2 is nearer
      {{100, 139}, 1},  // zone only
      {{100, 140}, 0},  // zone boundary excluded
      {{1000, 1000}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(s.IdentifierDisque(c.p), c.number) << c.p.getString();
}

TEST(SetOfDiscs, OverlappingDrawingsGoToTheNearestCentre) {
  const SetOfDiscs s(Row(3, 30), 3, 40, 1.0, platform::kBlack, platform::kWhite, 100, 100);
  const struct {
    BasicPoint p;
    std::int64_t number;
  } cases[] = {{{118, 100}, 2}, {{112, 100}, 1}, {{115, 100}, 1}, {{145, 100}, 2}, {{146, 100}, 3}};
  for (const auto& c : cases) EXPECT_EQ(s.IdentifierDisque(c.p), c.number) << c.p.getString();
}

TEST(SetOfDiscs, DrawnDiscIsTheDiscAsItIsNowDrawn) {
  SetOfDiscs s(Row(3, 50), 3, 40, 1.0, platform::kBlack, platform::kWhite, 100, 100);
  s.Di(1)->update(60);                           // drawn larger, its zone unchanged
  EXPECT_EQ(s.IdentifierDisque({122, 100}), 2);  // on disc 2's drawing, in disc 1's zone
  EXPECT_EQ(s.IdentifierDisque({119, 100}), 1);  // on disc 1's drawing, just short of disc 2's
}

TEST(SetOfDiscs, ResultIsTheNumberWrittenOnTheDisc) {
  SetOfDiscs s(Row(2, 100), 2, 40, 1.0, platform::kBlack, platform::kWhite, 100, 100);
  const struct {
    const char* label;
    std::int64_t number;
  } cases[] = {{"12", 12}, {"-3", -3}, {"2.7", 0}, {"x", 0}, {"", 0}};
  for (const auto& c : cases) {
    s.Di(0)->stm->Text = c.label;
    EXPECT_EQ(s.IdentifierDisque({100, 100}), c.number) << c.label;
  }
  EXPECT_EQ(s.IdentifierDisque({200, 100}), 2);
}

}  // namespace
}  // namespace Shapes
