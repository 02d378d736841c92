#include "screenlib/entry.h"

#include <optional>

#include "platform/text.h"

namespace screenlib {

namespace {

// Field characters (1-based) of the six digit places of "MM/DD/YY".
constexpr std::size_t kDigitChar[7] = {0, 1, 2, 4, 5, 7, 8};

bool IsDigit(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

// What the date field ended with: the field as typed, or the code of the
// key that left it.
struct DateField {
  std::string text = "  /  /  ";
  std::optional<std::string> leftBy;
};

// The cursor back over the digit before digit place `place`.
void BackOverDigit(platform::Screen& s, int place) {
  if (place == 3 || place == 5) {
    // Just behind a slash: blank the digit before it and put the slash back.
    s.PrintAt(s.Row(), s.Col() - 2, " /");
    s.Locate(s.Row(), s.Col() - 2);
  } else {
    s.PrintAt(s.Row(), s.Col() - 1, " ");
    s.Locate(s.Row(), s.Col() - 1);
  }
}

// The six digits typed into a blank field at `row`, `col`, with Backspace
// (or "<") going back; Esc leaves, and so does Enter before the first digit.
DateField TypeDateField(platform::Platform& pf, const KeyCodeTable& keys, int row, int col) {
  platform::Screen& s = pf.screen;
  DateField field;
  s.PrintAt(row, col, field.text);
  s.Locate(row, col);
  s.ShowCursor(true);
  int place = 1;
  while (place <= 6) {
    const std::string key = WaitKey(pf);
    if (key == keys.KeyBackspace || key == "<") {
      if (place == 1) continue;
      BackOverDigit(s, place);
      --place;
    } else if (key == keys.KeyEsc) {
      field.leftBy = keys.KeyEsc;
      return field;
    } else if (key == keys.KeyEnter) {
      if (place == 1) {
        field.leftBy = keys.KeyEnter;
        return field;
      }
      pf.Beep();
    } else if (IsDigit(key)) {
      s.Print(key);
      field.text[kDigitChar[place] - 1] = key[0];
      if (place == 2 || place == 4) s.Print("/");
      ++place;
    } else {
      pf.Beep();
    }
  }
  return field;
}

// Why the typed date is refused (the last check that fails), or nullptr.
const char* DateFailure(const std::string& field) {
  const double month = platform::NumericValue(field.substr(0, 2));
  const double day = platform::NumericValue(field.substr(3, 2));
  const double year = platform::NumericValue(field.substr(6, 2));
  const char* failure = nullptr;
  if (month > 12 || month < 1) failure = "Month input is in-valid ... re-enter ";
  if (day > 31 || day < 1) failure = "Day input is in-valid ... re-enter ";
  if (year < 1) failure = "Year input is in-valid ... re-enter ";
  return failure;
}

}  // namespace

std::string InputDate(platform::Platform& pf, const KeyCodeTable& keys) {
  platform::Screen& s = pf.screen;
  const int row = s.Row();
  const int col = s.Col();
  for (;;) {
    const DateField field = TypeDateField(pf, keys, row, col);
    if (field.leftBy) return *field.leftBy;
    const char* failure = DateFailure(field.text);
    if (!failure) return field.text;
    s.PrintAt(23, 1, failure);
  }
}

std::string InputAmount(platform::Platform& pf, const KeyCodeTable& keys, int n) {
  platform::Screen& s = pf.screen;
  if (n < 1) n = 1;
  const auto places = static_cast<std::size_t>(n);
  std::string field = std::string(places, ' ') + ".  ";
  const int row = s.Row();
  const int col = s.Col();
  s.ShowCursor(true);
  s.Print(field);
  int keysLeft = n + 3;
  for (;;) {
    const std::string key = WaitKey(pf);
    if (key == keys.KeyEsc) return keys.KeyEsc;
    if (key == keys.KeyEnter) return platform::TrimLeft(field);
    if (key.size() != 1 || !platform::Contains("-1234567890", key)) {
      pf.Beep();
      continue;
    }
    // Calculator entry: everything moves one place left past the point and
    // the key comes in as the last decimal place.
    for (std::size_t i = 1; i <= places - 1; ++i) field[i - 1] = field[i];
    field[places - 1] = field[places + 1];
    field[places + 1] = field[places + 2];
    field[places + 2] = key[0];
    s.PrintAt(row, col, field);
    --keysLeft;
    if (keysLeft == n + 1) keysLeft = n;
    if (keysLeft < 1) return platform::TrimLeft(field);
  }
}

}  // namespace screenlib
