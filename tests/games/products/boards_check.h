// What each product puzzle must show on any screen, measured in what it draws: every part of its
// board whole inside the drawing area, clear of its edges and of the menu bar, and apart from
// every other part; and the drags that a player aims at what is drawn land there. Shared by the
// tests of each screen size and those under a real window manager with a desktop panel.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "games/products/jeu_pr_cro.h"
#include "games/products/jeu_pr_cub.h"
#include "games/products/jeu_pr_lies.h"
#include "host/jeu.h"
#include "host/work_window.h"
#include "platform/graphics.h"
#include "products_play.h"
#include "support/player.h"

namespace boards {

/// The rows and columns kept clear along the drawing area's edges, the menu bar's included.
constexpr int kBord = static_cast<int>(Torvex::Jeu::kDegagement);
/// The least room between two parts: the columns or rows of background between their inks.
constexpr int kEcart = 4;

struct Part {
  std::string name;
  QRect box;
};

/// The box of what `draw` inks, in the drawing area's pixels; drawn on a canvas that reaches
/// kDebord past each edge of one of w × h, so that what runs off it shows too.
constexpr int kDebord = 64;
inline QRect InkOf(const std::function<void(platform::Graphics&)>& draw, int w, int h) {
  QImage img(w + 2 * kDebord, h + 2 * kDebord, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  {
    QPainter painter(&img);
    painter.translate(kDebord, kDebord);
    platform::Graphics g(painter, img.width(), img.height());
    draw(g);
  }
  int left = img.width(), right = -1, top = img.height(), bottom = -1;
  for (int y = 0; y < img.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(line[x]) > 64) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  }
  if (right < 0) return {};
  return {QPoint(left - kDebord, top - kDebord), QPoint(right - kDebord, bottom - kDebord)};
}

inline QRect InkOf(const platform::Shape& s, int w, int h, double dx = 0, double dy = 0) {
  return InkOf([&](platform::Graphics& g) { g.drawObject(s, dx, dy); }, w, h);
}

/// An entry field where its widget stands on the drawing area.
inline QRect FieldBox(WorkWindow& w, std::int64_t k) {
  QWidget* f = w.EditF(k).widget();
  if (!f) return {};
  return {f->mapTo(w.surface(), QPoint(0, 0)), f->size()};
}

/// The columns or rows of background between two boxes (negative where they overlap).
inline int Gap(const QRect& a, const QRect& b) {
  const int dx = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
  const int dy = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
  return std::max(dx, dy);
}

/// Every part shows, whole and kBord clear of the drawing area's edges, and each pair but those
/// that `touching` allows stands kEcart apart or more.
inline void ExpectLaidOut(
    const std::vector<Part>& parts, WorkWindow& w,
    const std::function<bool(const Part&, const Part&)>& touching = [](const Part&, const Part&) {
      return false;
    }) {
  const int W = static_cast<int>(w.Width()), H = static_cast<int>(w.Height());
  const QRect inside(kBord, kBord, W - 2 * kBord, H - 2 * kBord);
  for (const auto& p : parts) {
    EXPECT_FALSE(p.box.isEmpty()) << p.name << " shows nothing";
    EXPECT_TRUE(inside.contains(p.box))
        << p.name << " at x " << p.box.left() << ".." << p.box.right() << ", y " << p.box.top()
        << ".." << p.box.bottom() << " on a drawing area of " << W << " x " << H;
  }
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      if (touching(parts[i], parts[j])) continue;
      EXPECT_GE(Gap(parts[i].box, parts[j].box), kEcart)
          << parts[i].name << " and " << parts[j].name << " on a drawing area of " << W << " x "
          << H;
    }
  // What the window shows, its fields included: nothing but the background along its edges.
  const QImage img = w.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int auBord = 0;
  const auto compter = [&](int x, int y) {
    if ((img.pixel(x, y) & 0xFFFFFF) != (WorkWindow::kVert & 0xFFFFFF)) ++auBord;
  };
  for (int y = 0; y < img.height(); ++y) {
    if (y < kBord || y >= img.height() - kBord) {
      for (int x = 0; x < img.width(); ++x) compter(x, y);
      continue;
    }
    for (int x = 0; x < kBord; ++x) {
      compter(x, y);
      compter(img.width() - 1 - x, y);
    }
  }
  EXPECT_EQ(auBord, 0) << "pixels drawn along the edges";
}

/// The number of the reserve cell that shows v, or -1.
template <class G>
std::int64_t ReserveCell(const G& g, std::int64_t v) {
  for (std::int64_t k = 0; k < g.G2->Cardinal; ++k)
    if (play::Shown(*g.G2->snl(k)) == v) return k;
  return -1;
}

// ---- Produits croisés

