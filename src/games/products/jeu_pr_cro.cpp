#include "games/products/jeu_pr_cro.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "host/work_window.h"
#include "platform/color.h"
#include "platform/text.h"

namespace Torvex {

namespace {

constexpr const char* kId = "JeuPrCro";
constexpr double kTextePanneau = 25;
constexpr double kTexteTitre = 30;
constexpr double kTitreAuDessus = 20;
/// Room right of a line's start for the longest factorisation of a shown product,
/// (2^3).3.5.11.13, at the panel's text size.
constexpr double kPlaceLigne = 180;
/// Kept clear between the panel's lines and the window's right edge.
constexpr double kMargeDroite = 8;
/// The least room between the row products and the panel's fields.
constexpr double kEcartPanneau = 20;
/// The least room the board keeps along the window's left edge when it moves left.
constexpr double kMargeGauche = 2 * Jeu::kDegagement;
// A factorisation too long for its line is written on up to four rows, broken after a dot: the
// rows stand this many text sizes apart, a row's ink reaches this many text sizes below the top
// of its digits (the closing parentheses), and the rows keep this far above the next field.
constexpr std::int64_t kRangsMax = 4;
constexpr double kInterligne = 1.15;
constexpr double kEncreSousLeHaut = 0.95;
constexpr double kAvantChampSuivant = 4;
constexpr int kAlignGauche = 0;
constexpr int kAlignHautDesChiffres = 1;

double LargeurPanneau(const std::string& texte, double taille) {
  return platform::TextShape::WidthOf(texte, "Helvetica", taille, true);
}

/// The terms of a factorisation, each but the last with the dot that follows it.
std::vector<std::string> Termes(const std::string& texte) {
  std::vector<std::string> termes;
  std::string::size_type debut = 0;
  while (debut < texte.size()) {
    const auto point = texte.find('.', debut);
    const auto fin = point == std::string::npos ? texte.size() : point + 1;
    termes.push_back(texte.substr(debut, fin - debut));
    debut = fin;
  }
  return termes;
}

struct Rangs {
  std::vector<std::string> textes;
  double taille = kTextePanneau;
};

/// The terms written row after row at that size, a new row whenever the next term would pass
/// the width; nothing when a row is more than kRangsMax or a term alone is wider than that.
std::vector<std::string> Couper(const std::vector<std::string>& termes, double taille,
                                double largeur) {
  std::vector<std::string> rangs(1);
  for (const auto& t : termes) {
    if (!rangs.back().empty() && LargeurPanneau(rangs.back() + t, taille) > largeur)
      rangs.emplace_back();
    rangs.back() += t;
    if (rangs.size() > kRangsMax || LargeurPanneau(rangs.back(), taille) > largeur) return {};
  }
  return rangs;
}

/// The factorisation written in a box `largeur` wide and `hauteur` high, at the largest size
/// (in half steps, up to the panel's) at which its rows fit: on one row when it fits at the
/// panel's size.
Rangs Disposer(const std::string& texte, double largeur, double hauteur) {
  if (LargeurPanneau(texte, kTextePanneau) <= largeur) return {{texte}, kTextePanneau};
  const auto termes = Termes(texte);
  for (double taille = kTextePanneau; taille > 1; taille -= 0.5) {
    auto rangs = Couper(termes, taille, largeur);
    const double n = static_cast<double>(rangs.size());
    if (!rangs.empty() && taille * (kEncreSousLeHaut + (n - 1) * kInterligne) <= hauteur)
      return {std::move(rangs), taille};
  }
  return {{texte}, 1};
}

/// The widest factorisation of a 64-bit number, and the smallest size at which a pupil still
/// reads it at a glance.
constexpr const char* kLaPlusLarge =
    "(2^2).(3^2).(5^2).(7^2).(11^2).(13^2).(17^2).(19^2).(31^2).101";
constexpr double kTailleLisible = 16;

/// The room right of a line's start that the panel keeps on a small screen: that of the
/// longest factorisation of a shown product, or more where lines of that height would write
/// the widest factorisation smaller than kTailleLisible.
/// Found by measuring that factorisation in the panel's font at many sizes and widths, which
/// costs far more than the rest of a new puzzle; as the text and the font never change, it is
/// measured once for each line height, which follows from the cell side (three of them).
double PlaceLignes(double hauteurLigne) {
  static std::map<double, double> mesurees;
  if (const auto it = mesurees.find(hauteurLigne); it != mesurees.end()) return it->second;
  double place = kPlaceLigne;
  while (place < 4 * kPlaceLigne &&
         Disposer(kLaPlusLarge, place, hauteurLigne).taille < kTailleLisible)
    place += 10;
  mesurees.emplace(hauteurLigne, place);
  return place;
}

}  // namespace

JeuPrCro::JeuPrCro() {
  fixerCodes(kId);
  Fixedim(taille);
  emptyHand();
  initialiser();
  engendrergrille();
  calculerproduits();
  layout();
  RepaintNow();
}

void JeuPrCro::Fixedim(std::int64_t code) {
  const auto size = Products::CrossedDimensions(code);
  if (!size) return;
  nlig = size->rows;
  ncol = size->cols;
  nd = size->nd;
  nf = size->nf;
}

void JeuPrCro::initialiser() {
  cases.fill(Products::kVide);
  prime = Products::CrossedNumbers(Niveau, nd, count());
  for (std::int64_t k = 0; k < prime.size(); ++k) nombres(k) = prime(k);
  homes.clear();
  for (std::int64_t k = 0; k < count(); ++k) homes.push_back(prime(k));
}

void JeuPrCro::engendrergrille() {
  resu = Products::DrawCrossedGrid(App().r, prime, nlig, ncol);
}

void JeuPrCro::calculerproduits() {
  lig = Products::RowProducts(resu, nlig, ncol);
  col = Products::ColumnProducts(resu, nlig, ncol);
}

std::int64_t JeuPrCro::cmax() const {
  std::int64_t m = 0;
  for (std::int64_t j = 0; j < ncol; ++j) m = std::max(m, col(j));
  return m;
}

std::int64_t JeuPrCro::lmax() const {
  std::int64_t m = 0;
  for (std::int64_t i = 0; i < nlig; ++i) m = std::max(m, lig(i));
  return m;
}

void JeuPrCro::layout() {
  Jeu::layout();
  const double H = static_cast<double>(hauteur);
  const double rows = static_cast<double>(nlig);
  const double cols = static_cast<double>(ncol);
  // Longer column products need wider cells.
  const std::int64_t c = cmax();
  if (c > 99999) {
    cot = 120 * coeff;
    h0 = H / 3;
  } else if (c > 9999 && c < 99999) {
    cot = 100 * coeff;
    h0 = H / 3 - (rows + 1) * cot / 2;
  } else {
    cot = 80 * coeff;
    h0 = H / 3 - rows * cot / 2;
  }
  w0 = static_cast<double>(largeur) / 4;
  if (taille != 3) placerPanneau();
  const Shapes::BasicPoint p0(w0, h0);
  const Shapes::BasicPoint p1(w0, (2 * H) / 3);
  const Shapes::BasicPoint p2 = p0 + Shapes::BasicPoint(0, rows * cot);
  const Shapes::BasicPoint p3 = p0 + Shapes::BasicPoint((cols + 0.5) * cot, 0);
  using platform::kBlack;
  using platform::kWhite;
  G1 = std::make_shared<Shapes::Grille>(p0, nlig, ncol, cot, 0.6, kBlack, kWhite, 100, 0);
  G2 = std::make_shared<Shapes::Ligne>(p1, count(), kCoteReserve, kBlack, kWhite, 100, 100);
  G3 = std::make_shared<Shapes::Ligne>(p2, ncol, cot, kBlack, kWhite, 0, 0);
  G4 = std::make_shared<Shapes::Colonne>(p3, nlig, cot, kBlack, kWhite, 0, 0);
  G4->AlignerSurGrille();
  const double size = kTexteNombres * coeff;
  fillReserve();
  G3->GarnirLigne(col, size, kBlack, "Helvetica", true, false);
  G4->GarnirColonne(lig, size, kBlack, "Helvetica", true, false);
  fillGrid();

  auto& wnd = *platform::NotNil(App().wnd);
  if (taille == 3) {
    for (std::int64_t i = 0; i < kLignesPanneau; ++i) wnd.EditF(i).setVisible(false);
    return;
  }
  // The panel moves down, so that its heading stays below the window's top edge.
  h1 = std::max(h0, kTitreAuDessus + kTexteTitre);
  for (std::int64_t i = 0; i < kLignesPanneau; ++i) {
    const double top = h1 + 2 * static_cast<double>(i) * cot * coeff / 3;
    auto& f = wnd.EditF(i);
    f.setTop(static_cast<std::int64_t>(top));
    f.setLeft(static_cast<std::int64_t>(w1));
    f.setHeight(static_cast<std::int64_t>(cot * coeff / 2));
    f.setWidth(static_cast<std::int64_t>(3 * cot * coeff / 2));
    f.setReadOnly(false);
    f.setText("");
    f.setTextSize(kTextePanneau);
    f.setVisible(true);
    auto& line = astring(i);
    if (!line) line = std::make_shared<platform::TextShape>();
    line->TextSize = kTextePanneau;
    line->FillColor = kBlack;
    line->Fill = 100;
    line->TextFont = "Helvetica";
    line->Bold = true;
    line->Italic = false;
    line->HorizontalAlignment = kAlignGauche;
    line->VerticalAlignment = kAlignHautDesChiffres;
    line->X = w1 + 2 * cot * coeff;
    line->Y = top;
    line->Text.clear();
    suites_[static_cast<std::size_t>(i)].clear();
  }
  titre_ = std::make_shared<platform::TextShape>();
  titre_->Text = "Factorisations";
  titre_->TextFont = "Helvetica";
  titre_->HorizontalAlignment = kAlignGauche;
  titre_->TextSize = kTexteTitre;
}

void JeuPrCro::placerPanneau() {
  // Where the panel's lines would end past the window's right edge, the panel moves left, but
  // no nearer to the row products and the reserve than kEcartPanneau; past that the whole board
  // moves left with it, as far as the window's left edge allows.
  const double lignes = 2 * cot * coeff + PlaceLignes(2 * cot * coeff / 3 - kAvantChampSuivant);
  const double auPlusLoin = largeurVue() - kMargeDroite - lignes;
  // The right end of the widest row product, from the grid's left edge: the labels are centred
  // in cells of side cot half a cell right of the grid. The panel keeps clear of the reserve
  // row too, which starts under the grid and runs under the panel's last fields.
  double produits = static_cast<double>(count()) * kCoteReserve;
  for (std::int64_t i = 0; i < nlig; ++i)
    produits =
        std::max(produits, (static_cast<double>(ncol) + 1) * cot +
                               LargeurPanneau(platform::Str(lig(i)), kTexteNombres * coeff) / 2);
  const double auPlusPres = produits + kEcartPanneau;
  w0 = std::max(kMargeGauche, std::min(w0, auPlusLoin - auPlusPres));
  w1 = std::max(w0 + auPlusPres, std::min(w0 + 6.5 * cot, auPlusLoin));
}

void JeuPrCro::paint(platform::Graphics& g) {
  // The number in hand belongs to G1 and is drawn under the other figures.
  const auto draw = [&g](const auto& s) {
    if (s) g.drawObject(*s, 0, 0);
  };
  draw(G1);
  draw(G2);
  draw(G3);
  draw(G4);
  if (taille <= 3) return;
  dessinerTitre(g);
  for (const auto& line : astring)
    if (line) g.drawObject(*line, 0, 0);
  for (const auto& rangs : suites_)
    for (const auto& rang : rangs) g.drawObject(*rang, 0, 0);
}

void JeuPrCro::dessinerTitre(platform::Graphics& g) const {
  if (titre_) g.drawObject(*titre_, w1, h1 - kTitreAuDessus);
}

void JeuPrCro::fillGrid() {
  G1->GarnirGrille(cases, nlig, ncol, kTexteNombres * coeff, platform::kBlack, "Helvetica", true,
                   false);
}

bool JeuPrCro::MouseDown(std::int64_t x, std::int64_t y) {
  if (pressOnReserve(x, y)) return true;
  const auto cell = G1->MouseInGrille(static_cast<double>(x), static_cast<double>(y));
  const auto i = static_cast<std::int64_t>(cell.x);
  const auto j = static_cast<std::int64_t>(cell.y);
  if (i != -1 && j != -1) {
    take(cases(i, j), x, y);
    cases(i, j) = Products::kVide;
    fillGrid();
  }
  return true;
}

void JeuPrCro::MouseUp(std::int64_t x, std::int64_t y) {
  if (!enMain()) return;
  std::int64_t left = travel;
  const auto cell = G1->MouseInGrille(static_cast<double>(x), static_cast<double>(y));
  const auto i = static_cast<std::int64_t>(cell.x);
  const auto j = static_cast<std::int64_t>(cell.y);
  if (i != -1 && j != -1) {
    // A displaced number goes home, never to the cell the new one came from.
    left = cases(i, j);
    cases(i, j) = travel;
    fillGrid();
  }
  emptyHand();
  sendHome(left);
  RepaintNow();
}

void JeuPrCro::Reset() {
  // The reserve is refilled whole: a number in hand is in it again.
  emptyHand();
  initialiser();
  layout();
  RepaintNow();
}

void JeuPrCro::Valider() {
  Prolig = Products::RowProducts(cases, nlig, ncol);
  Procol = Products::ColumnProducts(cases, nlig, ncol);
  drapvalid = true;
  sol2 = true;
  for (std::int64_t i = 0; i < nlig; ++i) sol2 = sol2 && Prolig(i) == lig(i);
  for (std::int64_t j = 0; j < ncol; ++j) sol2 = sol2 && Procol(j) == col(j);
  sol1 = true;
  for (std::int64_t i = 0; i < nlig; ++i)
    for (std::int64_t j = 0; j < ncol; ++j) sol1 = sol1 && cases(i, j) == resu(i, j);
  bravo();
}

void JeuPrCro::factoriser(std::int64_t k, const Arith::Naturel& n) {
  if (k < 0 || k >= kLignesPanneau) return;
  Arith::Naturel m = n;
  m.Decomposer();
  for (std::int64_t i = 0; i < m.nfact; ++i) {
    factor(k, i) = m.fact(i);
    expo(k, i) = m.expo(i);
  }
  auto& line = astring(k);
  if (!line) line = std::make_shared<platform::TextShape>();
  ecrireLigne(*line, suites_[static_cast<std::size_t>(k)],
              Products::FactorisationText(m.fact, m.expo, m.nfact));
  RepaintNow();
}

void JeuPrCro::ecrireLigne(platform::TextShape& line,
                           std::vector<std::shared_ptr<platform::TextShape>>& suites,
                           const std::string& texte) const {
  // The line's box: from its start to the window's right edge, and down to the next field.
  const double largeurLigne = largeurVue() - kMargeDroite - line.X;
  const double hauteurLigne = 2 * cot * coeff / 3 - kAvantChampSuivant;
  const Rangs rangs = Disposer(texte, largeurLigne, hauteurLigne);
  line.Text = rangs.textes.front();
  line.TextSize = rangs.taille;
  suites.clear();
  for (std::size_t r = 1; r < rangs.textes.size(); ++r) {
    auto rang = std::make_shared<platform::TextShape>();
    rang->Text = rangs.textes[r];
    rang->TextSize = rangs.taille;
    rang->FillColor = line.FillColor;
    rang->Fill = line.Fill;
    rang->TextFont = line.TextFont;
    rang->Bold = line.Bold;
    rang->Italic = line.Italic;
    rang->HorizontalAlignment = line.HorizontalAlignment;
    rang->VerticalAlignment = line.VerticalAlignment;
    rang->X = line.X;
    rang->Y = line.Y + static_cast<double>(r) * kInterligne * rangs.taille;
    suites.push_back(std::move(rang));
  }
}

std::string JeuPrCro::ligneEcrite(std::int64_t k) const {
  if (k < 0 || k >= kLignesPanneau || !astring(k)) return {};
  std::string texte = astring(k)->Text;
  for (const auto& rang : suites_[static_cast<std::size_t>(k)]) texte += rang->Text;
  return texte;
}

}  // namespace Torvex
