#include "shapes/cube.h"

#include <memory>

#include "shapes/parallelogramme.h"

namespace Shapes {

Cube::Cube(const BasicPoint& corner, const BasicPoint& e1, const BasicPoint& e2,
           const BasicPoint& e3)
    : bp(corner), bp1(e1), bp2(e2), bp3(e3) {
  const BasicPoint hidden = bp + bp3;
  for (const BasicPoint& end : {hidden + bp1, hidden + bp2, bp}) {
    auto line = std::make_shared<platform::Curve>();
    line->X = hidden.x;
    line->Y = hidden.y;
    line->X2 = end.x;
    line->Y2 = end.y;
    line->BorderWidth = 1.5;
    line->Border = 100;
    append(line);
  }
  const struct {
    BasicPoint a, b, c;
  } faces[] = {{bp, bp1, bp2}, {bp + bp1, bp3, bp2}, {bp + bp2, bp1, bp3}};
  for (const auto& f : faces) {
    auto face = std::make_shared<Parallelogramme>(f.a, f.b, f.c);
    face->BorderWidth = 2;
    face->BorderColor = platform::kBlack;
    face->Border = 100;
    face->FillColor = platform::kWhite;
    face->Fill = 80;
    append(face);
  }
  BorderWidth = 1.5;
  Border = 100;
  BorderColor = platform::kBlack;
}

}  // namespace Shapes
