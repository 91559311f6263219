#include "games/grid/jeu_deco.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/app.h"
#include "host/work_window.h"
#include "menus/menus.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "shapes/vide.h"

namespace Torvex {

namespace {

using Shapes::kLabelAuDessus;
using Shapes::kVide;

constexpr double kTailleTexte = 30;         // numbers and letters, as on every grid
constexpr double kTailleConsigne = 24;      // the line that states the rule
constexpr double kMarge = 16;               // around the board
constexpr double kBordsEcran = 100;         // title bar, menu bar and task bar of a real screen
constexpr double kCoteMax = 130;            // beyond it the numbers look lost in their cells
constexpr double kEcartMin = 30;            // between the results column and the answer grid
constexpr double kHauteurConsigne = 40;     // the rule, above the grids
constexpr double kSousGrilles = 64;         // the results row, and the entry fields beside it
constexpr double kEspaceResultat = 10;      // between two results side by side
constexpr std::int64_t kLargeurChamp = 96;  // "-10" with room for the cursor
constexpr double kMargesChamp = 24;         // the least a field keeps around "-10"
constexpr std::int64_t kHauteurChamp = 46;
constexpr double kPasChamps = 16;  // between one field and the next label
constexpr double kApresEtiquette = 6;
constexpr std::int64_t kChamps = 16;
constexpr int kAlignDebut = 0;
constexpr int kAlignHautDesChiffres = 1;
constexpr int kAlignMilieuDesChiffres = 2;

double Largeur(const std::string& texte, double taille, bool gras) {
  return platform::TextShape::WidthOf(texte, "Helvetica", taille, gras);
}

std::string NomLettre(std::int64_t k) {
  return std::string(1, static_cast<char>('A' + k));
}

}  // namespace

JeuDeco::JeuDeco(std::int64_t t) {
  taille = BornerCode(App().Taille, 3);
  nlig = taille;
  ncol = taille;
  Menus::CocherTailleMenu("JeuDeco", taille - 3);
  Niveau = BornerCode(App().niveau, 3);
  Menus::CocherNiveauMenu("JeuDeco", Niveau - 3);
  type = t;
  engendrergrille();
  calculernombres();
  layout();
  Reset();
  App().wnd->Refresh(true);
}

void JeuDeco::engendrergrille() {
  puzzle = Deco::Tirer(App().r, operation(), taille, Niveau);
  const Deco::Bornes bornes = Deco::BornesDe(operation(), Niveau);
  a = bornes.a;
  b = bornes.b;
}

void JeuDeco::calculernombres() {
  Deco::Calculer(operation(), puzzle.lettres, puzzle.valeurs, lig, col);
}

void JeuDeco::calculerproduits() {
  Deco::Valeurs v{};
  for (std::int64_t k = 0; k < Deco::kLettres; ++k) v[static_cast<std::size_t>(k)] = rep(k);
  platform::Ints l, c;
  Deco::Calculer(operation(), puzzle.lettres, v, l, c);
  Prolig.fill(kVide);
  Procol.fill(kVide);
  for (std::int64_t k = 0; k < taille; ++k) {
    Prolig(k) = l(k);
    Procol(k) = c(k);
  }
}

void JeuDeco::layout() {
  Jeu::layout();
  const auto n = static_cast<double>(taille);
  const double largeurEcran = static_cast<double>(largeur);
  const double hauteurEcran = static_cast<double>(hauteur) - kBordsEcran;

  const double etiquette = Largeur("D =", kTailleTexte, true);
  const auto rangee = [&](double champ) {
    return Deco::kLettres * (etiquette + kApresEtiquette + champ) + 3 * kPasChamps;
  };
  // Sums may be negative: the widest result carries a minus sign.
  const std::int64_t plusGrand = Deco::PlusGrandResultat(operation(), taille, Niveau);
  const double resultat =
      Largeur(platform::Str(operation() == Deco::Operation::Somme ? -plusGrand : plusGrand),
              kTailleTexte, true);
  // The cells follow the screen.
  cot = std::min({kCoteMax, (largeurEcran - 2 * kMarge - kEcartMin) / (2 * n + 1),
                  (hauteurEcran - 2 * kMarge - kHauteurConsigne - kSousGrilles) / n});
  // The board spans the letter grid, then the results column, the gap and the answer grid, or
  // the fields' row under these three when it is wider.
  const auto largeurDe = [&](double c, double champs) {
    return n * c + std::max((n + 1) * c + kEcartMin, champs);
  };
  // Where the screen is too narrow for it, the fields first narrow down to what "-10" needs,
  // then the cells shrink, each as little as needed; elsewhere the board stays as it is.
  const double place = largeurEcran - 2 * kMarge;
  champ_ = static_cast<double>(kLargeurChamp);
  if (largeurDe(cot, rangee(champ_)) > place) {
    const double champMin = std::ceil(Largeur("-10", kTailleTexte, true) + kMargesChamp);
    const double libre = (place - n * cot - rangee(0)) / Deco::kLettres;
    champ_ = std::clamp(std::floor(libre), champMin, champ_);
    cot = std::min({cot, (place - kEcartMin) / (2 * n + 1), (place - rangee(champ_)) / n});
  }
  const double rangeeChamps = rangee(champ_);
  // On a small screen the widest result is written smaller rather than the cells made larger,
  // which would push the fields out of view.
  const double tailleResultats =
      kTailleTexte * std::min(1.0, (cot - kEspaceResultat) / resultat) * coeff;
  // The fields' row stands under the results column, the gap and the answer grid.
  const double ecart = std::max(kEcartMin, rangeeChamps - (n + 1) * cot);
  const double largeurPlateau = (2 * n + 1) * cot + ecart;
  const double hauteurPlateau = kHauteurConsigne + n * cot + kSousGrilles;
  const double x0 = std::max(kMarge, (largeurEcran - largeurPlateau) / 2);
  const double y0 = std::max(kMarge, (hauteurEcran - hauteurPlateau) / 2);
  const double haut = y0 + kHauteurConsigne;
  const double bas = haut + n * cot;

  consigne = std::make_shared<platform::TextShape>();
  consigne->Text = "A, B, C et D valent quatre entiers différents de " + platform::Str(a) + " à " +
                   platform::Str(b);
  consigne->TextFont = "Helvetica";
  consigne->TextSize = kTailleConsigne;
  consigne->X = x0 + largeurPlateau / 2;
  consigne->Y = y0;
  consigne->VerticalAlignment = kAlignHautDesChiffres;

  constexpr platform::Color kNoir = 0x000000, kBlanc = 0xFFFFFF;
  grilleLettres = std::make_shared<Shapes::Grille>(Shapes::BasicPoint(x0, haut), taille, taille,
                                                   cot, 0.6, kNoir, kBlanc, 100, 0);
  const double xReponses = x0 + (n + 1) * cot + ecart;
  grilleReponses = std::make_shared<Shapes::Grille>(Shapes::BasicPoint(xReponses, haut), taille,
                                                    taille, cot, 0.6, kNoir, kBlanc, 100, 0);
  resultatsLignes = std::make_shared<Shapes::Colonne>(Shapes::BasicPoint(x0 + n * cot, haut),
                                                      taille, cot, kNoir, kBlanc, 0, 0);
  resultatsLignes->AlignerSurGrille();
  // The row's labels hang just under the grid.
  resultatsColonnes = std::make_shared<Shapes::Ligne>(
      Shapes::BasicPoint(x0, bas + 2 * kLabelAuDessus - cot / 2), taille, cot, kNoir, kBlanc, 0, 0);

  grilleLettres->GarnirGrilleSymb(puzzle.lettres, kTailleTexte * coeff, kNoir, "Helvetica", true,
                                  false);
  resultatsLignes->GarnirColonne(lig, tailleResultats, kNoir, "Helvetica", true, false);
  resultatsColonnes->GarnirLigne(col, tailleResultats, kNoir, "Helvetica", true, false);

  auto w = App().wnd;
  const double debutBande = x0 + n * cot;
  const double finBande = xReponses + n * cot;
  double x = debutBande + (finBande - debutBande - rangeeChamps) / 2;
  const double yChamps = bas + kEspaceResultat;
  for (std::int64_t k = 0; k < kChamps; ++k) {
    auto& f = w->EditF(k);
    f.setText("");
    if (k >= Deco::kLettres) {
      f.setVisible(false);
      continue;
    }
    auto& e = etiquettes[static_cast<std::size_t>(k)];
    e = std::make_shared<platform::TextShape>();
    e->Text = NomLettre(k) + " =";
    e->TextFont = "Helvetica";
    e->TextSize = kTailleTexte;
    e->Bold = true;
    e->X = x;
    e->Y = yChamps + kHauteurChamp / 2.0;
    e->HorizontalAlignment = kAlignDebut;
    e->VerticalAlignment = kAlignMilieuDesChiffres;
    x += etiquette + kApresEtiquette;
    f.setReadOnly(false);
    f.setTransparent(false);
    f.setTextFont("Helvetica");
    f.setTextSize(kTailleTexte);
    f.setBold(true);
    f.setAlignment(platform::TextField::Alignment::Center);
    f.setTextColor(kNoir);
    f.setBackColor(kBlanc);
    f.setHasBorder(true);
    f.setLeft(static_cast<std::int64_t>(x));
    f.setTop(static_cast<std::int64_t>(yChamps));
    f.setWidth(static_cast<std::int64_t>(champ_));
    f.setHeight(kHauteurChamp);
    f.setVisible(true);
    x += champ_ + kPasChamps;
  }
}

void JeuDeco::Reset() {
  rep.fill(kVide);
  affiche.fill(kVide);
  rappele.fill(Deco::Rappel::Aucun);
  auto w = App().wnd;
  for (std::int64_t k = 0; k < Deco::kLettres; ++k) w->EditF(k).setText("");
  GarnirReponses();
  drapvalid = false;
  finished = false;
  w->Refresh(true);
}

void JeuDeco::transferer(std::int64_t k, std::int64_t v) {
  if (k < 0 || k >= Deco::kLettres) return;
  rep(k) = v;
  const auto lettre = static_cast<std::size_t>(k);
  affiche[lettre] = kVide;
  const std::string texte = App().wnd->EditF(k).Text();
  const Deco::Rappel rappel = Deco::Examiner(texte, affiche, {a, b});
  const bool faute = rappel == Deco::Rappel::Bornes || rappel == Deco::Rappel::Differentes;
  if (rappel == Deco::Rappel::Aucun) {
    affiche[lettre] = platform::ReadWholeNumber(texte).value_or(kVide);
    rappele[lettre] = rappel;
  } else if (faute && rappel != rappele[lettre]) {
    // Once for this fault: typing on with it reminds nothing more.
    rappele[lettre] = rappel;
    if (rappel == Deco::Rappel::Bornes)
      platform::MsgBox("Pour rappel : les inconnues doivent être comprises entre " +
                       platform::Str(a) + " et  " + platform::Str(b));
    else
      platform::MsgBox("Les inconnues doivent être deux à deux différentes");
  }
  // A letter left out of the answer grid for holding this letter's old value may now be free.
  for (std::int64_t l = 0; l < Deco::kLettres; ++l) {
    const auto autre = static_cast<std::size_t>(l);
    if (l == k || affiche[autre] != kVide) continue;
    const std::string sien = App().wnd->EditF(l).Text();
    if (Deco::Examiner(sien, affiche, {a, b}) != Deco::Rappel::Aucun) continue;
    affiche[autre] = platform::ReadWholeNumber(sien).value_or(kVide);
    rappele[autre] = Deco::Rappel::Aucun;
  }
  GarnirReponses();
  App().wnd->Refresh(true);
}

void JeuDeco::GarnirReponses() {
  platform::Ints2D tab(taille, taille);
  for (std::int64_t i = 0; i < taille; ++i)
    for (std::int64_t j = 0; j < taille; ++j)
      tab(i, j) = affiche[static_cast<std::size_t>(puzzle.lettres(i, j))];
  grilleReponses->GarnirGrille(tab, taille, taille, kTailleTexte * coeff, 0x000000, "Helvetica",
                               true, false);
}

void JeuDeco::Valider() {
  auto w = App().wnd;
  Deco::Valeurs v{};
  bool permis = true;
  for (std::int64_t k = 0; k < Deco::kLettres; ++k) {
    const auto x = platform::ReadWholeNumber(w->EditF(k).Text());
    rep(k) = x ? *x : kVide;
    v[static_cast<std::size_t>(k)] = rep(k);
    permis = permis && x && a <= *x && *x <= b;
  }
  for (std::size_t p = 0; p < v.size(); ++p)
    for (std::size_t q = p + 1; q < v.size(); ++q) permis = permis && v[p] != v[q];
  calculerproduits();
  bool juste = permis;
  for (std::int64_t k = 0; k < taille; ++k)
    juste = juste && Prolig(k) == lig(k) && Procol(k) == col(k);
  sol2 = juste;
  sol1 = juste && v == puzzle.valeurs;
  drapvalid = true;
  bravo();
}

void JeuDeco::paint(platform::Graphics& g) {
  g.ForeColor = WorkWindow::kVert;
  g.fillRect(0, 0, g.width(), g.height());
  g.drawObject(*consigne);
  g.drawObject(*grilleLettres);
  g.drawObject(*resultatsLignes);
  g.drawObject(*resultatsColonnes);
  g.drawObject(*grilleReponses);
  for (const auto& e : etiquettes) g.drawObject(*e);
}

}  // namespace Torvex
