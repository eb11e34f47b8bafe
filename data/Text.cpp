/*
 * Converts between Windows-1252 bytes and UTF-8 by way of code points. Bytes 0x80 to 0x9F go
 * through a 32-entry table, and every other byte is its own code point. fromWindows1252 encodes
 * each byte's code point as UTF-8. toWindows1252 decodes UTF-8 sequences by hand and maps each
 * code point back with a linear search of the same table. It writes '?' for anything it cannot
 * place.
 */
#include "data/Text.h"

#include <array>
#include <cstdint>

namespace tarnwick::data {
namespace {

// Code points of bytes 0x80 to 0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

// codePointOf yields a byte or a table entry, all below 0x10000, so one to three bytes suffice
// here.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Example: U+00E9 returns 0xE9. A code point from 0x80 to 0x9F that is not itself a table entry,
// or one above 0xFF outside the table, gives '?'.
int byteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
  return '?';
}

}  // namespace

std::string fromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) appendUtf8(out, codePointOf(static_cast<unsigned char>(b)));
  return out;
}

std::string toWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t c = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      c = lead & 0x07;
    } else if (lead >= 0xE0) {
      extra = 2;
      c = lead & 0x0F;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      c = lead & 0x1F;
    } else if (lead >= 0x80) {
      out += '?';
      ++i;
      continue;
    }
    // The last continuation byte must lie inside the text. A sequence cut off by the end becomes
    // '?'.
    bool ok = i + static_cast<std::size_t>(extra) < utf8.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) ok = false;
      else c = (c << 6) | (cont & 0x3F);
    }
    // Only the lead byte is skipped, so each continuation byte of a broken sequence later turns
    // into its own '?'.
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    // A code point that decodes correctly but is not in the code page also comes out as '?'
    // through byteOf.
    out += static_cast<char>(byteOf(c));
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace tarnwick::data
