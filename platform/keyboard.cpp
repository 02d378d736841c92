#include "platform/keyboard.h"

#include <cmath>
#include <string_view>

#include "platform/pc_keys.h"
#include "platform/text.h"

namespace platform {

std::optional<std::string> Keyboard::Poll() {
  // Bells printed since the last poll ring now, before the screen is shown.
  for (int n = screen_.TakeBells(); n > 0; --n) console_.Beep();
  return console_.Poll(screen_);
}

std::string Keyboard::WaitKey() {
  for (;;) {
    if (auto key = Poll()) return *key;
  }
}

void Keyboard::Erase(std::vector<std::pair<int, int>>& cells, std::size_t keep) {
  const Cell blank = screen_.Blank();
  while (cells.size() > keep) {
    auto [row, col] = cells.back();
    cells.pop_back();
    if (row == 0) continue;  // scrolled out of the text area
    screen_.Put(row, col, blank);
    screen_.Locate(row, col);
  }
}

std::string Keyboard::ReadLine(std::vector<std::pair<int, int>>& cells) {
  std::string text;
  for (;;) {
    std::string key = WaitKey();
    if (key.empty() || key[0] == '\0') continue;  // extended keys do nothing here
    const auto ch = static_cast<std::uint8_t>(key[0]);
    const std::string_view first = std::string_view(key).substr(0, 1);
    if (first == keys::kEnter) return text;
    if (first == keys::kBackspace) {
      if (!text.empty()) {
        text.pop_back();
        Erase(cells, cells.size() - 1);
      }
      continue;
    }
    if (first == keys::kEsc) {
      text.clear();
      Erase(cells, 0);
      continue;
    }
    if (ch < 32) continue;
    // Where the echo lands; a wrap at the area's bottom scrolls the cells
    // already echoed up one row, and those on its top row out of it (row 0:
    // nothing left to erase there).
    int row = screen_.Row(), col = screen_.Col();
    if (screen_.WrapPending()) {
      col = 1;
      if (row >= screen_.AreaBottom()) {
        row = screen_.AreaBottom();
        for (auto& cell : cells)
          if (cell.first >= screen_.AreaTop() && cell.first <= screen_.AreaBottom())
            cell.first = cell.first == screen_.AreaTop() ? 0 : cell.first - 1;
      } else {
        ++row;
      }
    }
    screen_.Print(std::string(1, static_cast<char>(ch)));
    cells.emplace_back(row, col);
    text += static_cast<char>(ch);
  }
}

std::string Keyboard::LineInput() {
  std::vector<std::pair<int, int>> cells;
  std::string text = ReadLine(cells);
  screen_.NewLine();
  return text;
}

template <typename T, typename Take>
T Keyboard::ReadNumber(Take take) {
  for (;;) {
    std::vector<std::pair<int, int>> cells;
    std::string text = ReadLine(cells);
    std::optional<T> value;
    if (TrimRight(TrimLeft(text)).empty()) {
      value = take(0.0);
    } else if (auto number = WholeNumber(text)) {
      value = take(*number);
    }
    if (value) {
      screen_.NewLine();
      return *value;
    }
    // Asked again where the answer began: erasing it puts the cursor there.
    Erase(cells, 0);
  }
}

std::int16_t Keyboard::NumberInput() {
  return ReadNumber<std::int16_t>([](double v) { return ToInt16(v); });
}

double Keyboard::NumberInputDouble() {
  return ReadNumber<double>(
      [](double v) { return std::isfinite(v) ? std::optional<double>(v) : std::nullopt; });
}

}  // namespace platform
