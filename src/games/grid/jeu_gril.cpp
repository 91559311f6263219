#include "games/grid/jeu_gril.h"

#include <algorithm>
#include <string>

#include "app/app.h"
#include "host/work_window.h"
#include "menus/menus.h"
#include "platform/shapes2d.h"
#include "platform/text.h"
#include "shapes/vide.h"

namespace Torvex {

namespace {

constexpr std::int64_t kItemsNiveau = 2;
constexpr std::int64_t kChamps = 16;
constexpr platform::Color kFondCase = 0xFFFF00;
constexpr double kMarqueDansCase = 0.8;
/// The size of the numbers in the cells, unless a cell is too small for the widest one.
constexpr double kTailleNombres = 30;
constexpr const char* kPlusLongNombre = "888";

// Measures, as fractions of the screen.
constexpr double kMarge = 0.04;
constexpr double kHautGrille = 0.85;
constexpr double kLargeGrille = 0.55;

constexpr const char* kLegendeChamps = "Les deux nombres cachés :";
constexpr const char* kBoutons[] = {"Nombres", "Recolorier"};

std::string LegendeGrille(std::int64_t niveau) {
  return niveau == kNiveauLargeurCachee ? "Grille de largeur inconnue"
                                        : "Grille de largeur " + platform::Str(kLargeurFixe);
}

double LargeurTexte(const std::string& texte, double taille, bool gras) {
  return platform::TextShape::WidthOf(texte, "Helvetica", taille, gras);
}

}  // namespace

JeuGril::JeuGril() {
  Niveau = BornerCode(App().niveau, kItemsNiveau);
  Menus::CocherNiveauMenu("JeuGril", Niveau - 3);
  engendrergrille();
  layout();
  App().wnd->Refresh(true);
}

void JeuGril::engendrergrille() {
  fenetre = TirerFenetre(App().r, Niveau);
  a = fenetre.a;
  b = fenetre.b;
}

void JeuGril::layout() {
  Jeu::layout();
  const double w = static_cast<double>(largeur), h = static_cast<double>(hauteur);
  cot = std::min((h * kHautGrille - 60) / kCoteFenetre, w * kLargeGrille / kCoteFenetre) * coeff;
  tailleNombres_ = kTailleNombres;
  const double large = LargeurTexte(kPlusLongNombre, tailleNombres_, true);
  // Within the marker, so that each number reads on its own colour.
  if (large > cot * kMarqueDansCase * 0.85) tailleNombres_ *= cot * kMarqueDansCase * 0.85 / large;

  // The panel on the right: two lines of caption, the two fields, the two buttons.
  tailleLegende_ = std::clamp(h * 0.03, 16.0, 30.0);
  const double ligne = tailleLegende_ * 1.6;
  const double tailleChamp = tailleLegende_ * 1.3;
  const double champL = LargeurTexte("88", tailleChamp, true) * 2 + 16;
  const double champH = tailleChamp * 1.5;
  const double tailleBouton = tailleLegende_;
  const auto largeurBouton = [&](const std::string& caption) {
    return LargeurTexte(caption, tailleBouton, false) + 2 * tailleBouton;
  };
  // The widest of both levels' captions, so that the board stays put from one level to the other.
  double largeurPanneau = 2 * champL + ligne;
  for (const std::string& texte :
       {LegendeGrille(kNiveauLargeurFixe), LegendeGrille(kNiveauLargeurCachee),
        std::string(kLegendeChamps)})
    largeurPanneau = std::max(largeurPanneau, LargeurTexte(texte, tailleLegende_, true));
  for (const char* caption : kBoutons)
    largeurPanneau = std::max(largeurPanneau, largeurBouton(caption));

  // Board and panel, the margin between them, centred together on the screen.
  const double ecart = w * kMarge;
  const double x0 = std::max(ecart, (w - (kCoteFenetre * cot + ecart + largeurPanneau)) / 2);
  const double y0 = h * 0.03;
  grille =
      std::make_shared<Shapes::Grille>(Shapes::BasicPoint(x0, y0), kCoteFenetre, kCoteFenetre, cot,
                                       kMarqueDansCase, platform::kBlack, kFondCase, 100, 100);
  xPanneau_ = x0 + kCoteFenetre * cot + ecart;
  yPanneau_ = y0;

  auto& wnd = *App().wnd;
  const double yChamps = yPanneau_ + 2.6 * ligne;
  for (std::int64_t k = 0; k < kChamps; ++k) {
    auto& f = wnd.EditF(k);
    if (k > 1) {
      f.setVisible(false);
      continue;
    }
    f.setTextFont("Helvetica");
    f.setTextSize(tailleChamp);
    f.setBold(true);
    f.setAlignment(platform::TextField::Alignment::Center);
    f.setReadOnly(false);
    f.setHasBorder(true);
    f.setBackColor(platform::kWhite);
    f.setTextColor(platform::kBlack);
    f.design(static_cast<std::int64_t>(xPanneau_ + static_cast<double>(k) * (champL + ligne)),
             static_cast<std::int64_t>(yChamps), static_cast<std::int64_t>(champL),
             static_cast<std::int64_t>(champH));
    f.setVisible(true);
  }
  viderSaisie();

  double y = yChamps + champH + ligne;
  for (auto* bouton : {&wnd.PushButton1(), &wnd.PushButton2()}) {
    const std::string caption = kBoutons[bouton == &wnd.PushButton1() ? 0 : 1];
    bouton->setCaption(caption);
    bouton->setTextFont("Helvetica");
    bouton->setTextSize(tailleBouton);
    bouton->setBold(false);
    const double bw = largeurBouton(caption);
    const double bh = tailleBouton * 2.2;
    bouton->design(static_cast<std::int64_t>(xPanneau_), static_cast<std::int64_t>(y),
                   static_cast<std::int64_t>(bw), static_cast<std::int64_t>(bh));
    bouton->setVisible(true);
    y += bh + ligne / 2;
  }
  colorier();
}

void JeuGril::viderSaisie() {
  re.fill(kVideJeu);
  for (std::int64_t k = 0; k < 2; ++k) App().wnd->EditF(k).setText("");
}

void JeuGril::Reset() {
  viderSaisie();
  bichrome = false;
  grille->GarnirGrille(platform::Ints2D(kCoteFenetre, kCoteFenetre, Shapes::kVide), kCoteFenetre,
                       kCoteFenetre, tailleNombres_, platform::kBlack, "Helvetica", true, false);
  colorier();
  App().wnd->Refresh(true);
}

void JeuGril::colorier() {
  for (int i = 0; i < kCoteFenetre; ++i)
    for (int j = 0; j < kCoteFenetre; ++j) {
      const auto m = Marque(fenetre.nombre(i, j), a, b);
      auto& marqueur = *grille->Qv(i, j);
      marqueur.FillColor = m == MarqueGril::Aucune                 ? kMarqueVide
                           : (m == MarqueGril::Commun && bichrome) ? kMarqueCommun
                                                                   : kMarqueMultiple;
    }
}

void JeuGril::AfficherGrille() {
  platform::Ints2D valeurs(kCoteFenetre, kCoteFenetre);
  for (int i = 0; i < kCoteFenetre; ++i)
    for (int j = 0; j < kCoteFenetre; ++j) valeurs(i, j) = fenetre.nombre(i, j);
  grille->GarnirGrille(valeurs, kCoteFenetre, kCoteFenetre, tailleNombres_, platform::kBlack,
                       "Helvetica", true, false);
  App().wnd->Refresh(true);
}

void JeuGril::ValeurChamp(std::int64_t k, std::int64_t v) {
  if (k == 0 || k == 1) re[k] = v;
}

void JeuGril::PushButton1_Action() {
  AfficherGrille();
  App().wnd->Refresh(true);
}

void JeuGril::PushButton2_Action() {
  bichrome = true;
  colorier();
  App().wnd->Refresh(true);
}

void JeuGril::Valider() {
  // What the fields show now: a field emptied since its last number holds no proposal.
  for (std::int64_t k = 0; k < 2; ++k) {
    re[k] = platform::ReadWholeNumber(App().wnd->EditF(k).Text()).value_or(kVideJeu);
  }
  sol2 = (re[0] == a && re[1] == b) || (re[0] == b && re[1] == a);
  sol1 = sol2;
  bravo();
}

void JeuGril::paint(platform::Graphics& g) {
  g.ForeColor = WorkWindow::kVert;
  g.fillRect(0, 0, g.width(), g.height());
  g.drawObject(*grille);

  g.TextFont = "Helvetica";
  g.Bold = true;
  g.TextSize = tailleLegende_;
  g.ForeColor = platform::kBlack;
  const double ligne = tailleLegende_ * 1.6;
  g.drawString(LegendeGrille(Niveau), xPanneau_, yPanneau_ + ligne * 0.8);
  g.drawString(kLegendeChamps, xPanneau_, yPanneau_ + ligne * 2);
}

}  // namespace Torvex
