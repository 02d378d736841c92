#pragma once
// The console of tests: a list of keys in, beeps counted, every cell readable.
// It is built into the library platform_scripted, which only tests link.
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/pc_keys.h"

namespace platform {

// Thrown when the scripted keys run out, so that a test fails instead of
// hanging.
struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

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
  // A pause takes no time here: the screen is kept as shown and the
  // milliseconds are added up.
  void Pause(const Screen& screen, int milliseconds) override {
    lastShown_ = screen;
    pausedMs_ += milliseconds;
  }
  int PausedMs() const { return pausedMs_; }
  // The screen as it stood at the last poll.
  const Screen& LastShown() const { return lastShown_; }
  // How often the program polled, and how many keys it took.
  int Polls() const { return polls_; }
  std::size_t KeysTaken() const { return given_; }

 private:
  std::deque<std::string> keys_;
  int beeps_ = 0;
  int pausedMs_ = 0;
  int polls_ = 0;
  std::size_t given_ = 0;
  Screen lastShown_;
};

}  // namespace platform
