#include "games/grid/jeu_gril_fenetre.h"

#include <numeric>

namespace Torvex {

namespace {

/// Whether the window of the large grid `largeur` wide whose top-left cell holds `premier`
/// gives the picture, for the pair (a, b); stops at the first cell that differs.
bool MemeImage(const ImageGril& image, std::int64_t a, std::int64_t b, std::int64_t largeur,
               std::int64_t premier) {
  for (int i = 0; i < kCoteFenetre; ++i)
    for (int j = 0; j < kCoteFenetre; ++j) {
      const std::int64_t n = premier + i * largeur + j;
      const bool marque = n % a == 0 || n % b == 0;
      if (marque != image[static_cast<std::size_t>(i) * kCoteFenetre + static_cast<std::size_t>(j)])
        return false;
    }
  return true;
}

}  // namespace

const platform::Array<PaireGril>& PairesGril() {
  static const platform::Array<PaireGril> paires = [] {
    platform::Array<PaireGril> p;
    for (std::int64_t a = kCacheMin; a <= kCacheMax; ++a)
      for (std::int64_t b = a + 1; b <= kCacheMax; ++b)
        if (b % a != 0) p.push_back({a, b});
    return p;
  }();
  return paires;
}

ImageGril ImageFenetre(const FenetreGril& f) {
  ImageGril image;
  for (int i = 0; i < kCoteFenetre; ++i)
    for (int j = 0; j < kCoteFenetre; ++j)
      image[static_cast<std::size_t>(i) * kCoteFenetre + static_cast<std::size_t>(j)] =
          Marque(f.nombre(i, j), f.a, f.b) != MarqueGril::Aucune;
  return image;
}

bool ImageAmbigue(const FenetreGril& f, std::int64_t niveau) {
  const ImageGril image = ImageFenetre(f);
  const std::int64_t lmin = niveau == kNiveauLargeurCachee ? kLargeurMin : kLargeurFixe;
  const std::int64_t lmax = niveau == kNiveauLargeurCachee ? kLargeurMax : kLargeurFixe;
  for (const auto& p : PairesGril()) {
    if (p.a == f.a && p.b == f.b) continue;
    // The picture depends only on the first number modulo lcm(a, b), so the rows of one
    // period and every column a window may start at cover every window.
    const std::int64_t periode = std::lcm(p.a, p.b);
    for (std::int64_t largeur = lmin; largeur <= lmax; ++largeur)
      for (std::int64_t ligne = 0; ligne < periode; ++ligne)
        for (std::int64_t colonne = 0; colonne + kCoteFenetre <= largeur; ++colonne)
          if (MemeImage(image, p.a, p.b, largeur, ligne * largeur + colonne + 1)) return true;
  }
  return false;
}

FenetreGril TirerFenetre(platform::Random& r, std::int64_t niveau, int* tirages) {
  const auto& paires = PairesGril();
  for (int n = 1;; ++n) {
    FenetreGril f;
    const auto& p = paires[r.InRange(0, paires.last())];
    f.a = p.a;
    f.b = p.b;
    f.largeur = niveau == kNiveauLargeurCachee ? r.InRange(kLargeurMin, kLargeurMax) : kLargeurFixe;
    f.ligne = r.InRange(0, kLigneMax);
    f.colonne = r.InRange(0, f.largeur - kCoteFenetre);
    if (!ImageAmbigue(f, niveau)) {
      if (tirages) *tirages = n;
      return f;
    }
  }
}

MarqueGril Marque(std::int64_t n, std::int64_t a, std::int64_t b) {
  const bool pa = n % a == 0, pb = n % b == 0;
  if (pa && pb) return MarqueGril::Commun;
  if (pa || pb) return MarqueGril::Multiple;
  return MarqueGril::Aucune;
}

}  // namespace Torvex
