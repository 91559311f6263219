// "Murs additifs" and "Murs multiplicatifs": a wall of `taille` rows, one entry field a brick,
// each brick above the bottom row the sum, or the product, of the two below it. Some bricks are
// given and read-only; the player fills the others.
#pragma once

#include <cstdint>

#include "games/grid/jeu_mur_puzzle.h"
#include "host/jeu.h"

namespace Torvex {

class JeuMur : public Jeu {
 public:
  static constexpr std::int64_t kProduits = 0;
  static constexpr std::int64_t kSommes = 1;
  /// A brick of `data` without a value.
  static constexpr std::int64_t kSansValeur = -1;

  explicit JeuMur(std::int64_t type);

  void engendrergrille() override;
  void Fixedim(std::int64_t code) override;
  void layout() override;
  void paint(platform::Graphics& g) override;
  void Reset() override;
  void Valider() override;
  /// A number from a to b typed in field k: the player's value of that brick.
  void ValeurChamp(std::int64_t k, std::int64_t v) override;

  [[nodiscard]] Mur::Operation operation() const {
    return type == kSommes ? Mur::Operation::Somme : Mur::Operation::Produit;
  }

  std::int64_t type = kSommes;
  std::int64_t nbriques = 0;
  Mur::Puzzle puzzle;
  /// The player's value of each brick by field number, kSansValeur for none. Only a repaint's
  /// reader: the fields keep what the player typed, and validation reads them again.
  platform::Ints data = platform::Ints(16, kSansValeur);
  /// The bricks' place on the screen: left, top, width and height of brick k.
  double xMur = 0, yMur = 0, largeurBrique = 0, hauteurBrique = 0;
};

}  // namespace Torvex
