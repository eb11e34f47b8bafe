// Colour values shared between screens: 24-bit, red in the low byte
// (value = red + 256 * green + 65536 * blue), as the data set and the window
// layouts write them.
#pragma once

namespace tarnwick::data {

inline constexpr int kWhite = 16777215;       // &H00FFFFFF&: price boxes and price cells
inline constexpr int kLightGreen = 12648384;  // &H00C0FFC0&: a price at a base that sells it
inline constexpr int kLightGrey = 12632256;   // &H00C0C0C0&: reset colour of the map's commodity labels

}  // namespace tarnwick::data