/// The widest factorisation of a shown product, that of 17160, on every line of the panel.
inline void TypeLongLines(player::Player& p) {
  for (std::int64_t k = 0; k < Torvex::JeuPrCro::kLignesPanneau; ++k) {
    p.type(k, "17160");
    p.pressReturn(k);
  }
}

inline std::vector<Part> Parts(const Torvex::JeuPrCro& g, WorkWindow& w) {
  const int W = static_cast<int>(w.Width()), H = static_cast<int>(w.Height());
  std::vector<Part> parts{{"grid", InkOf(*g.G1, W, H)},
                          {"reserve", InkOf(*g.G2, W, H)},
                          {"column products", InkOf(*g.G3, W, H)},
                          {"row products", InkOf(*g.G4, W, H)}};
  if (g.taille == 3) return parts;
  parts.push_back({"heading", InkOf([&](platform::Graphics& gc) { g.dessinerTitre(gc); }, W, H)});
  for (std::int64_t k = 0; k < Torvex::JeuPrCro::kLignesPanneau; ++k) {
    parts.push_back({"field " + std::to_string(k), FieldBox(w, k)});
    const auto line = InkOf(
        [&](platform::Graphics& gc) {
          gc.drawObject(*g.astring(k), 0, 0);
          for (const auto& r : g.suites(k)) gc.drawObject(*r, 0, 0);
        },
        W, H);
    if (!line.isEmpty()) parts.push_back({"line " + std::to_string(k), line});
  }
  return parts;
}

/// Drags the hidden grid into place, cell by cell, as the player would, and validates it.
inline void Solve(player::Player& p, const Torvex::JeuPrCro& g) {
  for (std::int64_t i = 0; i < Torvex::nlig; ++i)
    for (std::int64_t j = 0; j < Torvex::ncol; ++j) {
      const std::int64_t k = ReserveCell(g, g.resu(i, j));
      ASSERT_GE(k, 0);
      play::Drag(p, g.G2->Qu(k)->center, g.G1->Qu(i, j)->center);
      ASSERT_EQ(g.cases(i, j), g.resu(i, j)) << "cell " << i << ", " << j;
    }
  p.takeDialogs();
  p.pick({"Jeu", "Valider"});
  EXPECT_EQ(p.dialogTexts(), "Félicitations, tout est correct");
}

// ---- Produits en cube

inline std::vector<Part> Parts(const Torvex::JeuPrCub& g, WorkWindow& w) {
  const int W = static_cast<int>(w.Width()), H = static_cast<int>(w.Height());
  return {{"net", InkOf(
                      [&](platform::Graphics& gc) {
                        gc.drawObject(*g.Devel, 0, 0);
                        g.DrawFleche(gc);
                      },
                      W, H)},
          {"cube", InkOf(
                       [&](platform::Graphics& gc) {
                         gc.drawObject(*g.KC, Torvex::JeuPrCub::kDecalageCube,
                                       Torvex::JeuPrCub::kDecalageCube);
                         g.GarnirCube(gc);
                       },
                       W, H)},
          {"reserve", InkOf(*g.G2, W, H)}};
}

/// Drags the hidden factors onto the vertices, as the player would, and validates the cube.
inline void Solve(player::Player& p, const Torvex::JeuPrCub& g) {
  for (std::int64_t v = 0; v < 8; ++v) {
    const std::int64_t k = ReserveCell(g, g.resu(v));
    ASSERT_GE(k, 0);
    play::Drag(p, g.G2->Qu(k)->center, g.bp(v));
    ASSERT_EQ(g.data(v), g.resu(v)) << "vertex " << v;
  }
  p.takeDialogs();
  p.pick({"Jeu", "Valider"});
  EXPECT_EQ(p.dialogTexts(), "Félicitations, tout est correct");
}

// ---- Produits liés

inline std::vector<Part> Parts(const Torvex::JeuPrLies& g, WorkWindow& w) {
  const int W = static_cast<int>(w.Width()), H = static_cast<int>(w.Height());
  std::vector<Part> parts{{"grid", InkOf(*g.G1, W, H)}, {"reserve", InkOf(*g.G2, W, H)}};
  for (std::int64_t i = 0; i < Torvex::nlig; ++i)
    parts.push_back({"products of row " + std::to_string(i), InkOf(*g.G3(i), W, H)});
  for (std::int64_t j = 0; j < Torvex::ncol; ++j)
    parts.push_back({"products of column " + std::to_string(j), InkOf(*g.G4(j), W, H)});
  return parts;
}

/// The grid and the reserve row share the grid's bottom right corner, and only that.
inline bool CornerShared(const Part& a, const Part& b) {
  if (!((a.name == "grid" && b.name == "reserve") || (a.name == "reserve" && b.name == "grid")))
    return false;
  const QRect common = a.box.intersected(b.box);
  EXPECT_LE(common.width(), 3) << "the grid and the reserve overlap";
  EXPECT_LE(common.height(), 3) << "the grid and the reserve overlap";
  return true;
}

