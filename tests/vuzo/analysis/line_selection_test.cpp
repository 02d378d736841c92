// The line choice, the sums shown in the totals box, the attitude question,
// Esc in the box, and a factored value beyond 16 bits.
#include <gtest/gtest.h>

#include "analysis_fixture.h"

namespace analysis_test {
namespace {

using testing_support::Outcome;

class LineSelectionTest : public AnalysisTest {
 protected:
  LineSelectionTest() { st.CurrentFactorSet.showCalculatedTotals = "Y"; }
  // DELTA: three lines, the second tagged NO USE; ECHO: no starts.
  void Greyhounds() {
    WriteDat({data::RaceLine{}, RunnerLine("DELTA", "11111", "1", "30.10", "A", " ", "I", {1, 1, 0, 0}, 3),
              RunnerLine("DELTA", "12223", "1", "30.20", "A", "*", "I", {2, 1, 0, 1}, 4),
              RunnerLine("DELTA", "13335", "1", "30.30", "A", " ", "O", {3, 1, 0, 1}, 0),
              RunnerLine("ECHO", "14444", "1", "31.00", "B", " ", "M", {0, 1, 0, 0}, 0)});
    WriteIdx({testing_support::Entry("DELTA", 2), testing_support::Entry("ECHO", 5)});
    OpenFiles();
  }
  // The totals box's early-speed row as it stood when key `k` was read.
  std::string EspRow(std::size_t k) { return testing_support::Row(ShownAt(k), 12, 12, 41); }
};

TEST_F(LineSelectionTest, ChoiceSlotBySlotF1TaggedLinesAndNumbersOutsideTheLines) {
  Greyhounds();
  TypeCard("1", "e", "3\r");
  TypeRunners({"delta", "delta", "delta", "delta", "delta", "delta", "delta", "delta"});
  // Post 1: 9, -1 and 99999 are not its lines; line 2 is tagged (message 6);
  // line 3, then 0 ends the choice.
  const std::size_t choice = Queued();
  Type("9\r-1\r99999\r2\r");
  Type("\r");  // message 6
  Type("3\r0\r");
  const std::size_t box1 = Queued();
  Type(" ");
  // Post 2: F1 takes the three oldest lines, the tagged one included.
  Key(platform::keys::F(1));
  const std::size_t box2 = Queued();
  Type(" ");
  // Posts 3 to 8: Enter alone ends the choice at once.
  for (int post = 3; post <= 8; ++post) Type("\r ");
  Type("n\r");
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(messages(), std::vector<std::string>{"Race line is tagged NO USE .. select again"});
  EXPECT_EQ(EspRow(box1), "Early Speed Factor Total :  3 ");
  EXPECT_EQ(testing_support::Row(ShownAt(box1), 14, 12, 41), "Late Speed Factor Total  :  5 ");
  EXPECT_EQ(testing_support::Row(ShownAt(box1), 16, 12, 44), "Fastest Speed for dog    :  30.30");
  EXPECT_EQ(EspRow(box2), "Early Speed Factor Total :  6 ");
  EXPECT_EQ(testing_support::Row(ShownAt(box2), 13, 12, 41), "Length Won By Factor     :  3 ");
  EXPECT_EQ(testing_support::Row(ShownAt(box2), 17, 12, 45), "    Current Fastest time is 30.10 ");
  EXPECT_EQ(testing_support::Row(ShownAt(box2), 18, 12, 35), " at post  2  by DELTA   ");
  // The chosen lines listed with their plain line numbers, calls side by side.
  EXPECT_EQ(testing_support::Row(ShownAt(box1), 7, 26, 30), "13335");
  EXPECT_EQ(testing_support::Row(ShownAt(box1), 7, 78, 80), " 3 ");
  // The choice window, and the career box of the runner's newest line.
  const platform::Screen& s = ShownAt(choice);
  EXPECT_EQ(testing_support::Row(s, 21, 22, 39), "Post  1  Race:  1 ");
  EXPECT_EQ(testing_support::Row(s, 22, 22, 48), " 1  Enter RACE Ln# to use :");
  EXPECT_EQ(testing_support::Row(s, 23, 21, 48), "[F1] accepts ALL races shown");
  EXPECT_EQ(testing_support::Row(s, 20, 56, 67), " Starts -  3");
  EXPECT_EQ(testing_support::Row(s, 23, 56, 67), " Shows  -  1");
  // The listing: every line walked, calls side by side, numbers in "###".
  EXPECT_EQ(testing_support::Row(s, 7, 1, 80),
            "Race Date Prf R/N Crs  Post-Finish  LWB  Run Time Grd IMO Comments           Ln#");
  EXPECT_EQ(testing_support::Row(s, 9, 26, 30), "12223");
  EXPECT_EQ(testing_support::Row(s, 9, 74, 80), "*     2");
  EXPECT_EQ(TipRecords().size(), 8u);
}

TEST_F(LineSelectionTest, ListingOfTheRunnersLines) {
  Greyhounds();
  TypeCard("1", "e", "99999\r");  // beyond 16 bits: the default choice
  TypeRunners({"delta", "delta", "delta", "delta", "delta", "delta", "delta", "delta"});
  const std::size_t box1 = Queued();
  for (int post = 1; post <= 8; ++post) Type(" ");
  Type("n\r");
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  // The default: the newest lines not tagged, newest first.
  const platform::Screen& s = ShownAt(box1);
  EXPECT_EQ(EspRow(box1), "Early Speed Factor Total :  4 ");
  EXPECT_EQ(testing_support::Row(s, 7, 26, 30), "13335");
  EXPECT_EQ(testing_support::Row(s, 8, 26, 30), "11111");
  EXPECT_EQ(testing_support::Row(s, 8, 78, 80), " 1 ");
}

TEST_F(LineSelectionTest, ZeroStartsAskTheAttitudeEscInTheBoxLeavesNoRecords) {
  Greyhounds();
  TypeCard("1");
  TypeRunners({"echo", "delta", "delta", "delta", "delta", "delta", "delta", "delta"});
  Type("x\r55\r");  // no number: asked again
  const std::size_t box = Queued();
  Key(platform::keys::kEsc);
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(testing_support::Row(ShownAt(box), 19, 12, 46), "In the money percent     :  55.00 %");
  EXPECT_EQ(ReadFile("tipsht/tip03-15.dat").size(), 0u);
  EXPECT_FALSE(pf().files.IsOpen(4));
}

// A greyhound whose first line lies past the end of dog.dat has no lines
// and no career totals: its attitude is asked as for no starts.
TEST_F(LineSelectionTest, AFirstLinePastTheEndGivesNoLinesAndZeroStarts) {
  WriteDat({data::RaceLine{}, RunnerLine("DELTA", "11111", "1", "30.10", "A", " ", "I", {1, 1, 0, 0}, 0)});
  WriteIdx({testing_support::Entry("DELTA", 2), testing_support::Entry("FOXTROT", 99)});
  OpenFiles();
  st.CurrentFactorSet.showCalculatedTotals = "N";
  TypeCard("1");
  TypeRunners({"foxtrot", "delta", "delta", "delta", "delta", "delta", "delta", "delta"});
  const std::size_t asked = Queued();
  Type("55\r");  // FOXTROT's attitude
  Type("n\r");   // no adjustment, no next race
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(keys().KeysLeft(), 0u);
  const platform::Screen& s = ShownAt(asked);
  for (int r = 8; r <= 21; ++r) EXPECT_EQ(testing_support::Row(s, r), std::string(80, ' ')) << "row " << r;
  EXPECT_EQ(testing_support::Row(s, 22, 1, 43), "Starts are set at ZERO .. Enter a factor : ");
  // FOXTROT ranks last of the eight on the total its one answer gives.
  const std::vector<data::TipRecord> records = TipRecords();
  ASSERT_EQ(records.size(), 8u);
  EXPECT_EQ(records.back().post, 1);
  EXPECT_EQ(records.back().name, "FOXTROT        ");
  EXPECT_EQ(records.back().total, 702);
}

TEST_F(LineSelectionTest, AFactoredValueBeyond16BitsIsAnOverflow) {
  Greyhounds();
  st.CurrentFactorSet.showCalculatedTotals = "N";
  st.CurrentFactorSet.lateSpeedFactor = 1e-4f;  // ECHO's LSP 5 / 1e-4
  TypeCard("1");
  TypeRunners({"delta", "echo", "delta", "delta", "delta", "delta", "delta", "delta"});
  Type("0\r");  // ECHO's attitude
  Type("\r");   // message 99
  bool backToMenu = false;
  ASSERT_EQ(run_.Run([&] {
                  try {
                    vuzo::PerformRaceAnalysis(pf(), st);
                  } catch (const platform::BackToMainMenu&) {
                    backToMenu = true;
                  }
                })
                .kind,
            Outcome::Returned);
  EXPECT_TRUE(backToMenu);
  EXPECT_EQ(messages(), std::vector<std::string>{"Un-identified error  6  has occured, press a key"});
  EXPECT_EQ(ReadFile("tipsht/tip03-15.dat").size(), 0u);
  EXPECT_FALSE(pf().files.IsOpen(4));
}

}  // namespace
}  // namespace analysis_test
