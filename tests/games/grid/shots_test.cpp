// Pictures of every board, for looking at them; runs only when TORVEX_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "platform/text.h"
#include "support/player.h"

namespace {

TEST(GridDecoShots, EveryBoard) {
  const char* dossier = std::getenv("TORVEX_SHOTS");
  if (!dossier || !*dossier) GTEST_SKIP() << "TORVEX_SHOTS names no folder";
  std::filesystem::create_directories(dossier);
  const struct {
    const char* jeu;
    const char* court;
    std::vector<const char*> tailles;
    std::vector<const char*> niveaux;
    std::vector<const char*> grands;  // the widest number each size can need in a field
  } jeux[] = {
      {"Décodage de produits",
       "decop",
       {"3x3", "4x4", "5x5"},
       {"Inconnues de 0 à 10"},
       {"10", "10", "10"}},
      {"Décodage de sommes",
       "decos",
       {"3x3", "4x4", "5x5"},
       {"Système quelconque"},
       {"-10", "-10", "-10"}},
      {"Murs additifs", "murs", {"3", "4", "5"}, {}, {"60", "120", "240"}},
      {"Murs multiplicatifs", "murp", {"3", "4"}, {}, {"4096", "16777216"}},
  };
  for (const auto& j : jeux) {
    player::Player p(1);
    const std::string w = platform::Str(App().wwidth);
    p.pick({"Torvex Arithmétiques", j.jeu});
    for (const char* n : j.niveaux) p.pick({"Niveau", n});
    for (std::size_t i = 0; i < j.tailles.size(); ++i) {
      p.pick({"Taille", j.tailles[i]});
      // Entries beside the given numbers, the widest of them in every editable field.
      for (std::int64_t k = 0; k < 16; ++k)
        if (p.game()->EditF(k).Visible() && !p.game()->EditF(k).ReadOnly() && k != 1)
          p.type(k, j.grands[i]);
      p.type(1, "7");
      p.takeDialogs();
      p.screenshot(*p.game(), std::string(dossier) + "/" + j.court + "-" + w + "-" +
                                  std::to_string(3 + i) + ".png");
    }
  }
}

}  // namespace
