#pragma once
// What a fuzz input holds: sections (the files a run starts from, a key
// script) one after another, each ended by the separator line "\n~~~~\n";
// the last section takes the rest. A key script is the keys as the PC gave
// them: byte 0 and the byte after it are one extended key (character 0 and a
// scan code), every other byte is a key of its own.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

namespace fuzzing {

inline constexpr std::string_view kSeparator = "\n~~~~\n";

// The first `count` sections of `input` (missing ones empty).
std::vector<std::string> Sections(const std::uint8_t* data, std::size_t size, std::size_t count);

inline platform::Bytes AsBytes(std::string_view s) { return platform::Bytes(s.begin(), s.end()); }

// The key texts of a key script.
std::vector<std::string> KeyScript(std::string_view script);

// The system date ("MM-DD-YYYY") a section stands for: 03-15-1995 when it
// is empty, else its first bytes as the month (1-12), the day (1-31) and the
// year (0-9999).
std::string SystemDate(std::string_view section);

// `bytes` in reads as a terminal or a pipe gives them: each byte of `sizes`
// in turn, modulo `largest`, plus 1 is the length of the next read (1 each
// when `sizes` is empty).
void InReads(std::string_view bytes, std::string_view sizes, std::size_t largest,
             const std::function<void(std::string_view)>& read);

// Aborts the run with `what` on standard error: a property of the code under
// test that the input broke, for the fuzzer to report with its input.
[[noreturn]] void Fail(const std::string& what);

}  // namespace fuzzing
