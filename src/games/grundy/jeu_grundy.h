// The base of the two games played against the computer: the current position and the position
// graph, whose turn it is, the number being played, the status box with its four texts, and the
// computer's move rule by Grundy values.
//
// The status shown is decided when a move is made and only drawn by the paint; once a result is
// shown ("Vous avez gagné", "Ordi a gagné !!") it stays until the next game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/grundy/etat_jeu.h"
#include "host/jeu.h"
#include "platform/color.h"
#include "platform/shapes2d.h"
#include "shapes/rect.h"

namespace Torvex {

class JeuGrundy : public Jeu {
 public:
  enum class Statut { AVous = 1, Gagne = 2, OrdiAJoue = 3, OrdiGagne = 4 };

  using Jeu::paint;

  void annulercoup() override;
  /// The status box and its four texts.
  void layout() override;
  /// The player moves first.
  void Reset() override;
  /// These games show no answer buttons.
  virtual void placerboutons() {}
  /// The computer's turn after the player's move.
  virtual void CoupSuivant() {}
  /// Chooses `Suivant`: from a position of value 0 the first successor of largest value, from
  /// any other the first successor of value 0. Null when none qualifies.
  virtual void OrdiJoue();
  virtual void paint() {}

  /// The text shape of the status shown.
  [[nodiscard]] const std::shared_ptr<platform::TextShape>& TexteStatut() const;

  EtatPtr Actuel;
  std::array<platform::Color, 2> Col{platform::kBlack, platform::kBlack};
  std::vector<EtatPtr> Etats;
  std::int64_t h0 = 0;
  std::int64_t Jo = 0;
  bool OK = false;
  std::int64_t Prop = 0;
  std::shared_ptr<Shapes::Rect> R1;
  std::shared_ptr<platform::TextShape> s1, s2, s3, s4;
  EtatPtr Suivant;
  Statut statut = Statut::AVous;

 protected:
  /// Shows a result: it stays until the next game.
  void Terminer(Statut resultat);
  static void Redessiner();
};

}  // namespace Torvex
