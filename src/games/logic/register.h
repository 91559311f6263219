// Hands the logic puzzles to the game factory.
#pragma once

namespace Torvex {

void EnregistrerJeuxLogiques();

}  // namespace Torvex
