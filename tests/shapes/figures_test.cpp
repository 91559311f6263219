#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "render.h"
#include "shapes/carre.h"
#include "shapes/cube.h"
#include "shapes/disque.h"
#include "shapes/hexagone.h"
#include "shapes/parallelogramme.h"
#include "shapes/rect.h"
#include "shapes/tip.h"

namespace Shapes {
namespace {

using Pts = std::vector<std::pair<float, float>>;

Pts Outline(const platform::Figure& f) {
  Pts pts;
  for (std::size_t i = 0; i < f.pointCount(); ++i) pts.push_back(f.point(i));
  return pts;
}

void ExpectOutline(const platform::Figure& f, const Pts& expected, float tol = 1e-4f) {
  const Pts got = Outline(f);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].first, expected[i].first, tol) << "point " << i;
    EXPECT_NEAR(got[i].second, expected[i].second, tol) << "point " << i;
  }
}

TEST(Rect, HitZoneFollowsCurrentSizeEdgesIncluded) {
  Rect r({100, 50}, 40, 20);
  EXPECT_EQ(r.Width, 40);
  EXPECT_EQ(r.Height, 20);
  EXPECT_EQ(r.FillColor, platform::kWhite);
  EXPECT_EQ(r.BorderColor, platform::kBlack);
  const struct {
    BasicPoint p;
    bool in;
  } cases[] = {{{120, 60}, true},
               {{80, 40}, true},
               {{120.5, 60}, false},
               {{100, 60.5}, false},
               {{125, 50}, false}};
  for (const auto& c : cases) EXPECT_EQ(r.PointInRect(c.p), c.in) << c.p.getString();
  r.Width = 60;
  EXPECT_TRUE(r.PointInRect({125, 50}));
}

TEST(Carre, OutlineAroundCentreAndInclusiveHitTest) {
  Carre q({10, 10}, 4);
  // Bottom side, right side, top side; the figure closes the left side.
  ExpectOutline(q, {{8, 12}, {12, 12}, {12, 8}, {8, 8}});
  EXPECT_EQ(q.X, 0);
  EXPECT_EQ(q.BorderColor, platform::kBlack);
  const struct {
    double x, y;
    bool in;
  } cases[] = {{12, 12, true}, {8, 8, true}, {10, 10, true}, {12.01, 10, false}, {10, 7.99, false}};
  for (const auto& c : cases) EXPECT_EQ(q.MouseInSquare(c.x, c.y), c.in) << c.x << "," << c.y;

  q.update(8);  // the hit zone grows, the outline stays
  EXPECT_TRUE(q.MouseInSquare(14, 14));
  ExpectOutline(q, {{8, 12}, {12, 12}, {12, 8}, {8, 8}});

  q.center.Set({100, 100});  // the hit zone follows the centre
  EXPECT_TRUE(q.MouseInSquare(103, 97));
  EXPECT_FALSE(q.MouseInSquare(10, 10));
}

TEST(Carre, SideOnlySquareHasItsCornerAtTheOrigin) {
  Carre q(30);
  ExpectOutline(q, {{0, 0}, {30, 0}, {30, 30}, {0, 30}});
  EXPECT_EQ(q.cot, 30);
}

TEST(Carre, DamierDrawsOutlinesThenShiftedInnerSquares) {
  Carre q(30);
  const QImage img = shapes_test::Draw(120, 120, [&](platform::Graphics& g) {
    q.Damier(10, 10, 1, 2, 0.5, platform::kBlack, 0xFF0000, g);
  });
  // Two columns (i, to the right) and three rows (j, downwards) of 30-pixel cells from (10, 10):
  // each holds a red square of side 20 from its corner plus (5, 5).
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) {
      const int x = 10 + 30 * i, y = 10 + 30 * j;
      const bool cell = i < 2 && j < 3;
      SCOPED_TRACE(testing::Message() << "cell " << i << "," << j);
      EXPECT_EQ(img.pixelColor(x + 15, y + 15) == QColor(255, 0, 0), cell);  // inner square
      EXPECT_EQ(img.pixelColor(x + 2, y + 15), QColor(Qt::white));           // between
      if (cell) {
        EXPECT_TRUE(shapes_test::Dark(img, x + 15, y));  // outline
      }
    }
  EXPECT_DOUBLE_EQ(q.Scale, 0.6666666666);
  EXPECT_EQ(q.Border, 0);
  EXPECT_EQ(q.Fill, 100);
  EXPECT_EQ(q.FillColor, 0xFF0000u);
}

TEST(Disque, HitZoneIsTheDiameterAroundTheCentre) {
  Disque d({0, 0}, 40);
  EXPECT_EQ(d.Width, 40);
  EXPECT_EQ(d.rayon, 40);
  ASSERT_NE(d.stm, nullptr);
  EXPECT_EQ(d.stm->Text, "");
  EXPECT_EQ(d.stm->TextSize, 30);
  EXPECT_EQ(d.stm->TextFont, "Helvetica");
  const struct {
    BasicPoint p;
    bool in;
  } cases[] = {{{0, 39.9}, true}, {{0, 40}, false}, {{30, 0}, true}, {{-28, 28}, true}};
  for (const auto& c : cases) EXPECT_EQ(d.PointInDisc(c.p), c.in) << c.p.getString();

  d.update(60);
  EXPECT_EQ(d.Width, 60);
  EXPECT_FALSE(d.PointInDisc({0, 45}));  // still the old zone
}

