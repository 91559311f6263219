#include "games/products/product_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arith/naturel.h"

namespace P = Torvex::Products;
using platform::Ints;
using platform::Ints2D;

namespace {

Ints2D Grid(const std::vector<std::vector<std::int64_t>>& rows, std::int64_t side) {
  Ints2D g(side, side);
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j)
      g(static_cast<std::int64_t>(i), static_cast<std::int64_t>(j)) = rows[i][j];
  return g;
}

std::vector<std::int64_t> Sorted(std::vector<std::int64_t> v) {
  std::ranges::sort(v);
  return v;
}

}  // namespace

TEST(ProductRules, PermutationsUseEveryIndexOnce) {
  platform::Random r(7);
  for (std::int64_t n : {1, 2, 4, 8, 12}) {
    for (int round = 0; round < 20; ++round) {
      const Ints perm = P::RandomPermutation(r, n);
      std::vector<std::int64_t> v = perm.vec();
      std::ranges::sort(v);
      for (std::int64_t k = 0; k < n; ++k) ASSERT_EQ(v[static_cast<std::size_t>(k)], k) << n;
    }
  }
}

TEST(CrossedRules, NumberSetsBySizeAndLevel) {
  ASSERT_FALSE(P::CrossedDimensions(5));
  const auto s3 = *P::CrossedDimensions(3);
  const auto s4 = *P::CrossedDimensions(4);
  EXPECT_EQ((std::vector<std::int64_t>{s3.rows, s3.cols, s3.nd, s3.nf}),
            (std::vector<std::int64_t>{3, 3, 1, 9}));
  EXPECT_EQ((std::vector<std::int64_t>{s4.rows, s4.cols, s4.nd, s4.nf}),
            (std::vector<std::int64_t>{3, 4, 2, 13}));

  const Ints small = P::CrossedNumbers(3, 1, 9);
  const Ints wide = P::CrossedNumbers(3, 2, 12);
  const Ints primes = P::CrossedNumbers(4, 2, 12);
  for (std::int64_t k = 0; k < 9; ++k) EXPECT_EQ(small(k), k + 1);
  for (std::int64_t k = 0; k < 12; ++k) EXPECT_EQ(wide(k), k + 2);  // 1 is not among them
  EXPECT_EQ(primes.vec(), (std::vector<std::int64_t>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}));
  EXPECT_EQ(P::CrossedNumbers(5, 1, 9), primes);
}

TEST(CrossedRules, HiddenGridUsesEachNumberOnceAndItsProductsMatch) {
  platform::Random r(3);
  const Ints numbers = P::CrossedNumbers(4, 2, 12);
  for (std::int64_t cols : {3, 4}) {
    const Ints2D g = P::DrawCrossedGrid(r, numbers, 3, cols);
    std::vector<std::int64_t> used;
    for (std::int64_t i = 0; i < 3; ++i)
      for (std::int64_t j = 0; j < cols; ++j) used.push_back(g(i, j));
    EXPECT_EQ(Sorted(used), std::vector<std::int64_t>(numbers.begin(), numbers.begin() + 3 * cols));
  }
  // The worked example: rows (1, 2, 3), (4, 5, 7), (8, 9, 6).
  const Ints2D g = Grid({{1, 2, 3}, {4, 5, 7}, {8, 9, 6}}, 5);
  const Ints rows = P::RowProducts(g, 3, 3);
  const Ints cols = P::ColumnProducts(g, 3, 3);
  EXPECT_EQ((std::vector<std::int64_t>{rows(0), rows(1), rows(2)}),
            (std::vector<std::int64_t>{6, 140, 432}));
  EXPECT_EQ((std::vector<std::int64_t>{cols(0), cols(1), cols(2)}),
            (std::vector<std::int64_t>{32, 90, 126}));
  // An empty cell never gives a shown product.
  Ints2D holed = g;
  holed(1, 1) = P::kVide;
  EXPECT_LT(P::RowProducts(holed, 3, 3)(1), 0);
}

