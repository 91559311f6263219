// The divisor lattice (Hasse diagram) of a number with one to three distinct primes: one node per
// divisor on a grid with one axis per prime, the node (i, j, k) standing for p^i·q^j·r^k. It
// places and draws its nodes and edges, finds the node under a point, and keeps which nodes are
// revealed, for the lattice-completion game and the forbidden-number game.
//
// Operations that visit every node run i outermost, then j, then k. The per-node tables take the
// size of the lattice, whatever its exponents.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "arith/naturel.h"
#include "lattice/disc_lattice.h"
#include "lattice/set_of_lines.h"
#include "lattice/table3d.h"
#include "platform/array.h"
#include "platform/color.h"
#include "platform/graphics.h"
#include "shapes/basic_point.h"
#include "shapes/rect.h"

namespace Shapes {

class Treillis {
 public:
  /// The lattice of N, which must be factorised. A largest exponent goes to axis 0; `Cible` holds
  /// N with its primes in axis order, for the creator to read back. N without primes or with
  /// more than three gives a lattice without axes.
  explicit Treillis(const Arith::Naturel& N);
  virtual ~Treillis() = default;
  Treillis(const Treillis&) = delete;
  Treillis& operator=(const Treillis&) = delete;

  /// The divisor at node (i, j, k); the coordinates of absent axes are not read. 0 without axes.
  [[nodiscard]] virtual std::int64_t CalculerDiviseur(std::int64_t i, std::int64_t j,
                                                      std::int64_t k) const;
  /// Builds the edge lines from the node centres of `Noeuds`.
  virtual void CreerAretes();
  /// Builds the node figures anew with discs of diameter r.
  virtual void CreerNoeuds(double r);
  /// Hides every revealed node again; the top node shows "x".
  virtual void Effacer();
  virtual void EffacerDisque(std::int64_t i, std::int64_t j, std::int64_t k);
  /// Reveals a hidden node other than the top, drawn uniformly, while one remains.
  virtual void EngendrerDiviseur();
  /// True and `Pos` set when p picks a node: a press on a node's drawn disc or box picks it (the
  /// nearest centre if two are drawn there); elsewhere the first node, in coordinate order,
  /// whose disc's hit zone holds p.
  virtual bool IdentifierNoeud(const BasicPoint& p);
  /// Nothing revealed, the count of reveals at 1.
  virtual void Init();
  /// Steps from the drawing area (height, width), then the node figures and the edges. When a
  /// lattice of three axes would have an edge run under a node it does not join, or two nodes
  /// touching, its third axis takes the nearest length and lean that keep clear of both and
  /// within the area.
  virtual void layout(std::int64_t H, std::int64_t W);
  /// A box of the window, from its top left corner.
  struct Zone {
    double x, y, w, h;
  };
  /// Lays the lattice out as above; when a node's figure touches one of the zones, lays it out
  /// again in lower areas (down to half of H), its rows closing up towards the middle, until the
  /// figures keep clear of the zones.
  void layout(std::int64_t H, std::int64_t W, const std::vector<Zone>& libres);
  /// True when a node's figure comes within `marge` of the zone.
  [[nodiscard]] bool Recouvre(const Zone& z, double marge) const;
  [[nodiscard]] virtual bool Occupe() const;
  /// Reveals every node, the top node with its number.
  virtual void Occupertout();
  virtual void Paint(platform::Graphics& g);
  /// Marks the top node and shows every occupied node.
  virtual void Remplir();
  virtual void RemplirDisque(std::int64_t i, std::int64_t j, std::int64_t k);
  /// Reveals one node and counts it; the push button goes when the count reaches Cardinal − 1.
  virtual void UpdateNoeud(std::int64_t i, std::int64_t j, std::int64_t k);

  /// The top node's coordinates.
  [[nodiscard]] std::int64_t Sommet(int d) const { return ndim >= 1 ? tdim(d) : 0; }

  std::shared_ptr<SetOfLines> Aretes;
  BasicPoint bde;
  BasicPoint bp0;
  Table3D<bool> Busy;
  std::int64_t Cardinal = 0;
  Arith::Naturel Cible;
  double coeff = 0.0;
  Table3D<platform::Color> col;
  bool drapfin = false;
  std::int64_t expmax = 0;
  std::int64_t nbusy = 0;
  std::int64_t ndim = 0;
  std::shared_ptr<DiscLattice> Noeuds;
  platform::Ints Pos{0, 0, 0};
  std::shared_ptr<Rect> R;
  bool rempli = false;
  platform::Ints tdim;

 private:
  void Axes(std::int64_t a);
  void Axes(std::int64_t a, std::int64_t b);
  void Axes(std::int64_t a, std::int64_t b, std::int64_t c);
  /// Shows one node without asking for a repaint.
  void Montrer(std::int64_t i, std::int64_t j, std::int64_t k);
  /// One node revealed by the player or the push button, counted.
  void Compter(std::int64_t i, std::int64_t j, std::int64_t k);
  /// The centre of node (i, j, k) from node (0, 0, 0) with the first two steps and q for the
  /// third.
  [[nodiscard]] BasicPoint Centre(const BasicPoint& q, std::int64_t i, std::int64_t j,
                                  std::int64_t k) const;
  /// The width and height the node figures take with q for the third step.
  [[nodiscard]] BasicPoint Etendue(const BasicPoint& q) const;
  /// With q for the third step, no edge comes within `marge` of a node it does not join and no
  /// two nodes' figures within `marge` of each other.
  [[nodiscard]] bool Lisible(const BasicPoint& q, double marge) const;
  [[nodiscard]] bool EstSommet(std::int64_t i, std::int64_t j, std::int64_t k) const;
  template <class F>
  void Parcourir(F f) const;
};

}  // namespace Shapes
