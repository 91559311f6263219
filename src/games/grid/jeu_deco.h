// "Décodage de produits" and "Décodage de sommes": a grid of the letters A to D with the product
// or the sum of each row and column; the player types a value for each letter in entry fields 0
// to 3, and a second grid of the same size fills with the values typed.
#pragma once

#include <cstdint>
#include <memory>

#include "games/grid/jeu_deco_puzzle.h"
#include "host/jeu.h"
#include "platform/shapes2d.h"
#include "shapes/grille.h"
#include "shapes/ligne.h"

namespace Torvex {

class JeuDeco : public Jeu {
 public:
  static constexpr std::int64_t kProduits = 0;
  static constexpr std::int64_t kSommes = 1;

  explicit JeuDeco(std::int64_t type);

  void calculerproduits() override;
  void engendrergrille() override;
  void layout() override;
  void paint(platform::Graphics& g) override;
  void Reset() override;
  void transferer(std::int64_t k, std::int64_t v) override;
  void Valider() override;

  /// The results shown beside the letter grid, from the hidden values.
  void calculernombres();

  [[nodiscard]] Deco::Operation operation() const {
    return type == kSommes ? Deco::Operation::Somme : Deco::Operation::Produit;
  }

  std::int64_t type = kProduits;
  Deco::Puzzle puzzle;
  /// Results of the rows (at their right) and of the columns (below them).
  platform::Ints lig;
  platform::Ints col;
  /// The value each letter shows in the answer grid, kVide while it has none.
  Deco::Valeurs affiche{};
  /// The last reminder each field gave, Aucun since its text was last empty or allowed: a field
  /// reminds a rule once for one fault, however long the player types on with that fault.
  std::array<Deco::Rappel, Deco::kLettres> rappele{};

  std::shared_ptr<Shapes::Grille> grilleLettres;
  std::shared_ptr<Shapes::Grille> grilleReponses;
  std::shared_ptr<Shapes::Colonne> resultatsLignes;
  std::shared_ptr<Shapes::Ligne> resultatsColonnes;
  std::shared_ptr<platform::TextShape> consigne;
  /// "A =" to "D =", beside entry fields 0 to 3.
  std::array<std::shared_ptr<platform::TextShape>, Deco::kLettres> etiquettes;

 private:
  void GarnirReponses();
  /// The entry fields' width: 96 pixels, or fewer on a screen too narrow for the board.
  double champ_ = 0;
};

}  // namespace Torvex
