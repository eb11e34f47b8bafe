// Windows-1252 on disk, UTF-8 in memory.
//
// Every text the program holds is UTF-8; the record files hold one byte per
// character in the Windows ANSI code page. These two functions are the only
// place where the two meet. Not for general-purpose transcoding.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick::data {

// Maps each byte to its Windows-1252 character. The five bytes that the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control
// characters of the same value, so no byte is ever lost.
std::string fromWindows1252(std::string_view bytes);

// The reverse. A character the code page cannot hold, or a malformed UTF-8
// sequence, becomes "?".
std::string toWindows1252(std::string_view utf8);

}  // namespace tarnwick::data
