// Colours are 24-bit &hRRGGBB values; opacities run from 0 to 100.
#pragma once

#include <cstdint>

namespace platform {

using Color = std::uint32_t;

constexpr Color RGB(int r, int g, int b) {
  return (static_cast<Color>(r & 255) << 16) | (static_cast<Color>(g & 255) << 8) |
         static_cast<Color>(b & 255);
}
constexpr int Red(Color c) {
  return static_cast<int>((c >> 16) & 255);
}
constexpr int Green(Color c) {
  return static_cast<int>((c >> 8) & 255);
}
constexpr int Blue(Color c) {
  return static_cast<int>(c & 255);
}

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

}  // namespace platform
