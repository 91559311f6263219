// Hands the grid arithmetic games to the game factory.
#pragma once

namespace Torvex {

void EnregistrerJeuxGrille();

}  // namespace Torvex
