#pragma once
// Keyboard reading over a console: the poll, the wait, and the console's
// line input and number input (echoed at the cursor, editable, ending at
// Enter).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/screen.h"

namespace platform {

class Keyboard {
 public:
  Keyboard(Console& console, Screen& screen) : console_(console), screen_(screen) {}

  // One key text or nothing (the screen is shown first).
  std::optional<std::string> Poll();
  // Polls until a key comes.
  std::string WaitKey();

  // The console's line input at the cursor: printable keys echo, Backspace
  // erases, Esc erases the whole line, extended keys are ignored; Enter ends
  // the line (the cursor goes to the next line). Returns the typed text.
  std::string LineInput();
  // The number input: as LineInput; an empty answer reads as 0; an answer
  // that is no whole 16-bit number after rounding (halves to even) is asked
  // again at the same place.
  std::int16_t NumberInput();
  // The number input into a 64-bit floating-point variable: as NumberInput,
  // the value taken as typed (no rounding); only a text that is no number
  // (or too large for a double) is asked again.
  double NumberInputDouble();

 private:
  // Reads one line, echoing it; the cells the echo used are left in `cells`
  // (row, col), so the answer can be erased again.
  std::string ReadLine(std::vector<std::pair<int, int>>& cells);
  void Erase(std::vector<std::pair<int, int>>& cells, std::size_t keep);
  // Reads answers until `take` accepts one (an empty answer is the number 0).
  template <typename T, typename Take>
  T ReadNumber(Take take);
  Console& console_;
  Screen& screen_;
};

}  // namespace platform
