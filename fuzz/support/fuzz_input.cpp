/*
 * Turns the raw bytes of a fuzz input into sections, keys, a date and reads, and aborts the
 * process when a property is broken. Short input is filled up, not rejected.
 */
#include "fuzz/support/fuzz_input.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

std::vector<std::string> Sections(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> out;
  while (out.size() + 1 < count) {
    const std::size_t at = rest.find(kSeparator);
    if (at == std::string_view::npos) break;
    out.emplace_back(rest.substr(0, at));
    rest.remove_prefix(at + kSeparator.size());
  }
  out.emplace_back(rest);
  // Callers may index every section up to count - 1, however few separators came.
  out.resize(count);
  return out;
}

std::vector<std::string> KeyScript(std::string_view script) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    // A zero byte at the very end has no partner and becomes a one-byte key.
    if (script[i] == '\0' && i + 1 < script.size()) {
      keys.push_back(std::string(script.substr(i, 2)));
      ++i;
    } else {
      keys.emplace_back(1, script[i]);
    }
  }
  return keys;
}

std::string SystemDate(std::string_view section) {
  if (section.empty()) return "03-15-1995";
  // Bytes past the end read as 0: a lone byte 14 gives month 14 % 12 + 1 = 3, hence 03-01-0000.
  auto byte = [&](std::size_t i) { return i < section.size() ? static_cast<std::uint8_t>(section[i]) : 0; };
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", byte(0) % 12 + 1, byte(1) % 31 + 1,
                (byte(2) << 8 | byte(3)) % 10000);
  return date;
}

void InReads(std::string_view bytes, std::string_view sizes, std::size_t largest,
             const std::function<void(std::string_view)>& read) {
  std::size_t at = 0, k = 0;
  while (at < bytes.size()) {
    // The added 1 keeps the loop moving: size byte 20 with `largest` 16 gives 5.
    const std::size_t n =
        sizes.empty() ? 1 : 1 + static_cast<std::uint8_t>(sizes[k++ % sizes.size()]) % largest;
    read(bytes.substr(at, n));
    at += n;
  }
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzzing
