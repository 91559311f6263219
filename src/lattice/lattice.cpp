// The divisor lattice and its completion game.
