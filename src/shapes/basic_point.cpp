#include "shapes/basic_point.h"

#include <charconv>
#include <cmath>

namespace Shapes {

namespace {

// Below this norm a vector is too short to give a direction.
constexpr double kNormeMin = 0.01;
// Added to a negative angle; kept as the games have always used it, a hair under 2π.
constexpr double kTour = 6.28318530706476;

std::string Decimal(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

double BasicPoint::norme() const {
  return std::sqrt(x * x + y * y);
}

double BasicPoint::Distance(const BasicPoint& b) const {
  return (*this - b).norme();
}

BasicPoint BasicPoint::normer() const {
  const double n = norme();
  if (n > kNormeMin) return {x / n, y / n};
  return *this;
}

BasicPoint BasicPoint::VecNorPerp() const {
  if (x == 0 && y == 0) return {0, 0};
  return BasicPoint(-y, x).normer();
}

double BasicPoint::Anglepolaire() const {
  const double a = std::atan2(y, x);
  return a >= 0 ? a : a + kTour;
}

double BasicPoint::Location(const BasicPoint& a, const BasicPoint& b) const {
  return ((*this - a) * (b - a)) / b.Sqrdistance(a);
}

bool BasicPoint::Between(const BasicPoint& a, const BasicPoint& b) const {
  const double t = Location(a, b);
  return t >= 0 && t <= 1;
}

bool BasicPoint::AuDela(const BasicPoint& a, const BasicPoint& b) const {
  return Location(a, b) >= 0;
}

double BasicPoint::Orientation(const BasicPoint& a, const BasicPoint& b) const {
  const double v = (a - *this).Vect(b - *this);
  return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

bool BasicPoint::alignes(const BasicPoint& a, const BasicPoint& b) const {
  const BasicPoint r = a - *this;
  const BasicPoint q = b - *this;
  const double nr = r.norme();
  const double nq = q.norme();
  if (nr < kNormeMin || nq < kNormeMin) return true;
  return std::fabs(r.Vect(q)) < kNormeMin * nr * nq;
}

std::string BasicPoint::getString() const {
  std::string s = "(";
  s.append(Decimal(x)).append(",").append(Decimal(y)).append(")");
  return s;
}

}  // namespace Shapes