inline void Solve(player::Player& p, const Torvex::JeuPrLies& g) {
  for (std::int64_t i = 0; i < Torvex::nlig; ++i)
    for (std::int64_t j = 0; j < Torvex::ncol; ++j) {
      const std::int64_t k = ReserveCell(g, g.resu(i, j));
      ASSERT_GE(k, 0);
      play::Drag(p, g.G2->Qu(k)->center, g.G1->Qu(i, j)->center);
      ASSERT_EQ(g.data4(i, j), g.resu(i, j)) << "cell " << i << ", " << j;
    }
  p.takeDialogs();
  p.pick({"Jeu", "Valider"});
  EXPECT_EQ(p.dialogTexts(), "Félicitations, tout est correct");
}

// ---- The table: every game at each of its sizes and levels

struct Board {
  const char* game;
  const char* sizeMenu;
  const char* size;
  const char* level;
  /// For the crossed products' primes in the 3 × 4 size, whose puzzles have wide cells (a
  /// column product above 9999) or not: which of the two kinds to play.
  enum class Cells { Any, Narrow, Wide } cells = Cells::Any;
};

inline const std::vector<Board>& AllBoards() {
  static const std::vector<Board> all = [] {
    std::vector<Board> b;
    for (const char* size : {"3x3", "3x4"})
      b.push_back({"Produits croisés", "Taille", size, "Entiers de 1 à 9 ou de 2 à 13"});
    b.push_back({"Produits croisés", "Taille", "3x3", "Premiers de 2 à 23 ou de 2 à 37"});
    for (const auto cells : {Board::Cells::Narrow, Board::Cells::Wide})
      b.push_back({"Produits croisés", "Taille", "3x4", "Premiers de 2 à 23 ou de 2 à 37", cells});
    for (const char* size : {"Type 1", "Type 2", "Type 3"})
      for (const char* level : {"Entiers de 1 à 8", "Premiers de 2 à 19"})
        b.push_back({"Produits en cube", "Développement", size, level});
    for (const char* size : {"3x3", "4x4", "5x5"})
      for (const char* level : {"Produits dans l'ordre", "Produits dans le désordre"})
        b.push_back({"Produits liés", "Taille", size, level});
    return b;
  }();
  return all;
}

/// Opens the board's game, picks its level and size, and checks its parts, fresh and then
/// after the player has filled it in with drags; `shot` is called on the filled board.
inline void CheckBoard(player::Player& p, const Board& b, bool pickGame = true,
                       const std::function<void(WorkWindow&)>& shot = nullptr) {
  SCOPED_TRACE(testing::Message() << b.game << ", " << b.size << ", " << b.level
                                  << (b.cells == Board::Cells::Wide ? ", wide cells" : ""));
  if (pickGame) {
    ASSERT_TRUE(p.pick({"Torvex Arithmétiques", b.game}));
  }
  ASSERT_TRUE(p.pick({"Nombres", b.level}));
  ASSERT_TRUE(p.pick({b.sizeMenu, b.size}));
  if (b.cells != Board::Cells::Any) {
    const auto larges = [] {
      const auto g = std::dynamic_pointer_cast<Torvex::JeuPrCro>(App().currentjeu);
      return g && g->cmax() > 9999;
    };
    for (int essai = 0; essai < 50 && larges() != (b.cells == Board::Cells::Wide); ++essai)
      p.pick({"Jeu", "Nouveau"});
    ASSERT_EQ(larges(), b.cells == Board::Cells::Wide) << "no puzzle of that kind";
  }
  auto& w = *p.game();
  const auto jeu = App().currentjeu;
  if (const auto cro = std::dynamic_pointer_cast<Torvex::JeuPrCro>(jeu)) {
    ExpectLaidOut(Parts(*cro, w), w);
    Solve(p, *cro);
    if (cro->taille == 4) TypeLongLines(p);
    ExpectLaidOut(Parts(*cro, w), w);
  } else if (const auto cub = std::dynamic_pointer_cast<Torvex::JeuPrCub>(jeu)) {
    ExpectLaidOut(Parts(*cub, w), w);
    Solve(p, *cub);
    ExpectLaidOut(Parts(*cub, w), w);
  } else if (const auto lies = std::dynamic_pointer_cast<Torvex::JeuPrLies>(jeu)) {
    ExpectLaidOut(Parts(*lies, w), w, CornerShared);
    Solve(p, *lies);
    ExpectLaidOut(Parts(*lies, w), w, CornerShared);
  } else {
    FAIL() << "no game";
  }
  if (shot) shot(w);
}

}  // namespace boards
