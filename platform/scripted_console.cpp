/*
 * Keys and Type append to one queue, and Poll takes from its front, so keys come out in the order
 * queued.
 */
#include "platform/scripted_console.h"

namespace platform {

void ScriptedConsole::Keys(std::initializer_list<std::string> keys) {
  for (const auto& k : keys) keys_.push_back(k);
}

void ScriptedConsole::Type(std::string_view text) {
  for (char c : text) keys_.emplace_back(1, c);
}

std::optional<std::string> ScriptedConsole::Poll(const Screen& screen) {
  // Recorded before the empty check, so LastShown and Polls also cover the poll that throws.
  lastShown_ = screen;
  ++polls_;
  if (keys_.empty()) {
    throw ScriptExhausted("the scripted keys ran out after " + std::to_string(given_) +
                          " keys; the program still waits for one. The screen shows:\n" + ScreenText(screen));
  }
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  ++given_;
  return key;
}

}  // namespace platform
