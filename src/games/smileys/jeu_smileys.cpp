#include "games/smileys/jeu_smileys.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/app.h"
#include "games/smileys/triplets.h"
#include "host/work_window.h"
#include "menus/menus.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace Torvex {

namespace {

constexpr std::int64_t kNiveauFacile = 3;
constexpr std::int64_t kItemsNiveau = 2;
constexpr std::int64_t kCodeMaxFacile = 26;
constexpr std::int64_t kCodeMax = 80;

// Status boxes: their size, and where their texts stand from the anchor.
constexpr std::int64_t kHauteurBoite = 50;
constexpr std::int64_t kHauteurNotice = 60;
constexpr double kDecalageBoite = 10;
constexpr double kDecalageTexte = 20;
constexpr double kTailleTexte = 30;
/// A status box's border, and the room kept between a text and its box's sides.
constexpr double kBordBoite = 1;
constexpr double kMargeTexte = 10;
/// The turn bar's top, from the bottom of the screen (the game window places it there).
constexpr double kHautBarre = 100;
/// Kept between a card place and a box, a button or the turn bar below it.
constexpr double kJeuSousPlace = 4;
/// Between two columns of places.
constexpr double kEcartPlaces = 5;

// The answer buttons: "Passer", "Annuler", "Valider" from the bottom up, each overlapping the
// next one by 10 pixels.
constexpr std::int64_t kBoutonDepuisDroite = 200;
constexpr std::int64_t kLargeurBouton = 160;
constexpr std::int64_t kHauteurBouton = 40;
constexpr double kTailleBouton = 20;
constexpr const char* kLegendes[] = {"Passer", "Annuler", "Valider"};
constexpr std::int64_t kHautsBoutons[] = {260, 290, 320};

constexpr const char* kFin = "Le jeu est terminé";
constexpr const char* kChangement = "Changement de joueur !";

/// The vertical extent of a status text at size 30 whose baseline is at y: accents above,
/// descenders below.
bool CouvreTexte(double haut, double bas, double ligne) {
  return haut < ligne + kTailleTexte / 4 && bas > ligne - kTailleTexte;
}

}  // namespace

JeuSmileys::JeuSmileys() {
  auto w = App().wnd;
  w->Timer1().setEnabled(false);
  fini = false;
  Jou = {"A", "B"};
  col = {platform::RGB(255, 0, 0), platform::RGB(255, 255, 0)};
  Jo = App().r.InRange(0, 1);
  platform::MsgBox(Jou(Jo) + " jouera en premier lieu ");
  // A code left by a three-item level menu of another game becomes "Difficile".
  Niveau = BornerCode(App().niveau, kItemsNiveau);
  Menus::CocherNiveauMenu("JeuSmileys", Niveau - 3);
  ncartes = Niveau == kNiveauFacile ? 27 : 81;
  layout();
  Reset();
}

void JeuSmileys::rafraichir() {
  if (auto w = App().wnd) w->Refresh(true);
}

void JeuSmileys::arreterTour() {
  App().wnd->Timer1().setEnabled(false);
}

void JeuSmileys::relancerTour() {
  auto w = App().wnd;
  w->ProgressBar1().setValue(0);
  w->Timer1().setEnabled(true);
}

void JeuSmileys::afficherAvis() {
  for (std::int64_t k = 0; k < 4; ++k) ssp(k)->Text = avis(k);
}

void JeuSmileys::actionJoueur() {
  if (!Jochange) return;
  Jochange = false;
  rafraichir();
}

void JeuSmileys::Reset() {
  if (ncartes > kPlacesPlateau) {
    distribuercartes();
    platform::Array<std::shared_ptr<platform::Group>> cartes(kPlacesPlateau);
    for (std::int64_t i = 0; i < kPlacesPlateau; ++i) cartes(i) = Smileys(i);
    G1->Garnir(cartes);
    fini = false;
  }
  caselibre = 0;
  pass = false;
  rafraichir();
}

void JeuSmileys::distribuercartes() {
  for (std::int64_t i = 0; i < kPlacesPlateau; ++i) engendrersmiley(i);
  relancerTour();
}

void JeuSmileys::engendrersmiley(std::int64_t i) {
  const std::int64_t h = Niveau == kNiveauFacile ? kCodeMaxFacile : kCodeMax;
  std::int64_t c = App().r.InRange(0, h);
  while (used.at(static_cast<std::size_t>(c))) c = App().r.InRange(0, h);
  used.at(static_cast<std::size_t>(c)) = true;
  code(i) = c;
  Smileys(i) = std::make_shared<Shapes::Smiley>(c, plafond);
}

