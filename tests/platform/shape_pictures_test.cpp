// Shapes drawn through the graphics context come from pictures kept between repaints. A picture
// must show exactly what drawing the shape itself shows: nothing cut off, nothing stale after a
// change, the right place after a move, at any fraction of a pixel and screen density.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/graphics.h"
#include "platform/shapes2d.h"

namespace platform {
namespace {

constexpr int kW = 400;
constexpr int kH = 300;

QImage Blank(int scale, int w = kW, int h = kH) {
  QImage img(w * scale, h * scale, QImage::Format_RGB32);
  img.setDevicePixelRatio(scale);
  img.fill(QColor(0, 204, 0));
  return img;
}

/// The shape drawn by itself, as the graphics context would without pictures.
QImage Direct(const Shape& s, double dx, double dy, int scale = 1) {
  QImage img = Blank(scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  s.render(p, dx, dy);
  return img;
}

QImage ThroughContext(const Shape& s, double dx, double dy, int scale = 1) {
  QImage img = Blank(scale);
  QPainter p(&img);
  Graphics g(p, kW, kH);
  g.drawObject(s, dx, dy);
  return img;
}

/// The largest difference of one colour channel between the two images.
int LargestDifference(const QImage& a, const QImage& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q))});
    }
  return worst;
}

/// Blending a picture rounds once more than drawing directly: a step or two of a channel.
constexpr int kRounding = 3;

void ExpectSame(const Shape& s, double dx, double dy, int scale, const std::string& what) {
  const QImage direct = Direct(s, dx, dy, scale);
  ASSERT_NE(LargestDifference(direct, Blank(scale)), 0) << what << ": the case draws nothing";
  // A shape seen the first time is drawn as itself; the second time its picture is made and
  // copied; the third time the picture is only copied.
  for (const char* time : {"first", "second", "third"})
    EXPECT_LE(LargestDifference(direct, ThroughContext(s, dx, dy, scale)), kRounding)
        << what << ", " << time << " time";
}

std::shared_ptr<Oval> Ring(double w, double h, double border) {
  auto o = std::make_shared<Oval>();
  o->Width = w;
  o->Height = h;
  o->FillColor = RGB(250, 200, 0);
  o->BorderColor = RGB(120, 0, 0);
  o->BorderWidth = border;
  return o;
}

std::shared_ptr<TextShape> Label(const std::string& text, double size) {
  auto t = std::make_shared<TextShape>();
  t->Text = text;
  t->TextSize = size;
  t->FillColor = kBlack;
  return t;
}

/// A needle-sharp triangle with a thick mitred border: its corners reach furthest out.
std::shared_ptr<Figure> Needle(double border) {
  auto f = std::make_shared<Figure>();
  f->addLine(0, 0, 120, 10);
  f->addLine(120, 10, 0, 20);
  f->FillColor = RGB(0, 0, 200);
  f->BorderWidth = border;
  return f;
}

/// Every kind of shape, nested, rotated, scaled and half transparent over one another.
std::shared_ptr<Group> Board() {
  auto g = std::make_shared<Group>();
  auto ring = Ring(90, 60, 6);
  ring->X = 60;
  ring->Y = 50;
  g->append(ring);
  auto veil = std::make_shared<RoundRect>();
  veil->Width = 100;
  veil->Height = 50;
  veil->X = 90;
  veil->Y = 60;
  veil->Rotation = 0.4;
  veil->Fill = 50;
  veil->FillColor = RGB(0, 90, 255);
  veil->Border = 70;
  veil->BorderWidth = 3;
  g->append(veil);
  auto arc = std::make_shared<Arc>();
  arc->Width = 80;
  arc->Height = 80;
  arc->StartAngle = 0.3;
  arc->ArcAngle = 2.2;
  arc->X = 200;
  arc->Y = 60;
  arc->FillColor = RGB(200, 0, 200);
  arc->BorderWidth = 4;
  g->append(arc);
  auto needle = Needle(5);
  needle->X = 230;
  needle->Y = 130;
  needle->Rotation = -0.3;
  g->append(needle);
  auto inner = std::make_shared<Group>();
  inner->X = 80;
  inner->Y = 170;
  inner->Scale = 1.7;
  auto line = std::make_shared<Curve>();
  line->X = -20;
  line->Y = 0;
  line->X2 = 40;
  line->Y2 = 25;
  line->BorderWidth = 3;
  inner->append(line);
  auto word = Label("Évité, déjà ôté", 18);
  word->Italic = true;
  word->Bold = true;
  word->HorizontalAlignment = 0;
  word->Y = 10;
  inner->append(word);
  inner->append(nullptr);
  g->append(inner);
  auto digits = Label("-4 096", 40);
  digits->X = 300;
  digits->Y = 250;
  digits->VerticalAlignment = 1;
  digits->HorizontalAlignment = 2;
  g->append(digits);
  return g;
}

