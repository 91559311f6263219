// What the Smiley triplets tests share: starting a game from the menus, reading the cards as
// they are drawn, and clicking places as a player would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "games/smileys/jeu_smileys.h"
#include "games/smileys/smiley.h"
#include "games/smileys/triplets.h"
#include "support/player.h"

namespace smileys_test {

using Torvex::JeuSmileys;

inline std::shared_ptr<JeuSmileys> Jeu() {
  return std::dynamic_pointer_cast<JeuSmileys>(App().currentjeu);
}

/// Opens the game and picks the level ("Facile" or "Difficile"; empty: "Nouveau" with the
/// level code as it stands).
inline std::shared_ptr<JeuSmileys> Demarrer(player::Player& p, const std::string& niveau) {
  EXPECT_TRUE(p.pick({"Torvex à deux joueurs", "Les triplets de Smiley"}));
  if (niveau.empty())
    EXPECT_TRUE(p.pick({"Jeu", "Nouveau"}));
  else
    EXPECT_TRUE(p.pick({"Niveau", niveau}));
  auto jeu = Jeu();
  EXPECT_TRUE(jeu) << p.dialogTexts();
  return jeu;
}

/// The card code of a figure, read from what it draws: face colour, scale, hat and mouth.
inline std::int64_t CodeVu(const Shapes::Smiley& s) {
  std::int64_t couleur = -1, taille = -1;
  for (std::int64_t k = 0; k < 3; ++k) {
    if (s.D->FillColor == Shapes::kCouleursSmiley.at(static_cast<std::size_t>(k))) couleur = k;
    if (s.Scale == Shapes::kEchellesSmiley.at(static_cast<std::size_t>(k))) taille = k;
  }
  const std::int64_t chapeau = s.chapboule ? 0 : s.chapointu ? 1 : 2;
  const std::int64_t bouche = s.count() == 8 ? 0 : s.souri->Height == 0 ? 1 : 2;
  return 27 * bouche + 9 * couleur + 3 * taille + chapeau;
}

/// The card drawn on a place of the table, or null; a card counts as lying on the place whose
/// centre it stands on (or 10 pixels below, as when dealt).
inline std::shared_ptr<Shapes::Smiley> CarteSur(const JeuSmileys& jeu, std::int64_t place) {
  const auto& c = jeu.G1->bp0(place);
  for (std::int64_t i = 0; i < jeu.G1->Cardinal; ++i) {
    auto s = std::dynamic_pointer_cast<Shapes::Smiley>(jeu.G1->sm(i));
    if (s && s->X == c.x && (s->Y == c.y || s->Y == c.y + 10)) return s;
  }
  return nullptr;
}

/// Codes shown on the twelve board places, -1 for an empty place.
inline std::vector<std::int64_t> Plateau(const JeuSmileys& jeu) {
  std::vector<std::int64_t> v;
  for (std::int64_t i = 0; i < 12; ++i) {
    auto s = CarteSur(jeu, i);
    v.push_back(s ? CodeVu(*s) : -1);
  }
  return v;
}

/// Codes shown on the selection places that hold a card, in place order.
inline std::vector<std::int64_t> Selection(const JeuSmileys& jeu) {
  std::vector<std::int64_t> v;
  for (std::int64_t i = 12; i < 15; ++i)
    if (auto s = CarteSur(jeu, i)) v.push_back(CodeVu(*s));
  return v;
}

/// The triplets that the board shows.
inline std::vector<Torvex::Triplet> TripletsVus(const JeuSmileys& jeu) {
  const auto codes = Plateau(jeu);
  std::vector<bool> present;
  for (auto c : codes) present.push_back(c >= 0);
  return Torvex::TripletsRestants(codes, present);
}

/// Three shown cards that are not a triplet.
inline Torvex::Triplet FauxTriplet(const JeuSmileys& jeu) {
  const auto codes = Plateau(jeu);
  for (std::int64_t i = 0; i < 12; ++i)
    for (std::int64_t j = i + 1; j < 12; ++j)
      for (std::int64_t k = j + 1; k < 12; ++k)
        if (codes[i] >= 0 && codes[j] >= 0 && codes[k] >= 0 &&
            !Torvex::testertriplet(codes[i], codes[j], codes[k]))
          return {i, j, k};
  ADD_FAILURE() << "no wrong triplet on the board";
  return {0, 1, 2};
}

inline void CliquerPlace(player::Player& p, const JeuSmileys& jeu, std::int64_t place) {
  const auto& c = jeu.G1->bp0(place);
  p.click(static_cast<std::int64_t>(c.x), static_cast<std::int64_t>(c.y));
}

inline void Proposer(player::Player& p, const JeuSmileys& jeu, const Torvex::Triplet& t) {
  for (auto place : t) CliquerPlace(p, jeu, place);
  p.answerButton(2);
}

}  // namespace smileys_test
