#include "games/logic/jeu_hexa.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "games/logic/plateau_hexa.h"
#include "games/logic/zone_visible.h"
#include "host/work_window.h"
#include "menus/menus.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "shapes/grille.h"

namespace Torvex {

namespace {

constexpr platform::Color kCouleurs[Hexa::kEtats] = {
    platform::RGB(128, 128, 128),  // grey
    platform::RGB(255, 128, 0),    // orange
    platform::RGB(255, 255, 255),  // white
};
constexpr double kCoteBouton = 26;
constexpr double kBordBouton = 1.5;  // the border the click squares are drawn with
constexpr double kTailleNombres = 40;
// The numbers' baseline starts 10 pixels left of and below the cell centre, which centres a
// digit of size 40 on the cell.
constexpr double kDecalageNombre = 10;

void Repeindre() {
  if (auto w = App().wnd) w->Refresh(true);
}

}  // namespace

JeuHexa::JeuHexa() {
  taille = BornerCode(App().Taille, 3);
  Menus::CocherTailleMenu("JeuHexa", taille - 3);
  engendrergrille();
  calculernombres();
  layout();
  Reset();
}

double JeuHexa::pas() const {
  return std::sqrt(3.0) * cot;
}

void JeuHexa::engendrergrille() {
  const Hexa::Forme* f = Hexa::FormeDeTaille(taille);
  if (!f) return;
  nlig = f->nlignes;
  ncol = f->ncolonnes;
  jmax = platform::Ints(f->nlignes);
  for (std::int64_t i = 0; i < f->nlignes; ++i) jmax(i) = f->jmax[static_cast<std::size_t>(i)];
  for (std::int64_t i = 0; i < jmax.size(); ++i) engendrerligne(i, jmax(i));
}

void JeuHexa::engendrerligne(std::int64_t row, std::int64_t last) {
  for (std::int64_t j = 0; j <= last; ++j) {
    resu(row, j) = Hexa::TirerCase(App().r);
    datah(row, j) = Hexa::kBlanc;
  }
}

void JeuHexa::calculernombres() {
  for (std::int64_t i = 0; i < jmax.size(); ++i)
    for (std::int64_t j = 0; j <= jmax(i); ++j)
      nomb(i, j) = Hexa::CompteVoisinage(jmax, resu, i, j);
}

std::int64_t JeuHexa::casesvides() const {
  std::int64_t n = 0;
  for (std::int64_t i = 0; i < jmax.size(); ++i)
    for (std::int64_t j = 0; j <= jmax(i); ++j)
      if (datah(i, j) == Hexa::kBlanc) ++n;
  return n;
}

void JeuHexa::colorier(std::int64_t i, std::int64_t j) {
  const std::int64_t e = datah(i, j);
  if (e >= 0 && e < Hexa::kEtats) col(i, j) = kCouleurs[e];
}

void JeuHexa::ExecuterActionBut(std::int64_t n) {
  if (const auto c = Hexa::CaseDIndice(jmax, n)) {
    const auto [i, j] = *c;
    datah(i, j) = Hexa::EtatSuivant(datah(i, j));
    colorier(i, j);
  }
  Repeindre();
}

void JeuHexa::Reset() {
  for (std::int64_t i = 0; i < jmax.size(); ++i)
    for (std::int64_t j = 0; j <= jmax(i); ++j) {
      datah(i, j) = Hexa::kBlanc;
      colorier(i, j);
    }
  sol1 = false;
  sol2 = false;
  drapvalid = false;
  Repeindre();
}

void JeuHexa::Valider() {
  if (casesvides() >= 1) {
    platform::MsgBox("Il ne peut pas subsister de cases blanches !");
    return;
  }
  for (std::int64_t i = 0; i < jmax.size(); ++i)
    for (std::int64_t j = 0; j <= jmax(i); ++j)
      prop(i, j) = Hexa::CompteVoisinage(jmax, datah, i, j);
  cacherboutons();
  drapvalid = true;
  Repeindre();
  sol1 = true;
  sol2 = true;
  for (std::int64_t i = 0; i < jmax.size(); ++i)
    for (std::int64_t j = 0; j <= jmax(i); ++j) {
      sol1 = sol1 && datah(i, j) == resu(i, j);
      sol2 = sol2 && prop(i, j) == nomb(i, j);
    }
  bravo();
  drapvalid = false;
  Repeindre();
}

// Layout and drawing ---------------------------------------------------------------------------

void JeuHexa::layout() {
  Jeu::layout();
  // The stated width holds unless a cell of either board would reach outside the window; each
  // click square must also stay inside its cell, which keeps the squares apart.
  const Zone zone = ZoneVisible(largeur, hauteur);
  const double demi = (kCoteBouton + kBordBouton) * coeff / 2;
  // The boards laid out for width l lie whole in the window.
  const auto tient = [&](std::int64_t l) {
    const Hexa::Geometrie g = Hexa::CalculerGeometrie(taille, jmax, l, hauteur);
    if (!Hexa::CarreDansCase(g.cot, demi)) return false;
    const double dx = Hexa::DemiLargeurCase(g.cot), dy = Hexa::DemiHauteurCase(g.cot);
    const auto gauche = static_cast<double>(g.depb - g.depa);  // the left board's shift
    for (const auto& p : g.centres)
      if (!zone.contient(p, dx, dy) || !zone.contient({p.x - gauche, p.y}, dx, dy)) return false;
    return true;
  };
  const std::int64_t enonce = largeur;
  largeur = LargeurQuiTient(largeur, tient);
  Hexa::Geometrie geo = Hexa::CalculerGeometrie(taille, jmax, largeur, hauteur);
  // Narrowed, the pair of boards stands in the middle of the window, as it stands in the middle
  // of the screen at the stated width.
  if (largeur < enonce && !geo.centres.empty()) {
    // From the left board's first column of ink to the right board's last.
    const double dx = Hexa::DemiLargeurCase(geo.cot);
    const auto ecart = static_cast<double>(geo.depb - geo.depa);
    double gauche = geo.centres[0].x, droite = gauche;
    for (const auto& c : geo.centres) {
      gauche = std::min(gauche, c.x - ecart - dx);
      droite = std::max(droite, c.x + dx);
    }
    const std::int64_t d = std::lround((zone.largeur - gauche - droite) / 2);
    geo.depa += d;
    geo.depb += d;
    for (auto& c : geo.centres) c.x += static_cast<double>(d);
  }
  cot = geo.cot;
  Hexa = std::make_shared<Shapes::Hexagone>(cot);
  Vx = geo.Vx;
  Vy = geo.Vy;
  if (Hexa::FormeDeTaille(taille)) depa = geo.depa;
  depb = geo.depb;
  Depy = geo.Depy;
  Depx = static_cast<double>(depb);
  platform::Array<Shapes::BasicPoint> centres(static_cast<std::int64_t>(geo.centres.size()));
  for (std::size_t k = 0; k < geo.centres.size(); ++k)
    centres(static_cast<std::int64_t>(k)) = geo.centres[k];
  Buts = std::make_shared<Shapes::SetOfSquares>(centres, centres.size(), kCoteBouton * coeff, 1.0,
                                                platform::kBlack, platform::kWhite, 100, 100);
}

template <class F>
void JeuHexa::pourChaqueRangee(F&& f) const {
  const Hexa::Forme* forme = Hexa::FormeDeTaille(taille);
  if (!forme) return;
  for (std::int64_t i = 0; i < forme->nlignes; ++i) {
    const auto s = static_cast<double>(forme->decalage[static_cast<std::size_t>(i)]);
    f(i, Depx + s * Vx, Depy - static_cast<double>(i) * Vy,
      forme->jmax[static_cast<std::size_t>(i)] + 1);
  }
}

void JeuHexa::Drawligne(std::int64_t i, double x, double y, std::int64_t n, platform::Graphics& g) {
  for (std::int64_t j = 0; j < n; ++j) {
    Hexa->X = x + static_cast<double>(j) * pas();
    Hexa->Y = y;
    Hexa->FillColor = col(i, j);
    g.drawObject(*Hexa, 0, 0);
  }
}

void JeuHexa::DrawHexa(std::int64_t i, std::int64_t j, platform::Graphics& g) {
  pourChaqueRangee([&](std::int64_t r, double x, double y, std::int64_t n) {
    if (r != i || j < 0 || j >= n) return;
    Hexa->X = x + static_cast<double>(j) * pas();
    Hexa->Y = y;
    Hexa->FillColor = col(i, j);
    g.drawObject(*Hexa, 0, 0);
  });
}

void JeuHexa::DrawGrille(platform::Graphics& g) {
  pourChaqueRangee(
      [&](std::int64_t i, double x, double y, std::int64_t n) { Drawligne(i, x, y, n, g); });
}

void JeuHexa::DrawGrilleSol(platform::Graphics& g) {
  // Over every column of the colouring pass, one beyond the longest row on the largest board.
  const Hexa::Forme* f = Hexa::FormeDeTaille(taille);
  const std::int64_t colonnes = f ? f->ncolonnes : 0;
  for (std::int64_t i = 0; i < jmax.size(); ++i)
    for (std::int64_t j = 0; j < colonnes; ++j) colorier(i, j);
  DrawGrille(g);
}

void JeuHexa::ecrireNombres(const platform::Ints2D& t, std::int64_t i, double x, double y,
                            std::int64_t n, platform::Graphics& g) const {
  for (std::int64_t j = 0; j < n; ++j)
    g.drawString(platform::Str(t(i, j)), x + static_cast<double>(j) * pas() - kDecalageNombre,
                 y + kDecalageNombre);
}

void JeuHexa::EcrireLigne(std::int64_t i, double x, double y, std::int64_t n,
                          platform::Graphics& g) {
  ecrireNombres(nomb, i, x, y, n, g);
}

void JeuHexa::EcrireLigneSol(std::int64_t i, double x, double y, std::int64_t n,
                             platform::Graphics& g) {
  ecrireNombres(prop, i, x, y, n, g);
}

void JeuHexa::EcrireGrille(platform::Graphics& g) {
  pourChaqueRangee(
      [&](std::int64_t i, double x, double y, std::int64_t n) { EcrireLigne(i, x, y, n, g); });
}

void JeuHexa::EcrireGrilleSol(platform::Graphics& g) {
  pourChaqueRangee(
      [&](std::int64_t i, double x, double y, std::int64_t n) { EcrireLigneSol(i, x, y, n, g); });
}

void JeuHexa::paint(platform::Graphics& g) {
  if (!Hexa) return;
  Depx = static_cast<double>(depa);
  Hexa->BorderWidth = Hexa::kBordCase;
  Hexa->Fill = 0;
  Hexa->BorderColor = platform::kWhite;
  DrawGrille(g);
  g.ForeColor = platform::kWhite;
  g.TextSize = kTailleNombres * coeff;
  g.Bold = true;
  g.TextFont = "Helvetica";
  EcrireGrille(g);
  Depx = static_cast<double>(depb);
  Hexa->BorderColor = platform::kBlack;
  Hexa->BorderWidth = 1;
  Hexa->Fill = 100;
  if (sol2)
    DrawGrilleSol(g);
  else
    DrawGrille(g);
  if (drapvalid)
    EcrireGrilleSol(g);
  else if (Buts)
    g.drawObject(*Buts, 0, 0);
}

bool JeuHexa::MouseDown(std::int64_t x, std::int64_t y) {
  if (Buts)
    for (std::int64_t i = 0; i < Buts->Cardinal; ++i)
      if (Buts->Qu(i)->MouseInSquare(static_cast<double>(x), static_cast<double>(y)))
        ExecuterActionBut(i);
  Repeindre();
  return false;
}

}  // namespace Torvex
