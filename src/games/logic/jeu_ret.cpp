#include "games/logic/jeu_ret.h"

#include <cmath>

#include "app/app.h"
#include "games/logic/figures_ret.h"
#include "games/logic/zone_visible.h"
#include "host/work_window.h"
#include "menus/menus.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace Torvex {

namespace {

void Repeindre() {
  if (auto w = App().wnd) w->Refresh(true);
}

}  // namespace

JeuRet::JeuRet() {
  taille = BornerCode(App().Taille, 3);
  Menus::CocherTailleMenu("JeuRet", taille - 3);
  engendrergrille();
  layout();
  Reset();
}

void JeuRet::engendrergrille() {
  const Ret::Figure* f = Ret::FigureDeTaille(taille);
  if (!f) return;
  Nmax = f->Nmax;
  Nsol = f->Nsol();
  nbut = f->nbut();
  colsolu.resize(Nsol + 1, Nmax + 1, Ret::kBleu);
  x = platform::Ints(Nmax + 1);
  y = platform::Ints(Nmax + 1);
  Ret::GarnirCibles(*f, colsolu);
  coul = Ret::TirerDepart(App().r, Nmax);
  for (std::int64_t j = 0; j <= Nmax; ++j) colsolu(0, j) = coul(j);
}

void JeuRet::InverserMedaille(std::int64_t i) {
  colsolu(0, i) = colsolu(0, i) == Ret::kBleu ? Ret::kRouge : Ret::kBleu;
}

void JeuRet::ExecuterActionBut(std::int64_t n) {
  if (const Ret::Figure* f = Ret::FigureDeTaille(taille)) {
    if (n >= 0 && n < f->nbut()) {
      for (std::int64_t m : f->lignes[static_cast<std::size_t>(n)]) InverserMedaille(m);
    } else if (n >= f->nbut() && n < f->nbut() + f->Nsol()) {
      Valider(n - f->nbut() + 1);
    }
  }
  Repeindre();
}

bool JeuRet::Detectsolu() {
  if (const auto k = Ret::Detecter(colsolu, Nsol, Nmax)) {
    Numsol = *k;
    return true;
  }
  return false;
}

void JeuRet::Valider(std::int64_t k) {
  sol2 = Detectsolu();
  sol1 = Ret::MemesCouleurs(colsolu, k, 0, Nmax);
  Bravo(k);
}

void JeuRet::Bravo(std::int64_t k) {
  platform::MessageDialog d;
  d.icon = platform::MessageDialog::Icon::Caution;
  d.ActionCaption = "OK";
  d.Message = Ret::MessageVerdict(sol1, sol2, Numsol, k);
  d.ShowModal();
}

std::string JeuRet::couleur(platform::Color c) {
  return Ret::couleur(c);
}

bool JeuRet::MouseDown(std::int64_t px, std::int64_t py) {
  if (Buts)
    for (std::int64_t i = 0; i < Buts->Cardinal; ++i)
      if (Buts->Qu(i)->MouseInSquare(static_cast<double>(px), static_cast<double>(py)))
        ExecuterActionBut(i);
  Repeindre();
  return true;
}

void JeuRet::Reset() {
  cacherboutons();
  for (std::int64_t j = 0; j <= Nmax && j < coul.size(); ++j) colsolu(0, j) = coul(j);
  Repeindre();
}

// Layout and drawing ---------------------------------------------------------------------------

void JeuRet::layout() {
  Jeu::layout();
  D = std::make_shared<Shapes::Disque>(Ret::kDiametreMedaille);
  D->Fill = 100;
  D->BorderColor = platform::kWhite;
  D->Scale = 1.0;
  // The stated width holds unless a medal or a click square would reach outside the window, or
  // two of them would meet.
  const Zone zone = ZoneVisible(largeur, hauteur);
  const double demi = Ret::DemiBouton(coeff), rayon = Ret::RayonMedaille(coeff);
  largeur = LargeurQuiTient(largeur, [&](std::int64_t l) {
    const auto medailles = Ret::ToutesLesMedailles(taille, l, hauteur);
    for (std::size_t i = 0; i < medailles.size(); ++i) {
      if (!zone.contient(medailles[i], rayon)) return false;
      for (std::size_t k = 0; k < i; ++k)
        if (medailles[i].Distance(medailles[k]) < 2 * rayon) return false;
    }
    const auto buts = Ret::CentresDegages(taille, l, hauteur, coeff);
    for (std::size_t i = 0; i < buts.size(); ++i) {
      if (!zone.contient(buts[i], demi)) return false;
      for (std::size_t k = 0; k < i; ++k)
        if (std::abs(buts[i].x - buts[k].x) < 2 * demi &&
            std::abs(buts[i].y - buts[k].y) < 2 * demi)
          return false;
    }
    return true;
  });
  switch (taille) {
    case 3:
      CreerButs(3, 10);
      break;
    case 4:
      CreerButs(8, 11);
      break;
    case 5:
      CreerButs(10, 11);
      break;
    default:
      break;
  }
  if (Buts) GarnirButs();
  Repeindre();
}

