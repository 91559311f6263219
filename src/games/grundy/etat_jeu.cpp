#include "games/grundy/etat_jeu.h"

#include <unordered_map>

#include "platform/array.h"

namespace Torvex {

namespace {
constexpr std::int64_t kValeurs = 51;  // values -1 to 49
}  // namespace

std::int64_t EtatJeu::GetGrundy() {
  if (Grun != -2) return Grun;
  if (Accessibles.empty()) {
    Grun = -1;
    return Grun;
  }
  platform::Array<char> vu(kValeurs, 0);
  for (const auto& s : Accessibles) vu(s->GetGrundy() + 1) = 1;
  Grun = 0;
  while (vu(Grun + 1)) ++Grun;
  return Grun;
}

EtatPtr EtatJeu::GetGrundyMax() {
  std::int64_t best = -1;
  EtatPtr choix;
  for (const auto& s : Accessibles) {
    const std::int64_t v = s->GetGrundy();
    if (v > best) {
      best = v;
      choix = s;
    }
  }
  return choix;
}

EtatPtr EtatJeu::GetGrundyNul() {
  for (const auto& s : Accessibles)
    if (s->GetGrundy() == 0 && !s->Accessibles.empty()) return s;
  return nullptr;
}

void ExplorerEtats(std::vector<EtatPtr>& etats, const std::function<void(EtatJeu&)>& lister) {
  std::unordered_map<std::string, EtatPtr> index;
  for (const auto& e : etats) index.try_emplace(e->Cle(), e);
  std::int64_t first = -1;
  auto last = static_cast<std::int64_t>(etats.size()) - 1;
  last = std::min<std::int64_t>(last, 0);
  while (first < last) {
    for (std::int64_t i = first + 1; i <= last; ++i) {
      const EtatPtr p = etats[static_cast<std::size_t>(i)];
      lister(*p);
      for (auto& s : p->Accessibles) {
        auto [it, nouveau] = index.try_emplace(s->Cle(), s);
        if (nouveau)
          etats.push_back(s);
        else
          s = it->second;
      }
    }
    first = last;
    last = static_cast<std::int64_t>(etats.size()) - 1;
  }
}

}  // namespace Torvex
