#include "lattice/jeu_comp_tre.h"

#include <vector>

#include "app/app.h"
#include "host/work_window.h"
#include "menus/menus.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace Torvex {

namespace {
constexpr std::int64_t kPlusGrand = 9999;
constexpr std::int64_t kSommeExposantsMax = 6;  // three primes
constexpr const char* kInvite = "x = ?";
// The entry field, from the right edge of the drawing area.
constexpr std::int64_t kGaucheChamp = 200;
constexpr std::int64_t kHautChamp = 51;
constexpr std::int64_t kLargeurChamp = 99;
constexpr std::int64_t kHauteurChamp = 40;

/// a · p^e, or nothing once it passes the bound (so it never overflows).
bool MultiplierBorne(std::int64_t& a, std::int64_t p, std::int64_t e) {
  for (std::int64_t i = 0; i < e; ++i) {
    if (a > kPlusGrand / p) return false;
    a *= p;
  }
  return true;
}
}  // namespace

Arith::Naturel TirerCibleTreillis(std::int64_t k, std::int64_t nexp, std::int64_t pmax,
                                  platform::Random& r) {
  std::vector<std::int64_t> E;
  for (;;) {
    E.clear();
    for (std::int64_t i = 0; i < k; ++i) E.push_back(r.InRange(1, nexp));
    const bool seulUn = k == 1 && E[0] == 1;
    const bool tropGrand = k == 3 && E[0] + E[1] + E[2] > kSommeExposantsMax;
    if (!seulUn && !tropGrand) break;
  }
  for (;;) {
    std::vector<std::int64_t> P;
    bool differents = true;
    for (std::int64_t i = 1; i <= k; ++i) {
      Arith::Naturel candidat(r.InRange(2, pmax));
      while (!candidat.Premier()) candidat = Arith::Naturel(r.InRange(2, pmax));
      for (auto q : P)
        if (q == candidat.Val) differents = false;
      P.push_back(candidat.Val);
    }
    if (!differents) continue;
    std::int64_t produit = 1;
    bool dansBornes = true;
    for (std::size_t j = 0; j < P.size(); ++j)
      dansBornes = dansBornes && MultiplierBorne(produit, P[j], E[j]);
    if (dansBornes && produit >= 2) return Arith::Naturel(produit);
  }
}

JeuCompTre::JeuCompTre(std::int64_t /*t*/) {
  taille = BornerCode(App().Taille, 3);
  Fixedim(taille);
  Menus::CocherTailleMenu("JeuCompTre", taille - 3);
  engendrergrille();
  cible.Decomposer();
  cible.Ordonner();
  T = std::make_unique<Shapes::Treillis>(cible);
  cible = T->Cible;  // the axis order, as the lattice left it
  layout();
  Reset();
}

void JeuCompTre::Fixedim(std::int64_t code) {
  if (code < 3 || code > 5) return;
  const auto& t = kTaillesTreillis[static_cast<std::size_t>(code - 3)];
  nfac = t.nfac;
  nexp = t.nexp;
  pmax = t.pmax;
}

void JeuCompTre::engendrergrille() {
  cible = TirerCibleTreillis(taille - 2, nexp, pmax, App().r);
}

void JeuCompTre::layout() {
  Jeu::layout();
  // The lattice keeps clear of the entry field and of the push button.
  auto d = [](std::int64_t v) { return static_cast<double>(v); };
  std::vector<Shapes::Treillis::Zone> libres{
      {d(largeur - kGaucheChamp), d(kHautChamp), d(kLargeurChamp), d(kHauteurChamp)}};
  auto w = App().wnd;
  if (w) {
    const auto& bouton = w->PushButton1();
    libres.push_back({d(bouton.Left()), d(bouton.Top()), d(bouton.Width()), d(bouton.Height())});
  }
  T->layout(hauteur, largeur, libres);
  if (!w) return;
  auto& f = w->EditF(0);
  f.setLeft(largeur - kGaucheChamp);
  f.setTop(kHautChamp);
  f.setWidth(kLargeurChamp);
  f.setHeight(kHauteurChamp);
  f.setAlignment(platform::TextField::Alignment::Center);
  f.setReadOnly(false);
  f.setTextFont("Helvetica");
  f.setTextSize(30);
  f.setVisible(true);
  w->PushButton1().setVisible(true);
}

void JeuCompTre::paint(platform::Graphics& g) {
  T->Paint(g);
}

bool JeuCompTre::MouseDown(std::int64_t x, std::int64_t y) {
  if (!T->IdentifierNoeud(Shapes::BasicPoint(static_cast<double>(x), static_cast<double>(y))))
    return false;
  T->UpdateNoeud(T->Pos(0), T->Pos(1), T->Pos(2));
  return true;
}

void JeuCompTre::Valider() {
  auto w = App().wnd;
  // A text that is no whole number is no answer, and wrong.
  const auto v = w ? platform::ReadWholeNumber(w->EditF(0).Text()) : std::nullopt;
  if (v && *v == cible.Val) {
    platform::MsgBox("Félicitations, la réponse est correcte");
    T->Occupertout();
  } else {
    platform::MsgBox("Désolé, la solution n'est pas correcte");
    if (w) w->EditF(0).setText(kInvite);
  }
}

void JeuCompTre::Reset() {
  T->Effacer();
  T->Init();
  sol1 = false;
  sol2 = false;
  drapvalid = false;
  if (auto w = App().wnd) {
    w->EditF(0).setText(kInvite);
    w->PushButton1().setVisible(true);
  }
  // The node of 1 is shown from the start, the top node as "x".
  T->Busy(0, 0, 0) = true;
  T->Busy(T->Sommet(0), T->Sommet(1), T->Sommet(2)) = true;
  T->Remplir();
}

void JeuCompTre::PushButton1_Action() {
  T->EngendrerDiviseur();
}

}  // namespace Torvex
