#include "platform/terminal_keys.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "platform/cp437.h"
#include "platform/pc_keys.h"

namespace platform {
namespace {

constexpr char kEscByte = '\x1b';

struct Variant {
  const char* sequence;
  int scanCode;
};

// Each PC key and the forms the terminal families send for it.
const std::initializer_list<Variant> kVariants = {
    // F1-F4: xterm/vt220 SS3, vt100/rxvt CSI tilde, Linux console.
    {"\x1bOP", 59},
    {"\x1bOQ", 60},
    {"\x1bOR", 61},
    {"\x1bOS", 62},
    {"\x1b[11~", 59},
    {"\x1b[12~", 60},
    {"\x1b[13~", 61},
    {"\x1b[14~", 62},
    {"\x1b[[A", 59},
    {"\x1b[[B", 60},
    {"\x1b[[C", 61},
    {"\x1b[[D", 62},
    {"\x1b[[E", 63},
    // F5-F10: the same in every family.
    {"\x1b[15~", 63},
    {"\x1b[17~", 64},
    {"\x1b[18~", 65},
    {"\x1b[19~", 66},
    {"\x1b[20~", 67},
    {"\x1b[21~", 68},
    // Cursor keys: normal and application mode.
    {"\x1b[A", 72},
    {"\x1b[B", 80},
    {"\x1b[C", 77},
    {"\x1b[D", 75},
    {"\x1bOA", 72},
    {"\x1bOB", 80},
    {"\x1bOC", 77},
    {"\x1bOD", 75},
    // Home and End: xterm (both modes), vt220/Linux console, rxvt.
    {"\x1b[H", 71},
    {"\x1bOH", 71},
    {"\x1b[1~", 71},
    {"\x1b[7~", 71},
    {"\x1b[F", 79},
    {"\x1bOF", 79},
    {"\x1b[4~", 79},
    {"\x1b[8~", 79},
    // Editing keys.
    {"\x1b[2~", 82},
    {"\x1b[3~", 83},
    {"\x1b[5~", 73},
    {"\x1b[6~", 81},
    // Shift-Tab.
    {"\x1b[Z", 15},
};

}  // namespace

TerminalKeyTable::TerminalKeyTable() {
  for (const Variant& v : kVariants) Add(v.sequence, keys::Extended(v.scanCode));
  Add("\r", keys::kEnter);
  Add("\n", keys::kEnter);
  Add("\b", keys::kBackspace);
  Add("\x7f", keys::kBackspace);
}

void TerminalKeyTable::Add(std::string_view sequence, std::string key) {
  if (sequence.empty()) return;
  sequences_[std::string(sequence)] = std::move(key);
}

KeyMatchResult TerminalKeyTable::LongestComplete(std::string_view buf) const {
  for (std::size_t len = buf.size(); len > 0; --len) {
    auto it = sequences_.find(buf.substr(0, len));
    if (it != sequences_.end()) return {KeyMatch::Complete, len, it->second};
  }
  return {};
}

KeyMatchResult TerminalKeyTable::Match(std::string_view buf) const {
  if (buf.empty()) return {};
  // The first entry not below `buf`; a longer entry beginning with `buf`
  // sorts right after `buf` itself.
  auto it = sequences_.lower_bound(buf);
  if (it != sequences_.end() && it->first == buf) ++it;
  if (it != sequences_.end() && it->first.size() > buf.size() &&
      std::string_view(it->first).substr(0, buf.size()) == buf) {
    return {KeyMatch::Partial, 0, {}};
  }
  return LongestComplete(buf);
}

std::optional<std::string> TerminalKeyDecoder::Next(bool timedOut) {
  while (!buffer_.empty()) {
    Step step = Examine(timedOut);
    if (step.needMore) return std::nullopt;
    buffer_.erase(0, step.length);
    if (!step.key.empty()) return step.key;
  }
  return std::nullopt;
}

TerminalKeyDecoder::Step TerminalKeyDecoder::Examine(bool timedOut) const {
  KeyMatchResult r = table_.Match(buffer_);
  if (r.match == KeyMatch::Complete) return {false, r.length, r.key};
  if (r.match == KeyMatch::Partial) {
    if (!timedOut) return {true, 0, {}};
    KeyMatchResult shorter = table_.LongestComplete(buffer_);
    if (shorter.match == KeyMatch::Complete) return {false, shorter.length, shorter.key};
  }
  auto b = static_cast<std::uint8_t>(buffer_[0]);
  if (b == static_cast<std::uint8_t>(kEscByte)) return ExamineEscape(timedOut);
  if (b == 0) return {false, 1, {}};
  if (b < 0x80) return {false, 1, std::string(1, static_cast<char>(b))};
  return ExamineUtf8(timedOut);
}

// An escape sequence the table does not know: a lone Esc is the Esc key
// once the wait is over; CSI and SS3 sequences are dropped whole by their
// grammar; Esc with any other byte (a meta key) is dropped as a pair.
TerminalKeyDecoder::Step TerminalKeyDecoder::ExamineEscape(bool timedOut) const {
  const std::size_t n = buffer_.size();
  const Step wait{true, 0, {}};
  const Step dropAll{false, n, {}};
  if (n == 1) return timedOut ? Step{false, 1, keys::kEsc} : wait;
  char second = buffer_[1];
  if (second == kEscByte) return {false, 1, keys::kEsc};
  if (second == 'O') {
    if (n < 3) return timedOut ? dropAll : wait;
    return {false, 3, {}};
  }
  if (second != '[') return {false, 2, {}};
  if (n >= 3 && buffer_[2] == '[') {  // Linux console function keys: ESC [ [ x
    if (n < 4) return timedOut ? dropAll : wait;
    return {false, 4, {}};
  }
  for (std::size_t i = 2; i < n; ++i) {
    auto c = static_cast<std::uint8_t>(buffer_[i]);
    if (c >= 0x20 && c <= 0x3F) continue;                   // parameters, intermediates
    if (c >= 0x40 && c <= 0x7E) return {false, i + 1, {}};  // final byte
    return {false, i, {}};                                  // malformed: drop up to the foreign byte
  }
  return timedOut ? dropAll : wait;
}

TerminalKeyDecoder::Step TerminalKeyDecoder::ExamineUtf8(bool timedOut) const {
  const Utf8Char ch = DecodeUtf8(buffer_);
  if (ch.status == Utf8Char::Incomplete) return timedOut ? Step{false, ch.length, {}} : Step{true, 0, {}};
  if (ch.status == Utf8Char::Invalid) return {false, ch.length, {}};
  auto byte = UnicodeToCp437(ch.cp);
  // Bytes below 32 are glyphs on the screen but control keys as key texts
  // (a typed "←" would be Esc, "♪" Enter): such a character is no key.
  if (!byte || *byte < 32) return {false, ch.length, {}};
  return {false, ch.length, std::string(1, static_cast<char>(*byte))};
}

}  // namespace platform
