#include "games/grid/jeu_moy.h"

#include <algorithm>
#include <string>

#include "app/app.h"
#include "host/work_window.h"
#include "menus/menus.h"
#include "platform/shapes2d.h"

namespace Torvex {

namespace {

constexpr std::int64_t kItemsTaille = 2;
constexpr std::int64_t kItemsNiveau = 3;
constexpr std::int64_t kChamps = 16;

// Colours of the board.
constexpr platform::Color kFondMoyenne = 0xFFB347;  // a cell with four neighbours
constexpr platform::Color kFondBord = 0xFFFFE0;     // a cell on the edge
constexpr platform::Color kChampDonne = 0xEDEDED;
constexpr platform::Color kChampLibre = platform::kWhite;
constexpr platform::Color kTexteDonne = 0x202080;

// Measures, as fractions of the screen.
constexpr double kHautLegende = 0.10;     // the caption's band at the top
constexpr double kHautUtile = 0.72;       // height the board may take
constexpr double kLargeUtile = 0.60;      // width it may take
constexpr double kChampLarge = 0.86;      // field width in its cell
constexpr double kChampHaut = 0.40;       // field height in its cell
constexpr double kTexteDansChamp = 0.62;  // text size in the field's height
/// The widest value a cell can hold (every value lies from 1 to 20) and room for the player.
constexpr const char* kPlusLongTexte = "20,0000_";

double LargeurTexte(const std::string& texte, double taille) {
  return platform::TextShape::WidthOf(texte, "Helvetica", taille, true);
}

}  // namespace

JeuMoy::JeuMoy() {
  taille = BornerCode(App().Taille, kItemsTaille);
  Menus::CocherTailleMenu("JeuMoy", taille - 3);
  Niveau = BornerCode(App().niveau, kItemsNiveau);
  Menus::CocherNiveauMenu("JeuMoy", Niveau - 3);
  fixedim();
  engendrergrille();
  layout();
  Reset();
}

void JeuMoy::fixedim() {
  ncases = static_cast<std::int64_t>(PlacesMoy(taille).size());
  reponses = platform::Array<Arith::Fraction>(ncases);
}

void JeuMoy::engendrergrille() {
  plateau = TirerPlateauMoy(App().r, taille, Niveau);
}

bool JeuMoy::aTrouver(std::int64_t k) const {
  return k >= 0 && k < ncases && !plateau.cases[k].donnee;
}

JeuMoy::Cadre JeuMoy::cadre(std::int64_t k) const {
  const auto p = PlacesMoy(taille)[static_cast<std::size_t>(k)];
  return {x0_ + p.col * cote_, y0_ + p.lig * cote_, cote_};
}

void JeuMoy::layout() {
  Jeu::layout();
  const double n = static_cast<double>(CoteMoy(taille));
  const double w = static_cast<double>(largeur), h = static_cast<double>(hauteur);
  cote_ = std::min({h * kHautUtile / n, w * kLargeUtile / n, h * 0.22}) * coeff;
  x0_ = (w - n * cote_) / 2;
  y0_ = h * kHautLegende + (h * kHautUtile - n * cote_) / 2;

  const double champL = cote_ * kChampLarge, champH = cote_ * kChampHaut;
  tailleTexte_ = champH * kTexteDansChamp;
  const double large = LargeurTexte(kPlusLongTexte, tailleTexte_);
  if (large > champL * 0.92) tailleTexte_ *= champL * 0.92 / large;

  auto& wnd = *App().wnd;
  for (std::int64_t k = 0; k < kChamps; ++k) {
    auto& f = wnd.EditF(k);
    if (k >= ncases) {
      f.setVisible(false);
      continue;
    }
    const auto c = cadre(k);
    const bool donnee = plateau.cases[k].donnee;
    f.setTextFont("Helvetica");
    f.setTextSize(tailleTexte_);
    f.setBold(true);
    f.setAlignment(platform::TextField::Alignment::Center);
    f.setHasBorder(true);
    f.setReadOnly(donnee);
    f.setBackColor(donnee ? kChampDonne : kChampLibre);
    f.setTextColor(donnee ? kTexteDonne : platform::kBlack);
    f.design(static_cast<std::int64_t>(c.x + (c.cote - champL) / 2),
             static_cast<std::int64_t>(c.y + (c.cote - champH) / 2),
             static_cast<std::int64_t>(champL), static_cast<std::int64_t>(champH));
    f.setVisible(true);
  }
}

void JeuMoy::Reset() {
  reponses.fill(Arith::Fraction());
  auto& wnd = *App().wnd;
  for (std::int64_t k = 0; k < kChamps; ++k) {
    const bool donnee = k < ncases && plateau.cases[k].donnee;
    wnd.EditF(k).setText(donnee ? TexteMoy(plateau.cases[k].valeur, Niveau) : "");
  }
  wnd.Refresh(true);
}

void JeuMoy::lirerepo(std::int64_t k) {
  if (!aTrouver(k)) return;
  reponses[k] = Arith::ReadExactNumber(App().wnd->EditF(k).Text());
}

void JeuMoy::FinChamp(std::int64_t k) {
  if (Niveau != kNiveauDecimaux || !aTrouver(k)) return;
  auto& f = App().wnd->EditF(k);
  const std::string t = f.Text();
  if (t.find('/') == std::string::npos) return;
  if (const auto d = TexteDecimalExact(Arith::ReadExactNumber(t)); d && *d != t) f.setText(*d);
}

void JeuMoy::Valider() {
  platform::Array<Arith::Fraction> valeurs(ncases);
  sol1 = true;
  for (std::int64_t k = 0; k < ncases; ++k) {
    const auto& c = plateau.cases[k];
    if (c.donnee) {
      valeurs[k] = c.valeur;
      continue;
    }
    // What the field shows now, not what it held at its last change.
    lirerepo(k);
    valeurs[k] = reponses[k];
    sol1 = sol1 && reponses[k].Equal(c.valeur);
  }
  sol2 = MoyennesJustes(taille, valeurs);
  sol1 = sol1 && sol2;
  bravo();
}

void JeuMoy::paint(platform::Graphics& g) {
  g.ForeColor = WorkWindow::kVert;
  g.fillRect(0, 0, g.width(), g.height());

  const double h = static_cast<double>(hauteur);
  g.TextFont = "Helvetica";
  g.Bold = true;
  g.TextSize = std::max(16.0, h * 0.032);
  g.ForeColor = platform::kBlack;
  const std::string legende = "Chaque case orange est la moyenne de ses quatre voisines.";
  g.drawString(legende, (static_cast<double>(largeur) - g.stringWidth(legende)) / 2,
               h * kHautLegende * 0.7);

  platform::Array<int> moyenne(ncases, 0);
  for (const auto& m : MoyennesMoy(taille)) moyenne[m.centre] = 1;
  for (std::int64_t k = 0; k < ncases; ++k) {
    const auto c = cadre(k);
    g.ForeColor = moyenne[k] ? kFondMoyenne : kFondBord;
    g.fillRect(c.x, c.y, c.cote, c.cote);
    g.ForeColor = platform::kBlack;
    g.PenWidth = 2;
    g.drawRect(c.x, c.y, c.cote, c.cote);
  }
}

}  // namespace Torvex
