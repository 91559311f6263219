// Hands the Smiley triplets to the game factory.
#pragma once

namespace Torvex {

void EnregistrerJeuxSmileys();

}  // namespace Torvex
