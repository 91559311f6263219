// Hands the product puzzles to the game factory.
#pragma once

namespace Torvex {

void EnregistrerJeuxProduits();

}  // namespace Torvex
