// The factoring screen: its field positions, and its cells for a set of
// known values and for an empty factor.fil.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/bytes.h"
#include "platform/slot.h"
#include "support/scripted_run.h"
#include "vuzo/frame/factor_screen.h"
#include "vuzo/frame/start_up.h"
#include "vuzo/state/vuzo_state.h"

namespace {

using testing_support::ExpectColours;
using testing_support::Outcome;
using testing_support::Row;
using testing_support::ScriptedRun;

// Columns 2 to 78 of a row inside the window: blanks with each text placed
// from its column.
std::string Inside(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string row(77, ' ');
  for (const auto& [col, text] : parts) row.replace(static_cast<std::size_t>(col - 2), text.size(), text);
  return row;
}

TEST(FactorScreen, LayoutOfTheFields) {
  vuzo::VuzoState st;
  vuzo::BuildFactorScreenLayout(st);
  const int expected[][3] = {{1, 3, 31},   {2, 4, 31},   {3, 5, 31},   {4, 6, 31},   {5, 4, 66},
                             {6, 5, 66},   {7, 6, 66},   {8, 8, 31},   {13, 13, 31}, {14, 8, 56},
                             {15, 8, 66},  {16, 9, 56},  {21, 11, 66}, {28, 15, 56}, {29, 15, 66},
                             {30, 17, 48}, {34, 21, 48}, {35, 22, 48}, {36, 0, 0},   {0, 0, 0}};
  for (const auto& e : expected) {
    EXPECT_EQ(st.FactorFieldRow[platform::Slot(e[0])], e[1]) << "field " << e[0];
    EXPECT_EQ(st.FactorFieldCol[platform::Slot(e[0])], e[2]) << "field " << e[0];
  }
}

TEST(FactorScreen, CellsForASetOfKnownValues) {
  ScriptedRun run;
  vuzo::VuzoState st;
  vuzo::BuildFactorScreenLayout(st);
  st.CurrentSetNumber = 2;
  data::FactorSet& fs = st.CurrentFactorSet;
  fs.racesForAnalysis = 4;
  fs.earlySpeedFactor = 1.5f;
  fs.lateSpeedFactor = 2.25f;
  fs.attitudeFactor = 0.5f;
  fs.postPositionFactor = 3;
  fs.propensityFactor = -1.25f;
  fs.speedFactor = 12345678;
  fs.gradeFactor = {10, 9, 8, 7, 6, 0.1f};
  fs.customGradeCode = {"AA", "B ", "CC", "DD", "EE", "FF", "GG", "HH"};
  fs.customGradeValue = {1, 2, 3, 4, 5, 6, 7, -8};
  fs.showCalculatedTotals = "Y";
  fs.allowTipsheetComment = "N";
  fs.option24 = " ";
  fs.option26 = "y";
  fs.dataPath = platform::FitText("C:\\RACING\\", 29);
  run.Run([&] { vuzo::DrawFactorScreen(run.P(), st); });
  const platform::Screen& s = run.Screen();

  EXPECT_EQ(Row(s, 1), std::string(80, ' '));
  ExpectColours(s, 1, 1, 80, 15, 4);
  EXPECT_EQ(Row(s, 2, 2, 78), Inside({{23, " [ Factoring Parameters # 2  ] "}}));
  ExpectColours(s, 2, 23, 53, 14, 0);
  ExpectColours(s, 2, 2, 22, 14, 3);
  EXPECT_EQ(Row(s, 3, 2, 78), Inside({{2, "  1) #Races for analysis   : "}, {31, " 4 "}}));
  EXPECT_EQ(Row(s, 4, 2, 78),
            Inside({{2, "  2) Early speed factor    :         5) Post Position factor   : "},
                    {31, " 1.5 "},
                    {66, " 3 "}}));
  EXPECT_EQ(Row(s, 5, 2, 78), Inside({{2, "  3) Late speed factor     :         6) Propensity factor      :"},
                                      {31, " 2.25 "},
                                      {66, "-1.25 "}}));
  // The number's trailing blank lands on the shadow's column.
  EXPECT_EQ(Row(s, 6, 2, 79),
            Inside({{2, "  4) Attitude factor       :         7) Speed factor           : "},
                    {31, " .5 "},
                    {66, " 1.234568E+07 "}}));
  EXPECT_EQ(Row(s, 7, 2, 78), Inside({{2, "       Regular Grades                  Custom Grades"}}));
  EXPECT_EQ(Row(s, 8, 2, 78),
            Inside({{2, "  8) Grade factor for 'A'  :        14) Xtra Grade1 :    Value : "},
                    {31, " 10 "},
                    {56, "AA"},
                    {66, " 1 "}}));
  EXPECT_EQ(Row(s, 9, 2, 78), Inside({{2, "  9)              for 'B'  :        15) Xtra Grade2 :    Value :"},
                                      {31, " 9 "},
                                      {56, "B "},
                                      {66, " 2 "}}));
  EXPECT_EQ(Row(s, 13, 2, 78),
            Inside({{2, " 13)              for 'M'  :        19) Xtra Grade6 :    Value :  "},
                    {31, " .1 "},
                    {56, "FF"},
                    {66, " 6 "}}));
  EXPECT_EQ(Row(s, 14, 2, 78),
            Inside({{2, "                                    20) Xtra Grade7 :    Value :"},
                    {56, "GG"},
                    {66, " 7 "}}));
  EXPECT_EQ(Row(s, 15, 2, 78),
            Inside({{2, "                                    21) Xtra Grade8 :    Value :"},
                    {56, "HH"},
                    {66, "-8 "}}));
  EXPECT_EQ(Row(s, 16, 2, 78), Inside({}));
  EXPECT_EQ(Row(s, 17, 2, 78), Inside({{2, " 22) Show analysis calculated totals  Y/N : "}, {48, "Y"}}));
  EXPECT_EQ(Row(s, 18, 2, 78), Inside({{2, " 23) Allow COMMENT input on tipsheet  Y/N : "}, {48, "N"}}));
  EXPECT_EQ(Row(s, 19, 2, 78), Inside({{2, " 24)                                  Y/N : "}}));
  EXPECT_EQ(Row(s, 21, 2, 78), Inside({{2, " 26)                                  Y/N : "}, {48, "y"}}));
  EXPECT_EQ(Row(s, 22, 2, 78), Inside({{2, " 27) Path to Data files (28 chars)  "}, {48, "C:\\RACING\\"}}));
  EXPECT_EQ(Row(s, 23, 2, 78), Inside({}));
  // An option never set shows the character of code 0.
  EXPECT_EQ(s.At(20, 48).ch, 0);

  ExpectColours(s, 3, 2, 30, 11, 3);
  ExpectColours(s, 7, 2, 53, 14, 3);
  ExpectColours(s, 8, 2, 30, 11, 3);
  ExpectColours(s, 22, 2, 37, 11, 3);
  ExpectColours(s, 3, 31, 33, 0, 3);
  ExpectColours(s, 6, 66, 79, 0, 3);
  ExpectColours(s, 8, 56, 57, 0, 3);
  ExpectColours(s, 22, 48, 76, 0, 3);
  ExpectColours(s, 17, 48, 48, 0, 3);
  ExpectColours(s, 3, 79, 79, 8, 0);  // the shadow
  ExpectColours(s, 24, 3, 79, 8, 0);
  ExpectColours(s, 24, 1, 2, 15, 4);
  ExpectColours(s, 25, 1, 80, 15, 4);
}

TEST(FactorScreen, AnEmptyFactorFileShowsSet1OfZeros) {
  ScriptedRun run;
  vuzo::VuzoState st;
  run.WriteFile("factor.fil", {});
  run.Console().Keys({"F"});
  ASSERT_EQ(run.Run([&] { vuzo::StartUp(run.P(), st, ""); }).kind, Outcome::KeysRanOut);
  const platform::Screen& s = run.Screen();
  EXPECT_EQ(Row(s, 2, 23, 53), " [ Factoring Parameters # 1  ] ");
  for (int r : {3, 4, 5, 6}) EXPECT_EQ(Row(s, r, 31, 33), " 0 ") << r;
  for (int r : {4, 5, 6}) EXPECT_EQ(Row(s, r, 66, 68), " 0 ") << r;
  for (int r = 8; r <= 13; ++r) EXPECT_EQ(Row(s, r, 31, 33), " 0 ") << r;
  for (int r = 8; r <= 15; ++r) {
    EXPECT_EQ(Row(s, r, 56, 57), std::string(2, '\0')) << r;
    EXPECT_EQ(Row(s, r, 66, 68), " 0 ") << r;
  }
  for (int r = 17; r <= 21; ++r) EXPECT_EQ(s.At(r, 48).ch, 0) << r;
  EXPECT_EQ(Row(s, 22, 48, 76), std::string(29, '\0'));
  ExpectColours(s, 22, 48, 76, 0, 3);
  EXPECT_EQ(run.ReadFile("factor.fil"), platform::Bytes{});
}

}  // namespace
