#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/player.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// "Règles du Jeu" > "Afficher" opens each game's own document, a plain RTF file whose accents are
// all escaped and whose groups all close.
TEST(ProductsHelp, EachGameOpensItsDocument) {
  const struct {
    const char* game;
    const char* file;
    const char* title;
  } cases[] = {{"Produits croisés", "AidePrCro.rtf", "Produits crois\\'e9s"},
               {"Produits en cube", "AidePrCub.rtf", "Produits en cube"},
               {"Produits liés", "AidePrLies.rtf", "Produits li\\'e9s"}};
  for (const auto& c : cases) {
    player::Player p(1);
    ASSERT_TRUE(p.pick({"Torvex Arithmétiques", c.game}));
    ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
    EXPECT_EQ(p.dialogTexts(), "") << c.game;
    ASSERT_EQ(p.opened.size(), 1u);
    const std::string& path = p.opened[0];
    ASSERT_TRUE(path.ends_with(std::string("/") + c.file)) << path;

    const std::string rtf = Read(path);
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0")) << c.file;
    EXPECT_NE(rtf.find(c.title), std::string::npos) << c.file;
    int depth = 0;
    for (char ch : rtf) {
      ASSERT_LT(static_cast<unsigned char>(ch), 128) << c.file << ": unescaped character";
      depth += ch == '{';
      depth -= ch == '}';
      ASSERT_GE(depth, 0) << c.file;
    }
    EXPECT_EQ(depth, 0) << c.file;
  }
}
