// Retained vector shapes: a figure is built once around its own origin, placed by its X/Y and
// drawn with one call of the graphics context at an offset.
//
// Placement rules, the same for every figure: ovals, arcs, rectangles and texts are centred on
// (or anchored at) their X/Y; polygon vertices and group items are relative to their X/Y; a
// straight curve runs from (X, Y) to (X2, Y2) in its parent's frame. Scale multiplies sizes,
// positions of items and line widths about the shape's origin; rotation is in radians, a
// positive angle turning +x towards +y (clockwise on the screen).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/color.h"

class QPainter;
class QFontMetricsF;

namespace platform {

/// A box in a shape's frame; an empty box takes the first point added as it is.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty = true;
  void add(double x, double y);
  void add(const Box& b);
  /// Grows the box by m on every side.
  void grow(double m);
};

class Shape {
 public:
  Shape() = default;
  Shape(const Shape&) = delete;
  Shape& operator=(const Shape&) = delete;
  virtual ~Shape() = default;

  double X = 0;
  double Y = 0;
  double Scale = 1.0;
  double Rotation = 0;
  Color FillColor = kBlack;
  double Fill = 100;  // opacity
  Color BorderColor = kBlack;
  double Border = 100;  // opacity
  double BorderWidth = 1.0;

  /// Draws the shape at offset (dx, dy); the painter's frame is the parent's.
  void render(QPainter& p, double dx, double dy) const;

  /// Appends to `out` everything that decides how the shape looks; its own X/Y only with
  /// `withPlace`. Two shapes with the same description draw the same pixels.
  void describe(std::string& out, bool withPlace) const;
  /// A box holding all the shape's ink, in its parent's frame, relative to its X/Y.
  [[nodiscard]] Box placedBox() const;
  /// Straight curves are placed by both their ends and draw in their parent's frame.
  [[nodiscard]] virtual bool drawsInParentFrame() const { return false; }

 protected:
  /// Draws the shape in its own frame (origin at X/Y, rotated and scaled).
  virtual void renderLocal(QPainter& p) const = 0;
  /// Straight curves draw in the parent's frame and override this instead.
  virtual void renderParent(QPainter&, double, double) const {}
  /// A letter naming the kind of shape, then the fields of that kind.
  virtual void describeLocal(std::string& out) const = 0;
  /// A box holding the ink in the shape's own frame (before its scale and rotation).
  [[nodiscard]] virtual Box localBox() const = 0;
  /// The margin that the border adds around the outline, in the shape's frame.
  [[nodiscard]] double borderMargin() const;
  friend class Group;
};

using ShapePtr = std::shared_ptr<Shape>;

/// An ordered list of shapes, drawn in list order, later items over earlier ones.
class Group : public Shape {
 public:
  void append(ShapePtr s) { items_.push_back(std::move(s)); }
  void insert(std::int64_t index, ShapePtr s);
  void remove(std::int64_t index);
  [[nodiscard]] ShapePtr item(std::int64_t index) const;
  [[nodiscard]] std::int64_t count() const { return static_cast<std::int64_t>(items_.size()); }
  void clear() { items_.clear(); }

 protected:
  void renderLocal(QPainter& p) const override;
  void describeLocal(std::string& out) const override;
  [[nodiscard]] Box localBox() const override;

 private:
  std::vector<ShapePtr> items_;
};

/// A closed polygon built from line segments; the outline joins the last point to the first.
class Figure : public Shape {
 public:
  /// Adds a segment; its start is kept only for the first segment (single precision).
  void addLine(double x1, double y1, double x2, double y2);
  [[nodiscard]] std::size_t pointCount() const { return pts_.size(); }
  [[nodiscard]] std::pair<float, float> point(std::size_t i) const { return pts_.at(i); }

 protected:
  void renderLocal(QPainter& p) const override;
  void describeLocal(std::string& out) const override;
  [[nodiscard]] Box localBox() const override;

 private:
  std::vector<std::pair<float, float>> pts_;
};

class Oval : public Shape {
 public:
  double Width = 0;
  double Height = 0;

 protected:
  void renderLocal(QPainter& p) const override;
  void describeLocal(std::string& out) const override;
  [[nodiscard]] Box localBox() const override;
};

/// A sector of an ellipse: the fill covers the sector, the border only its curved edge.
/// An arc of height 0 is a straight line.
class Arc : public Shape {
 public:
  double Width = 0;
  double Height = 0;
  double StartAngle = 0;
  double ArcAngle = 0;

 protected:
  void renderLocal(QPainter& p) const override;
  void describeLocal(std::string& out) const override;
  [[nodiscard]] Box localBox() const override;
};

class RoundRect : public Shape {
 public:
  double Width = 0;
  double Height = 0;
  double CornerWidth = 8;
  double CornerHeight = 8;

 protected:
  void renderLocal(QPainter& p) const override;
  void describeLocal(std::string& out) const override;
  [[nodiscard]] Box localBox() const override;
};

class Curve : public Shape {
 public:
  double X2 = 0;
  double Y2 = 0;
  [[nodiscard]] bool drawsInParentFrame() const override { return true; }

 protected:
  void renderLocal(QPainter& p) const override;
  void describeLocal(std::string& out) const override;
  [[nodiscard]] Box localBox() const override;
  void renderParent(QPainter& p, double dx, double dy) const override;
};

/// Text anchored at its X/Y. Horizontal: the default centres it on X, code 0 starts it at X,
/// code 2 ends it there. Vertical: the default and code 3 put the baseline on Y, code 1 puts
/// the top of the digits on Y, code 2 centres the digits on Y.
class TextShape : public Shape {
 public:
  static constexpr int kAlignDefault = -1;
  /// Narrow enough for the longest status texts of the games at size 30.
  static const char* const kDefaultFont;

  std::string Text;
  std::string TextFont = kDefaultFont;
  double TextSize = 12;
  bool Bold = false;
  bool Italic = false;
  int HorizontalAlignment = kAlignDefault;
  int VerticalAlignment = kAlignDefault;

  /// Width in pixels of the text as it is drawn at scale 1.
  [[nodiscard]] double textWidth() const;
  /// Width in pixels of a text drawn in that font, size and weight, at scale 1.
  static double WidthOf(const std::string& text, const std::string& font, double size, bool bold);

 protected:
  void renderLocal(QPainter& p) const override;
  void describeLocal(std::string& out) const override;
  [[nodiscard]] Box localBox() const override;

 private:
  /// Where the text of that width starts on its baseline, by the alignments.
  [[nodiscard]] std::pair<double, double> baselineStart(const QFontMetricsF& m, double width) const;
};

}  // namespace platform
