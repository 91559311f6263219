// "Fenêtre sur grille": a 10 × 10 window on a large grid of the whole numbers written row by row,
// numbers hidden, with the multiples of two hidden numbers marked red; the player types the two
// numbers. "Nombres" shows the window's numbers and "Recolorier" gives the common multiples a
// colour of their own. The puzzle itself lives in jeu_gril_fenetre.h.
#pragma once

#include <cstdint>
#include <memory>

#include "games/grid/jeu_gril_fenetre.h"
#include "host/jeu.h"
#include "platform/array.h"
#include "platform/color.h"
#include "shapes/grille.h"

namespace Torvex {

/// Marker colours.
constexpr platform::Color kMarqueVide = platform::kWhite;
constexpr platform::Color kMarqueMultiple = 0xFF0000;
constexpr platform::Color kMarqueCommun = 0x3A7BFF;

class JeuGril : public Jeu {
 public:
  JeuGril();

  void engendrergrille() override;
  void layout() override;
  void paint(platform::Graphics& g) override;
  void Reset() override;
  void Valider() override;
  /// A whole number typed in field 0 or 1: the player's proposal k.
  void ValeurChamp(std::int64_t k, std::int64_t v) override;
  void PushButton1_Action() override;
  void PushButton2_Action() override;

  /// Writes the window's hundred numbers into its cells and repaints.
  void AfficherGrille();

  /// The player's two proposals, by field; kVideJeu for none.
  platform::Ints re{2, kVideJeu};
  /// The common multiples have a colour of their own.
  bool bichrome = false;
  FenetreGril fenetre;
  std::shared_ptr<Shapes::Grille> grille;

 private:
  /// Gives every marker the colour of its number.
  void colorier();
  void viderSaisie();
  double tailleNombres_ = 30;
  double xPanneau_ = 0, yPanneau_ = 0, tailleLegende_ = 20;
};

}  // namespace Torvex
