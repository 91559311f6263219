// The plane point and vector of every figure, board and mouse position, in screen pixels with y
// growing downwards, and the segment made of two of them.
//
// A point is a value: a figure or a segment keeps its own copy, so `Set` changes only the point it
// is called on. Division by zero follows IEEE doubles and raises nothing.
#pragma once

#include <string>

namespace Shapes {

struct BasicPoint {
  double x = 0;
  double y = 0;

  constexpr BasicPoint() = default;
  constexpr BasicPoint(double px, double py) : x(px), y(py) {}

  constexpr BasicPoint operator+(const BasicPoint& b) const { return {x + b.x, y + b.y}; }
  constexpr BasicPoint operator-(const BasicPoint& b) const { return {x - b.x, y - b.y}; }
  constexpr BasicPoint operator*(double k) const { return {k * x, k * y}; }
  constexpr BasicPoint operator/(double k) const { return {x / k, y / k}; }
  /// Dot product.
  constexpr double operator*(const BasicPoint& b) const { return x * b.x + y * b.y; }
  constexpr bool operator==(const BasicPoint&) const = default;

  constexpr BasicPoint Mulp(double k) const { return *this * k; }
  constexpr double Mulp(const BasicPoint& b) const { return *this * b; }
  /// Cross product x·b.y - y·b.x.
  constexpr double Vect(const BasicPoint& b) const { return x * b.y - y * b.x; }

  [[nodiscard]] double norme() const;
  [[nodiscard]] double Distance(const BasicPoint& b) const;
  [[nodiscard]] constexpr double Sqrdistance(const BasicPoint& b) const {
    return (*this - b) * (*this - b);
  }
  /// The unit vector along the point; a vector of norm 0.01 or less comes back unchanged.
  [[nodiscard]] BasicPoint normer() const;
  /// The unit vector a quarter turn clockwise on the screen: (1, 0) gives (0, 1).
  [[nodiscard]] BasicPoint VecNorPerp() const;
  /// Polar angle in [0, 2π), growing clockwise on the screen from +x.
  [[nodiscard]] double Anglepolaire() const;
  /// Position of the projection on line AB: 0 at A, 1 at B.
  [[nodiscard]] double Location(const BasicPoint& a, const BasicPoint& b) const;
  [[nodiscard]] bool Between(const BasicPoint& a, const BasicPoint& b) const;
  [[nodiscard]] bool AuDela(const BasicPoint& a, const BasicPoint& b) const;
  /// 1 when turning from the direction towards A to the direction towards B is clockwise on the
  /// screen, -1 when anticlockwise, 0 when exactly collinear.
  [[nodiscard]] double Orientation(const BasicPoint& a, const BasicPoint& b) const;
  /// On line AB within a sine of 0.01, or within 0.01 of A or B.
  [[nodiscard]] bool alignes(const BasicPoint& a, const BasicPoint& b) const;
  [[nodiscard]] constexpr BasicPoint Duplicata() const { return *this; }
  constexpr void Set(const BasicPoint& b) {
    x = b.x;
    y = b.y;
  }
  /// "(x,y)" with the shortest decimal text of each coordinate.
  [[nodiscard]] std::string getString() const;
};

/// A segment; the divisor lattice draws one for each of its edges.
struct BiBPoint {
  BasicPoint First;
  BasicPoint Second;

  constexpr BiBPoint(const BasicPoint& first, const BasicPoint& second)
      : First(first), Second(second) {}
  [[nodiscard]] constexpr BasicPoint VecteurDirecteur() const { return Second - First; }
};

}  // namespace Shapes
