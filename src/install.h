// Ties the folders together: the calls that go from a lower folder to a higher one are handed in
// here, once, before the program starts.
#pragma once

namespace Torvex {

/// Registers the games and hands the shell and the host what they need of the menus.
void Installer();

}  // namespace Torvex