TEST(CrossedRules, FactorisationTexts) {
  const struct {
    std::int64_t n;
    std::string text;
  } cases[] = {
      {2, "2"},
      {8, "(2^3)"},
      {12, "(2^2).3"},
      {30, "2.3.5"},
      {37, "37"},
      {360, "(2^3).(3^2).5"},
      {1024, "(2^10)"},
      {std::int64_t{29} * 31 * 37, "29.31.37"},
      {std::int64_t{23} * 29 * 31 * 37, "23.29.31.37"},
      // Fourteen and fifteen distinct primes, beyond the thirteen of a short panel row.
      {13082761331670030LL, "2.3.5.7.11.13.17.19.23.29.31.37.41.43"},
      {614889782588491410LL, "2.3.5.7.11.13.17.19.23.29.31.37.41.43.47"},
      {9223372036854775807LL, "(7^2).73.127.337.92737.649657"},
      {1, ""},
      {0, ""},
      {-5, ""},
  };
  for (const auto& c : cases) {
    Arith::Naturel n(c.n);
    n.Decomposer();
    EXPECT_EQ(P::FactorisationText(n.fact, n.expo, n.nfact), c.text) << c.n;
  }
}

TEST(CubeRules, FactorSetsAndFaceProducts) {
  EXPECT_EQ(P::CubeFactors(3).vec(), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(P::CubeFactors(4).vec(), (std::vector<std::int64_t>{2, 3, 5, 7, 11, 13, 17, 19}));
  EXPECT_EQ(P::CubeFactors(5), P::CubeFactors(4));

  // Vertex (i, j, k) holding 1 + i + 2j + 4k.
  Ints cube(8);
  for (std::int64_t n = 0; n < 8; ++n) cube(n) = n + 1;
  const auto f = P::FaceProducts(cube);
  EXPECT_EQ(f.lat.vec(), (std::vector<std::int64_t>{105, 384}));
  EXPECT_EQ(f.front.vec(), (std::vector<std::int64_t>{60, 672}));
  EXPECT_EQ(f.horiz.vec(), (std::vector<std::int64_t>{24, 1680}));

  // Two different cubes with the same six faces.
  const Ints hidden{1, 2, 3, 4, 5, 7, 8, 6};
  const Ints other{1, 2, 4, 3, 5, 7, 6, 8};
  EXPECT_EQ(P::FaceProducts(hidden), P::FaceProducts(other));
  EXPECT_EQ(P::FaceProducts(hidden).lat.vec(), (std::vector<std::int64_t>{120, 336}));
  EXPECT_EQ(P::FaceProducts(hidden).front.vec(), (std::vector<std::int64_t>{70, 576}));

  // Opposite faces hold all eight factors between them.
  platform::Random r(11);
  for (std::int64_t level : {3, 4}) {
    const Ints factors = P::CubeFactors(level);
    std::int64_t all = 1;
    for (auto v : factors) all *= v;
    for (int round = 0; round < 10; ++round) {
      const Ints c = P::DrawCube(r, factors);
      EXPECT_EQ(Sorted(c.vec()), factors.vec());
      const auto faces = P::FaceProducts(c);
      EXPECT_EQ(faces.lat(0) * faces.lat(1), all);
      EXPECT_EQ(faces.front(0) * faces.front(1), all);
      EXPECT_EQ(faces.horiz(0) * faces.horiz(1), all);
    }
  }
}

TEST(LinkedRules, ProductsOfNeighbours) {
  const Ints2D g = Grid({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 3);
  const Ints2D pl = P::HorizontalProducts(g, 3);
  const Ints2D pc = P::VerticalProducts(g, 3);
  EXPECT_EQ((std::vector<std::int64_t>{pl(0, 0), pl(0, 1), pl(2, 0), pl(2, 1)}),
            (std::vector<std::int64_t>{2, 6, 56, 72}));
  EXPECT_EQ((std::vector<std::int64_t>{pc(0, 0), pc(1, 0), pc(0, 2), pc(1, 2)}),
            (std::vector<std::int64_t>{4, 28, 18, 54}));

  platform::Random r(5);
  const Ints2D drawn = P::DrawLinkedGrid(r, 5, 1, 10);
  for (std::int64_t i = 0; i < 5; ++i)
    for (std::int64_t j = 0; j < 5; ++j) {
      EXPECT_GE(drawn(i, j), 1);
      EXPECT_LE(drawn(i, j), 10);
    }
}

TEST(LinkedRules, ShufflingKeepsEachLinesProducts) {
  platform::Random r(9);
  const std::int64_t n = 5;
  const Ints2D g = P::DrawLinkedGrid(r, n, 1, 10);
  const Ints2D pl = P::HorizontalProducts(g, n);
  const Ints2D pc = P::VerticalProducts(g, n);
  Ints2D li(n, n), co(n, n);
  P::ShuffleProducts(r, pl, pc, li, co, n);
  EXPECT_TRUE(P::SameLinkedProducts(li, co, pl, pc, n));
  // Over many size-3 draws both orders of a pair of products occur.
  bool kept = false, swapped = false;
  const Ints2D g3 = Grid({{1, 2, 3}, {1, 1, 1}, {1, 1, 1}}, 3);
  const Ints2D pl3 = P::HorizontalProducts(g3, 3), pc3 = P::VerticalProducts(g3, 3);
  for (int round = 0; round < 40; ++round) {
    Ints2D a(3, 3), b(3, 3);
    P::ShuffleProducts(r, pl3, pc3, a, b, 3);
    (a(0, 0) == 2 ? kept : swapped) = true;
  }
  EXPECT_TRUE(kept && swapped);
}

TEST(LinkedRules, LinesMatchInAnyOrderWithTheirMultiplicities) {
  const std::int64_t n = 3;
  Ints2D shownRows(n, n), shownCols(n, n), rows(n, n), cols(n, n);
  for (std::int64_t i = 0; i < n; ++i) {
    shownRows(i, 0) = 6;
    shownRows(i, 1) = 12;
    shownCols(0, i) = 4;
    shownCols(1, i) = 4;
  }
  rows = shownRows;
  cols = shownCols;
  EXPECT_TRUE(P::SameLinkedProducts(shownRows, shownCols, rows, cols, n));
  rows(1, 0) = 12;  // the same two products, the other way round
  rows(1, 1) = 6;
  EXPECT_TRUE(P::SameLinkedProducts(shownRows, shownCols, rows, cols, n));
  rows(1, 0) = 6;  // 6 and 6 is not 6 and 12
  rows(1, 1) = 6;
  EXPECT_FALSE(P::SameLinkedProducts(shownRows, shownCols, rows, cols, n));
  rows = shownRows;
  cols(1, 2) = 5;
  EXPECT_FALSE(P::SameLinkedProducts(shownRows, shownCols, rows, cols, n));

  // A checkerboard of a and b and the one with a and b exchanged have the same products.
  const Ints2D ab = Grid({{2, 7, 2}, {7, 2, 7}, {2, 7, 2}}, 3);
  const Ints2D ba = Grid({{7, 2, 7}, {2, 7, 2}, {7, 2, 7}}, 3);
  EXPECT_TRUE(P::SameLinkedProducts(P::HorizontalProducts(ab, n), P::VerticalProducts(ab, n),
                                    P::HorizontalProducts(ba, n), P::VerticalProducts(ba, n), n));
  // A hole never matches.
  Ints2D holed = ab;
  holed(1, 1) = P::kVide;
  EXPECT_FALSE(P::SameLinkedProducts(P::HorizontalProducts(ab, n), P::VerticalProducts(ab, n),
                                     P::HorizontalProducts(holed, n), P::VerticalProducts(holed, n),
                                     n));
}
