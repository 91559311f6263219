// What the three product puzzles share: the reserve row that the player drags numbers from, each
// number's home cell in it, and the number in hand, which follows the pointer from the press that
// takes it to the release that puts it down.
//
// `travel` holds the number in hand (kVide: none). Every number of a puzzle with a limited reserve
// is at each moment in exactly one place: its home cell, one target of the game, or the hand.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "games/products/product_rules.h"
#include "host/jeu.h"
#include "platform/array.h"
#include "platform/shapes2d.h"
#include "shapes/ligne.h"

namespace Torvex {

/// The side of a reserve cell and the size of the numbers on the boards, in pixels.
constexpr double kCoteReserve = 40;
constexpr double kTexteNombres = 30;

class ProductGame : public Jeu {
 public:
  ProductGame();

  /// The reserve row: cell k shows nombres(k).
  std::shared_ptr<Shapes::Ligne> G2;

  /// Moves the number in hand to the pointer and repaints; nothing when the hand is empty.
  void MouseDrag(std::int64_t x, std::int64_t y) final;

  [[nodiscard]] bool enMain() const { return travel != Products::kVide; }

 protected:
  /// The text shape that shows the number in hand; null before the first layout.
  virtual platform::TextShape* etiquetteMain() = 0;

  /// The numbers by home cell: homes(k) goes back to reserve cell k. Left empty by a game whose
  /// reserve never runs out.
  platform::Ints homes;

  /// A press that arrives while a number is still in hand (its release never came): that number
  /// goes home first, so that it is neither lost nor doubled.
  void recoverHand();
  /// The start of every press: the number in hand goes home first, then a press on a reserve
  /// cell takes that cell's number. True when it did.
  bool pressOnReserve(std::int64_t x, std::int64_t y);
  /// Puts v in hand, shown under the pointer at (x, y); kVide leaves the hand empty.
  void take(std::int64_t v, std::int64_t x, std::int64_t y);
  /// Takes what reserve cell k shows. A limited reserve is left empty there; an unlimited one
  /// keeps its number.
  void takeFromReserve(std::int64_t k, std::int64_t x, std::int64_t y);
  /// Sends v to its home cell and shows the reserve; nothing for kVide or a number without home.
  void sendHome(std::int64_t v);
  /// The hand becomes empty and its label blank.
  void emptyHand();
  /// The reserve row's labels from nombres.
  void fillReserve();
  /// The home cell of v, or -1.
  [[nodiscard]] std::int64_t homeCell(std::int64_t v) const;

  [[nodiscard]] bool unlimitedReserve() const { return homes.empty(); }

  /// The width and height of the drawing area that the player sees: the room of the layout,
  /// less what the game window's frame and menu bar take of it (all of it when no game window
  /// is open).
  [[nodiscard]] double largeurVue() const;
  [[nodiscard]] double hauteurVue() const;

  /// The size and level codes that the game plays, within its menus (below 3 raised to 3 in app,
  /// a code left by a game with more items played as the last item), into taille and Niveau,
  /// and both check marks on them.
  void fixerCodes(std::string_view id);
};

/// Repaints the game window at once, when there is one.
void RepaintNow();

}  // namespace Torvex
