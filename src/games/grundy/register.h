// Hands the two games against the computer to the game factory.
#pragma once

namespace Torvex {

void EnregistrerJeuxGrundy();

}  // namespace Torvex
