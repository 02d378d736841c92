#include "utilities/patedit/mask_editor.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "data/record_files.h"
#include "platform/slot.h"
#include "platform/text.h"
#include "screenlib/windows.h"
#include "utilities/common/replacement.h"
#include "utilities/common/utility_files.h"

namespace patedit {
namespace {

constexpr int kLabelWidth = 15;
constexpr int kPatternWidth = 50;
constexpr int kLabelColumn = 9;
constexpr int kPatternColumn = 24;

int MaskRow(int k) { return k + 5; }

// Esc, or a cursor, editing or function key: the codes ReadKeyOrText gives
// for a key rather than for typed text.
bool IsKeyCode(const std::string& answer, const screenlib::KeyCodeTable& keys) {
  return answer == keys.KeyEsc || (answer.size() == 2 && answer[0] == '\0');
}

void LoadMasks(platform::Platform& pf, PateditState& st) {
  data::OpenMaskFile(pf.files);
  const std::int64_t n =
      std::min<std::int64_t>(data::WholeRecords(pf.files, data::kMaskFile), data::kMaxMasks);
  if (n == 0) return;
  const std::optional<platform::Bytes> records = pf.files.GetRecords(data::kMaskFile, 1, n);
  if (!records) return;
  for (int k = 1; k <= n; ++k) {
    const auto from = records->begin() + static_cast<std::ptrdiff_t>(k - 1) * data::kAutoPickMaskLength;
    st.MaskTable[platform::Slot(k)] =
        data::AutoPickMask::Decode(platform::Bytes(from, from + data::kAutoPickMaskLength));
  }
}

// The whole screen: shaded field, title window, the list of masks, the hint
// and the prompt. The texts take the colours DrawWindow leaves in force.
void DrawMaskScreen(platform::Platform& pf, const PateditState& st) {
  platform::Screen& s = pf.screen;
  s.Color(3, 4);
  s.Clear();
  pf.PrintAt(1, 1, std::string(24 * 80, static_cast<char>(176)));
  // Row 25 fills to column 80 and leaves the wrap pending: nothing scrolls.
  pf.Locate(25, 1);
  s.Color(0, 0);
  s.Print(std::string(80, ' '));

  screenlib::DrawWindow(s, {.top = 1, .left = 1, .bottom = 3, .right = 79}, {14, 3}, {13, 3},
                        screenlib::Frame::Raised);
  pf.PrintAt(2, 4, " KESTRANE     A U T O  -  P I C K   Parameters and Masks");

  screenlib::DrawWindow(s, {.top = 5, .left = 3, .bottom = 23, .right = 75}, {14, 1}, {13, 1},
                        screenlib::Frame::Sunken);
  for (int k = 1; k <= data::kMaxMasks; ++k) {
    pf.PrintAt(MaskRow(k), 5, platform::FormatPicture("##", static_cast<double>(k)) + ") ");
    screenlib::WriteCells(s, MaskRow(k), kLabelColumn, st.MaskTable[platform::Slot(k)].label);
    screenlib::WriteCells(s, MaskRow(k), kPatternColumn, st.MaskTable[platform::Slot(k)].pattern);
  }
  // Row 22 holds no mask (they stand on rows 6 to 20).
  pf.PrintAt(22, 5, "[ESC] to quit");
  pf.PrintAt(23, 8, "Enter number to change : [   ] ");
}

// Reads one field of `width` at `col` of `row`: Enter alone, Esc or a key's
// code keep `field` (shown again); any other answer replaces it, cut or
// blank-padded to the width.
void EditField(platform::Platform& pf, const screenlib::KeyCodeTable& keys, int row, int col, int width,
               std::string& field) {
  platform::Screen& s = pf.screen;
  pf.PrintAt(row, col, std::string(static_cast<std::size_t>(width), ' '));
  pf.Locate(row, col);
  s.ShowCursor(true);
  const std::string answer = screenlib::ReadKeyOrText(pf, keys);
  if (answer == keys.KeyEnter || IsKeyCode(answer, keys)) {
    screenlib::WriteCells(s, row, col, field);
    return;
  }
  field = platform::FitText(answer, static_cast<std::size_t>(width));
}

// Every byte of the open autopick.msk after record 15, as it is (a partial
// last record included); nullopt when the read had no effect.
std::optional<platform::Bytes> BytesAfterMasks(platform::Platform& pf) {
  constexpr std::int64_t kMasksEnd = std::int64_t{data::kMaxMasks} * data::kAutoPickMaskLength;
  const std::int64_t length = pf.files.Length(data::kMaskFile);
  if (length <= kMasksEnd) return platform::Bytes();
  const std::int64_t records =
      (length - kMasksEnd + data::kAutoPickMaskLength - 1) / data::kAutoPickMaskLength;
  std::optional<platform::Bytes> after = pf.files.GetRecords(data::kMaskFile, data::kMaxMasks + 1, records);
  if (after) after->resize(static_cast<std::size_t>(length - kMasksEnd));
  return after;
}

// All fifteen masks as records 1 to 15, then the bytes after them as they
// were: the whole file written beside autopick.msk and put in its place, so
// that a failure or a kill part way leaves the old file as it was.
void SaveMasks(platform::Platform& pf, const PateditState& st) {
  const std::optional<platform::Bytes> after = BytesAfterMasks(pf);
  if (!after) return;
  platform::Bytes whole;
  for (std::size_t k = 1; k <= data::kMaxMasks; ++k) {
    const platform::Bytes record = st.MaskTable[k].Encode();
    whole.insert(whole.end(), record.begin(), record.end());
  }
  whole.insert(whole.end(), after->begin(), after->end());
  pf.files.Close(data::kMaskFile);
  utilities::Replacement file(pf.files, data::kMaskFileName);
  if (file.Write(whole)) file.PutInPlace();
}

}  // namespace

int EditPickMasks(platform::Platform& pf, PateditState& st) {
  screenlib::InitKeyCodes(st.KeyCodeTable);
  LoadMasks(pf, st);
  const screenlib::KeyCodeTable& keys = st.KeyCodeTable;
  for (;;) {
    DrawMaskScreen(pf, st);
    pf.Locate(23, 35);
    const std::string answer = screenlib::ReadKeyOrText(pf, keys);
    if (answer == keys.KeyEsc) break;
    // Any size of number is compared as it is: only 1 to 15 name a mask.
    const double k = platform::RoundHalfEven(platform::NumericValue(answer));
    if (!(k >= 1 && k <= data::kMaxMasks)) continue;
    data::AutoPickMask& mask = st.MaskTable[static_cast<std::size_t>(k)];
    const int row = MaskRow(static_cast<int>(k));
    EditField(pf, keys, row, kLabelColumn, kLabelWidth, mask.label);
    EditField(pf, keys, row, kPatternColumn, kPatternWidth, mask.pattern);
  }
  SaveMasks(pf, st);
  utilities::StartVuzo(pf);
  return 0;
}

}  // namespace patedit
