// A game that records what the host hands it, registered in place of a real one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "host/jeu.h"
#include "host/jeux.h"
#include "menus/menus.h"
#include "platform/array.h"

struct Probe : Torvex::Jeu {
  static inline int made = 0;
  std::vector<std::string> calls;
  bool failOnPress = false;

  Probe() {
    ++made;
    BornerCode(App().Taille, 3);
    taille = App().Taille;
    Menus::CocherTailleMenu("JeuHexa", taille - 3);
    layout();
  }
  bool MouseDown(std::int64_t x, std::int64_t y) override {
    calls.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    if (failOnPress) platform::Ints(2)[7] = 1;
    return true;
  }
  void MouseDrag(std::int64_t, std::int64_t) override { calls.push_back("drag"); }
  void MouseUp(std::int64_t, std::int64_t) override { calls.push_back("up"); }
  void Valider() override { calls.push_back("valider"); }
  void Reset() override { calls.push_back("reset"); }
  void ExecuterActionBut(std::int64_t k) override { calls.push_back("but " + std::to_string(k)); }
};

/// Puts the probe in the place of the hexagon puzzle; returns the game made last.
inline void InstallProbe() {
  Torvex::EnregistrerJeu("JeuHexa", [] { return std::make_shared<Probe>(); });
}
inline std::shared_ptr<Probe> CurrentProbe() {
  return std::dynamic_pointer_cast<Probe>(App().currentjeu);
}
