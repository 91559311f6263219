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
  const std::string ecran = platform::Str(App().wwidth);
  const struct {
    const char* jeu;
    const char* court;
    std::vector<const char*> tailles;
    std::vector<const char*> niveaux;
  } jeux[] = {
      {"Décodage de produits", "decop", {"3x3", "4x4", "5x5"}, {"Inconnues de 0 à 10"}},
      {"Décodage de sommes", "decos", {"3x3", "4x4", "5x5"}, {"Système quelconque"}},
      {"Murs additifs", "murs", {"3", "4", "5"}, {}},
      {"Murs multiplicatifs", "murp", {"3", "4"}, {}},
  };
  for (const auto& j : jeux) {
    player::Player p(1);
    const std::string w = platform::Str(App().wwidth);
    p.pick({"Torvex Arithmétiques", j.jeu});
    for (const char* n : j.niveaux) p.pick({"Niveau", n});
    int i = 0;
    for (const char* t : j.tailles) {
      p.pick({"Taille", t});
      // Type something in the first two fields, to see entries beside given numbers.
      p.type(0, "7");
      p.type(1, "10");
      p.takeDialogs();
      p.screenshot(*p.game(), std::string(dossier) + "/" + j.court + "-" + w + "-" +
                                  std::to_string(3 + i++) + ".png");
    }
  }
}

}  // namespace