bool JeuSmileys::MouseDown(std::int64_t x, std::int64_t y) {
  actionJoueur();
  const Shapes::BasicPoint p(static_cast<double>(x), static_cast<double>(y));
  if (caselibre >= kTriplet) return false;
  ism = G1->IdentifierRect(p);
  return ism != -1;
}

void JeuSmileys::MouseUp(std::int64_t /*x*/, std::int64_t /*y*/) {
  deplacer(ism);
  rafraichir();
}

void JeuSmileys::deplacer(std::int64_t i) {
  // A release can follow a turn bar that filled after its press: the selection may then be
  // full (the missed triplet is shown), and the press may have hit nothing.
  if (caselibre >= kTriplet || i < 0 || i >= kPlacesPlateau || !Smileys(i)) return;
  for (std::int64_t k = 0; k < caselibre; ++k)
    if (ori(k) == i) return;
  const std::int64_t k = caselibre;
  ori(k) = i;
  caselibre = k + 1;
  G1->Garnir(Smileys(i), kPremiereSelection + k);
}

void JeuSmileys::annulercoup() {
  if (!fini) {
    for (std::int64_t k = 0; k < kTriplet; ++k) {
      if (k < caselibre) G1->Garnir(Smileys(ori(k)), ori(k));
      G1->sm(kPremiereSelection + k) = nullptr;
    }
    caselibre = 0;
  }
  rafraichir();
}

void JeuSmileys::ExecuterActionBut(std::int64_t k) {
  actionJoueur();
  if (fini) return;
  if (k == 0)
    passer();
  else if (k == 1)
    annulercoup();
  else if (k == 2)
    Valider();
}

void JeuSmileys::coupsuivant() {
  if (gain) {
    effacercaseslibres();
    ncartes -= kTriplet;
    if (ncartes == 0) {
      fini = true;
      avis(kAvisNotice) = kFin;
      ssp(kAvisNotice)->Text = kFin;
    } else {
      regarnir();
    }
  } else {
    annulercoup();
    Jo = 1 - Jo;
    Jochange = true;
    avis(kAvisTour) = "Au tour de " + Jou(Jo);
    ssp(kAvisTour)->Text = avis(kAvisTour);
    RR(kAvisTour)->FillColor = col(Jo);
  }
  if (!fini) relancerTour();
  rafraichir();
}

void JeuSmileys::effacercaseslibres() {
  for (std::int64_t k = 0; k < kTriplet; ++k) {
    const std::int64_t p = ori(k);
    G1->sm(p) = nullptr;
    Smileys(p) = nullptr;
    G1->sm(kPremiereSelection + k) = nullptr;
  }
  caselibre = 0;
}

void JeuSmileys::regarnir() {
  if (ncartes >= kPlacesPlateau) {
    for (std::int64_t k = 0; k < kTriplet; ++k) {
      engendrersmiley(ori(k));
      G1->Garnir(Smileys(ori(k)), ori(k));
    }
  }
  rafraichir();
}

void JeuSmileys::Valider() {
  if (fini) return;
  pass = false;
  if (caselibre != kTriplet) return;
  arreterTour();
  const bool juste = testertriplet(code(ori(0)), code(ori(1)), code(ori(2)));
  sc(Jo) += juste ? 1 : -1;
  gain = juste;
  avis(1) = "Score de " + Jou(0) + " : " + platform::Str(sc(0));
  avis(2) = "Score de " + Jou(1) + " : " + platform::Str(sc(1));
  afficherAvis();
  rafraichir();
  coupsuivant();
}

void JeuSmileys::passer() {
  if (fini) return;
  arreterTour();
  if (pass) {
    tester();
    return;
  }
  if (caselibre > 0) annulercoup();
  caselibre = 0;
  gain = false;
  pass = true;
  coupsuivant();
}

bool JeuSmileys::tester() {
  if (caselibre > 0) annulercoup();
  caselibre = 0;
  std::vector<std::int64_t> codes(kPlacesPlateau);
  std::vector<bool> present(kPlacesPlateau);
  for (std::int64_t i = 0; i < kPlacesPlateau; ++i) {
    codes[static_cast<std::size_t>(i)] = code(i);
    present[static_cast<std::size_t>(i)] = Smileys(i) != nullptr;
  }
  const auto triplets = TripletsRestants(codes, present);
  avis(kAvisNotice) = kFin;
  ssp(kAvisNotice)->Text = kFin;
  fini = true;
  const auto n = static_cast<std::int64_t>(triplets.size());
  if (n == 0) {
    caselibre = 0;
    rafraichir();
    platform::MsgBox("Il n'y avait en effet plus aucun triplet à trouver.");
  } else if (n == 1) {
    platform::MsgBox("Un triplet n'a pas été trouvé.\nLe voici");
  } else {
    platform::MsgBox(platform::Str(n) + " triplets n'ont pas été trouvés.\nEn voici un");
  }
  if (n >= 1)
    for (const std::int64_t place : triplets.front()) deplacer(place);
  rafraichir();
  return false;
}

