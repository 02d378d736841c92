// The factoring screen: its field positions, and its cells for a set of
// known values and for an empty factor.fil.
#include <gtest/gtest.h>

#include <string>

#include "platform/bytes.h"
#include "platform/slot.h"
#include "support/screen_picture.h"
#include "support/scripted_run.h"
#include "vuzo/frame/factor_screen.h"
#include "vuzo/frame/start_up.h"
#include "vuzo/state/vuzo_state.h"

namespace {

using testing_support::Outcome;
using testing_support::ScriptedRun;

// The colours of the factoring screen: the screen cleared in 15 on 4, the
// window in 14 on 3 with its labels in 11 and its values in 0, the title in
// 14 on 0 and the shadow.
const testing_support::ColourLegend kFactorColours = {
    {'B', {15, 4}}, {'w', {14, 3}}, {'l', {11, 3}}, {'v', {0, 3}}, {'t', {14, 0}}, {'s', {8, 0}},
};

// The layout is checked on the state alone, with no console or run, because building it only fills
// two parallel arrays: a row and a column for each field number. A field number is not the number
// printed in front of a line. From entry 14 on the two drift apart, since a custom grade takes two
// fields, one for its code and one for its value. The line printed as 22) is therefore field 30,
// and the path, printed as 27), is field 35.
TEST(FactorScreen, LayoutOfTheFields) {
  vuzo::VuzoState st;
  // VuzoState starts without these positions as far as this test is concerned, so the layout has
  // to be built before the arrays are read.
  vuzo::BuildFactorScreenLayout(st);
  // Each entry is field number, row, column. Custom grade k, counted from 0, has its code in field
  // 14 + 2k at column 56 and its value in field 15 + 2k at column 66, both on row 8 + k. For k = 3
  // that gives field 21 at row 11, column 66; for k = 7 it gives fields 28 and 29 on row 15.
  // Fields 30 to 35 follow on rows 17 to 22, all in the column of the two ends listed here, 48.
  const int expected[][3] = {{1, 3, 31},   {2, 4, 31},   {3, 5, 31},   {4, 6, 31},   {5, 4, 66},
                             {6, 5, 66},   {7, 6, 66},   {8, 8, 31},   {13, 13, 31}, {14, 8, 56},
                             {15, 8, 66},  {16, 9, 56},  {21, 11, 66}, {28, 15, 56}, {29, 15, 66},
                             {30, 17, 48}, {34, 21, 48}, {35, 22, 48}, {36, 0, 0},   {0, 0, 0}};
  // The last two entries mark the edges: slot 36, just past the path field, and slot 0, just
  // before the first field, must both stay at row 0, column 0. A layout loop that runs one field
  // too far in either direction fails here.
  for (const auto& e : expected) {
    // Slot turns the field number into an index for the array. The number is added to the failure
    // text because the loop would otherwise report the same source line for each entry.
    EXPECT_EQ(st.FactorFieldRow[platform::Slot(e[0])], e[1]) << "field " << e[0];
    EXPECT_EQ(st.FactorFieldCol[platform::Slot(e[0])], e[2]) << "field " << e[0];
  }
}

// The values are picked so that the picture shows each form a number can take on this screen:
// whole, fraction, negative, two digits and exponent. A number is drawn with a leading cell for
// its sign and a trailing blank, so 4 covers columns 31 to 33 as " 4 ", while -1.25 puts its minus
// in column 66 itself.
TEST(FactorScreen, CellsForASetOfKnownValues) {
  ScriptedRun run;
  vuzo::VuzoState st;
  // The screen is drawn here without going through StartUp, so the field positions must be put
  // into the state by hand first. The test of the empty file needs no such call, as it enters by
  // StartUp.
  vuzo::BuildFactorScreenLayout(st);
  // The set number appears in the title as "# 2". It is kept apart from the values of the set, so
  // changing it here loads nothing from a file.
  st.CurrentSetNumber = 2;
  // This is a reference, so the assignments below change the state that DrawFactorScreen receives.
  // With a copy the screen would not show them.
  data::FactorSet& fs = st.CurrentFactorSet;
  fs.racesForAnalysis = 4;
  // 1.5, 2.25, 0.5 and -1.25 are exact in binary, so their text does not depend on rounding. A
  // fraction below 1 is drawn without its leading zero: 0.5 becomes " .5 ".
  fs.earlySpeedFactor = 1.5f;
  fs.lateSpeedFactor = 2.25f;
  fs.attitudeFactor = 0.5f;
  fs.postPositionFactor = 3;
  fs.propensityFactor = -1.25f;
  // Eight digits are one more than a number is drawn with, so this one turns into 1.234568E+07,
  // rounded to seven digits. With the sign cell and the trailing blank it is 14 cells wide and
  // runs from column 66 to column 79, which is the widest value in this picture.
  fs.speedFactor = 12345678;
  // The sixth value belongs to the line labelled 'M', on row 13. 0.1f has no exact binary form,
  // yet it must appear as " .1 ", which shows that the text is rounded before it is drawn. The 10
  // takes four cells where the one-digit grades take three, and the value colour in the picture
  // grows with it.
  fs.gradeFactor = {10, 9, 8, 7, 6, 0.1f};
  // A code fills exactly two cells. The one-letter code is given as "B " with its blank, and the
  // picture expects that blank in the value colour, not the label colour.
  fs.customGradeCode = {"AA", "B ", "CC", "DD", "EE", "FF", "GG", "HH"};
  // The first seven values start with a blank sign cell; the last has its minus there, so it reads
  // ":-8" straight after the colon.
  fs.customGradeValue = {1, 2, 3, 4, 5, 6, 7, -8};
  fs.showCalculatedTotals = "Y";
  fs.allowTipsheetComment = "N";
  // A blank option differs from one that was never set. This one draws a space, while the
  // untouched option on the next line draws the character of code 0, and the picture keeps the two
  // apart.
  fs.option24 = " ";
  // The lower-case letter must come out as it is stored; drawing does not turn it into a capital.
  fs.option26 = "y";
  // The path has 29 characters, of which the text uses 10 and blanks fill the rest. On the screen
  // it covers columns 48 to 76, all in the value colour, so the padding is visible in the colours
  // though not in the text.
  fs.dataPath = platform::FitText("C:\\RACING\\", 29);
  // Drawing waits for no key, so no keys are scripted. The screen stays readable after the run,
  // which is why the picture can be compared afterwards.
  run.Run([&] { vuzo::DrawFactorScreen(run.P(), st); });
  // The window's rows, labels in 11 and values in 0 on 3, the title in 14
  // on 0 and the shadow in 8 on 0, on a screen cleared in 15 on 4. Speed's
  // trailing blank lands on the shadow's column; option 25, never set,
  // shows the character of code 0.
  EXPECT_TRUE(testing_support::ShowsPicture(
      run.Screen(), 1, 1,
      {
          {"                                                                                ",
           "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"},
          {"                       [ Factoring Parameters # 2  ]                            ",
           "BwwwwwwwwwwwwwwwwwwwwwtttttttttttttttttttttttttttttttwwwwwwwwwwwwwwwwwwwwwwwwwBB"},
          {"   1) #Races for analysis   :  4                                                ",
           "BlllllllllllllllllllllllllllllvvvwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"   2) Early speed factor    :  1.5    5) Post Position factor   : 3             ",
           "BlllllllllllllllllllllllllllllvvvvvllllllllllllllllllllllllllllllvvvwwwwwwwwwwsB"},
          {"   3) Late speed factor     :  2.25   6) Propensity factor      :-1.25          ",
           "BlllllllllllllllllllllllllllllvvvvvvlllllllllllllllllllllllllllllvvvvvvwwwwwwwsB"},
          {"   4) Attitude factor       :  .5     7) Speed factor           : 1.234568E+07  ",
           "BlllllllllllllllllllllllllllllvvvvlllllllllllllllllllllllllllllllvvvvvvvvvvvvvvB"},
          {"        Regular Grades                  Custom Grades                           ",
           "BwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"   8) Grade factor for 'A'  :  10    14) Xtra Grade1 : AA Value : 1             ",
           "BlllllllllllllllllllllllllllllvvvvlllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"   9)              for 'B'  :  9     15) Xtra Grade2 : B  Value : 2             ",
           "BlllllllllllllllllllllllllllllvvvllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"  10)              for 'C'  :  8     16) Xtra Grade3 : CC Value : 3             ",
           "BlllllllllllllllllllllllllllllvvvllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"  11)              for 'D'  :  7     17) Xtra Grade4 : DD Value : 4             ",
           "BlllllllllllllllllllllllllllllvvvllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"  12)              for 'E'  :  6     18) Xtra Grade5 : EE Value : 5             ",
           "BlllllllllllllllllllllllllllllvvvllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"  13)              for 'M'  :  .1    19) Xtra Grade6 : FF Value : 6             ",
           "BlllllllllllllllllllllllllllllvvvvlllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"                                     20) Xtra Grade7 : GG Value : 7             ",
           "BllllllllllllllllllllllllllllllllllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"                                     21) Xtra Grade8 : HH Value :-8             ",
           "BllllllllllllllllllllllllllllllllllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"                                                                                ",
           "BwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"  22) Show analysis calculated totals  Y/N :   Y                                ",
           "BllllllllllllllllllllllllllllllllllllllllllllwwvwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"  23) Allow COMMENT input on tipsheet  Y/N :   N                                ",
           "BllllllllllllllllllllllllllllllllllllllllllllwwvwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"  24)                                  Y/N :                                    ",
           "BllllllllllllllllllllllllllllllllllllllllllllwwvwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"  25)                                  Y/N :   ␀                                ",
           "BllllllllllllllllllllllllllllllllllllllllllllwwvwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"  26)                                  Y/N :   y                                ",
           "BllllllllllllllllllllllllllllllllllllllllllllwwvwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"  27) Path to Data files (28 chars)            C:\\RACING\\                       ",
           "BllllllllllllllllllllllllllllllllllllwwwwwwwwwwvvvvvvvvvvvvvvvvvvvvvvvvvvvvvwwsB"},
          {"                                                                                ",
           "BwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"                                                                                ",
           "BBsssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssB"},
          {"                                                                                ",
           "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"},
      },
      kFactorColours));
}

