#include "games/products/jeu_pr_cub.h"

#include <algorithm>
#include <array>

#include "app/app.h"
#include "platform/color.h"
#include "platform/text.h"
#include "shapes/tip.h"

namespace Torvex {

namespace {

constexpr const char* kId = "JeuPrCub";
constexpr double kDiametreSommet = 50;
constexpr double kEtiquetteSousSommet = 10;
/// Where the head of the cube's arrow sits along the diagonal, so that the vertex disc drawn
/// over it covers only its point.
constexpr double kPositionPointe = 0.95;
constexpr double kRotationPointeCube = -0.3926990816915475;
constexpr double kRotationPointeDeveloppement = -0.785398163383095;
/// Half the outline of the vertex discs and of the net's squares, drawn 1.5 pixels wide.
constexpr double kDemiBord = 0.75;
/// The least room between the net and the cube's vertices.
constexpr double kEcartDessins = 20;
/// The least room that the net and the cube keep along the window's edges when they move.
constexpr double kMarge = 2 * Jeu::kDegagement;

struct Place {
  double a, b;
};
/// Net-square positions, in squares from the net's origin (b downwards), for size codes 3, 4, 5.
/// Square 5 (top) always lies right above square 2 (front).
constexpr std::array<std::array<Place, 6>, 3> kDeveloppements = {{
    {{{0, 0}, {2, 0}, {1, 0}, {3, 0}, {1, 1}, {1, -1}}},
    {{{1, 0}, {3, -1}, {2, 0}, {0, 0}, {4, -1}, {2, -1}}},
    {{{0, 0}, {2, -1}, {1, 0}, {2, -2}, {3, -2}, {1, -1}}},
}};

void DrawLine(platform::Graphics& g, const Shapes::BasicPoint& a, const Shapes::BasicPoint& b) {
  platform::Curve line;
  line.X = a.x;
  line.Y = a.y;
  line.X2 = b.x;
  line.Y2 = b.y;
  line.Border = 100;
  line.BorderColor = platform::kBlack;
  line.BorderWidth = 1.5;
  g.drawObject(line, 0, 0);
}

}  // namespace

JeuPrCub::JeuPrCub() {
  fixerCodes(kId);
  Fixerfacteurs();
  emptyHand();
  engendrergrille();
  Calculernombres();
  Initialiser();
  layout();
  Reset();
}

void JeuPrCub::Fixerfacteurs() {
  facteurs = Products::CubeFactors(Niveau);
  homes = facteurs;
}

void JeuPrCub::engendrergrille() {
  resu = Products::DrawCube(App().r, facteurs);
}

void JeuPrCub::Calculernombres() {
  const auto faces = Products::FaceProducts(resu);
  lat = faces.lat;
  front = faces.front;
  horiz = faces.horiz;
}

std::int64_t JeuPrCub::dx(std::int64_t n) {
  if (n > 10000) return 3;
  if (n >= 1000) return 10;
  return 15;
}

void JeuPrCub::Initialiser() {
  for (std::int64_t v = 0; v < 8; ++v) {
    data(v) = Products::kVide;
    auto label = std::make_shared<platform::TextShape>();
    label->TextSize = kTexteNombres;
    label->TextFont = "Helvetica";
    label->Bold = true;
    strdata(v) = label;
  }
  for (std::int64_t j = 0; j < 8; ++j) nombres(j) = facteurs(j);
  fillReserve();
}

void JeuPrCub::layout() {
  Jeu::layout();
  const double W = static_cast<double>(largeur);
  const double H = static_cast<double>(hauteur);
  cot = 90 * coeff;
  cotecube = 250 * coeff;
  const double rayon = kDiametreSommet * coeff / 2 + kDemiBord;
  // On a screen too low for it the cube comes down, so that the discs of its top vertices
  // stay clear of the menu bar.
  const double haut = kDecalageCube - 1.5 * cotecube - rayon;  // from the corner
  const double coinY = std::max(H / 2, kMarge - haut);
  KC = std::make_shared<Shapes::Cube>(
      Shapes::BasicPoint(0.5 * W, coinY), Shapes::BasicPoint(0, -cotecube),
      Shapes::BasicPoint(cotecube, 0), Shapes::BasicPoint(cotecube / 2, -cotecube / 2));
  D = std::make_shared<Shapes::Disque>(kDiametreSommet * coeff);
  D->Scale = 1.0;
  D->Fill = 100;
  const auto& net = kDeveloppements.at(static_cast<std::size_t>(taille - 3));
  // On a screen too narrow for both, the net moves left until it stands kEcartDessins clear of
  // the cube's left vertices, as far as the window's left edge allows.
  double aMin = 0, aMax = 0;
  for (const auto& p : net) {
    aMin = std::min(aMin, p.a);
    aMax = std::max(aMax, p.a);
  }
  const double gaucheCube = 0.5 * W + kDecalageCube - rayon;
  const double droiteDeveloppement = (aMax + 0.5) * cot + kDemiBord;  // from the net's origin
  const double gaucheDeveloppement = (aMin - 0.5) * cot - kDemiBord;
  const double x0 = std::max(kMarge - gaucheDeveloppement,
                             std::min(0.2 * W, gaucheCube - kEcartDessins - droiteDeveloppement));
  const Shapes::BasicPoint origin(x0, 0.4 * H);
  bq.clear();
  for (const auto& p : net) bq.push_back(origin + Shapes::BasicPoint(p.a * cot, p.b * cot));
  Devel = std::make_shared<Shapes::SetOfSquares>(bq, 6, cot, 1.0, platform::kBlack,
                                                 platform::kWhite, 100, 100);
  for (std::int64_t i = 0; i <= 1; ++i) {
    val(i) = lat(i);
    val(i + 2) = front(i);
    val(i + 4) = horiz(i);
  }
  Devel->Garnir(val, 40.0, platform::kBlack, "Helvetica", true, false);
  G2 = std::make_shared<Shapes::Ligne>(Shapes::BasicPoint(0.4 * W, 0.8 * H), 8, kCoteReserve,
                                       platform::kBlack, platform::kWhite, 100, 100);
  fillReserve();
  st = std::make_shared<platform::TextShape>();
  st->TextFont = "Helvetica";
  st->TextSize = kTexteNombres;
  st->Bold = true;
  // The vertices are targets from now on, before anything is drawn.
  placerSommets();
}

void JeuPrCub::placerSommets() {
  const Shapes::BasicPoint o = KC->bp + Shapes::BasicPoint(kDecalageCube, kDecalageCube);
  for (std::int64_t i = 0; i <= 1; ++i)
    for (std::int64_t j = 0; j <= 1; ++j)
      for (std::int64_t k = 0; k <= 1; ++k)
        bp(Products::Vertex(i, j, k)) = o + KC->bp2 * static_cast<double>(i) +
                                        KC->bp3 * static_cast<double>(j) +
                                        KC->bp1 * static_cast<double>(k);
}

void JeuPrCub::montrerSommets() {
  for (std::int64_t v = 0; v < 8; ++v)
    strdata(v)->Text = data(v) == Products::kVide ? std::string() : platform::Str(data(v));
}

void JeuPrCub::Reset() {
  // The reserve is refilled whole: a factor in hand is in it again.
  emptyHand();
  Initialiser();
  sol1 = sol2 = drapvalid = false;
  RepaintNow();
}

void JeuPrCub::paint(platform::Graphics& g) {
  g.drawObject(*KC, kDecalageCube, kDecalageCube);
  GarnirCube(g);
  g.drawObject(*Devel, 0, 0);
  DrawFleche(g);
  g.drawObject(*G2, 0, 0);
  if (enMain()) g.drawObject(*st, 0, 0);
}

void JeuPrCub::GarnirCube(platform::Graphics& g) const {
  Shapes::Tip tip;
  const auto& from = bp(Products::Vertex(0, 0, 1));
  const auto& to = bp(Products::Vertex(1, 1, 1));
  const Shapes::BasicPoint head = from * (1 - kPositionPointe) + to * kPositionPointe;
  DrawLine(g, from, to);
  tip.Draw(g, kRotationPointeCube, head.x, head.y);
  for (std::int64_t i = 0; i <= 1; ++i)
    for (std::int64_t j = 0; j <= 1; ++j)
      for (std::int64_t k = 0; k <= 1; ++k) {
        const std::int64_t v = Products::Vertex(i, j, k);
        g.drawObject(*D, bp(v).x, bp(v).y);
        g.drawObject(*strdata(v), bp(v).x, bp(v).y + kEtiquetteSousSommet * coeff);
      }
}

void JeuPrCub::DrawFleche(platform::Graphics& g) const {
  Shapes::Tip tip;
  const Shapes::BasicPoint half(cot / 2, -cot / 2);
  const Shapes::BasicPoint from = bq(5) - half;  // lower-left corner of the top face's square
  const Shapes::BasicPoint to = bq(5) + half;    // its upper-right corner
  DrawLine(g, from, to);
  tip.Draw(g, kRotationPointeDeveloppement, to.x, to.y);
}

std::int64_t JeuPrCub::sommetSous(std::int64_t x, std::int64_t y) {
  for (std::int64_t i = 0; i <= 1; ++i)
    for (std::int64_t j = 0; j <= 1; ++j)
      for (std::int64_t k = 0; k <= 1; ++k) {
        const std::int64_t v = Products::Vertex(i, j, k);
        const auto x0 = static_cast<std::int64_t>(bp(v).x - static_cast<double>(kCoteCible) / 2);
        const auto y0 = static_cast<std::int64_t>(bp(v).y - static_cast<double>(kCoteCible) / 2);
        if (PointInSquare(x, y, x0, y0, kCoteCible)) return v;
      }
  return -1;
}

bool JeuPrCub::MouseDown(std::int64_t x, std::int64_t y) {
  if (pressOnReserve(x, y)) return true;
  const std::int64_t v = sommetSous(x, y);
  if (v >= 0 && data(v) != Products::kVide) {
    take(data(v), x, y);
    data(v) = Products::kVide;
    drapret = true;
    montrerSommets();
  }
  RepaintNow();
  return true;
}

void JeuPrCub::MouseUp(std::int64_t x, std::int64_t y) {
  std::int64_t left = travel;
  const std::int64_t v = sommetSous(x, y);
  if (v >= 0) {
    // Also with nothing in hand: the vertex is emptied and its factor goes home.
    left = data(v);
    data(v) = travel;
    montrerSommets();
  }
  drapret = false;
  emptyHand();
  sendHome(left);
  RepaintNow();
}

void JeuPrCub::Valider() {
  const auto faces = Products::FaceProducts(data);
  l = faces.lat;
  f = faces.front;
  h = faces.horiz;
  drapvalid = true;
  RepaintNow();
  sol2 = l == lat && f == front && h == horiz;
  sol1 = data == resu;
  bravo();
}

}  // namespace Torvex
