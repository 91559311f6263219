#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "host/jeux.h"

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
