#pragma once
// The console of tests: a list of keys in, beeps counted, every cell readable.
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace platform {

// PC key texts, for scripts and for decoding terminal keys.
namespace keys {
inline const std::string kEsc = "\x1b";
inline const std::string kEnter = "\r";
inline const std::string kBackspace = "\b";
std::string Extended(int scanCode);  // character 0, then the scan code
inline const std::string kUp = Extended(72), kDown = Extended(80), kLeft = Extended(75),
                         kRight = Extended(77), kPgUp = Extended(73), kPgDn = Extended(81),
                         kHome = Extended(71), kEnd = Extended(79), kIns = Extended(82),
                         kDel = Extended(83), kShiftTab = Extended(15);
// F1-F10 are scan codes 59-68.
std::string F(int n);
}  // namespace keys

class ScriptedConsole : public Console {
 public:
  ScriptedConsole() = default;
  // Each element is one key text.
  void Keys(std::initializer_list<std::string> keys);
  // Each character of `text` is one key.
  void Type(std::string_view text);
  std::size_t KeysLeft() const { return keys_.size(); }

  std::optional<std::string> Poll(const Screen& screen) override;
  void Beep() override { ++beeps_; }
  int Beeps() const { return beeps_; }
  // The screen as it stood at the last poll.
  const Screen& LastShown() const { return lastShown_; }
  // How often the program polled, and how many keys it took.
  int Polls() const { return polls_; }
  int KeysTaken() const { return given_; }

 private:
  std::deque<std::string> keys_;
  int beeps_ = 0;
  int polls_ = 0;
  int given_ = 0;
  Screen lastShown_;
};

}  // namespace platform
