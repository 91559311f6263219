#include "games/grundy/jeu_juniper.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "host/work_window.h"
#include "platform/text.h"

namespace Torvex {

namespace {
constexpr std::int64_t kPlusPetit = 5;
constexpr std::int64_t kPlusGrand = 20;
constexpr double kRayonCercle = 150;
constexpr double kDiametre = 40;
constexpr double kBordDisque = 1.5;  // the border the discs are drawn with
/// The whole pixels of green kept between neighbouring discs.
constexpr double kEcartDisques = 4;
/// The least step between neighbouring discs of a ray: the width of a disc as drawn, the gap,
/// and a pixel more, as the smoothed edge of each disc may tint one of the gap's.
constexpr double kPasMin = kDiametre + kBordDisque + kEcartDisques + 1;
constexpr double kTexte = 30;
constexpr double kDemiTour = 3.14159265353238;
constexpr platform::Color kJaune = 0xFFFF00;
constexpr platform::Color kRouge = 0xFF0000;
constexpr platform::Color kVert = 0x00D000;  // the window's background
constexpr std::int64_t kDecalageBoites = 300;
constexpr double kLabelEnDessous = 10;

EtatJeuJuniper& Juniper(const EtatPtr& e) {
  return static_cast<EtatJeuJuniper&>(*e);
}

/// The disc reaches within kDegagement of the box of half sides (hx, hy) around c.
bool Pres(const Shapes::Disque& d, const Shapes::BasicPoint& c, double hx, double hy) {
  const double dx = std::max(std::abs(d.center.x - c.x) - hx, 0.0);
  const double dy = std::max(std::abs(d.center.y - c.y) - hy, 0.0);
  return std::hypot(dx, dy) < (d.Width + d.BorderWidth) / 2 + Jeu::kDegagement;
}

/// How far right of the stated place the status box, the last-move box and its disc must stand
/// for every disc of the star to keep clear of them: 0 where they already are, as on screens
/// 1280 pixels wide and more; also 0 when no place up to the window's right side would do.
double DecalageBoites(const Shapes::SetOfDiscs& etoile, const Shapes::Rect& statut,
                      const Shapes::Rect& dernier, const Shapes::Disque& disque, double droite) {
  const double rayon = (disque.Width + disque.BorderWidth) / 2;
  auto loin = [&](double s) {
    for (const auto& d : etoile.Di) {
      for (const Shapes::Rect* b : {&statut, &dernier})
        if (Pres(*d, {b->X + s, b->Y}, (b->Width + b->BorderWidth) / 2,
                 (b->Height + b->BorderWidth) / 2))
          return false;
      const Shapes::BasicPoint c(disque.center.x + s, disque.center.y);
      if (d->center.Distance(c) < (d->Width + d->BorderWidth) / 2 + rayon + Jeu::kDegagement)
        return false;
    }
    return true;
  };
  for (double s = 0; disque.center.x + s + rayon + Jeu::kDegagement <= droite; ++s)
    if (loin(s)) return s;
  return 0;
}
}  // namespace

std::int64_t TirerNmax(std::int64_t ancien, platform::Random& r) {
  std::int64_t n = ancien;
  while (n == ancien) n = r.InRange(kPlusPetit, kPlusGrand);
  return n;
}

platform::Array<Shapes::BasicPoint> PlacerEtoile(std::int64_t nmax,
                                                 const std::vector<std::int64_t>& premiers,
                                                 const Shapes::BasicPoint& centre, double d,
                                                 std::vector<double>& angles) {
  platform::Array<Shapes::BasicPoint> pos(nmax);
  const auto np = static_cast<std::int64_t>(premiers.size());
  std::vector<std::int64_t> pas(premiers.size(), 1);
  pos(0) = centre;
  const double dA = kDemiTour / static_cast<double>(np);
  double a = 0.0;
  int s = -1;
  angles.clear();
  for (std::int64_t i = 0; i < np; ++i) {
    angles.push_back(s * a);
    pos(premiers[static_cast<std::size_t>(i)] - 1) =
        centre + Shapes::BasicPoint(kRayonCercle * std::cos(a), s * kRayonCercle * std::sin(a));
    s = -s;
    if (s == 1) a += 2 * dA;
  }
  auto placer = [&](std::int64_t m, std::int64_t j) {
    const double t = angles[static_cast<std::size_t>(j)];
    const Shapes::BasicPoint dir(std::cos(t), std::sin(t));
    auto& c = pas[static_cast<std::size_t>(j)];
    pos(m - 1) = centre + dir * kRayonCercle + dir * (d * static_cast<double>(c));
    c += 1;
  };
  for (std::int64_t k = 0; k < np; ++k) {
    std::int64_t p = premiers[static_cast<std::size_t>(k)];
    for (std::int64_t j = k; j < np; ++j)
      for (std::int64_t q = premiers[static_cast<std::size_t>(j)]; p * q <= nmax; q = p * q)
        placer(p * q, j);
    for (std::int64_t j = k + 1; j < np; ++j) {
      const std::int64_t q = premiers[static_cast<std::size_t>(j)];
      while (static_cast<double>(nmax) >=
             static_cast<double>(p) * static_cast<double>(q) * static_cast<double>(q)) {
        placer(p * q * q, j);
        p = p * q;
      }
    }
  }
  return pos;
}

JeuJuniper::JeuJuniper() {
  engendrergrille();
  layout();
  Reset();
  Prop = -1;
  Jo = 0;
}

JeuJuniper::JeuJuniper(std::int64_t nmax) : Nmax(nmax) {
  Construire();
  layout();
  Reset();
  Prop = -1;
  Jo = 0;
}

void JeuJuniper::engendrergrille() {
  Nmax = TirerNmax(App().oldnmax, App().r);
  App().oldnmax = Nmax;
  Construire();
}

void JeuJuniper::Construire() {
  auto r = std::make_shared<RegleJuniper>();
  r->Nmax = Nmax;
  for (std::int64_t i = 1; i <= Nmax; ++i) {
    Decomp.emplace_back(i);
    if (Decomp.back().Premier()) {
      Prem.push_back(Decomp.back());
      r->Prem.push_back(i);
    }
  }
  nprem = static_cast<std::int64_t>(Prem.size());
  regle = r;
}

void JeuJuniper::layout() {
  JeuGrundy::layout();
  Col = {kJaune, kRouge};
  Shapes::BasicPoint centre(static_cast<double>(largeur) * 0.3, static_cast<double>(hauteur) * 0.4);
  // The step along the rays grows with the room's width; in a room narrower than about 1,010
  // pixels, as a dock beside a screen 1,024 pixels wide leaves it, it would bring the discs
  // within a pixel or two of each other: it keeps kPasMin there.
  const double D =
      std::max(((static_cast<double>(largeur) - centre.x) - kRayonCercle) / 12, kPasMin);
  auto pos = PlacerEtoile(Nmax, regle->Prem, centre, D, ang);
  // In a room much wider than high, as a panel above or below a 2560 × 1080 screen leaves it, the
  // far disc of the ray above and right of the centre reaches the menu bar: the star then comes
  // down as few rows as keep it clear.
  double haut = centre.y;
  for (std::int64_t i = 0; i < pos.size(); ++i) haut = std::min(haut, pos(i).y);
  const double manque = kDegagement + (kDiametre + kBordDisque) / 2 - haut;
  if (manque > 0) {
    centre.y += std::ceil(manque);
    pos = PlacerEtoile(Nmax, regle->Prem, centre, D, ang);
  }
  G1 = std::make_shared<Shapes::SetOfDiscs>(pos, Nmax, kDiametre, 1.0, platform::kBlack,
                                            platform::kWhite, 100, 100);
  const auto x = static_cast<double>(largeur - kDecalageBoites);
  R1->X = x;
  R1->Y = static_cast<double>(h0 - 30);
  R2 = std::make_shared<Shapes::Rect>(Shapes::BasicPoint(), 320, 60);
  R2->X = x;
  R2->Y = static_cast<double>(h0 - 80);
  DRes = std::make_shared<Shapes::Disque>(Shapes::BasicPoint(R2->X + 160, R2->Y), kDiametre);
  DRes->stm->TextSize = kTexte;
  DRes->stm->VerticalAlignment = 3;
  DRes->stm->Bold = true;
  DRes->stm->TextFont = platform::TextShape::kDefaultFont;
  ssres = std::make_shared<platform::TextShape>();
  ssres->Text = "Dernier coup joué :";
  ssres->TextSize = kTexte;
  ssres->FillColor = platform::kBlack;
  ssres->TextFont = "Helvetica";
  ssres->VerticalAlignment = 3;
  ssres->X = R2->X;
  ssres->Y = R2->Y + 10;
  // In a room about 1,000 pixels wide the far discs of the ray below the centre reach the boxes,
  // which then move right as little as keeps them clear.
  auto droite = static_cast<double>(largeur);
  if (const auto& w = App().wnd; w && w->isOpen() && w->Width() > 0)
    droite = std::min(droite, static_cast<double>(w->Width()));
  const double s = DecalageBoites(*G1, *R1, *R2, *DRes, droite);
  R1->X += s;
  R2->X += s;
  ssres->X += s;
  DRes->center.x += s;
}

EtatJeuJuniper& JeuJuniper::Position() const {
  return Juniper(Actuel);
}

void JeuJuniper::Reset() {
  finished = false;
  Etats.clear();
  for (const auto& d : G1->Di) d->FillColor = platform::kWhite;
  auto debut = std::make_shared<EtatJeuJuniper>(regle, Nmax);
  debut->ListerAccessibles();
  Actuel = debut;
  Prop = -1;
  statut = Statut::AVous;
  Recolorier();
}

void JeuJuniper::Recolorier() {
  for (std::int64_t n = 1; n <= Nmax; ++n) {
    auto& d = *G1->Di(n - 1);
    if (d.FillColor == Col[0] || d.FillColor == Col[1]) continue;
    d.FillColor = Position().valable(n) ? platform::kWhite : kVert;
  }
}

bool JeuJuniper::MouseDown(std::int64_t x, std::int64_t y) {
  Jo = 0;
  if (finished) return false;  // the result stays until the next game
  // A refused press leaves the number played last: the paint shows the last-move disc from
  // the first move on, and only then.
  const std::int64_t n =
      G1->IdentifierDisque(Shapes::BasicPoint(static_cast<double>(x), static_cast<double>(y)));
  if (n == 0 || !Position().valable(n)) return false;
  Prop = n;
  return true;
}

void JeuJuniper::Jouer(std::int64_t n) {
  G1->Di(n - 1)->FillColor = Col[static_cast<std::size_t>(Jo)];
  DRes->FillColor = Col[static_cast<std::size_t>(Jo)];
  DRes->stm->Text = platform::Str(n);
}

void JeuJuniper::MouseUp(std::int64_t /*x*/, std::int64_t /*y*/) {
  Jouer(Prop);
  Actuel = Position().Update(Prop);
  Position().ListerAccessibles();
  Recolorier();
  // No reply left: the computer has lost.
  if (Actuel->Accessibles.empty())
    Terminer(Statut::Gagne);
  else
    statut = Statut::AVous;
  Redessiner();
  if (!finished) CoupSuivant();
}

void JeuJuniper::CoupSuivant() {
  Jo = 1;
  OrdiJoue();
  if (!Suivant) return;
  Valider();
  Redessiner();
}

void JeuJuniper::OrdiJoue() {
  auto& ici = Position();
  if (ici.Last == 1) {
    Prop = regle->Prem.back();
    Suivant = ici.Update(Prop);
  } else if (ici.GetGrundy() == 0) {
    Suivant = ici.GetGrundyMax();
  } else {
    Suivant = ici.GetGrundyNul();
  }
  if (!Suivant) return;
  Prop = Juniper(Suivant).Last;
  Jouer(Prop);
  statut = Statut::OrdiAJoue;
  Redessiner();
}

void JeuJuniper::Valider() {
  if (Prop == -1) return;
  Suivant = Position().Update(Prop);
  if (!Suivant) return;
  if (Jo == 1 && !Juniper(Suivant).GetEtat(Etats)) CreerEtats(Suivant);
  Actuel = Suivant;
  Position().ListerAccessibles();
  Recolorier();
  if (Actuel->Accessibles.empty())
    Terminer(Statut::OrdiGagne);
  else
    statut = Statut::OrdiAJoue;
}

void JeuJuniper::CreerEtats(const EtatPtr& root) {
  Etats.push_back(root);
  ExplorerEtats(Etats, [](EtatJeu& e) { static_cast<EtatJeuJuniper&>(e).LimiterAccessibles(); });
}

void JeuJuniper::AfficherResultat(platform::Graphics& g) {
  g.drawObject(*TexteStatut(), R1->X, static_cast<double>(h0 - 10));
}

void JeuJuniper::paint(platform::Graphics& g) {
  g.drawObject(*R1, 0, 0);
  g.drawObject(*R2, 0, 0);
  g.drawObject(*ssres, 0, 0);
  AfficherResultat(g);
  g.drawObject(*G1, 0, 0);
  for (const auto& d : G1->Di) g.drawObject(*d->stm, 0, 0);
  if (Prop != -1) {
    g.drawObject(*DRes, DRes->center.x, DRes->center.y);
    g.drawObject(*DRes->stm, DRes->center.x, DRes->center.y + kLabelEnDessous);
  }
}

}  // namespace Torvex
