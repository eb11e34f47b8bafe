// The program's palette: every colour a window shows, one name per shade,
// named by what it looks like. Values are 24-bit, red in the low byte
// (value = red + 256 * green + 65536 * blue, &H00BBGGRR&), as the data set
// and the window layouts write them. "Light" shades mix a colour with three
// parts white (C0), "pale" shades with half white (80).
#pragma once

namespace tarnwick::data {

// Greys.
inline constexpr int kWhite = 0xFFFFFF;      // 16777215: price boxes and price cells
inline constexpr int kLightGrey = 0xC0C0C0;  // 12632256: reset colour of the map's commodity labels
inline constexpr int kGrey = 0x808080;
inline constexpr int kDarkGrey = 0x505050;   // the thin edge of colour squares and bare windows
inline constexpr int kBlack = 0x000000;

// Reds, oranges and pinks.
inline constexpr int kRed = 0x0000FF;
inline constexpr int kDarkRed = 0x000080;
inline constexpr int kDeepRed = 0x000064;    // 100: behind the chosen line of a map list
inline constexpr int kLightRed = 0xC0C0FF;
inline constexpr int kOrange = 0x0080FF;
inline constexpr int kBrownOrange = 0x0040C0;
inline constexpr int kLightOrange = 0xC0E0FF;
inline constexpr int kPalePink = 0xFF80FF;
inline constexpr int kLightPink = 0xFFC0FF;

// Yellows and greens.
inline constexpr int kYellow = 0x00FFFF;
inline constexpr int kPaleYellow = 0x80FFFF;
inline constexpr int kLightYellow = 0xC0FFFF;
inline constexpr int kGreen = 0x00FF00;
inline constexpr int kDarkGreen = 0x008000;
inline constexpr int kDeepGreen = 0x004000;
inline constexpr int kPaleGreen = 0x80FF80;
inline constexpr int kLightGreen = 0xC0FFC0;  // 12648384: a price at a base that sells it

// Cyans, blues and purples.
inline constexpr int kCyan = 0xFFFF00;
inline constexpr int kPaleCyan = 0xFFFF80;
inline constexpr int kLightCyan = 0xFFFFC0;
inline constexpr int kBlue = 0xFF0000;
inline constexpr int kDarkBlue = 0xC00000;
inline constexpr int kSteelBlue = 0x845D20;   // the ring of a button with keyboard focus
inline constexpr int kMagenta = 0xFF00FF;     // a trade run drawn over the maps
inline constexpr int kPurple = 0x800080;
inline constexpr int kDarkPurple = 0x400040;

}  // namespace tarnwick::data
