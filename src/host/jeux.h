// The table of games, one row a game: its identifier, where its item stands in the main
// window's game menus, its window title, its help document and its size and level menus.
// The game factory makes the game that a row names with the constructor handed in for it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "host/jeu.h"

namespace Torvex {

enum class Famille { Logi, Arithm, Duo };

/// The title of a family's menu in the main window.
constexpr std::string_view TitreFamille(Famille f) {
  switch (f) {
    case Famille::Logi:
      return "Torvex Logiques";
    case Famille::Arithm:
      return "Torvex Arithmétiques";
    case Famille::Duo:
      return "Torvex à deux joueurs";
  }
  return "";
}

/// A size or level menu: its title and two or three items (none when `count` is 0).
struct MenuJeu {
  std::string_view titre;
  std::array<std::string_view, 3> items{};
  int count = 0;
};

struct JeuDef {
  std::string_view id;
  Famille famille;
  int index;                   // place of the item in its family menu
  std::string_view texteMenu;  // the item's text
  std::string_view titre;      // the game window's title
  std::string_view aide;       // the help document
  MenuJeu tailles;
  MenuJeu niveaux;
  int champsEditables = -1;  // last entry field that the pick makes editable
};

inline constexpr std::array<JeuDef, 15> kJeux = {{
    {"JeuHexa",
     Famille::Logi,
     0,
     "Hexagones",
     "Hexagones",
     "AideHexas.rtf",
     {"Taille", {"Grille 2-3-2", "Grille 2-3-4-3-2", "Grille 3-4-5-4-3"}, 3},
     {}},
    {"JeuRet",
     Famille::Logi,
     1,
     "Retournements",
     "Retournements",
     "AideJeuRet.rtf",
     {"Forme", {"Triangle", "Quadrilatère", "Pentagone"}, 3},
     {}},
    {"JeuDecoP",
     Famille::Arithm,
     0,
     "Décodage de produits",
     "Décodage de produits",
     "AideDecoP.rtf",
     {"Taille", {"3x3", "4x4", "5x5"}, 3},
     {"Niveau", {"Inconnues de 2 à 10", "Inconnues de 1 à 10", "Inconnues de 0 à 10"}, 3},
     3},
    {"JeuDecoS",
     Famille::Arithm,
     1,
     "Décodage de sommes",
     "Décodage de sommes",
     "AideDecoS.rtf",
     {"Taille", {"3x3", "4x4", "5x5"}, 3},
     {"Niveau",
      {"Sous-système 1 éq. 1 inc.", "Sous-système 2 éq. 2 inc.", "Système quelconque"},
      3},
     4},
    {"JeuPrCro",
     Famille::Arithm,
     2,
     "Produits croisés",
     "Produits croisés",
     "AidePrCro.rtf",
     {"Taille", {"3x3", "3x4"}, 2},
     {"Nombres", {"Entiers de 1 à 9 ou de 2 à 13", "Premiers de 2 à 23 ou de 2 à 37"}, 2}},
    {"JeuPrCub",
     Famille::Arithm,
     3,
     "Produits en cube",
     "Produits en cube",
     "AidePrCub.rtf",
     {"Développement", {"Type 1", "Type 2", "Type 3"}, 3},
     {"Nombres", {"Entiers de 1 à 8", "Premiers de 2 à 19"}, 2}},
    {"JeuPrLies",
     Famille::Arithm,
     4,
     "Produits liés",
     "Produits liés",
     "AidePrLies.rtf",
     {"Taille", {"3x3", "4x4", "5x5"}, 3},
     {"Nombres", {"Produits dans l'ordre", "Produits dans le désordre"}, 2}},
    {"JeuCompTre",
     Famille::Arithm,
     5,
     "Compléter un treillis",
     "Compléter un  treillis",
     "AideCompTre.rtf",
     {"Dimension du treillis", {"1", "2", "3"}, 3},
     {}},
    {"JeuMurS",
     Famille::Arithm,
     6,
     "Murs additifs",
     "Murs additifs",
     "AideMurS.rtf",
     {"Taille", {"3", "4", "5"}, 3},
     {},
     15},
    {"JeuMurP",
     Famille::Arithm,
     7,
     "Murs multiplicatifs",
     "Murs multiplicatifs",
     "AideMurP.rtf",
     {"Taille", {"3", "4"}, 2},
     {}},
    {"JeuMoy",
     Famille::Arithm,
     8,
     "Moyennes arithmétiques",
     "Moyennes arithmétiques",
     "AideJeuMoy.rtf",
     {"Taille", {"1-3-1", "2-4-4-2"}, 2},
     {"Type de nombres", {"Entiers", "Fractions", "Décimaux"}, 3}},
    {"JeuGril",
     Famille::Arithm,
     9,
     "Fenêtre sur grille",
     "Fenêtre sur Grille",
     "AideFensurGril.rtf",
     {},
     {"Niveau", {"Grille de largeur 20", "Grille de largeur aléatoire"}, 2}},
    {"JeuInterdit",
     Famille::Duo,
     0,
     "Le nombre interdit",
     "Le nombre interdit",
     "AideJeuInterdit.rtf",
     {},
     {"Niveau", {"Facile", "Moyen", "Difficile"}, 3}},
    {"JeuJuniper",
     Famille::Duo,
     1,
     "Le jeu de Juniper Green",
     "Le jeu de Juniper Green",
     "AideJeuJuniper.rtf",
     {},
     {}},
    {"JeuSmileys",
     Famille::Duo,
     2,
     "Les triplets de Smiley",
     "Les triplets de Smileys",
     "AideJeuSmileys.rtf",
     {},
     {"Niveau", {"Facile", "Difficile"}, 2}},
}};

/// The row of an identifier, or null.
const JeuDef* TrouverJeu(std::string_view id);

/// Makes a new game; handed in for each identifier at start-up.
using Fabrique = std::function<JeuPtr()>;
void EnregistrerJeu(std::string_view id, Fabrique fabrique);
[[nodiscard]] bool JeuEnregistre(std::string_view id);

/// Drops the current game and makes a new one of the kind that app.NomJeu names, then repaints
/// the game window.
void AfficherJeuAlea();

}  // namespace Torvex
