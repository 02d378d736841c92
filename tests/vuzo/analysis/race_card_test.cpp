// The race card: ALL mode from "SETUP.TXT", the race-number answers, the
// RE-ENTER window and the runners' names.
#include <gtest/gtest.h>

#include "analysis_fixture.h"

namespace analysis_test {
namespace {

using testing_support::Outcome;

// A card line of "SETUP.TXT" for 03/15/95.
std::string CardLine(const std::vector<std::string>& names, const std::string& race,
                     const std::string& date = "03/15/95") {
  std::string line;
  for (std::size_t k = 0; k < 9; ++k) line += platform::FitText(k < names.size() ? names[k] : "", 17);
  return line + std::string(63, ' ') + "5A 1" + date + platform::FitText(race, 2);
}

class RaceCardTest : public AnalysisTest {
 protected:
  void WriteCard(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    WriteFile("SETUP.TXT", platform::Bytes(text.begin(), text.end()));
  }
  const std::vector<std::string> eight_ = {"ALPHA", "BRAVO",   "CHARLIE", "ALPHA",
                                           "BRAVO", "CHARLIE", "ALPHA",   "BRAVO"};
};

TEST_F(RaceCardTest, AllModeFromARaceToTheEndOfTheCard) {
  ThreeGreyhounds();
  st.RacingDate = "03/15/95";
  WriteCard({CardLine(eight_, " 2"), CardLine(eight_, " 3", "03/16/95"), CardLine(eight_, " 3"),
             CardLine(eight_, " 4")});
  Type("3all\r\r");  // from race 3; Enter for the default lines
  Type("n");         // race 3
  Type("\rn");       // race 4 (the lines question again); race 5 is not on the card
  Type("\r");        // message 90
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(messages(), std::vector<std::string>{"All Races for this date in SETUP.TXT complete.."});
  const std::vector<data::TipRecord> records = TipRecords("tipsht/tip03-15.MAT");  // "1" is "M"
  ASSERT_EQ(records.size(), 16u);
  EXPECT_EQ(records[0].raceNumber, 3);
  EXPECT_EQ(records[8].raceNumber, 4);
  EXPECT_EQ(records[0].grade, "A");
  EXPECT_EQ(records[0].course, "5");
  EXPECT_FALSE(pf().files.IsOpen(11));
  EXPECT_FALSE(pf().files.IsOpen(4));

  // ALL mode stays for the run: the next call starts at race 1, which the
  // card does not hold.
  Type("\r");
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(keys().KeysLeft(), 0u);  // the key of message 90 again
  EXPECT_EQ(st.RaceSelector, "ALL");
  EXPECT_EQ(TipRecords("tipsht/tip03-15.MAT").size(), 16u);
}

TEST_F(RaceCardTest, ACardRaceOutOfRangeGoesOnWithTheNext) {
  ThreeGreyhounds();
  st.RacingDate = "03/15/95";
  WriteCard({CardLine(eight_, "25"), CardLine(eight_, "26")});
  Type("25ALL\r");
  Type("\r\r");  // message 80 for race 25, then for race 26
  Type("\r");    // message 90: no race 27
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(keys().KeysLeft(), 0u);
  // (Two boxes of one text in a row are kept as one message.)
  EXPECT_EQ(messages(), (std::vector<std::string>{"Race number out of range .. re-enter",
                                                  "All Races for this date in SETUP.TXT complete.."}));
  EXPECT_FALSE(run_.FileExists("tipsht"));
}

TEST_F(RaceCardTest, MissingSetupFileLeavesTheAnalysis) {
  ThreeGreyhounds();
  st.RacingDate = "03/15/95";
  Key(platform::keys::F(1));
  Type("\r");  // message 53
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(messages(), std::vector<std::string>{"File does not exist  ............  re-enter"});
  EXPECT_EQ(st.RaceSelector, "ALL");
  EXPECT_FALSE(pf().files.IsOpen(11));
}

TEST_F(RaceCardTest, CardNamesKeepTheirTrailingBlanksReEnterFindsOrScratches) {
  WriteDat(
      {data::RaceLine{}, RunnerLine("FAST EDDIE", "11111", "1", "30.00", "A", " ", "I", {1, 1, 0, 0}, 0)});
  WriteIdx({testing_support::Entry("FAST EDDIE", 2)});
  OpenFiles();
  st.RacingDate = "03/15/95";
  // FAST and 13 blanks is not in FAST EDDIE; an empty post 2 would be found
  // in every name, and is not found either.
  WriteCard({CardLine({"FAST", "", "FAST EDDIE"}, " 1")});
  Type("ALL\r\r");
  Type("fast eddie\r");  // RE-ENTER, post 1: found
  Type("\r");            // post 2: scratched
  Type("\r\r\r\r\r");    // posts 4 to 8: scratched
  Type("n");             // no total adjusted
  Type("\r");            // message 90
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(keys().KeysLeft(), 0u);
  EXPECT_EQ(messages(), std::vector<std::string>{"All Races for this date in SETUP.TXT complete.."});
  const std::vector<data::TipRecord> records = TipRecords("tipsht/tip03-15.MAT");
  ASSERT_EQ(records.size(), 8u);
  // The two FAST EDDIEs first, then the scratched posts in post order.
  const std::vector<int> posts = {1, 3, 2, 4, 5, 6, 7, 8};
  for (std::size_t k = 0; k < records.size(); ++k) {
    EXPECT_EQ(records[k].post, posts[k]) << "record " << k + 1;
    EXPECT_EQ(records[k].standing, static_cast<std::int16_t>(k + 1)) << "record " << k + 1;
    EXPECT_EQ(records[k].name, k < 2 ? "FAST EDDIE     " : std::string(15, ' ')) << "record " << k + 1;
  }
}

TEST_F(RaceCardTest, ReEnterWindowShowsTheNameBlinking) {
  ThreeGreyhounds();
  TypeCard("1");
  TypeRunners({"zulu", "bravo", "charlie", "alpha", "bravo", "charlie", "alpha", "bravo"});
  Type("alp\r");  // RE-ENTER, post 1: ALP is in ALPHA
  Type("n\r");
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  const platform::Screen& window = ShownAt(Queued() - 6);
  EXPECT_EQ(testing_support::Row(window, 15, 53, 56), "ZULU");
  EXPECT_EQ(window.At(15, 53).fg, 9);
  EXPECT_TRUE(window.At(15, 53).blink);
  EXPECT_EQ(window.At(15, 53).bg, 5);
  EXPECT_EQ(testing_support::Row(window, 12, 53, 77), "Greyhound is not in your ");
  EXPECT_EQ(testing_support::Row(window, 13, 53, 77), "files as you have entered");
  EXPECT_EQ(testing_support::Row(window, 14, 54, 62), "RE-ENTER ");
  EXPECT_EQ(TipRecords()[0].name, "ALPHA          ");
}

TEST_F(RaceCardTest, RaceNumberAnswers) {
  ThreeGreyhounds();
  // Out of range, also beyond 16 bits: message 80 and the question again.
  Type("031595");
  Type("25\r\r");
  Type("99999\r\r");
  Type("-3\r\r");
  Type("0all\r");  // 0: leaves
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(messages().size(), 3u);
  EXPECT_EQ(st.RacingDate, "03/15/95");
  EXPECT_EQ(st.RaceSelector, "0all");
  for (const char* leave : {"ALL3\r", "\x1b", "\r"}) {
    Type(leave);
    ASSERT_EQ(Analyse().kind, Outcome::Returned) << leave;
  }
  EXPECT_FALSE(run_.FileExists("tipsht"));
}

// Races 1 to 20 are taken; 21 is refused with message 80 and asked again.
TEST_F(RaceCardTest, RaceNumbersRunFromOneToTwenty) {
  ThreeGreyhounds();
  Type("031595");
  Type("21\r\r");           // out of range, then the key of message 80
  Type("20\rb\r3\re\r\r");  // race 20, grade, course, performance, lines
  TypeRunners({"alpha", "bravo", "charlie", "alpha", "bravo", "charlie", "alpha", "bravo"});
  Type("n\r");  // no adjustment, no next race
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(keys().KeysLeft(), 0u);
  EXPECT_EQ(messages(), std::vector<std::string>{"Race number out of range .. re-enter"});
  const std::vector<data::TipRecord> records = TipRecords();
  ASSERT_EQ(records.size(), 8u);
  for (const data::TipRecord& r : records) EXPECT_EQ(r.raceNumber, 20);
}

// The course is 1, 3, 5 or 7 (or nothing): any other answer beeps, shows
// message 20 and is asked again.
TEST_F(RaceCardTest, CourseOtherThanOneThreeFiveOrSevenIsAskedAgain) {
  ThreeGreyhounds();
  Type("031595");
  Type("1\rb\r");                                                               // race 1, grade B
  for (const std::string course : {"9", "2", "0", "x"}) Type(course + "\r\r");  // refused, message 20
  Type("7\re\r\r");                                                             // course 7, evening, lines
  TypeRunners({"alpha", "bravo", "charlie", "alpha", "bravo", "charlie", "alpha", "bravo"});
  Type("n\r");  // no adjustment, no next race
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(keys().KeysLeft(), 0u);
  EXPECT_EQ(messages(), std::vector<std::string>(4, "Valid course codes are 1 3 5 or 7"));
  EXPECT_EQ(run_.Console().Beeps(), 8);  // the refusal, then the message box
  const std::vector<data::TipRecord> records = TipRecords();
  ASSERT_EQ(records.size(), 8u);
  for (const data::TipRecord& r : records) EXPECT_EQ(r.course, "7");
}

// Each of the four codes is taken at once, one race after another.
TEST_F(RaceCardTest, CourseCodesOneThreeFiveAndSevenAreTaken) {
  ThreeGreyhounds();
  Type("031595");
  const std::vector<std::string> courses = {"1", "3", "5", "7"};
  for (std::size_t k = 0; k < courses.size(); ++k) {
    Type(std::to_string(k + 1) + "\rb\r" + courses[k] + "\re\r" + (k == 0 ? "\r" : ""));
    TypeRunners({"alpha", "bravo", "charlie", "alpha", "bravo", "charlie", "alpha", "bravo"});
    Type("n");  // no adjustment
  }
  Type("\r");  // no next race
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(keys().KeysLeft(), 0u);
  EXPECT_TRUE(messages().empty());
  const std::vector<data::TipRecord> records = TipRecords();
  ASSERT_EQ(records.size(), 32u);
  for (std::size_t k = 0; k < records.size(); ++k) EXPECT_EQ(records[k].course, courses[k / 8]) << k;
}

// A performance whose first letter is none of N, E, M, A and S beeps, shows
// message 25 and is asked again.
TEST_F(RaceCardTest, PerformanceOtherThanNEMASIsAskedAgain) {
  ThreeGreyhounds();
  Type("031595");
  Type("1\rb\r3\r");  // race 1, grade B, course 3
  for (const std::string performance : {"x", "1", "day"}) Type(performance + "\r\r");  // refused, message 25
  Type("s\r\r");                                                                       // S, default lines
  TypeRunners({"alpha", "bravo", "charlie", "alpha", "bravo", "charlie", "alpha", "bravo"});
  Type("n\r");  // no adjustment, no next race
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(keys().KeysLeft(), 0u);
  EXPECT_EQ(messages(), std::vector<std::string>(3, "Valid perfomances are N E M A or S"));
  EXPECT_EQ(run_.Console().Beeps(), 6);  // the refusal, then the message box
  const std::vector<data::TipRecord> records = TipRecords();
  ASSERT_EQ(records.size(), 8u);
  for (const data::TipRecord& r : records) EXPECT_EQ(r.performance, "S");
}

TEST_F(RaceCardTest, CorrectionRetypesAPostsName) {
  ThreeGreyhounds();
  TypeCard("1", "e", "\r");
  // Post 1 typed wrong, corrected; 12 is no post.
  for (const char* n : {"zulu", "bravo", "charlie", "alpha", "bravo", "charlie", "alpha", "bravo", ""})
    Type(std::string(n) + "\r");
  Type("12\r1\ralpha\r\r");
  Type("n\r");
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(TipRecords()[0].name, "ALPHA          ");
}

}  // namespace
}  // namespace analysis_test
