#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "shapes/basic_point.h"

namespace Shapes {
namespace {

void ExpectPoint(const BasicPoint& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-12);
  EXPECT_NEAR(p.y, y, 1e-12);
}

TEST(BasicPoint, OperatorsAndTheirNamedFormsAgreeAndLeaveOperands) {
  const BasicPoint a(3, 4);
  const BasicPoint b(-1, 2);
  ExpectPoint(a + b, 2, 6);
  ExpectPoint(a - b, 4, 2);
  ExpectPoint(a * 2.0, 6, 8);
  ExpectPoint(a.Mulp(2.0), 6, 8);
  ExpectPoint(a / 2.0, 1.5, 2);
  EXPECT_DOUBLE_EQ(a * b, 5);
  EXPECT_DOUBLE_EQ(a.Mulp(b), 5);
  EXPECT_DOUBLE_EQ(a.Vect(b), 10);
  EXPECT_DOUBLE_EQ(a.norme(), 5);
  EXPECT_DOUBLE_EQ(a.Distance(b), std::sqrt(20.0));
  EXPECT_DOUBLE_EQ(a.Sqrdistance(b), 20);
  ExpectPoint(a, 3, 4);
  ExpectPoint(b, -1, 2);
}

TEST(BasicPoint, DividingByZeroFollowsIeee) {
  const BasicPoint q = BasicPoint(1, -1) / 0.0;
  EXPECT_TRUE(std::isinf(q.x) && q.x > 0);
  EXPECT_TRUE(std::isinf(q.y) && q.y < 0);
  EXPECT_TRUE(std::isnan((BasicPoint(0, 0) / 0.0).x));
}

TEST(BasicPoint, NormerAndVecNorPerpLeaveShortVectorsUnscaled) {
  const struct {
    BasicPoint p;
    BasicPoint unit, perp;
  } cases[] = {
      {{3, 4}, {0.6, 0.8}, {-0.8, 0.6}},
      {{2, 0}, {1, 0}, {0, 1}},  // a quarter turn clockwise on the screen: down
      {{0.005, 0}, {0.005, 0}, {0, 0.005}},
      {{0.004, 0.003}, {0.004, 0.003}, {-0.003, 0.004}},
      {{0, 0}, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p.getString());
    const BasicPoint before = c.p;
    ExpectPoint(c.p.normer(), c.unit.x, c.unit.y);
    ExpectPoint(c.p.VecNorPerp(), c.perp.x, c.perp.y);
    EXPECT_EQ(c.p, before);
  }
}

TEST(BasicPoint, AnglepolaireRunsClockwiseFromPlusX) {
  const struct {
    BasicPoint p;
    double angle;
  } cases[] = {
      {{1, 0}, 0},
      {{0, 1}, std::numbers::pi / 2},
      {{-1, 0}, std::numbers::pi},
      {{1, -1}, 5.497787143667312},
      {{0, -1}, 4.712388980269863},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.p.Anglepolaire(), c.angle, 1e-12) << c.p.getString();
}

TEST(BasicPoint, LocationBetweenAndAuDelaAlongASegment) {
  const BasicPoint a(0, 0);
  const BasicPoint b(10, 0);
  const struct {
    BasicPoint p;
    double t;
    bool between, beyondA;
  } cases[] = {
      {{5, 7}, 0.5, true, true}, {{-1, 0}, -0.1, false, false}, {{20, 0}, 2, false, true},
      {{0, 0}, 0, true, true},   {{10, 0}, 1, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p.getString());
    EXPECT_DOUBLE_EQ(c.p.Location(a, b), c.t);
    EXPECT_EQ(c.p.Between(a, b), c.between);
    EXPECT_EQ(c.p.AuDela(a, b), c.beyondA);
  }
  // A segment of no length gives not-a-number, which is neither between nor beyond.
  const BasicPoint p(3, 3);
  EXPECT_TRUE(std::isnan(p.Location(a, a)));
  EXPECT_FALSE(p.Between(a, a));
  EXPECT_FALSE(p.AuDela(a, a));
}

TEST(BasicPoint, OrientationAndAlignesTellTheTurn) {
  const BasicPoint o(0, 0);
  const struct {
    BasicPoint a, b;
    double turn;
    bool aligned;
  } cases[] = {
      {{1, 0}, {0, 1}, 1, false},                                     // clockwise on the screen
      {{0, 1}, {1, 0}, -1, false},                                    // anticlockwise
      {{1, 0}, {2, 0}, 0, true},                                      // collinear
      {{100, 0}, {200, 1}, 1, true},                                  // within a sine of 0.01
      {{100, 0}, {-200, 1}, 1, true},                                 // aligned on the far side too
      {{100, 0}, {200, 3}, 1, false}, {{0.005, 0}, {3, 7}, 1, true},  // o coincides with an end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a.getString() + c.b.getString());
    EXPECT_EQ(o.Orientation(c.a, c.b), c.turn);
    EXPECT_EQ(o.alignes(c.a, c.b), c.aligned);
  }
}

TEST(BasicPoint, SetCopyAndText) {
  BasicPoint p(1, 2);
  const BasicPoint copy = p.Duplicata();
  p.Set({7.5, -3});
  ExpectPoint(p, 7.5, -3);
  ExpectPoint(copy, 1, 2);
  EXPECT_EQ(p.getString(), "(7.5,-3)");
}

TEST(BiBPoint, DirectionRunsFromFirstToSecond) {
  const BiBPoint s({10, 20}, {13, 16});
  ExpectPoint(s.VecteurDirecteur(), 3, -4);
}

}  // namespace
}  // namespace Shapes
