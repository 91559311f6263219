// Hands the lattice-completion game to the game factory.
#pragma once

namespace Torvex {

void EnregistrerJeuTreillis();

}  // namespace Torvex
