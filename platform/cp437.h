#pragma once
// Code page 437, the PC's character set, and UTF-8 for the terminal.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The glyph that a code-page-437 byte shows in a cell. Bytes 1-31 and 127
// are the PC's picture glyphs; byte 0 shows as a blank.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The code-page-437 byte whose glyph is `cp`; nullopt when none has it.
// ASCII 32-126 map to themselves; U+0020 is byte 32, never 0.
std::optional<std::uint8_t> UnicodeToCp437(char32_t cp);

// Appends the UTF-8 form of `cp` (an invalid code point as U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);
std::string Utf8(char32_t cp);

// A string of code-page-437 bytes as UTF-8 glyphs.
std::string Cp437ToUtf8(const std::string& bytes);

}  // namespace platform
