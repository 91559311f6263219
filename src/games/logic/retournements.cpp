#include "games/logic/retournements.h"

#include "platform/text.h"

namespace Torvex::Ret {

namespace {

constexpr std::array<Figure, 3> kFigures = {{
    {5, kLignesTriangle, kCiblesTriangle},
    {8, kLignesCarre, kCiblesCarre},
    {10, kLignesPenta, kCiblesPenta},
}};

// A draw below this makes a red medal.
constexpr double kSeuilRouge = 0.5;

}  // namespace

const Figure* FigureDeTaille(std::int64_t taille) {
  if (taille < 3 || taille > 5) return nullptr;
  return &kFigures[static_cast<std::size_t>(taille - 3)];
}

void GarnirCibles(const Figure& f, Configurations& colsolu) {
  for (std::int64_t k = 1; k <= f.Nsol(); ++k)
    for (std::int64_t j = 0; j <= f.Nmax; ++j)
      colsolu(k, j) = (f.cibles[static_cast<std::size_t>(k - 1)] >> j) & 1 ? kRouge : kBleu;
}

platform::Array<platform::Color> TirerDepart(platform::Random& r, std::int64_t Nmax) {
  platform::Array<platform::Color> c(Nmax + 1);
  for (std::int64_t j = 0; j <= Nmax; ++j) c(j) = r.Number() < kSeuilRouge ? kRouge : kBleu;
  return c;
}

bool MemesCouleurs(const Configurations& colsolu, std::int64_t a, std::int64_t b,
                   std::int64_t Nmax) {
  for (std::int64_t j = 0; j <= Nmax; ++j)
    if (colsolu(a, j) != colsolu(b, j)) return false;
  return true;
}

std::optional<std::int64_t> Detecter(const Configurations& colsolu, std::int64_t Nsol,
                                     std::int64_t Nmax) {
  for (std::int64_t k = 1; k <= Nsol; ++k)
    if (MemesCouleurs(colsolu, k, 0, Nmax)) return k;
  return std::nullopt;
}

std::string MessageVerdict(bool sol1, bool sol2, std::int64_t Numsol, std::int64_t k) {
  if (!sol2) return "Désolé, la solution n'est pas correcte";
  if (sol1) return "Félicitations, tout est correct";
  return "Vous avez construit la solution n° " + platform::Str(Numsol) +
         "\net vous avez sélectionné la solution n° " + platform::Str(k) + " !";
}

std::string couleur(platform::Color c) {
  if (c == kRouge) return "rouge";
  if (c == kBleu) return "bleu";
  return {};
}

}  // namespace Torvex::Ret
