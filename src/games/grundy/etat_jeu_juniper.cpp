#include "games/grundy/etat_jeu_juniper.h"

#include <algorithm>
#include <utility>

#include "platform/array.h"

namespace Torvex {

namespace {
constexpr std::int64_t kValeurs = 51;
constexpr std::int64_t kSansPlafond = 100;

EtatJeuJuniper& Juniper(const EtatPtr& e) {
  return static_cast<EtatJeuJuniper&>(*e);
}
}  // namespace

EtatJeuJuniper::EtatJeuJuniper(std::shared_ptr<const RegleJuniper> jeu, std::int64_t nmax)
    : JJ(std::move(jeu)), Nmax(nmax), Nombres(static_cast<std::size_t>(nmax + 1), false) {
  Grun = -1;
}

bool EtatJeuJuniper::valable(std::int64_t n) const {
  if (n < 1 || n > Nmax) return false;
  if (Last == -1) return n % 2 == 0;
  return (Last % n == 0 || n % Last == 0) && !Nombres[static_cast<std::size_t>(n)];
}

std::shared_ptr<EtatJeuJuniper> EtatJeuJuniper::CreerEtatAccessible(std::int64_t n) const {
  auto e = std::make_shared<EtatJeuJuniper>(JJ, Nmax);
  e->Nombres = Nombres;
  e->Nombres.at(static_cast<std::size_t>(n)) = true;
  e->Last = n;
  e->Lasttrue = std::max(Lasttrue, n);
  return e;
}

bool EtatJeuJuniper::Equal(const EtatJeuJuniper& other) const {
  if (Last != other.Last || Lasttrue != other.Lasttrue) return false;
  for (std::int64_t i = 1; i <= Lasttrue; ++i)
    if (Nombres[static_cast<std::size_t>(i)] != other.Nombres[static_cast<std::size_t>(i)])
      return false;
  return true;
}

std::string EtatJeuJuniper::Cle() const {
  // Numbers above Lasttrue are never played, so the last number and the played set say it all.
  std::string k(1, static_cast<char>(Last));
  for (std::int64_t i = 1; i <= Lasttrue; ++i)
    k.push_back(Nombres[static_cast<std::size_t>(i)] ? '1' : '0');
  return k;
}

void EtatJeuJuniper::AddToAccessibles(const std::shared_ptr<EtatJeuJuniper>& e) {
  for (const auto& c : Accessibles)
    if (e->Equal(Juniper(c))) return;
  Accessibles.push_back(e);
  if (e->Last == 1) {
    e->Grun = 1;
    return;
  }
  if (std::find(JJ->Prem.begin(), JJ->Prem.end(), e->Last) == JJ->Prem.end()) return;
  for (std::int64_t m = 2 * e->Last; m <= Nmax; m += e->Last)
    if (e->valable(m)) return;
  e->Grun = 0;
}

void EtatJeuJuniper::ListerAccessibles() {
  if (Last == -1) {
    for (std::int64_t n = 2; n <= Nmax; n += 2) AddToAccessibles(CreerEtatAccessible(n));
    return;
  }
  for (std::int64_t n = 1; n <= Last - 1; ++n)
    if (valable(n)) AddToAccessibles(CreerEtatAccessible(n));
  for (std::int64_t n = 2 * Last; n <= Nmax; n += Last)
    if (valable(n)) AddToAccessibles(CreerEtatAccessible(n));
}

void EtatJeuJuniper::LimiterAccessibles() {
  if (Last == 1) {
    // The largest prime is more than Nmax / 2: it can follow 1 only, and ends the game.
    AddToAccessibles(CreerEtatAccessible(JJ->Prem.back()));
    return;
  }
  ListerAccessibles();
}

EtatPtr EtatJeuJuniper::Update(std::int64_t n) const {
  for (const auto& s : Accessibles)
    if (Juniper(s).Last == n) return s;
  return nullptr;
}

EtatPtr EtatJeuJuniper::GetEtat(const std::vector<EtatPtr>& etats) const {
  for (const auto& e : etats)
    if (Equal(Juniper(e))) return e;
  return nullptr;
}

std::int64_t EtatJeuJuniper::GetGrundy() {
  if (Grun != -1) return Grun;
  if (Accessibles.empty()) return 0;
  platform::Array<char> vu(kValeurs, 0);
  for (const auto& s : Accessibles) vu(s->GetGrundy()) = 1;
  std::int64_t v = 0;
  while (vu(v)) ++v;
  return v;
}

EtatPtr EtatJeuJuniper::GetGrundyNul() {
  for (const auto& s : Accessibles)
    if (s->GetGrundy() == 0) return s;
  return nullptr;
}

EtatPtr EtatJeuJuniper::GetGrundyMax() {
  std::int64_t best = 0;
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

EtatPtr EtatJeuJuniper::GetGrundyMin() {
  std::int64_t best = kSansPlafond;
  EtatPtr choix;
  for (const auto& s : Accessibles) {
    const std::int64_t v = s->GetGrundy();
    if (v < best) {
      best = v;
      choix = s;
    }
  }
  return choix;
}

}  // namespace Torvex
