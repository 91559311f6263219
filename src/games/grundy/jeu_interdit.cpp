#include "games/grundy/jeu_interdit.h"

#include "app/app.h"
#include "games/grundy/etat_jeu_interdit.h"
#include "host/work_window.h"
#include "menus/menus.h"
#include "platform/dialogs.h"

namespace Torvex {

namespace {
constexpr std::int64_t kPlusPetit = 4;
constexpr std::int64_t kPlusGrand = 1000;
constexpr platform::Color kJaune = 0xFFFF00;  // named by the player
constexpr platform::Color kRouge = 0xFF0000;  // named by the computer
constexpr std::int64_t kDecalageStatut = 320;

EtatJeuInterdit& Interdit(const EtatPtr& e) {
  return static_cast<EtatJeuInterdit&>(*e);
}
}  // namespace

bool AccepterInterdit(Arith::Naturel& n, std::int64_t niveau, std::int64_t& repet) {
  const auto& e = n.expo;
  if (niveau == 3) {
    const bool ok = n.nfact == 2 && ((e(0) == 1 && e(1) >= 2) || (e(0) >= 2 && e(1) == 1));
    if (ok) Arith::swap(n.expo, n.fact);
    return ok;
  }
  if (niveau == 4) {
    if (n.nfact == 2 && e(0) >= 2 && e(1) >= 2) {
      repet = 0;
      return true;
    }
    if (n.nfact == 3) {
      repet += 1;
      return repet <= 1 && e(0) == 1 && e(1) == 1 && e(2) == 1;
    }
    return false;
  }
  if (niveau == 5) return n.nfact == 3 && e(0) + e(1) + e(2) > 3;
  return false;
}

Arith::Naturel TirerInterdit(std::int64_t niveau, std::int64_t& repet, platform::Random& r) {
  for (;;) {
    Arith::Naturel n(r.InRange(kPlusPetit, kPlusGrand));
    n.Decomposer();
    n.Ordonner();
    if (AccepterInterdit(n, niveau, repet)) return n;
  }
}

JeuInterdit::JeuInterdit() {
  Niveau = BornerCode(App().niveau, 3);
  Menus::CocherNiveauMenu("JeuInterdit", Niveau - 3);
  engendrergrille();
  layout();
  CreerEtats();
  Reset();
  Jo = 0;
}

JeuInterdit::JeuInterdit(std::int64_t n) {
  Niveau = BornerCode(App().niveau, 3);
  Arith::Naturel nombre(n);
  nombre.Decomposer();
  nombre.Ordonner();
  Construire(nombre);
  layout();
  CreerEtats();
  Reset();
  Jo = 0;
}

void JeuInterdit::engendrergrille() {
  std::int64_t sansFenetre = 0;
  auto w = App().wnd;
  Construire(TirerInterdit(Niveau, w ? w->repet : sansFenetre, App().r));
}

void JeuInterdit::Construire(const Arith::Naturel& n) {
  OK = true;
  Cible = n.Val;
  T = std::make_unique<Shapes::Treillis>(n);
  // The lattice's axis order is the order of the positions' candidates.
  Inter = std::make_shared<const Arith::Naturel>(T->Cible);
}

void JeuInterdit::layout() {
  JeuGrundy::layout();
  if (!T) return;
  // In a window that a desktop panel makes lower, the status box and its text rise as far as
  // they must to keep clear of its bottom edge, as they are without the panel.
  if (const std::int64_t leve = Leve(R1->Y + R1->Height / 2 + R1->BorderWidth / 2); leve > 0) {
    h0 -= leve;
    R1->Y -= static_cast<double>(leve);
  }
  // The lattice keeps clear of the status box.
  const double bord = R1->BorderWidth / 2;
  T->layout(hauteur, largeur,
            {{R1->X - R1->Width / 2 - bord, R1->Y - R1->Height / 2 - bord, R1->Width + 2 * bord,
              R1->Height + 2 * bord}});
}

void JeuInterdit::CreerEtats() {
  Etats.clear();
  Etats.push_back(std::make_shared<EtatJeuInterdit>(Inter));
  ExplorerEtats(Etats, [](EtatJeu& e) { e.ListerAccessibles(); });
}

void JeuInterdit::Reset() {
  Actuel = Etats.at(0);
  statut = Statut::AVous;
  finished = false;
  Jo = App().wnd ? App().wnd->Premier : 0;
  T->Occupertout();
  for (std::int64_t m = 0; m < T->Cardinal; ++m) T->Noeuds->item(m)->FillColor = platform::kWhite;
  Redessiner();
}

bool JeuInterdit::MouseDown(std::int64_t x, std::int64_t y) {
  if (finished) return false;  // the result stays until the next game
  Jo = 0;
  Prop = -1;
  if (T->IdentifierNoeud(Shapes::BasicPoint(static_cast<double>(x), static_cast<double>(y))))
    Prop = T->CalculerDiviseur(T->Pos(0), T->Pos(1), T->Pos(2));
  return Prop != -1;
}

void JeuInterdit::Colorier(platform::Color c) {
  const auto& disc = T->Noeuds->Di(T->Pos(0), T->Pos(1), T->Pos(2));
  T->Noeuds->item(disc->Rang)->FillColor = c;
}

void JeuInterdit::MouseUp(std::int64_t /*x*/, std::int64_t /*y*/) {
  if (!Actuel->Valable(Prop) || Prop == Inter->Val) {
    platform::MsgBox("Votre essai n'est pas valable");
    return;
  }
  Colorier(kJaune);
  Actuel = Interdit(Actuel).Update(Prop);
  // Only N left: the computer has lost.
  if (Actuel->Accessibles.size() == 1)
    Terminer(Statut::Gagne);
  else
    statut = Statut::AVous;
  Redessiner();
  if (!finished) CoupSuivant();
}

void JeuInterdit::CoupSuivant() {
  Jo = 1;
  OrdiJoue();
  if (!Suivant) return;
  Actuel = Interdit(Actuel).Update(Prop);
  if (Actuel->Accessibles.size() == 1)
    Terminer(Statut::OrdiGagne);
  else
    statut = Statut::OrdiAJoue;
  Redessiner();
}

void JeuInterdit::OrdiJoue() {
  JeuGrundy::OrdiJoue();
  if (!Suivant) return;
  Prop = Interdit(Suivant).Complement(Interdit(Actuel));
  Arith::Naturel n(Prop);
  n.Decomposer();
  for (std::int64_t i = 0; i < Inter->nfact; ++i) {
    T->Pos(i) = 0;
    for (std::int64_t f = 0; f < n.nfact; ++f)
      if (n.fact(f) == Inter->fact(i)) T->Pos(i) = n.expo(f);
  }
  Colorier(kRouge);
  statut = Statut::OrdiAJoue;
  Redessiner();
}

void JeuInterdit::AfficherResultat(platform::Graphics& g) {
  g.drawObject(*TexteStatut(), static_cast<double>(largeur - kDecalageStatut),
               static_cast<double>(h0));
}

void JeuInterdit::paint(platform::Graphics& g) {
  g.drawObject(*R1, 0, 0);
  AfficherResultat(g);
  T->Paint(g);
}

}  // namespace Torvex