TEST(Disque, PaintDrawsTheLabelAtItsOwnPosition) {
  Disque labelled({0, 0}, 20);
  labelled.stm->Text = "7";
  labelled.stm->X = 150;
  labelled.stm->Y = 60;
  const QImage a =
      shapes_test::Draw(200, 100, [&](platform::Graphics& g) { labelled.Paint(g, 40, 50); });
  EXPECT_TRUE(shapes_test::Ink(a.copy(30, 40, 21, 21)).isValid());   // the disc at the offset
  EXPECT_TRUE(shapes_test::Ink(a.copy(130, 20, 40, 45)).isValid());  // its label where it stands

  Disque bare(20);
  EXPECT_EQ(bare.stm, nullptr);
  const QImage b =
      shapes_test::Draw(200, 100, [&](platform::Graphics& g) { bare.Paint(g, 40, 50); });
  EXPECT_TRUE(QRect(29, 39, 23, 23).contains(shapes_test::Ink(b)));
}

TEST(Tip, PointsAlongItsAngle) {
  Tip t;
  ExpectOutline(t, {{0, 0}, {-20, -10}, {-8, 0}, {-20, 10}, {0, 0}});
  EXPECT_EQ(t.BorderWidth, 1.5);
  EXPECT_EQ(t.FillColor, platform::kWhite);
  const struct {
    double angle;
    int wingX, wingY;  // on a wing, 16 pixels behind the point
  } cases[] = {{0, -16, 7}, {std::numbers::pi, 16, -7}, {std::numbers::pi / 2, -7, -16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    const QImage img =
        shapes_test::Draw(100, 100, [&](platform::Graphics& g) { t.Draw(g, c.angle, 50, 50); });
    EXPECT_EQ(t.Rotation, c.angle);
    EXPECT_TRUE(shapes_test::Ink(img.copy(49 + c.wingX, 49 + c.wingY, 3, 3)).isValid());
    EXPECT_FALSE(shapes_test::Ink(img.copy(49 - c.wingX, 49 - c.wingY, 3, 3)).isValid());
  }
}

TEST(Hexagone, VerticesStraightAboveAndBelow) {
  Hexagone hx(20);
  EXPECT_EQ(hx.cot, 20);
  EXPECT_EQ(hx.pi, 3.1415926535);
  const float s = 17.320509f;
  ExpectOutline(hx, {{s, 10}, {0, 20}, {-s, 10}, {-s, -10}, {0, -20}, {s, -10}});
  EXPECT_EQ(hx.Border, 100);
  EXPECT_EQ(hx.BorderColor, platform::kBlack);
  EXPECT_EQ(hx.Fill, 100);

  // A neighbour 20·√3 to the right shares the right side: its left vertices land on ours.
  Hexagone next(20);
  next.X = 20 * std::sqrt(3.0);
  const auto [lx, ly] = next.point(2);
  const auto [rx, ry] = hx.point(0);
  EXPECT_NEAR(next.X + lx, rx, 1e-5);
  EXPECT_EQ(ly, ry);
}

TEST(Parallelogramme, CornerAndSidesGiveOutlineAndCentre) {
  Parallelogramme p({0, 0}, {0, -10}, {10, 0});
  ExpectOutline(p, {{0, 0}, {0, -10}, {10, -10}, {10, 0}});
  EXPECT_EQ(p.center, BasicPoint(5, -5));
  EXPECT_EQ(p.BorderColor, platform::kBlack);
}

TEST(Cube, HiddenEdgesThenThreeFaces) {
  const Cube c({100, 100}, {0, -50}, {50, 0}, {25, -25});
  ASSERT_EQ(c.count(), 6);
  const struct { double x2, y2; } lines[] = {{125, 25}, {175, 75}, {100, 100}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto line = std::dynamic_pointer_cast<platform::Curve>(c.item(i));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->X, 125);
    EXPECT_EQ(line->Y, 75);
    EXPECT_EQ(line->X2, lines[i].x2);
    EXPECT_EQ(line->Y2, lines[i].y2);
    EXPECT_EQ(line->BorderWidth, 1.5);
  }
  const struct {
    Pts outline;
    BasicPoint centre;
  } faces[] = {
      {{{100, 100}, {100, 50}, {150, 50}, {150, 100}}, {125, 75}},
      {{{100, 50}, {125, 25}, {175, 25}, {150, 50}}, {137.5, 37.5}},
      {{{150, 100}, {150, 50}, {175, 25}, {175, 75}}, {162.5, 62.5}},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto face = std::dynamic_pointer_cast<Parallelogramme>(c.item(3 + i));
    ASSERT_NE(face, nullptr);
    ExpectOutline(*face, faces[i].outline);
    EXPECT_EQ(face->center, faces[i].centre);
    EXPECT_EQ(face->Fill, 80);
    EXPECT_EQ(face->FillColor, platform::kWhite);
    EXPECT_EQ(face->BorderWidth, 2);
  }
  EXPECT_EQ(c.bp3, BasicPoint(25, -25));
}

}  // namespace
}  // namespace Shapes
