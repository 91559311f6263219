// The decoding puzzle apart from the window: four letters A to D stand for four different
// integers, a square grid of letters shows the product or the sum of each row and column, and
// the player finds the four values. Here are the draw of a puzzle whose one solution follows from
// what is shown, the count of solutions, and what the game says of what the player types.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/array.h"
#include "platform/random.h"

namespace Torvex::Deco {

enum class Operation { Produit, Somme };

constexpr std::int64_t kLettres = 4;
/// One value a letter, kVide for a letter without one.
using Valeurs = std::array<std::int64_t, kLettres>;

struct Bornes {
  std::int64_t a = 0;
  std::int64_t b = 0;
};

/// The range of the hidden values: 2, 1 or 0 to 10 for products at levels 3, 4 and 5; -10 to 10
/// for sums.
Bornes BornesDe(Operation op, std::int64_t niveau);

/// The largest result a line of n letters can show, in absolute value.
std::int64_t PlusGrandResultat(Operation op, std::int64_t n, std::int64_t niveau);

struct Puzzle {
  Operation op = Operation::Produit;
  std::int64_t n = 3;
  std::int64_t niveau = 3;
  /// n × n letters, 0 for A to 3 for D.
  platform::Ints2D lettres;
  Valeurs valeurs{};
  /// Result of each row, shown at its right, and of each column, shown below it.
  platform::Ints lig;
  platform::Ints col;
};

/// Row i's and column j's results under the values; kVide for a line holding a letter without
/// a value, or whose result leaves 64 bits, so that such an answer never matches a shown result.
void Calculer(Operation op, const platform::Ints2D& lettres, const Valeurs& v, platform::Ints& lig,
              platform::Ints& col);

/// The number of ways, up to `limite`, to give the four letters different values from a to b
/// that produce every result shown.
std::int64_t CompterSolutions(Operation op, const platform::Ints2D& lettres,
                              const platform::Ints& lig, const platform::Ints& col, Bornes bornes,
                              std::int64_t limite = 2);

/// What a sums grid offers first. 3: some row or column holds one letter only. 4: none does, but
/// two lines hold the same two letters only and determine them. 5: neither.
std::int64_t NiveauSommes(const platform::Ints2D& lettres);

/// A random puzzle of that size and level with exactly one solution, using all four letters.
Puzzle Tirer(platform::Random& r, Operation op, std::int64_t n, std::int64_t niveau);

/// What the game says of the text typed for one letter, the other letters holding `autres`. A
/// field reminds the player of a rule only when its text is a whole number that more digits
/// cannot turn into a value the letter may take; the reminder names the fault the number has.
enum class Rappel {
  Aucun,        // an allowed value, or nothing typed
  Attente,      // a whole number not yet allowed that more digits can make so (1 of 10, 0 of 07)
  PasUnNombre,  // no whole number: no reminder, and simply a wrong answer
  Bornes,       // a whole number out of the range from a to b
  Differentes   // a whole number in the range that another letter already holds
};
Rappel Examiner(std::string_view texte, const Valeurs& autres, Bornes bornes);

}  // namespace Torvex::Deco