void JeuRet::CreerButs(std::int64_t /*i*/, std::int64_t /*j*/) {
  if (!Ret::FigureDeTaille(taille)) return;
  div_ = Ret::Diviseur(taille, largeur, hauteur);
  const auto v = Ret::CentresDegages(taille, largeur, hauteur, coeff);
  platform::Array<Shapes::BasicPoint> centres(static_cast<std::int64_t>(v.size()));
  for (std::size_t k = 0; k < v.size(); ++k) centres(static_cast<std::int64_t>(k)) = v[k];
  Buts = std::make_shared<Shapes::SetOfSquares>(centres, centres.size(), Ret::kCoteBouton * coeff,
                                                1.0, platform::kBlack, platform::kWhite, 100, 100);
}

void JeuRet::GarnirButs() {
  const Ret::Figure* f = Ret::FigureDeTaille(taille);
  if (!f || !Buts) return;
  for (std::int64_t i = f->nbut(); i < Buts->Cardinal; ++i)
    Buts->snl(i)->Text = platform::Str(i - f->nbut() + 1);
}

void JeuRet::dessiner(platform::Graphics& g, std::int64_t cote, std::int64_t x0, std::int64_t y0,
                      std::int64_t d) {
  const Ret::Medailles m = Ret::MedaillesFigure(taille, cote, x0, y0);
  if (m.x.empty()) return;
  for (std::size_t i = 0; i < m.x.size(); ++i) {
    x(static_cast<std::int64_t>(i)) = m.x[i];
    y(static_cast<std::int64_t>(i)) = m.y[i];
  }
  if (taille != 5) {
    dx = m.dx;
    ty = m.ty;
    if (taille == 3) tx = m.tx;
  }
  const Ret::Trace& t = Ret::TraceDeTaille(taille);
  pol.clear();
  for (std::int64_t k : t.contour)
    pol.emplace_back(static_cast<double>(x(k)), static_cast<double>(y(k)));
  g.drawPolygon(pol);
  for (const auto& [i, j] : t.lignes)
    g.drawLine(static_cast<double>(x(i)), static_cast<double>(y(i)), static_cast<double>(x(j)),
               static_cast<double>(y(j)));
  for (std::int64_t i = 0; i <= Nmax; ++i) {
    D->FillColor = colsolu(d, i);
    D->Paint(g, static_cast<double>(x(i)), static_cast<double>(y(i)));
  }
}

void JeuRet::carre(platform::Graphics& g, std::int64_t cote, std::int64_t x0, std::int64_t y0,
                   std::int64_t d) {
  dessiner(g, cote, x0, y0, d);
}

void JeuRet::Triangle(platform::Graphics& g, std::int64_t cote, std::int64_t x0, std::int64_t y0,
                      std::int64_t d) {
  dessiner(g, cote, x0, y0, d);
}

void JeuRet::penta(platform::Graphics& g, std::int64_t cote, std::int64_t x0, std::int64_t y0,
                   std::int64_t d) {
  dessiner(g, cote, x0, y0, d);
}

void JeuRet::dessinerCibles(platform::Graphics& g) {
  div_ = Ret::Diviseur(taille, largeur, hauteur);
  const auto cibles = Ret::OriginesCibles(taille, largeur, hauteur);
  for (std::size_t k = 0; k < cibles.size(); ++k)
    dessiner(g, cibles[k].a, cibles[k].b, cibles[k].c, static_cast<std::int64_t>(k) + 1);
}

void JeuRet::solutionscarre(platform::Graphics& g) {
  dessinerCibles(g);
}
void JeuRet::solutionspenta(platform::Graphics& g) {
  dessinerCibles(g);
}
void JeuRet::SolutionsTriangle(platform::Graphics& g) {
  dessinerCibles(g);
}

void JeuRet::paint(platform::Graphics& g) {
  if (!D) return;
  D->Scale = coeff;
  g.ForeColor = platform::kWhite;
  const Ret::Origine o = Ret::OrigineJoueur(largeur, hauteur);
  switch (taille) {
    case 3:
      SolutionsTriangle(g);
      Triangle(g, o.a, o.b, o.c, 0);
      break;
    case 4:
      solutionscarre(g);
      carre(g, o.a, o.b, o.c, 0);
      break;
    case 5:
      solutionspenta(g);
      penta(g, o.a, o.b, o.c, 0);
      break;
    default:
      break;
  }
  if (Buts) g.drawObject(*Buts, 0, 0);
}

}  // namespace Torvex
