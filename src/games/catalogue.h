// Every game of the program, handed to the game factory under its identifier.
#pragma once

namespace Torvex {

/// Registers the constructor of each game with the factory.
void EnregistrerJeux();

}  // namespace Torvex
