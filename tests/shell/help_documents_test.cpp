#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "host/jeux.h"
#include "support/player.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The text around position i, for a failure message.
std::string Around(const std::string& rtf, std::size_t i) {
  const std::size_t from = i < 30 ? 0 : i - 30;
  return rtf.substr(from, 60);
}

/// The text a reader sees, in UTF-8: accents decoded from code page 1252, the non-breaking
/// space as a blank, and the groups' braces and control words dropped.
std::string Plain(const std::string& rtf) {
  std::string out;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char ch = rtf[i];
    if (ch == '{' || ch == '}') continue;
    if (ch != '\\') {
      out += ch;
      continue;
    }
    if (i + 1 < rtf.size() && rtf[i + 1] == '~') {
      out += ' ';
      ++i;
    } else if (i + 3 < rtf.size() && rtf[i + 1] == '\'') {
      const auto c = static_cast<unsigned char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
      // Code page 1252 agrees with Latin-1 from 0xA0 on, where all the letters are.
      if (c >= 0xA0) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
      } else {
        out += '?';
      }
      i += 3;
    } else {
      std::size_t j = i + 1;
      while (j < rtf.size() && (std::isalnum(static_cast<unsigned char>(rtf[j])) || rtf[j] == '-'))
        ++j;
      if (j < rtf.size() && rtf[j] == ' ') ++j;
      i = j - 1;
    }
  }
  return out;
}

}  // namespace

// Every game's help document is plain RTF in code page 1252 (all accents escaped, all groups
// closed), with one typography: the straight apostrophe, and a non-breaking space "\~" before
// ":", ";", "!", "?" and inside the guillemets.
TEST(HelpDocuments, AreValidRtfWithOneTypography) {
  for (const auto& jeu : Torvex::kJeux) {
    const std::string file(jeu.aide);
    SCOPED_TRACE(file);
    const std::string rtf = Read(std::string(TORVEX_TEST_RESOURCES) + "/" + file);
    ASSERT_FALSE(rtf.empty());
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0"));

    int depth = 0;
    for (char ch : rtf) {
      ASSERT_LT(static_cast<unsigned char>(ch), 128) << "unescaped character";
      depth += ch == '{';
      depth -= ch == '}';
      ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);

    const std::string_view curly[] = {"\\'91", "\\'92", "\\rquote", "\\lquote"};
    for (auto c : curly) EXPECT_EQ(rtf.find(c), std::string::npos) << c;
    for (std::size_t i = 1; i < rtf.size(); ++i) {
      const char ch = rtf[i];
      if (ch == ':' || ch == ';' || ch == '!' || ch == '?') {
        EXPECT_NE(rtf[i - 1], ' ') << "a plain blank before \"" << ch << "\": " << Around(rtf, i);
      }
    }
    for (std::size_t i = rtf.find("\\'ab"); i != std::string::npos; i = rtf.find("\\'ab", i + 1))
      EXPECT_EQ(rtf.compare(i + 4, 2, "\\~"), 0) << Around(rtf, i);
    for (std::size_t i = rtf.find("\\'bb"); i != std::string::npos; i = rtf.find("\\'bb", i + 1))
      EXPECT_TRUE(i >= 2 && rtf.compare(i - 2, 2, "\\~") == 0) << Around(rtf, i);
  }
}

// Each document names its game's size and level menus, and their items, as the game window
// shows them, and names "Recommencer" where, and only where, the game offers it.
TEST(HelpDocuments, NameTheMenusAndItemsThatTheGameWindowShows) {
  for (const auto& jeu : Torvex::kJeux) {
    const std::string file(jeu.aide);
    SCOPED_TRACE(file);
    const std::string text = Plain(Read(std::string(TORVEX_TEST_RESOURCES) + "/" + file));
    ASSERT_FALSE(text.empty());
    player::Player p;
    ASSERT_TRUE(
        p.pick({std::string(Torvex::TitreFamille(jeu.famille)), std::string(jeu.texteMenu)}));
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    p.dialogTexts();
    for (const std::string& titre : p.menuBar()) {
      if (titre == "Jeu" || titre == "Règles du Jeu") continue;
      EXPECT_NE(text.find("« " + titre + " »"), std::string::npos) << titre;
      for (const std::string& item : p.menu(titre))
        EXPECT_NE(text.find(item), std::string::npos) << titre << " > " << item;
    }
    EXPECT_EQ(text.find("« Recommencer »") != std::string::npos, p.enabled({"Jeu", "Recommencer"}));
  }
}
