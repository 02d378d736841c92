#pragma once
// Decoding of the bytes a terminal sends into PC key texts. One table maps
// the terminals' byte sequences (xterm, rxvt, the Linux console, vt220 and
// the running terminal's own terminfo strings) to key texts; a decoder on
// top of it turns a stream of bytes into keys. Neither reads a clock: how
// long to wait for the rest of a sequence is the caller's business.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class KeyMatch { None, Partial, Complete };

struct KeyMatchResult {
  KeyMatch match = KeyMatch::None;
  std::size_t length = 0;  // bytes of the sequence matched (Complete)
  std::string key;         // its PC key text (Complete)
};

class TerminalKeyTable {
 public:
  // The sequences every supported terminal family sends.
  TerminalKeyTable();

  // Adds (or replaces) one sequence, e.g. a terminfo key string. Empty
  // sequences are ignored.
  void Add(std::string_view sequence, std::string key);

  // How the start of `buf` stands against the table: Complete when it
  // begins with a sequence and no longer one could still match; Partial
  // when `buf` is the beginning of a longer sequence (it may also hold a
  // complete shorter one, see LongestComplete); None otherwise.
  KeyMatchResult Match(std::string_view buf) const;

  // The longest sequence that `buf` begins with, or None.
  KeyMatchResult LongestComplete(std::string_view buf) const;

 private:
  std::map<std::string, std::string, std::less<>> sequences_;
};

// Turns the terminal's bytes into key texts: table sequences become their
// key texts; unknown escape sequences are dropped whole; Enter is 13 for CR
// and LF, Backspace 8 for 8 and 127; other control characters (but NUL)
// and printable ASCII are keys of their own; a UTF-8 character becomes its
// code-page-437 byte, or is dropped when it has none or when that byte is
// below 32 (a control key's text); stray bytes are dropped.
class TerminalKeyDecoder {
 public:
  explicit TerminalKeyDecoder(const TerminalKeyTable& table) : table_(table) {}

  void Feed(std::string_view bytes) { buffer_.append(bytes); }

  // The next key. Without `timedOut`, bytes that may be the start of a
  // longer sequence are kept for more input and nothing is returned; with
  // it (no more bytes came in time), such a start is resolved now: a lone
  // Esc is the Esc key, a shorter complete sequence is taken, anything else
  // incomplete is dropped.
  std::optional<std::string> Next(bool timedOut);

  // True while bytes are held (a key not taken yet or an incomplete one).
  bool HasBytes() const { return !buffer_.empty(); }

 private:
  // The outcome of looking at the buffer's start: a key of `length` bytes
  // (an empty key means the bytes are dropped), or more bytes needed.
  struct Step {
    bool needMore = false;
    std::size_t length = 0;
    std::string key;
  };
  Step Examine(bool timedOut) const;
  Step ExamineEscape(bool timedOut) const;
  Step ExamineUtf8(bool timedOut) const;

  const TerminalKeyTable& table_;
  std::string buffer_;
};

}  // namespace platform
