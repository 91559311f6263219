// What the product-puzzle tests share: reading the numbers a game shows, working out every
// answer from them as a player would, and moving numbers with real drags.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QImage>
#include <QWidget>

#include "platform/array.h"
#include "platform/shapes2d.h"
#include "platform/text.h"
#include "platform/window.h"
#include "shapes/basic_point.h"
#include "shapes/vide.h"
#include "support/ink.h"
#include "support/player.h"

namespace play {

using Grid = std::vector<std::vector<std::int64_t>>;

/// The number a label shows, kVide when it shows none.
inline std::int64_t Shown(const platform::TextShape& t) {
  return platform::ReadWholeNumber(t.Text).value_or(Shapes::kVide);
}

inline void Drag(player::Player& p, const Shapes::BasicPoint& from, const Shapes::BasicPoint& to) {
  p.dragFromTo(std::llround(from.x), std::llround(from.y), std::llround(to.x), std::llround(to.y));
}

/// True when the window, painted now, shows black ink in the box of the given size whose bottom
/// centre is (x, y): a number drawn with its baseline there.
inline bool InkAbove(platform::Window& w, int x, int y, int side = 24) {
  const QImage img = w.surface()->grab().toImage();
  const double dpr = img.devicePixelRatio();
  for (int dy = 0; dy < side; ++dy)
    for (int dx = -side / 2; dx <= side / 2; ++dx) {
      const int px = static_cast<int>((x + dx) * dpr), py = static_cast<int>((y - dy) * dpr);
      if (img.valid(px, py) && (img.pixel(px, py) & 0xFFFFFF) == 0) return true;
    }
  return false;
}

/// Every placement of the distinct numbers on a rows × cols grid with the given row and column
/// products, at most `limit` of them.
inline std::vector<Grid> SolveCrossed(const std::vector<std::int64_t>& numbers, int rows, int cols,
                                      const std::vector<std::int64_t>& rowProducts,
                                      const std::vector<std::int64_t>& colProducts,
                                      std::size_t limit = 16) {
  std::vector<Grid> found;
  Grid g(rows, std::vector<std::int64_t>(cols, 0));
  std::vector<bool> used(numbers.size(), false);
  std::vector<std::int64_t> rowPart(rows, 1), colPart(cols, 1);
  std::function<void(int)> place = [&](int c) {
    if (found.size() >= limit) return;
    if (c == rows * cols) {
      found.push_back(g);
      return;
    }
    const int i = c / cols, j = c % cols;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      if (used[k]) continue;
      const std::int64_t v = numbers[k];
      const std::int64_t r = rowPart[i] * v, q = colPart[j] * v;
      if (rowProducts[i] % r != 0 || colProducts[j] % q != 0) continue;
      if (j == cols - 1 && r != rowProducts[i]) continue;
      if (i == rows - 1 && q != colProducts[j]) continue;
      used[k] = true;
      g[i][j] = v;
      const std::int64_t oldR = rowPart[i], oldQ = colPart[j];
      rowPart[i] = r;
      colPart[j] = q;
      place(c + 1);
      rowPart[i] = oldR;
      colPart[j] = oldQ;
      used[k] = false;
    }
  };
  place(0);
  return found;
}

/// Vertex n = i + 2j + 4k: the six faces' products in the order left, right, front, back,
/// bottom, top.
inline std::vector<std::int64_t> CubeFaces(const std::vector<std::int64_t>& v) {
  std::vector<std::int64_t> f(6, 1);
  for (int n = 0; n < 8; ++n) {
    const int i = n & 1, j = (n >> 1) & 1, k = (n >> 2) & 1;
    f[i] *= v[n];
    f[2 + j] *= v[n];
    f[4 + k] *= v[n];
  }
  return f;
}

/// Every placement of the eight factors on the vertices with the six face products.
inline std::vector<std::vector<std::int64_t>> SolveCube(std::vector<std::int64_t> factors,
                                                        const std::vector<std::int64_t>& faces) {
  std::vector<std::vector<std::int64_t>> found;
  std::ranges::sort(factors);
  do {
    if (CubeFaces(factors) == faces) found.push_back(factors);
  } while (std::ranges::next_permutation(factors).found);
  return found;
}

/// Every n × n grid of numbers 1 to 10 whose rows and columns give the shown products of
/// neighbours, each line's in any order; at most `limit` of them.
inline std::vector<Grid> SolveLinked(int n, const Grid& rowProducts, const Grid& colProducts,
                                     std::size_t limit = 16) {
  std::vector<Grid> found;
  Grid g(n, std::vector<std::int64_t>(n, 0));
  std::vector<std::multiset<std::int64_t>> rows(n), cols(n);
  for (int i = 0; i < n; ++i) {
    rows[i] = {rowProducts[i].begin(), rowProducts[i].end()};
    cols[i] = {colProducts[i].begin(), colProducts[i].end()};
  }
  std::function<void(int)> place = [&](int c) {
    if (found.size() >= limit) return;
    if (c == n * n) {
      found.push_back(g);
      return;
    }
    const int i = c / n, j = c % n;
    for (std::int64_t v = 1; v <= 10; ++v) {
      std::multiset<std::int64_t>::iterator r = rows[i].end(), q = cols[j].end();
      if (j > 0 && (r = rows[i].find(g[i][j - 1] * v)) == rows[i].end()) continue;
      if (i > 0 && (q = cols[j].find(g[i - 1][j] * v)) == cols[j].end()) continue;
      std::int64_t takenR = 0, takenQ = 0;
      if (j > 0) {
        takenR = *r;
        rows[i].erase(r);
      }
      if (i > 0) {
        takenQ = *q;
        cols[j].erase(q);
      }
      g[i][j] = v;
      place(c + 1);
      if (j > 0) rows[i].insert(takenR);
      if (i > 0) cols[j].insert(takenQ);
    }
  };
  place(0);
  return found;
}

}  // namespace play
