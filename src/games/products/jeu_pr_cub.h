// "Produits en cube": eight factors sit, hidden, on the vertices of a cube; the six face products
// are shown on a net of the cube (one of three nets, chosen by the size code), and the player
// drags the factors from the reserve row onto the vertices of a cube drawn in perspective until
// every face has its product. An arrow along the same diagonal of the top face, on the cube and
// on the net, shows how the net folds.
//
// Arrays of eight are indexed by vertex, Products::Vertex(i, j, k).
#pragma once

#include <cstdint>
#include <memory>

#include "games/products/product_game.h"
#include "platform/array.h"
#include "platform/graphics.h"
#include "platform/shapes2d.h"
#include "shapes/basic_point.h"
#include "shapes/cube.h"
#include "shapes/disque.h"
#include "shapes/set_of_squares.h"

namespace Torvex {

class JeuPrCub : public ProductGame {
 public:
  /// Side of a vertex's hit square, centred on the vertex.
  static constexpr std::int64_t kCoteCible = 44;
  /// The cube figure is drawn at this offset from its own corner.
  static constexpr double kDecalageCube = 50;

  /// Codes and check marks from app, the factor set, a new hidden cube and its face products,
  /// the layout, then a restart (which repaints).
  JeuPrCub();

  /// Screen points of the vertices, known from the layout on.
  platform::Array<Shapes::BasicPoint> bp = platform::Array<Shapes::BasicPoint>(8);
  /// Centres of the net's squares, square n showing face n.
  platform::Array<Shapes::BasicPoint> bq;
  double cotecube = 0;
  std::shared_ptr<Shapes::Disque> D;
  /// The player's cube, kVide for an empty vertex.
  platform::Ints data = platform::Ints(8, Products::kVide);
  std::shared_ptr<Shapes::SetOfSquares> Devel;
  /// The player's face products, from Valider: left and right (l), front and back (f), bottom
  /// and top (h).
  platform::Ints f = platform::Ints(2), h = platform::Ints(2), l = platform::Ints(2);
  /// The factor set; facteurs(j) is at home in reserve cell j.
  platform::Ints facteurs;
  /// The hidden cube's face products.
  platform::Ints front = platform::Ints(2), horiz = platform::Ints(2), lat = platform::Ints(2);
  std::shared_ptr<Shapes::Cube> KC;
  /// The hidden cube.
  platform::Ints resu = platform::Ints(8);
  /// The label of the factor in hand.
  std::shared_ptr<platform::TextShape> st;
  platform::Array<std::shared_ptr<platform::TextShape>> strdata =
      platform::Array<std::shared_ptr<platform::TextShape>>(8);
  /// The six face products in net order: left, right, front, back, bottom, top.
  platform::Ints val = platform::Ints(6);

  void engendrergrille() override;
  void layout() override;
  bool MouseDown(std::int64_t x, std::int64_t y) override;
  void MouseUp(std::int64_t x, std::int64_t y) override;
  void paint(platform::Graphics& g) override;
  void Reset() override;
  void Valider() override;

  void Calculernombres();
  /// A spacing for a number of n's size: 3 above 10000, 10 from 1000 to 10000, 15 below.
  static std::int64_t dx(std::int64_t n);
  void Fixerfacteurs();
  /// An empty player's cube with fresh vertex labels, and every factor in its home cell.
  void Initialiser();
  /// The arrow on the cube's top face, then a numbered disc on every vertex.
  void GarnirCube(platform::Graphics& g) const;
  /// The arrow on the net's square of the top face.
  void DrawFleche(platform::Graphics& g) const;
  /// The first vertex, in the order i, j, k (k fastest), whose hit square holds the point; -1.
  [[nodiscard]] std::int64_t sommetSous(std::int64_t x, std::int64_t y);

 protected:
  platform::TextShape* etiquetteMain() override { return st.get(); }

 private:
  void placerSommets();
  void montrerSommets();
};

}  // namespace Torvex