TEST(ShapePictures, ShowWhatTheShapeDraws) {
  const auto board = Board();
  const struct {
    double dx, dy;
    int scale;
  } cases[] = {{0, 0, 1}, {0.5, 0.25, 1}, {10.3, 7.8, 1}, {0, 0, 2}, {3.7, 1.1, 2}};
  for (const auto& c : cases) {
    const std::string what = "offset " + std::to_string(c.dx) + "," + std::to_string(c.dy) +
                             " scale " + std::to_string(c.scale);
    ExpectSame(*board, c.dx, c.dy, c.scale, "board at " + what);
    for (std::int64_t i = 0; i < board->count(); ++i)
      if (const auto item = board->item(i))
        if (!item->drawsInParentFrame())
          ExpectSame(*item, c.dx + 20, c.dy + 20, c.scale,
                     "item " + std::to_string(i) + " at " + what);
  }
}

TEST(ShapePictures, FollowEveryChange) {
  auto board = Board();
  auto inner = std::static_pointer_cast<Group>(board->item(4));
  auto word = std::static_pointer_cast<TextShape>(inner->item(1));
  auto needle = std::static_pointer_cast<Figure>(board->item(3));
  auto veil = std::static_pointer_cast<RoundRect>(board->item(1));
  auto arc = std::static_pointer_cast<Arc>(board->item(2));
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a nested colour", [&] { word->FillColor = RGB(255, 0, 0); }},
      {"a nested text", [&] { word->Text = "Autre texte"; }},
      {"a nested text made bold", [&] { word->Bold = true; }},
      {"an arc's angle", [&] { arc->ArcAngle = 1.5; }},
      {"a rounded corner", [&] { veil->CornerWidth = veil->CornerHeight = 24; }},
      {"a border's width", [&] { veil->BorderWidth = 7; }},
      {"a nested size", [&] { inner->Scale = 1.2; }},
      {"an item's place", [&] { board->item(0)->X += 15; }},
      {"an item's opacity", [&] { board->item(1)->Fill = 100; }},
      {"a corner more", [&] { needle->addLine(0, 20, -30, 40); }},
      {"an item more", [&] { board->append(Ring(30, 30, 2)); }},
      {"an item less", [&] { board->remove(0); }},
      {"the whole group turned", [&] { board->Rotation = 0.1; }},
  };
  ExpectSame(*board, 5, 5, 1, "before any change");
  for (const auto& [what, change] : changes) {
    change();
    ExpectSame(*board, 5, 5, 1, std::string("after ") + what);
  }
}

TEST(ShapePictures, AMovedShapeLandsWhereItIsDrawn) {
  auto ring = Ring(50, 40, 3);
  for (const double x : {100.0, 101.0, 163.0, 163.25}) {
    ring->X = x;
    ring->Y = x / 2;
    ExpectSame(*ring, 0, 0, 1, "ring at " + std::to_string(x));
  }
}

TEST(ShapePictures, AGroupTooLargeForOnePictureIsDrawnItemByItem) {
  // Wider than the largest picture kept: its items are drawn from pictures of their own.
  auto wide = std::make_shared<Group>();
  for (int i = 0; i < 4; ++i) {
    auto ring = Ring(80, 80, 4);
    ring->X = 50 + i * 100.0;
    ring->Y = 50 + i * 60.0;
    wide->append(ring);
  }
  auto far = Ring(40, 40, 2);
  far->X = 9000;
  far->Y = 6000;
  wide->append(far);
  ExpectSame(*wide, 0.5, 0.5, 1, "wide group");
  ExpectSame(*wide, 0.5, 0.5, 1, "wide group again");
}

TEST(ShapePictures, ShapesOfNoSizeOrUnreadablePlaceDrawAsThemselves) {
  const auto empty = std::make_shared<Group>();
  EXPECT_EQ(LargestDifference(ThroughContext(*empty, 0, 0), Blank(1)), 0);
  const auto blank = Label("", 20);
  EXPECT_EQ(LargestDifference(ThroughContext(*blank, 10, 10), Blank(1)), 0);
  auto lost = Ring(20, 20, 2);
  lost->X = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(LargestDifference(ThroughContext(*lost, 0, 0), Direct(*lost, 0, 0)), 0);
  auto huge = Ring(20, 20, 2);
  huge->Scale = 1e4;
  EXPECT_EQ(LargestDifference(ThroughContext(*huge, 0, 0), Direct(*huge, 0, 0)), 0);
}

}  // namespace
}  // namespace platform
