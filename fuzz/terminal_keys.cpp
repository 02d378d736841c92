// The terminal key decoder: bytes as a terminal sends them, in reads of any
// size, with the terminal's own (terminfo) sequences added to the table.
//
// Input: sections (support/fuzz_input.h) 1, lines of added sequences, each a
// scan code byte and the sequence; 2, the chunk sizes of the reads, one byte
// each; 3, the bytes.
//
// Properties: every key is a PC key text (one byte but NUL, or NUL and a
// scan code); how the bytes are split into reads changes no key; once the
// wait for more is over, the decoder holds nothing (the terminal's drain loop
// would spin on bytes it never takes).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_input.h"
#include "platform/pc_keys.h"
#include "platform/terminal_keys.h"

namespace {

using fuzzing::Fail;

void CheckKey(const std::string& key) {
  if (key.size() == 1 && key[0] != '\0') return;
  if (key.size() == 2 && key[0] == '\0') return;
  Fail("a key text of " + std::to_string(key.size()) + " bytes");
}

// Takes every key the decoder has, first without the wait being over, then,
// when `final`, with it over until nothing is left.
void Drain(platform::TerminalKeyDecoder& d, std::vector<std::string>& keys, bool final) {
  while (auto key = d.Next(false)) keys.push_back(*key);
  if (!final) return;
  while (auto key = d.Next(true)) keys.push_back(*key);
  if (d.HasBytes()) Fail("bytes left once the wait was over");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> s = fuzzing::Sections(data, size, 3);
  platform::TerminalKeyTable table;
  std::string_view added = s[0];
  while (!added.empty()) {
    const std::size_t end = std::min(added.find('\n'), added.size());
    const std::string_view line = added.substr(0, end);
    if (line.size() >= 2)
      table.Add(line.substr(1), platform::keys::Extended(static_cast<std::uint8_t>(line[0])));
    added.remove_prefix(std::min(end + 1, added.size()));
  }
  const std::string& bytes = s[2];

  std::vector<std::string> whole;
  platform::TerminalKeyDecoder all(table);
  all.Feed(bytes);
  Drain(all, whole, true);

  std::vector<std::string> split;
  platform::TerminalKeyDecoder reads(table);
  fuzzing::InReads(bytes, s[1], 16, [&](std::string_view read) {
    reads.Feed(read);
    Drain(reads, split, false);
  });
  Drain(reads, split, true);

  for (const std::string& k : whole) CheckKey(k);
  if (whole != split) Fail("the keys depend on how the bytes were split into reads");
  return 0;
}
