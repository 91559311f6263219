#include "games/grundy/etat_jeu_interdit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Torvex {

EtatJeuInterdit::EtatJeuInterdit(std::shared_ptr<const Arith::Naturel> N) : Inter(std::move(N)) {
  Grun = -2;
}

bool EtatJeuInterdit::Valable(std::int64_t a) const {
  if (a <= 0) return false;  // -1 is no number at all; 0 divides nothing
  return std::none_of(Div.begin(), Div.end(), [a](std::int64_t d) { return d % a == 0; });
}

std::shared_ptr<EtatJeuInterdit> EtatJeuInterdit::CreerEtataccessible(std::int64_t a) const {
  auto e = std::make_shared<EtatJeuInterdit>(Inter);
  for (auto d : Div)
    if (a % d != 0) e->Div.push_back(d);
  e->Div.push_back(a);
  e->Ordonner();
  return e;
}

void EtatJeuInterdit::Ordonner() {
  const auto n = static_cast<std::int64_t>(Div.size()) - 1;
  for (std::int64_t i = 0; i <= n - 1; ++i)
    for (std::int64_t j = 0; j <= n - 1 - i; ++j) {
      auto& x = Div[static_cast<std::size_t>(j)];
      auto& y = Div[static_cast<std::size_t>(j + 1)];
      if (y < x) std::swap(x, y);
    }
}

bool EtatJeuInterdit::Equal(const EtatJeuInterdit& other) const {
  return Div == other.Div;
}

std::string EtatJeuInterdit::Cle() const {
  std::string k;
  for (auto d : Div) k.append(reinterpret_cast<const char*>(&d), sizeof d);
  return k;
}

std::int64_t EtatJeuInterdit::Complement(const EtatJeuInterdit& other) const {
  for (auto d : Div)
    if (std::find(other.Div.begin(), other.Div.end(), d) == other.Div.end()) return d;
  return 0;
}

EtatPtr EtatJeuInterdit::Update(std::int64_t a) const {
  for (const auto& s : Accessibles) {
    const auto& div = static_cast<const EtatJeuInterdit&>(*s).Div;
    if (std::find(div.begin(), div.end(), a) != div.end()) return s;
  }
  return nullptr;
}

void EtatJeuInterdit::ListerAccessibles() {
  // A number of four or more primes has no successor; the game draws two or three.
  const std::int64_t n = Inter->nfact;
  if (n < 1 || n > 3) return;
  std::int64_t e[3] = {0, 0, 0};
  double p[3] = {1, 1, 1};
  for (std::int64_t d = 0; d < n; ++d) {
    e[d] = Inter->expo(d);
    p[d] = static_cast<double>(Inter->fact(d));
  }
  for (std::int64_t i = 0; i <= e[0]; ++i)
    for (std::int64_t j = 0; j <= e[1]; ++j)
      for (std::int64_t k = 0; k <= e[2]; ++k) {
        const double c = std::pow(p[0], static_cast<double>(i)) *
                         std::pow(p[1], static_cast<double>(j)) *
                         std::pow(p[2], static_cast<double>(k));
        const auto candidat = static_cast<std::int64_t>(c);
        if (Valable(candidat)) Accessibles.push_back(CreerEtataccessible(candidat));
      }
}

}  // namespace Torvex
