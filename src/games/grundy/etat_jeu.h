// A position of a game against the computer, a node of the game's position graph: its successors
// (the positions one move away) and its Grundy value, from which the computer chooses its moves.
// Each game derives its own positions, which list their successors and say which move is legal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Torvex {

class EtatJeu;
using EtatPtr = std::shared_ptr<EtatJeu>;

class EtatJeu {
 public:
  EtatJeu() = default;
  virtual ~EtatJeu() = default;
  EtatJeu(const EtatJeu&) = delete;
  EtatJeu& operator=(const EtatJeu&) = delete;

  /// The minimum excluded value of the successors' values, computed once and stored: -1 for a
  /// position without successors, whose value does not count in its parents' minimum.
  virtual std::int64_t GetGrundy();
  /// The first successor of largest value; never one without successors. Null when none.
  virtual EtatPtr GetGrundyMax();
  /// The first successor of value 0 that has successors of its own; null when none.
  virtual EtatPtr GetGrundyNul();
  virtual void ListerAccessibles() {}
  /// Whether naming n is a legal move from here.
  [[nodiscard]] virtual bool Valable(std::int64_t /*n*/) const { return false; }
  /// The same text for two positions exactly when they are the same game situation: the graph
  /// builders merge equal positions through it.
  [[nodiscard]] virtual std::string Cle() const = 0;

  std::vector<EtatPtr> Accessibles;
  /// -2 not yet computed; -1 no successor; otherwise the value.
  std::int64_t Grun = 0;
};

/// Grows the position graph breadth-first: every position of `etats` from index 0 on is expanded
/// with `lister`, each of its successors equal to a position already in `etats` is replaced by
/// that position, and the others are appended and expanded in the next level. `etats` holds no
/// two equal positions, before and after.
void ExplorerEtats(std::vector<EtatPtr>& etats, const std::function<void(EtatJeu&)>& lister);

}  // namespace Torvex
