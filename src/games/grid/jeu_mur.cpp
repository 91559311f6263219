#include "games/grid/jeu_mur.h"

#include <algorithm>
#include <string>

#include "app/app.h"
#include "host/work_window.h"
#include "menus/menus.h"
#include "platform/text.h"

namespace Torvex {

namespace {

constexpr double kTailleTexte = 30;
constexpr double kMarge = 16;
constexpr double kBordsEcran = 100;   // title bar, menu bar and task bar of a real screen
constexpr double kPartLargeur = 0.1;  // of the screen, for a brick, when there is room
constexpr double kPartHauteur = 0.09;
constexpr double kHauteurMin = 56;  // a field of 30-pixel digits
constexpr double kHauteurMax = 90;
constexpr double kMargesChamp = 28;  // a field's own margins around its text
constexpr double kJoint = 3;         // mortar around each brick
constexpr std::int64_t kChamps = 16;
constexpr platform::Color kMortier = 0x6B4A2E;
constexpr platform::Color kDonnee = 0xE9C49A;  // the given bricks
constexpr platform::Color kLibre = 0xFFFFFF;
constexpr platform::Color kTexteDonnee = 0x000000;
constexpr platform::Color kTexteLibre = 0x0000B0;

double Largeur(const std::string& texte) {
  return platform::TextShape::WidthOf(texte, "Helvetica", kTailleTexte, true);
}

/// The top brick's largest value, the largest of the wall.
std::int64_t PlusGrand(Mur::Operation op, std::int64_t taille, std::int64_t b) {
  platform::Ints bas(taille, b);
  const platform::Ints v = Mur::Construire(op, bas);
  return v(v.last());
}

}  // namespace

JeuMur::JeuMur(std::int64_t t) {
  taille = BornerCode(App().Taille, t == kProduits ? 2 : 3);
  Menus::CocherTailleMenu(t == kProduits ? "JeuMurP" : "JeuMurS", taille - 3);
  type = t;
  Fixedim(taille);
  engendrergrille();
  layout();
  Reset();
}

void JeuMur::Fixedim(std::int64_t code) {
  nbriques = Mur::NombreBriques(code);
}

void JeuMur::engendrergrille() {
  a = 1;
  b = type == kProduits ? 8 : 15;
  puzzle = Mur::Tirer(App().r, operation(), taille, a, b);
}

void JeuMur::layout() {
  Jeu::layout();
  const auto n = static_cast<double>(taille);
  const double largeurEcran = static_cast<double>(largeur);
  const double hauteurEcran = static_cast<double>(hauteur) - kBordsEcran;
  const double requise = Largeur(platform::Str(PlusGrand(operation(), taille, b))) + kMargesChamp;
  largeurBrique =
      std::max(requise, std::min((largeurEcran - 2 * kMarge) / n, largeurEcran * kPartLargeur));
  hauteurBrique = std::clamp(hauteurEcran * kPartHauteur, kHauteurMin, kHauteurMax);
  xMur = std::max(kMarge, (largeurEcran - n * largeurBrique) / 2);
  yMur = std::max(kMarge, (hauteurEcran - n * hauteurBrique) / 2);

  auto w = App().wnd;
  for (std::int64_t k = 0; k < kChamps; ++k) {
    auto& f = w->EditF(k);
    f.setText("");
    if (k >= nbriques) {
      f.setVisible(false);
      continue;
    }
    std::int64_t r = 0;
    while (Mur::Brique(taille, r + 1, 0) <= k) ++r;
    const std::int64_t p = k - Mur::Brique(taille, r, 0);
    const double x =
        xMur + static_cast<double>(r) * largeurBrique / 2 + static_cast<double>(p) * largeurBrique;
    const double y = yMur + (n - 1 - static_cast<double>(r)) * hauteurBrique;
    const bool donnee = puzzle.donnee[static_cast<std::size_t>(k)];
    f.setReadOnly(donnee);
    f.setTransparent(false);
    f.setTextFont("Helvetica");
    f.setTextSize(kTailleTexte);
    f.setBold(true);
    f.setAlignment(platform::TextField::Alignment::Center);
    f.setTextColor(donnee ? kTexteDonnee : kTexteLibre);
    f.setBackColor(donnee ? kDonnee : kLibre);
    f.setHasBorder(false);
    f.setLeft(static_cast<std::int64_t>(x + kJoint));
    f.setTop(static_cast<std::int64_t>(y + kJoint));
    f.setWidth(static_cast<std::int64_t>(largeurBrique - 2 * kJoint));
    f.setHeight(static_cast<std::int64_t>(hauteurBrique - 2 * kJoint));
    f.setVisible(true);
  }
}

void JeuMur::Reset() {
  data.fill(kSansValeur);
  auto w = App().wnd;
  for (std::int64_t k = 0; k < nbriques; ++k) {
    const bool donnee = puzzle.donnee[static_cast<std::size_t>(k)];
    w->EditF(k).setText(donnee ? platform::Str(puzzle.valeurs(k)) : "");
    if (donnee) data(k) = puzzle.valeurs(k);
  }
  drapvalid = false;
  w->Refresh(true);
}

void JeuMur::ValeurChamp(std::int64_t k, std::int64_t v) {
  if (k < 0 || k >= nbriques || puzzle.donnee[static_cast<std::size_t>(k)]) return;
  data(k) = v;
}

void JeuMur::Valider() {
  auto w = App().wnd;
  platform::Ints v(nbriques);
  bool complet = true;
  for (std::int64_t k = 0; k < nbriques; ++k) {
    const auto x = platform::ReadWholeNumber(w->EditF(k).Text());
    data(k) = x ? *x : kSansValeur;
    v(k) = x ? *x : kSansValeur;
    complet = complet && x.has_value();
    if (puzzle.donnee[static_cast<std::size_t>(k)])
      complet = complet && x && *x == puzzle.valeurs(k);
  }
  sol2 = complet && Mur::Coherent(operation(), taille, v);
  sol1 = sol2 && v == puzzle.valeurs;
  bravo();
}

void JeuMur::paint(platform::Graphics& g) {
  g.ForeColor = WorkWindow::kVert;
  g.fillRect(0, 0, g.width(), g.height());
  // The mortar shows between the fields, which are the bricks.
  g.ForeColor = kMortier;
  const auto n = static_cast<double>(taille);
  for (std::int64_t r = 0; r < taille; ++r) {
    const auto rang = static_cast<double>(r);
    g.fillRect(xMur + rang * largeurBrique / 2, yMur + (n - 1 - rang) * hauteurBrique,
               (n - rang) * largeurBrique, hauteurBrique);
  }
}

}  // namespace Torvex
