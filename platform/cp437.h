#pragma once
// Code page 437, the PC's character set, and UTF-8 for the terminal.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The UTF-8 character at the start of some bytes.
struct Utf8Char {
  enum Status {
    Valid,       // `cp` is the character, `length` its bytes
    Incomplete,  // the bytes end inside a character: `length` bytes of it
    Invalid,     // no character: `length` is 1 for a byte that begins none,
                 // the bytes up to one that does not continue it, or the
                 // whole of an overlong form, a surrogate or a value past
                 // U+10FFFF
  } status = Invalid;
  std::size_t length = 0;
  char32_t cp = 0;
};
// Decodes the character that `bytes` (not empty) begin with. ASCII is a
// character of one byte.
Utf8Char DecodeUtf8(std::string_view bytes);

}  // namespace platform
