#include "games/products/jeu_pr_lies.h"

#include <algorithm>

#include "app/app.h"
#include "platform/color.h"

namespace Torvex {

namespace {

constexpr const char* kId = "JeuPrLies";
constexpr std::int64_t kNombresReserve = 10;
/// Product cells are this part of a grid cell.
constexpr double kCoteProduit = 0.6;
/// The least gap between two products shown side by side.
constexpr double kEcartProduits = 6;
/// The least room that the board keeps along the window's edges when it moves.
constexpr double kMarge = 2 * Jeu::kDegagement;
/// Half the outline of the grid's and the reserve's cells.
constexpr double kDemiBord = 0.75;

}  // namespace

JeuPrLies::JeuPrLies() {
  fixerCodes(kId);
  Fixedim(taille);
  emptyHand();
  for (std::int64_t k = 0; k < kNombresReserve; ++k) nombres(k) = k + 1;
  engendrergrille();
  CalculerNombres();
  layout();
  Reset();
}

void JeuPrLies::Fixedim(std::int64_t code) {
  if (code >= 3 && code <= 5) nlig = ncol = code;
  pl.resize(nlig, ncol);
  pc.resize(nlig, ncol);
  prodli.resize(nlig, ncol);
  prodcol.resize(nlig, ncol);
  resu.resize(nlig, ncol);
  nd = 1;
  nf = 10;
  for (std::int64_t k = 0; k < kNombresReserve; ++k) prime(k) = nd + k;
}

void JeuPrLies::engendrergrille() {
  resu = Products::DrawLinkedGrid(App().r, nlig, nd, nf);
}

void JeuPrLies::CalculerNombres() {
  pl = Products::HorizontalProducts(resu, nlig);
  pc = Products::VerticalProducts(resu, nlig);
  if (Niveau == 3) {
    prodli = pl;
    prodcol = pc;
  } else {
    MelangerProduits();
  }
}

void JeuPrLies::MelangerProduits() {
  Products::ShuffleProducts(App().r, pl, pc, prodli, prodcol, nlig);
}

void JeuPrLies::CalculerProduitsData() {
  prodatl = Products::HorizontalProducts(data4, nlig);
  prodatc = Products::VerticalProducts(data4, nlig);
}

void JeuPrLies::layout() {
  Jeu::layout();
  const double n = static_cast<double>(nlig);
  cot = 80 * coeff;
  h0 = static_cast<double>(hauteur) / 3 - n * cot / 2;
  w0 = static_cast<double>(largeur) / 5;
  // Where the board would run past the window's right or bottom edge, it moves left or up as
  // little as needed, as far as the left edge or the menu bar allows. The reserve row reaches
  // farthest right, the column products farthest down.
  const double droite = n * cot + static_cast<double>(kNombresReserve) * kCoteReserve + kDemiBord;
  const double bas = n * cot + (n - 1) * kCoteProduit * cot;
  w0 = std::max(kMarge + kDemiBord, std::min(w0, largeurVue() - kMarge - droite));
  h0 = std::max(kMarge + kDemiBord, std::min(h0, hauteurVue() - kMarge - bas));
  bp0 = {w0, h0};
  bp1 = {w0 + n * cot, h0 + n * cot};
  using platform::kBlack;
  using platform::kWhite;
  G1 = std::make_shared<Shapes::Grille>(bp0, nlig, ncol, cot, 0.6, kBlack, kWhite, 100, 0);
  G2 =
      std::make_shared<Shapes::Ligne>(bp1, kNombresReserve, kCoteReserve, kBlack, kWhite, 100, 100);
  platform::Ints shown(5);
  for (std::int64_t i = 0; i < nlig; ++i) {
    bp3(i) = bp0 + Shapes::BasicPoint(n * cot, static_cast<double>(i) * cot);
    G3(i) =
        std::make_shared<Shapes::Ligne>(bp3(i), nlig - 1, kCoteProduit * cot, kBlack, kWhite, 0, 0);
  }
  const auto fillRows = [&](double size) {
    for (std::int64_t i = 0; i < nlig; ++i) {
      for (std::int64_t k = 0; k + 1 < nlig; ++k) shown(k) = prodli(i, k);
      G3(i)->GarnirLigne(shown, size, kBlack, "Helvetica", true, false);
    }
  };
  fillRows(kTexteNombres);
  // Two neighbouring products of three digits (100 and 100) are wider than their cells: the
  // row products then take the largest size at which every pair keeps a gap.
  // A hundred first in its row would stand against the grid's edge in the same way: it takes
  // the size at which it keeps that gap from the edge.
  double fit = 1;
  for (std::int64_t i = 0; i < nlig; ++i)
    fit = std::min(fit, (kCoteProduit * cot - 2 * kEcartProduits) / G3(i)->snl(0)->textWidth());
  for (std::int64_t i = 0; i < nlig; ++i)
    for (std::int64_t k = 0; k + 2 < nlig; ++k) {
      const double pair = (G3(i)->snl(k)->textWidth() + G3(i)->snl(k + 1)->textWidth()) / 2;
      fit = std::min(fit, (kCoteProduit * cot - kEcartProduits) / pair);
    }
  if (fit < 1) fillRows(kTexteNombres * fit);
  for (std::int64_t j = 0; j < ncol; ++j) {
    bp4(j) = bp0 + Shapes::BasicPoint(static_cast<double>(j) * cot, n * cot);
    G4(j) = std::make_shared<Shapes::Colonne>(bp4(j), nlig - 1, kCoteProduit * cot, kBlack, kWhite,
                                              0, 0);
    for (std::int64_t k = 0; k + 1 < nlig; ++k) shown(k) = prodcol(k, j);
    G4(j)->GarnirColonne(shown, kTexteNombres, kBlack, "Helvetica", true, false);
  }
  fillReserve();
}

void JeuPrLies::fillGrid() {
  G1->GarnirGrille(data4, nlig, ncol, kTexteNombres * coeff, platform::kBlack, "Helvetica", true,
                   false);
}

void JeuPrLies::paint(platform::Graphics& g) {
  // The number in hand belongs to G1: the reserve's opaque cells cover it.
  g.drawObject(*G1, 0, 0);
  g.drawObject(*G2, 0, 0);
  for (std::int64_t i = 0; i < nlig; ++i) g.drawObject(*G3(i), 0, 0);
  for (std::int64_t j = 0; j < ncol; ++j) g.drawObject(*G4(j), 0, 0);
}

void JeuPrLies::Reset() {
  emptyHand();
  for (std::int64_t i = 0; i < nlig; ++i)
    for (std::int64_t j = 0; j < ncol; ++j) data4(i, j) = Products::kVide;
  fillGrid();
  for (std::int64_t k = 0; k < kNombresReserve; ++k) nombres(k) = prime(k);
  sol1 = sol2 = drapvalid = false;
  RepaintNow();
}

bool JeuPrLies::MouseDown(std::int64_t x, std::int64_t y) {
  if (pressOnReserve(x, y)) return true;
  const auto cell = G1->MouseInGrille(static_cast<double>(x), static_cast<double>(y));
  const auto i = static_cast<std::int64_t>(cell.x);
  const auto j = static_cast<std::int64_t>(cell.y);
  if (i != -1 && j != -1) {
    data4(i, j) = Products::kVide;
    fillGrid();
  }
  return true;
}

void JeuPrLies::MouseUp(std::int64_t x, std::int64_t y) {
  if (enMain()) {
    const auto cell = G1->MouseInGrille(static_cast<double>(x), static_cast<double>(y));
    const auto i = static_cast<std::int64_t>(cell.x);
    const auto j = static_cast<std::int64_t>(cell.y);
    if (i != -1 && j != -1) {
      data4(i, j) = travel;  // the reserve never runs out: a replaced number goes nowhere
      fillGrid();
    }
  }
  drapret = false;
  emptyHand();
  RepaintNow();
}

void JeuPrLies::Valider() {
  sol1 = true;
  for (std::int64_t i = 0; i < nlig; ++i)
    for (std::int64_t j = 0; j < ncol; ++j) sol1 = sol1 && data4(i, j) == resu(i, j);
  if (sol1) {
    sol2 = true;
  } else {
    CalculerProduitsData();
    sol2 = Products::SameLinkedProducts(prodli, prodcol, prodatl, prodatc, nlig);
  }
  bravo();
}

}  // namespace Torvex
