#include "games/smileys/smiley.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "host/jeu.h"
#include "host/work_window.h"

namespace Shapes {

namespace {

// The angles are written with pi rounded as the cards have always been drawn with it.
constexpr double kPi = 3.14159265;
constexpr double kPiSur4 = 0.7853981625;
constexpr double kPiSur2 = 1.570796325;
constexpr double kCinqPiSur4 = 3.9269908125;
const double kRacine2 = std::sqrt(2.0);

/// Line of the brim and base of every hat, in face diameters.
constexpr double kBaseChapeau = -0.3;
/// Width of the mouth line for each size, so that every mouth is drawn about 1.3 pixels wide
/// whatever the figure's scale: a thinner straight mouth fades out on the small cards.
constexpr std::array<double, 3> kTraitsBouche = {1.3, 1.8384776310850237, 3.25};

}  // namespace

Smiley::Smiley(std::int64_t code, double plafond)
    : Smiley(Attributs(code).couleur, Attributs(code).taille, Attributs(code).chapeau,
             Attributs(code).bouche, plafond) {}

Smiley::Smiley(std::int64_t couleur, std::int64_t taille, std::int64_t chapeau, std::int64_t bouche,
               double plafond) {
  if (auto jeu = App().currentjeu) coeff = jeu->coeff;
  const platform::Color c = kCouleursSmiley.at(static_cast<std::size_t>(couleur));
  construiredisque(plafond);
  D->FillColor = c;
  append(D);
  construireyeux();
  append(oeil1);
  append(oeil2);
  construiresourire(bouche, taille, c);
  append(souri);
  if (bouche == 0) append(souri2);
  construirenez();
  append(nez);
  construirechapeau(chapeau);
  if (chapeau == 0) {
    chapboule->FillColor = c;
    append(chapboule);
  } else if (chapeau == 1) {
    chapointu->FillColor = c;
    append(chapointu);
  } else {
    chapcarre->FillColor = c;
    append(chapcarre);
  }
  construirebord();
  append(bord);
  Scale = kEchellesSmiley.at(static_cast<std::size_t>(taille));
}

void Smiley::paint(platform::Graphics& g, double x, double y) const {
  g.drawObject(*this, x, y);
}

double Smiley::PlafondPour(double w, double h, double bord, double chute) {
  // The largest card reaches 0.8 face diameters above its centre (the pointed and square hats),
  // 0.5 below (the chin) and 0.6 to each side (the brim), at scale 1.1; its own outline and the
  // place's border take a little more, and a pixel is kept clear inside the border.
  const double s = kEchellesSmiley[0];
  const double marge = bord / 2 + 1 + 1;
  return std::min({(h / 2 - marge) / (0.8 * s), (h / 2 - chute - marge) / (0.5 * s),
                   (w / 2 - marge) / (0.6 * s)});
}

void Smiley::construiredisque(double plafond) {
  auto w = App().wnd;
  const double largeur = w ? static_cast<double>(w->Width()) : 0.0;
  const double hauteur = w ? static_cast<double>(w->Height()) : 0.0;
  dimd = std::min((largeur - 70 * coeff) / 6, (hauteur - 30 * coeff - 25) / 3) / 2;
  dimd = std::min(dimd, plafond);
  D = std::make_shared<Disque>(dimd);
}

void Smiley::construireyeux() {
  oeil1 = std::make_shared<platform::Oval>();
  oeil1->X = -0.2 * dimd;
  oeil1->Y = -0.15 * dimd;
  oeil1->Width = 0.1 * dimd;
  oeil1->Height = 0.1 * dimd;
  oeil2 = std::make_shared<platform::Oval>();
  oeil2->Width = oeil1->Width;
  oeil2->Height = oeil1->Height;
  oeil2->Y = oeil1->Y;
  oeil2->X = -oeil1->X;
  for (const auto& oeil : {oeil1, oeil2}) {
    oeil->FillColor = platform::kWhite;
    oeil->Fill = 100;
    oeil->BorderColor = platform::kBlack;
    oeil->Border = 100;
  }
}

void Smiley::construirenez() {
  nez = std::make_shared<platform::Curve>();
  nez->X = 0;
  nez->Y = -0.1 * dimd;
  nez->X2 = 0;
  nez->Y2 = 0.1 * dimd;
}

void Smiley::construirebord() {
  bord = std::make_shared<platform::Curve>();
  bord->X = -0.6 * dimd;
  bord->Y = kBaseChapeau * dimd;
  bord->X2 = -bord->X;
  bord->Y2 = bord->Y;
}

void Smiley::construirechapeau(std::int64_t chapeau) {
  auto style = [](platform::Shape& s) {
    s.Fill = 100;
    s.BorderColor = platform::kBlack;
    s.Border = 100;
  };
  const double d = dimd;
  if (chapeau == 0) {
    chapboule = std::make_shared<platform::Arc>();
    chapboule->X = 0;
    chapboule->Y = kBaseChapeau * d;
    chapboule->Width = 0.81 * d;
    chapboule->Height = 0.81 * d;
    chapboule->StartAngle = kPi;
    chapboule->ArcAngle = kPi;
    style(*chapboule);
  } else if (chapeau == 1) {
    chapointu = std::make_shared<platform::Figure>();
    chapointu->addLine(-0.41 * d, kBaseChapeau * d, 0, -0.8 * d);
    chapointu->addLine(0, -0.8 * d, 0.4 * d, kBaseChapeau * d);
    chapointu->addLine(0.4 * d, kBaseChapeau * d, -0.41 * d, kBaseChapeau * d);
    style(*chapointu);
  } else {
    chapcarre = std::make_shared<platform::Figure>();
    chapcarre->addLine(-0.41 * d, kBaseChapeau * d, -0.4 * d, -0.8 * d);
    chapcarre->addLine(-0.4 * d, -0.8 * d, 0.4 * d, -0.8 * d);
    chapcarre->addLine(0.4 * d, -0.8 * d, 0.4 * d, kBaseChapeau * d);
    chapcarre->addLine(0.4 * d, kBaseChapeau * d, -0.41 * d, kBaseChapeau * d);
    style(*chapcarre);
  }
}

void Smiley::construiresourire(std::int64_t bouche, std::int64_t taille, platform::Color c) {
  souri = std::make_shared<platform::Arc>();
  souri->Width = dimd / 2;
  souri->Height = dimd / 2;
  souri->FillColor = platform::kWhite;
  souri->Fill = 0;
  souri->Border = 100;
  souri2 = std::make_shared<platform::Arc>();
  souri2->Width = souri->Width * kRacine2;
  souri2->Height = souri2->Width;
  souri2->FillColor = c;
  souri2->Fill = 0;
  souri2->Border = 100;
  const double trait = kTraitsBouche.at(static_cast<std::size_t>(taille));
  souri->BorderWidth = trait;
  souri2->BorderWidth = trait;
  souri->X = 0;
  souri2->X = 0;
  if (bouche == 0) {
    // The two arcs end at the same two points, so the white crescent between them is the smile.
    souri->Y = 0;
    souri->StartAngle = kPiSur4;
    souri->ArcAngle = kPiSur2;
    souri->Fill = 100;
    souri2->Y = (1 - std::sqrt(3.0)) / (4 * kRacine2) * dimd;
    souri2->StartAngle = kPi / 3;
    souri2->ArcAngle = kPi / 3;
    souri2->Fill = 100;
  } else if (bouche == 1) {
    souri->Width = dimd / 3;
    souri->Height = 0;
    souri->Y = dimd / 4;
    souri->StartAngle = 0;
    souri->ArcAngle = kPi;
  } else {
    souri->Y = dimd / 2;
    souri->StartAngle = kCinqPiSur4;
    souri->ArcAngle = kPiSur2;
  }
}

}  // namespace Shapes
