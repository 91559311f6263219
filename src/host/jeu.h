// The abstract game: the interface through which the game window talks to whichever game is
// current (drawing, mouse, keys, buttons, the turn timer, restart, validation, closing), and
// the fields and operations that several games share.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "arith/naturel.h"
#include "platform/array.h"
#include "platform/graphics.h"

namespace Torvex {

/// The result of the current game has been shown.
extern bool finished;

/// Empty cell and empty answer.
constexpr std::int64_t kVideJeu = -9999;

class Jeu : public std::enable_shared_from_this<Jeu> {
 public:
  Jeu();
  virtual ~Jeu();
  Jeu(const Jeu&) = delete;
  Jeu& operator=(const Jeu&) = delete;

  std::int64_t a = 0;
  std::int64_t b = 0;
  double coeff = 0.0;
  double cot = 0.0;
  platform::Ints2D data4{5, 5};
  bool drapret = false;
  bool drapvalid = false;
  std::int64_t hauteur = 0;
  std::int64_t largeur = 0;
  std::int64_t nd = 0;
  std::int64_t nf = 0;
  std::int64_t Niveau = 0;
  platform::Ints nombres = platform::Ints(17);
  platform::Ints Procol = platform::Ints(5);
  platform::Ints Prolig = platform::Ints(5);
  platform::Ints rep = platform::Ints(5);
  bool sol1 = false;
  bool sol2 = false;
  std::int64_t taille = 0;
  std::int64_t travel = 0;

  virtual void annulercoup() {}
  /// The verdict dialog of the last validation, from sol1 and sol2.
  virtual void bravo();
  /// Hides the three answer buttons.
  virtual void cacherboutons();
  virtual void calculerproduits() {}
  /// Ends the current game: app.currentjeu becomes empty.
  virtual void CloseGame();
  virtual void engendrergrille() {}
  virtual void ExecuterActionBut(std::int64_t /*k*/) {}
  virtual void Fixedim(std::int64_t /*code*/) {}
  /// The drawing area and scale: the room that the chosen screen's panels leave free (the whole
  /// screen where there is none), scale 1.
  virtual void layout();
  /// How many pixels a figure whose bottom edge stands at `bas` in the drawing area must rise
  /// to keep kDessousFenetre rows clear of the game window's bottom edge, which a desktop panel
  /// brings up: 0 where it is clear, as the screen-sized layout leaves it without a panel.
  [[nodiscard]] static std::int64_t Leve(double bas);
  static constexpr double kDessousFenetre = 32;
  /// The rows and columns a board keeps clear along the menu bar and the window's sides, so
  /// that nothing is drawn against them.
  static constexpr double kDegagement = 4;
  virtual void lirerepo(std::int64_t /*k*/) {}
  /// True asks for the drag and release of this press.
  virtual bool MouseDown(std::int64_t /*x*/, std::int64_t /*y*/) { return true; }
  virtual void MouseUp(std::int64_t /*x*/, std::int64_t /*y*/) {}
  virtual void paint(platform::Graphics& /*g*/) {}
  virtual void passer() {}
  virtual bool PointInSquare(std::int64_t x, std::int64_t y, std::int64_t x0, std::int64_t y0,
                             std::int64_t side);
  virtual void Reset() {}
  virtual void transferer(std::int64_t /*k*/, std::int64_t /*v*/) {}
  virtual void Valider() {}

  // Input that only some games take. Each does nothing unless the game overrides it.

  /// The pointer moved with the button down after an accepted press.
  virtual void MouseDrag(std::int64_t /*x*/, std::int64_t /*y*/) {}
  /// A whole number typed into entry field k (the grid-window game's proposals, the walls'
  /// bricks); the game window has already checked it as the game's rules ask.
  virtual void ValeurChamp(std::int64_t /*k*/, std::int64_t /*v*/) {}
  /// Return pressed in entry field k holding the number n (the crossed products).
  virtual void factoriser(std::int64_t /*k*/, const Arith::Naturel& /*n*/) {}
  /// The player is done with entry field k: Return was pressed in it, or it lost the keyboard
  /// focus (the means game then rewrites a typed fraction in decimals).
  virtual void FinChamp(std::int64_t /*k*/) {}
  /// The game window's two push buttons.
  virtual void PushButton1_Action() {}
  virtual void PushButton2_Action() {}
};

using JeuPtr = std::shared_ptr<Jeu>;

}  // namespace Torvex
