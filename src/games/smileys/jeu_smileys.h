// "Les triplets de Smileys": two players at one screen take turns to find, among twelve cards,
// three whose every attribute is the same on all three or different on all three. A right
// triplet scores a point and the same player goes on; a wrong one costs a point and hands the
// turn over. Each turn is timed by the game window's turn bar; two passes in a row end the game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "games/smileys/set_of_rects.h"
#include "games/smileys/smiley.h"
#include "host/jeu.h"
#include "platform/array.h"
#include "platform/color.h"
#include "platform/shapes2d.h"
#include "shapes/basic_point.h"
#include "shapes/rect.h"

namespace Torvex {

class JeuSmileys final : public Jeu {
 public:
  /// Places of the board and of the selection row in the card table.
  static constexpr std::int64_t kPlacesPlateau = 12;
  static constexpr std::int64_t kPremiereSelection = 12;
  static constexpr std::int64_t kTriplet = 3;
  /// The status boxes: whose turn, the two scores, the notice.
  static constexpr std::int64_t kAvisTour = 0;
  static constexpr std::int64_t kAvisNotice = 3;

  JeuSmileys();

  void annulercoup() override;
  void ExecuterActionBut(std::int64_t k) override;
  void layout() override;
  bool MouseDown(std::int64_t x, std::int64_t y) override;
  void MouseUp(std::int64_t x, std::int64_t y) override;
  void paint(platform::Graphics& g) override;
  void passer() override;
  void Reset() override;
  void Valider() override;

  void coupsuivant();
  /// Moves the card of board place i to the next selection place, when it is there and not
  /// selected yet and the selection row has room.
  void deplacer(std::int64_t i);
  void distribuercartes();
  void effacercaseslibres();
  void engendrersmiley(std::int64_t i);
  void regarnir();
  /// Ends the game after two passes in a row and shows a triplet left on the board, if any.
  bool tester();

  platform::Array<std::string> avis = platform::Array<std::string>(4);
  platform::Array<Shapes::BasicPoint> bbp = platform::Array<Shapes::BasicPoint>(4);
  std::int64_t caselibre = 0;
  platform::Ints code = platform::Ints(kPlacesPlateau);
  platform::Array<platform::Color> col = platform::Array<platform::Color>(2);
  bool fini = false;
  std::shared_ptr<Shapes::SetOfRects> G1;
  bool gain = false;
  double h0 = 0;
  std::int64_t ism = -1;
  std::int64_t Jo = 0;
  bool Jochange = false;
  platform::Array<std::string> Jou = platform::Array<std::string>(2);
  std::int64_t ncartes = 0;
  platform::Ints ori = platform::Ints(kTriplet);
  /// The largest face diameter of a card that its place holds (see Shapes::Smiley).
  double plafond = Shapes::Smiley::kSansPlafond;
  bool pass = false;
  platform::Array<std::shared_ptr<Shapes::Rect>> RR =
      platform::Array<std::shared_ptr<Shapes::Rect>>(4);
  platform::Ints sc = platform::Ints(2);
  platform::Array<std::shared_ptr<Shapes::Smiley>> Smileys =
      platform::Array<std::shared_ptr<Shapes::Smiley>>(kPlacesPlateau);
  platform::Array<std::shared_ptr<platform::TextShape>> ssp =
      platform::Array<std::shared_ptr<platform::TextShape>>(4);
  std::array<bool, 81> used{};
  double w0 = 0;

 private:
  /// A press or a button of a player: the change-of-player notice has been seen.
  void actionJoueur();
  /// The status texts take the status strings.
  void afficherAvis();
  void rafraichir();
  void relancerTour();
  void arreterTour();
};

}  // namespace Torvex
