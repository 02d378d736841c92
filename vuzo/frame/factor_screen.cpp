/*
 * Draws the factoring-parameters form and fills it with the factor set in use.
 * BuildFactorScreenLayout has to run first: it stores a row and column for each field number in
 * the shared state, and ShowFactorValues prints at those places. DrawFactorScreen paints the
 * window, title and labels and then has the values printed over them. The field editor uses the
 * same field numbers and places, so a renumbering must be made in both.
 */
#include "vuzo/frame/factor_screen.h"

#include <string>

#include "platform/slot.h"
#include "platform/text.h"
#include "screenlib/windows.h"

namespace vuzo {
namespace {

struct Label {
  int row;
  const char* text;
};

// The numbers printed here are not the field numbers. Labels 14 to 21 each cover two fields, a
// code and its value, so label 15 stands for fields 16 and 17, and label 22 for field 30.
const Label kLabels[] = {
    {3, "  1) #Races for analysis   : "},
    {4, "  2) Early speed factor    :         5) Post Position factor   : "},
    {5, "  3) Late speed factor     :         6) Propensity factor      :"},
    {6, "  4) Attitude factor       :         7) Speed factor           : "},
    {7, "       Regular Grades                  Custom Grades"},
    {8, "  8) Grade factor for 'A'  :        14) Xtra Grade1 :    Value : "},
    {9, "  9)              for 'B'  :        15) Xtra Grade2 :    Value :"},
    {10, " 10)              for 'C'  :        16) Xtra Grade3 :    Value :"},
    {11, " 11)              for 'D'  :        17) Xtra Grade4 :    Value :  "},
    {12, " 12)              for 'E'  :        18) Xtra Grade5 :    Value : "},
    {13, " 13)              for 'M'  :        19) Xtra Grade6 :    Value :  "},
    {14, "                                    20) Xtra Grade7 :    Value :"},
    {15, "                                    21) Xtra Grade8 :    Value :"},
    {17, " 22) Show analysis calculated totals  Y/N : "},
    {18, " 23) Allow COMMENT input on tipsheet  Y/N : "},
    {19, " 24)                                  Y/N : "},
    {20, " 25)                                  Y/N : "},
    {21, " 26)                                  Y/N : "},
    {22, " 27) Path to Data files (28 chars)  "},
};

// The value of field `field` (1-35) as the screen shows it.
std::string FieldText(const data::FactorSet& fs, int field) {
  using platform::FormatSingle;
  switch (field) {
    case 1: return platform::FormatInteger(fs.racesForAnalysis);
    case 2: return FormatSingle(fs.earlySpeedFactor);
    case 3: return FormatSingle(fs.lateSpeedFactor);
    case 4: return FormatSingle(fs.attitudeFactor);
    case 5: return FormatSingle(fs.postPositionFactor);
    case 6: return FormatSingle(fs.propensityFactor);
    case 7: return FormatSingle(fs.speedFactor);
    case 30: return fs.showCalculatedTotals;
    case 31: return fs.allowTipsheetComment;
    case 32: return fs.option24;
    case 33: return fs.option25;
    case 34: return fs.option26;
    case 35: return fs.dataPath;
    default: break;
  }
  // Fields 1 to 7 have returned above, so 8 to 13 are left here and take slots 0 to 5.
  if (field <= 13) return FormatSingle(fs.gradeFactor[platform::Slot(field - 8)]);
  // 14, 16, ..., 28: the codes; 15, 17, ..., 29: their values.
  if (field % 2 == 0) return fs.customGradeCode[platform::Slot((field - 14) / 2)];
  // Field 17 takes slot (17 - 15) / 2 = 1, the same slot as its code, field 16.
  return FormatSingle(fs.customGradeValue[platform::Slot((field - 15) / 2)]);
}

}  // namespace

void BuildFactorScreenLayout(VuzoState& st) {
  auto set = [&](int field, int row, int col) {
    st.FactorFieldRow[platform::Slot(field)] = static_cast<std::int16_t>(row);
    st.FactorFieldCol[platform::Slot(field)] = static_cast<std::int16_t>(col);
  };
  for (int f = 1; f <= 4; ++f) set(f, f + 2, 31);
  for (int f = 5; f <= 7; ++f) set(f, f - 1, 66);
  for (int f = 8; f <= 13; ++f) set(f, f, 31);
  // Each pass places a code and its value on one row: k = 1 puts fields 14 and 15 on row 8, k = 8
  // puts 28 and 29 on row 15. The rows must agree with kLabels.
  for (int k = 1; k <= 8; ++k) {
    set(12 + 2 * k, 7 + k, 56);
    set(13 + 2 * k, 7 + k, 66);
  }
  for (int f = 30; f <= 34; ++f) set(f, f - 13, 48);
  set(35, 22, 48);
  set(36, 0, 0);
}

void DrawFactorScreen(platform::Platform& pf, VuzoState& st) {
  platform::Screen& s = pf.screen;
  s.Color(15, 4);
  s.Clear();
  screenlib::DrawWindow(s, {.top = 2, .left = 2, .bottom = 23, .right = 79}, {14, 3}, {14, 3},
                        screenlib::Frame::None);
  s.Color(14, 0);
  pf.PrintAt(2, 23, " [ Factoring Parameters #" + platform::FormatInteger(st.CurrentSetNumber) + " ] ");
  s.Color(11, 3);
  for (const Label& label : kLabels) {
    s.SetForeground(label.row == 7 ? 14 : 11);
    pf.PrintAt(label.row, 2, label.text);
  }
  // The values come last because the labels' blanks run across the value columns: row 4's text
  // covers column 31, where field 2 is printed.
  ShowFactorValues(pf, st);
}

void ShowFactorValues(platform::Platform& pf, VuzoState& st) {
  pf.screen.SetForeground(0);
  for (int field = 1; field <= 35; ++field) {
    pf.PrintAt(st.FactorFieldRow[platform::Slot(field)], st.FactorFieldCol[platform::Slot(field)],
               FieldText(st.CurrentFactorSet, field));
  }
}

}  // namespace vuzo