// This test takes the whole way a user takes: start-up, main menu, key F, factoring screen. The
// file holds no record to read, so the values shown must be those of a set with all bytes 0.
TEST(FactorScreen, AnEmptyFactorFileShowsSet1OfZeros) {
  ScriptedRun run;
  vuzo::VuzoState st;
  // The file must be there before StartUp runs. It exists but has no bytes, so even the first set
  // lies beyond its end.
  run.WriteFile("factor.fil", {});
  run.Console().Keys({"F"});
  // KeysRanOut is the expected end: the program has drawn the screen and asks for a key that the
  // script does not have. An ASSERT is used because after any other outcome the picture below
  // would be of some other screen.
  ASSERT_EQ(run.Run([&] { vuzo::StartUp(run.P(), st, ""); }).kind, Outcome::KeysRanOut);
  // Every number 0, every code, option and the path bytes of code 0.
  EXPECT_TRUE(testing_support::ShowsPicture(
      run.Screen(), 1, 1,
      {
          {"                                                                                ",
           "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"},
          {"                       [ Factoring Parameters # 1  ]                            ",
           "BwwwwwwwwwwwwwwwwwwwwwtttttttttttttttttttttttttttttttwwwwwwwwwwwwwwwwwwwwwwwwwBB"},
          {"   1) #Races for analysis   :  0                                                ",
           "BlllllllllllllllllllllllllllllvvvwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"   2) Early speed factor    :  0      5) Post Position factor   : 0             ",
           "BlllllllllllllllllllllllllllllvvvllllllllllllllllllllllllllllllllvvvwwwwwwwwwwsB"},
          {"   3) Late speed factor     :  0      6) Propensity factor      : 0             ",
           "BlllllllllllllllllllllllllllllvvvllllllllllllllllllllllllllllllllvvvwwwwwwwwwwsB"},
          {"   4) Attitude factor       :  0      7) Speed factor           : 0             ",
           "BlllllllllllllllllllllllllllllvvvllllllllllllllllllllllllllllllllvvvwwwwwwwwwwsB"},
          {"        Regular Grades                  Custom Grades                           ",
           "BwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"   8) Grade factor for 'A'  :  0     14) Xtra Grade1 : ␀␀ Value : 0             ",
           "BlllllllllllllllllllllllllllllvvvllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"   9)              for 'B'  :  0     15) Xtra Grade2 : ␀␀ Value : 0             ",
           "BlllllllllllllllllllllllllllllvvvllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"  10)              for 'C'  :  0     16) Xtra Grade3 : ␀␀ Value : 0             ",
           "BlllllllllllllllllllllllllllllvvvllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"  11)              for 'D'  :  0     17) Xtra Grade4 : ␀␀ Value : 0             ",
           "BlllllllllllllllllllllllllllllvvvllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"  12)              for 'E'  :  0     18) Xtra Grade5 : ␀␀ Value : 0             ",
           "BlllllllllllllllllllllllllllllvvvllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"  13)              for 'M'  :  0     19) Xtra Grade6 : ␀␀ Value : 0             ",
           "BlllllllllllllllllllllllllllllvvvllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"                                     20) Xtra Grade7 : ␀␀ Value : 0             ",
           "BllllllllllllllllllllllllllllllllllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"                                     21) Xtra Grade8 : ␀␀ Value : 0             ",
           "BllllllllllllllllllllllllllllllllllllllllllllllllllllllvvllllllllvvvwwwwwwwwwwsB"},
          {"                                                                                ",
           "BwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"  22) Show analysis calculated totals  Y/N :   ␀                                ",
           "BllllllllllllllllllllllllllllllllllllllllllllwwvwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"  23) Allow COMMENT input on tipsheet  Y/N :   ␀                                ",
           "BllllllllllllllllllllllllllllllllllllllllllllwwvwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"  24)                                  Y/N :   ␀                                ",
           "BllllllllllllllllllllllllllllllllllllllllllllwwvwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"  25)                                  Y/N :   ␀                                ",
           "BllllllllllllllllllllllllllllllllllllllllllllwwvwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"  26)                                  Y/N :   ␀                                ",
           "BllllllllllllllllllllllllllllllllllllllllllllwwvwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"  27) Path to Data files (28 chars)            ␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀␀    ",
           "BllllllllllllllllllllllllllllllllllllwwwwwwwwwwvvvvvvvvvvvvvvvvvvvvvvvvvvvvvwwsB"},
          {"                                                                                ",
           "BwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsB"},
          {"                                                                                ",
           "BBsssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssB"},
          {"                                                                                ",
           "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"},
      },
      kFactorColours));
  // Showing a set that is not in the file must not create it: the file still has no bytes after
  // the visit, although a full set of zeros was on the screen.
  EXPECT_EQ(run.ReadFile("factor.fil"), platform::Bytes{});
}

}  // namespace
