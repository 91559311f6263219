#include "games/grundy/jeu_grundy.h"

#include "app/app.h"
#include "host/work_window.h"

namespace Torvex {

namespace {
constexpr double kTailleStatut = 30;
constexpr std::int64_t kLargeurStatut = 320;
constexpr std::int64_t kHauteurStatut = 60;

std::shared_ptr<platform::TextShape> TexteDeStatut(const char* texte, platform::Color bord) {
  auto s = std::make_shared<platform::TextShape>();
  s->Text = texte;
  s->BorderColor = bord;
  s->Border = 100;
  s->TextSize = kTailleStatut;
  return s;
}
}  // namespace

void JeuGrundy::Redessiner() {
  if (auto w = App().wnd) w->Refresh(true);
}

void JeuGrundy::layout() {
  Jeu::layout();
  h0 = hauteur - 100;
  s1 = TexteDeStatut("A vous de jouer", Col[0]);
  s2 = TexteDeStatut("Vous avez gagné", Col[0]);
  s3 = TexteDeStatut("Ordi a joué, à votre tour!", Col[1]);
  s4 = TexteDeStatut("Ordi a gagné !!", Col[1]);
  R1 = std::make_shared<Shapes::Rect>(Shapes::BasicPoint(0, 0), kLargeurStatut, kHauteurStatut);
  R1->X = static_cast<double>(largeur - kLargeurStatut);
  R1->Y = static_cast<double>(h0 - 10);
}

void JeuGrundy::Reset() {
  Jo = App().wnd ? App().wnd->Premier : 0;
  Redessiner();
}

void JeuGrundy::annulercoup() {
  paint();
  Redessiner();
}

void JeuGrundy::OrdiJoue() {
  const std::int64_t v = Actuel->GetGrundy();
  Suivant = v != 0 ? Actuel->GetGrundyNul() : Actuel->GetGrundyMax();
}

const std::shared_ptr<platform::TextShape>& JeuGrundy::TexteStatut() const {
  switch (statut) {
    case Statut::Gagne:
      return s2;
    case Statut::OrdiAJoue:
      return s3;
    case Statut::OrdiGagne:
      return s4;
    case Statut::AVous:
      break;
  }
  return s1;
}

void JeuGrundy::Terminer(Statut resultat) {
  statut = resultat;
  finished = true;
}

}  // namespace Torvex