void JeuSmileys::layout() {
  Jeu::layout();
  auto w = App().wnd;
  for (std::int64_t i = 0; i < 3; ++i) {
    auto& bouton = w->RepBut(i);
    bouton.setLeft(largeur - kBoutonDepuisDroite);
    bouton.setWidth(kLargeurBouton);
    bouton.setHeight(kHauteurBouton);
    bouton.setVisible(true);
    bouton.setTextFont("Helvetica");
    bouton.setTextSize(kTailleBouton);
  }
  for (std::int64_t i = 0; i < 3; ++i) {
    auto& bouton = w->RepBut(i);
    bouton.setTop(hauteur - kHautsBoutons[i]);
    bouton.setCaption(kLegendes[i]);
  }

  const auto H = static_cast<double>(hauteur);
  // The width the window shows: the screen's, or less in a narrower window.
  double vue = static_cast<double>(largeur);
  if (w->isOpen() && w->Width() > 0) vue = std::min(vue, static_cast<double>(w->Width()));
  // The turn bar runs across the window with both its ends in view. In a window that a desktop
  // panel makes lower, it rises as far as it must to keep clear of its bottom edge, as it is
  // without the panel; the cards above it give way.
  auto& barre = w->ProgressBar1();
  barre.setLeft(static_cast<std::int64_t>(kDegagement));
  barre.setWidth(static_cast<std::int64_t>(vue - 2 * kDegagement));
  double hautBarre = H - kHautBarre;
  hautBarre -= static_cast<double>(Leve(hautBarre + static_cast<double>(barre.Height())));
  barre.setTop(static_cast<std::int64_t>(hautBarre));
  // The six columns fill the window's width but for kDegagement at each side, outside the
  // places' borders, and the first row stands as far below the menu bar.
  const double marge = kDegagement + Shapes::SetOfRects::kBordPlace / 2;
  w0 = (vue - 2 * marge + kEcartPlaces) / 6 - kEcartPlaces;
  h0 = w0;
  if (3 * w0 > H - 50) h0 = (H - 50) / 3;
  // The board's second row ends above the turn box and the answer buttons, which stand under
  // its right half, and the selection row above the turn bar. A row's places are h0 high and
  // the rows 1.01 h0 apart, so these rows end 2.01 h0 and 3.02 h0 below the table's top.
  const double hautBoites = H - 320 + kDecalageBoite - kHauteurBoite / 2.0;
  h0 = std::min({h0, (hautBoites - kJeuSousPlace - marge) / 2.01,
                 (hautBarre - kJeuSousPlace - marge) / 3.02});
  // The rows stand 1.01 h0 apart: below about 250 pixels that leaves less than a border's width
  // between two rows, whose borders would run together. The places are then made lower, a
  // clear row apart, the pitch unchanged.
  const double pas = 2.02 * (h0 / 2);
  double hautPlace = h0;
  if (pas - std::trunc(h0) < Shapes::SetOfRects::kBordPlace)
    hautPlace = std::floor(pas - Shapes::SetOfRects::kBordPlace - 1);
  // Place 0's centre, half a pitch from the table's corner, sets the pitch.
  G1 = std::make_shared<Shapes::SetOfRects>(Shapes::BasicPoint((w0 + kEcartPlaces) / 2, h0 / 2),
                                            Shapes::SetOfRects::kPlaces, w0, hautPlace,
                                            platform::kBlack, platform::kWhite, 100, 100,
                                            Shapes::BasicPoint(marge - kEcartPlaces / 2, marge));

  const double x = 4 * (w0 + 5);
  for (std::int64_t k = 0; k < 3; ++k)
    bbp(k) = Shapes::BasicPoint(x, H - 320 + static_cast<double>(50 * k));
  // The notice stands in the gap under the selection row, unless it would cover the turn or
  // a score there (as on screens of 768 pixels): then it goes below the scores, above the turn
  // bar.
  bbp(3) = Shapes::BasicPoint(x, 2.5 * h0 - 80);
  const auto couvre = [&](double y) {
    const double haut = y + kDecalageBoite - kHauteurNotice / 2.0;
    const double bas = y + kDecalageBoite + kHauteurNotice / 2.0;
    if (haut < marge + 2.01 * h0 + kJeuSousPlace) return true;  // the board's second row
    for (std::int64_t k = 0; k < 3; ++k)
      if (CouvreTexte(haut, bas, bbp(k).y + kDecalageTexte)) return true;
    return false;
  };
  // Where it would only touch the turn box's upper border, it rises to leave a row between
  // them.
  const double hautTour = bbp(0).y + kDecalageBoite - kHauteurBoite / 2.0;
  const double basNotice = bbp(3).y + kDecalageBoite + kHauteurNotice / 2.0;
  if (basNotice > hautTour - kBordBoite && basNotice <= hautTour + kBordBoite)
    bbp(3) = Shapes::BasicPoint(x, bbp(3).y - (basNotice - (hautTour - 2 * kBordBoite)));
  if (couvre(bbp(3).y)) {
    const double basScores = bbp(2).y + kDecalageBoite + kHauteurBoite / 2.0;
    const double milieu = (basScores + hautBarre) / 2;
    bbp(3) = Shapes::BasicPoint(x, milieu - kDecalageBoite);
  }
  // The notice is as wide as two places, or wider where its longer text would not fit in it.
  double texteNotice = 0;
  for (const char* t : {kChangement, kFin})
    texteNotice =
        std::max(texteNotice, platform::TextShape::WidthOf(t, "Helvetica", kTailleTexte, false));
  const auto largeurNotice =
      static_cast<std::int64_t>(std::max(2 * w0, std::ceil(texteNotice + 2 * kMargeTexte)));
  for (std::int64_t k = 0; k < 4; ++k) {
    const bool notice = k == kAvisNotice;
    const auto largeurBoite = notice ? largeurNotice : static_cast<std::int64_t>(2 * w0 - 20);
    RR(k) = std::make_shared<Shapes::Rect>(bbp(k), largeurBoite,
                                           notice ? kHauteurNotice : kHauteurBoite);
    RR(k)->X = bbp(k).x;
    RR(k)->Y = bbp(k).y + kDecalageBoite;
    ssp(k) = std::make_shared<platform::TextShape>();
    ssp(k)->TextFont = "Helvetica";
    ssp(k)->TextSize = kTailleTexte;
    ssp(k)->X = bbp(k).x;
    ssp(k)->Y = bbp(k).y + kDecalageTexte;
  }
  RR(kAvisTour)->FillColor = col(Jo);
  // The answer buttons stand right of the turn and score boxes: where the window is too
  // narrow for their stated place to leave them clear (1024 pixels), they move right as far
  // as they must, inside the window.
  const double droiteBoites = x + static_cast<double>(RR(kAvisTour)->Width) / 2 + kBordBoite;
  const auto gaucheMin = static_cast<std::int64_t>(std::ceil(droiteBoites + kEcartPlaces));
  const auto gaucheMax = static_cast<std::int64_t>(vue - kDegagement) - kLargeurBouton;
  for (std::int64_t i = 0; i < 3; ++i) {
    auto& bouton = w->RepBut(i);
    bouton.setLeft(std::max(bouton.Left(), std::min(gaucheMin, gaucheMax)));
  }
  plafond = Shapes::Smiley::PlafondPour(
      static_cast<double>(G1->Re(0)->Width), static_cast<double>(G1->Re(0)->Height),
      Shapes::SetOfRects::kBordPlace, Shapes::SetOfRects::kDecalageDonne);

  avis(0) = "Au tour de " + Jou(Jo);
  avis(1) = "Score de A : " + platform::Str(sc(0));
  avis(2) = "Score de B : " + platform::Str(sc(1));
  avis(3) = kChangement;
  afficherAvis();

  w->SetFocus();
  if (!w->ProgressBar1().Active()) platform::MsgBox("Pas de timer");
}

void JeuSmileys::paint(platform::Graphics& g) {
  g.drawObject(*G1, 0, 0);
  for (std::int64_t i = 0; i < G1->Cardinal; ++i)
    if (const auto& carte = G1->sm(i)) g.drawObject(*carte, 0, 0);
  for (std::int64_t j = 0; j < 3; ++j) {
    g.drawObject(*RR(j), 0, 0);
    g.drawObject(*ssp(j), 0, 0);
  }
  if (Jochange || fini) {
    g.drawObject(*RR(kAvisNotice), 0, 0);
    g.drawObject(*ssp(kAvisNotice), 0, 0);
  }
}

}  // namespace Torvex
