// Entry E, the printout of a greyhound's race lines, run on the scripted
// console with the printer going to a file; checked on the printed bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/racelines_fixture.h"

#include "data/race_line.h"
#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "screenlib/message_box.h"
#include "support/scripted_run.h"
#include "vuzo/frame/start_up.h"
#include "vuzo/racelines/race_line_printout.h"
#include "vuzo/state/error_handler.h"
#include "vuzo/state/vuzo_state.h"

namespace {

using platform::Bytes;
using testing_support::Outcome;
using testing_support::ScriptedRun;
namespace keys = platform::keys;

using racelines_test::Concat;
using racelines_test::Entry;

// The fixture's line with lengths "-2.5", the comment "BUMPED" and `starts`.
data::RaceLine Line(const std::string& name, std::int32_t next, std::int16_t starts) {
  data::RaceLine r = racelines_test::Line(name, next);
  r.lengthWonBy = "-2.5";
  r.starts = starts;
  r.comments = platform::FitText("BUMPED", 22);
  return r;
}

std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

class PrintoutTest : public ::testing::Test {
 protected:
  // The printer is the file "lpt.txt" of the folder unless `printer` names
  // another.
  void Start(const std::vector<data::RaceLine>& dat, const std::vector<data::IndexEntry>& idx,
             const std::string& printer = "lpt.txt") {
    run.Config().settings.values["VUZO_PRINTER"] = printer;
    run.Rebuild();
    run.WriteFile("dog.dat", Concat(dat));
    run.WriteFile("dog.idx", Concat(idx));
    racelines_test::StartUpDefaults(run.P(), st);
    racelines_test::OpenDataFiles(run.P());
  }
  Outcome Print() {
    return run.Run([&] { vuzo::PrintRaceLines(run.P(), st); });
  }
  std::string Printed() const {
    return run.FileExists("lpt.txt") ? Text(run.ReadFile("lpt.txt")) : std::string();
  }

  ScriptedRun run;
  vuzo::VuzoState st;
};

const char kHeader[] = "Race Date    Number     Post to Finish    LWB   Run Time   Grade\r\n";

// A printed race line of Line(): the date at 1, race number at 15, calls at
// 28, lengths at 41, time at 50, grade at 63, line number at 75.
std::string PrintedLine(const std::string& number) {
  return "03/01/95       7           21331         -2.5    30.45        B           " + number + "\r\n";
}

// Three lines of BOBBY DAZZLER in records 2, 3, 4; another greyhound in 5.
std::vector<data::RaceLine> ThreeLines() {
  data::RaceLine l3 = Line("BOBBY DAZZLER", 0, 14);
  l3.wins = 4;
  l3.places = -1;  // a negative total prints with its sign
  l3.shows = 0;
  return {data::RaceLine(), Line("BOBBY DAZZLER", 3, 12), Line("BOBBY DAZZLER", 4, 13), l3,
          Line("ARROW KING", 0, 40)};
}

TEST_F(PrintoutTest, ThreeLineGreyhoundPrintsNameHeaderLinesTotalsAndFormFeed) {
  Start(ThreeLines(), {Entry("ARROW KING", 5), Entry("BOBBY DAZZLER", 2)});
  st.Walk.LineCount = 77;
  run.Console().Type("bob\r");
  EXPECT_EQ(Print().kind, Outcome::Returned);

  EXPECT_EQ(Printed(), "BOBBY DAZZLER     \r\n" + std::string(kHeader) + PrintedLine("  1") +
                           PrintedLine("  2") + PrintedLine("  3") +
                           "Current Starts -  14   Wins -  4   Places - -1   Shows -  0 \r\n\f");
  // The screen it asked on.
  EXPECT_EQ(testing_support::Row(run.Screen(), 1, 1, 31), "Printing greyhound's race lines");
  EXPECT_EQ(testing_support::Row(run.Screen(), 2, 1, 80), std::string(79, '\xcd') + " ");
  EXPECT_EQ(testing_support::Row(run.Screen(), 3, 10, 31), "Enter Dog's name : bob");
  // The walk state describes the printed greyhound.
  EXPECT_EQ(st.Walk.CurrentName, "BOBBY DAZZLER     ");
  EXPECT_EQ(st.Walk.CurrentFirstLine, 2);
  EXPECT_EQ(st.Walk.LineCount, 3);
  EXPECT_EQ(st.Walk.BaseLineCount, 3);
  EXPECT_EQ(st.Walk.LineRecordNumbers[3], 4);
  EXPECT_EQ(st.Walk.CareerStarts, 14);
  EXPECT_EQ(st.Walk.CareerPlaces, -1);
  EXPECT_EQ(st.StatusCode, 0);
}

TEST_F(PrintoutTest, DeletedLineIsPrintedLikeAnyOther) {
  std::vector<data::RaceLine> dat = ThreeLines();
  dat[2].name = data::kDeletedLineMark;
  dat[2].raceDate = "02/28/95 ";
  Start(dat, {Entry("BOBBY DAZZLER", 2)});
  run.Console().Type("BOBBY\r");
  Print();
  std::string second = PrintedLine("  2");
  second.replace(0, 9, "02/28/95 ");
  EXPECT_EQ(Printed(), "BOBBY DAZZLER     \r\n" + std::string(kHeader) + PrintedLine("  1") + second +
                           PrintedLine("  3") +
                           "Current Starts -  14   Wins -  4   Places - -1   Shows -  0 \r\n\f");
}

TEST_F(PrintoutTest, SixtyLineChainPrintsFortyNineLinesAndTheLastLinesTotals) {
  std::vector<data::RaceLine> dat{data::RaceLine()};
  for (int k = 1; k <= 60; ++k) {
    // Line k in record k + 1, with k starts.
    dat.push_back(Line("LONG CHAIN", k < 60 ? k + 2 : 0, static_cast<std::int16_t>(k)));
  }
  dat[60].wins = 9;
  Start(dat, {Entry("LONG CHAIN", 2)});
  st.Walk.LineCount = 5;
  st.Walk.BaseLineCount = 5;
  run.Console().Type("long\r");
  Print();

  std::string expected = "LONG CHAIN        \r\n" + std::string(kHeader);
  for (int k = 1; k <= 49; ++k) {
    expected += PrintedLine(platform::FormatPicture("###", {static_cast<double>(k)}));
  }
  expected += "Current Starts -  60   Wins -  9   Places -  2   Shows -  1 \r\n\f";
  EXPECT_EQ(Printed(), expected);
  // The chain did not end within the printed lines: the counts keep theirs.
  EXPECT_EQ(st.Walk.LineCount, 5);
  EXPECT_EQ(st.Walk.BaseLineCount, 5);
  EXPECT_EQ(st.Walk.LineRecordNumbers[49], 50);
  EXPECT_EQ(st.Walk.LineRecordNumbers[50], 51);
  EXPECT_EQ(st.Walk.CareerStarts, 60);
}

// Beyond the 90 lines that the walk state can hold, the totals still come
// from the chain's last line.
TEST_F(PrintoutTest, ChainLongerThanTheWalkStateTakesTheTotalsOfItsLastLine) {
  std::vector<data::RaceLine> dat{data::RaceLine()};
  for (int k = 1; k <= 95; ++k) {
    dat.push_back(Line("LONG CHAIN", k < 95 ? k + 2 : 0, static_cast<std::int16_t>(k)));
  }
  Start(dat, {Entry("LONG CHAIN", 2)});
  run.Console().Type("long\r");
  EXPECT_EQ(Print().kind, Outcome::Returned);
  const std::string printed = Printed();
  EXPECT_NE(printed.find(PrintedLine(" 49")), std::string::npos);
  EXPECT_EQ(printed.find(PrintedLine(" 50")), std::string::npos);
  EXPECT_EQ(printed.substr(printed.size() - 63),
            "Current Starts -  95   Wins -  3   Places -  2   Shows -  1 \r\n\f");
  EXPECT_EQ(st.Walk.CareerStarts, 95);
}

TEST_F(PrintoutTest, CircularChainEndsAndPrintsEachLineOnce) {
  // Line 2 links back to line 1.
  Start({data::RaceLine(), Line("LOOPY", 3, 1), Line("LOOPY", 2, 2)}, {Entry("LOOPY", 2)});
  run.Console().Type("LOOPY\r");
  EXPECT_EQ(Print().kind, Outcome::Returned);
  EXPECT_EQ(Printed(), "LOOPY             \r\n" + std::string(kHeader) + PrintedLine("  1") +
                           PrintedLine("  2") +
                           "Current Starts -  2   Wins -  3   Places -  2   Shows -  1 \r\n\f");
}

// "*" comes from the key reading at once, as itself; here it is a name to
// look up, and it finds the first greyhound removed from the index. A
// partial entry at the index's end is not searched.
TEST_F(PrintoutTest, StarFindsTheFirstRemovedGreyhound) {
  std::vector<data::RaceLine> dat = ThreeLines();
  dat[4].name = platform::FitText("GONE", 18);
  Start(dat, {Entry("BOBBY DAZZLER", 2), Entry(data::kDeletedNameMark, 5), Entry(data::kDeletedNameMark, 3)});
  run.Console().Type("*");
  EXPECT_EQ(Print().kind, Outcome::Returned);
  EXPECT_EQ(Printed().substr(0, 20), std::string(data::kDeletedNameMark) + "\r\n");
  EXPECT_EQ(st.Walk.CurrentFirstLine, 5);
  EXPECT_EQ(st.Walk.CareerStarts, 40);

  Bytes idx = Concat(std::vector<data::IndexEntry>{Entry("BOBBY DAZZLER", 2)});
  const Bytes part = Entry("ZED", 4).Encode();
  idx.insert(idx.end(), part.begin(), part.begin() + 21);
  run.WriteFile("dog.idx", idx);
  run.Console().Type("zed\r");
  run.Console().Keys({" "});  // closes message 2
  EXPECT_EQ(Print().kind, Outcome::Returned);
  EXPECT_EQ(st.StatusCode, -1);
}

TEST_F(PrintoutTest, TildeOrEnterAloneReturnsWithoutPrinting) {
  Start(ThreeLines(), {Entry("BOBBY DAZZLER", 2)});
  st.StatusCode = 5;
  for (const std::string answer : {"~\r", "~bob\r", "\r"}) {
    run.Console().Type(answer);
    EXPECT_EQ(Print().kind, Outcome::Returned) << answer;
    EXPECT_EQ(Printed(), "") << answer;
    EXPECT_EQ(st.StatusCode, 5) << answer;
    EXPECT_EQ(run.Console().Beeps(), 0) << answer;
  }
}

TEST_F(PrintoutTest, NameNotFoundShowsMessageTwoAndPrintsNothing) {
  Start(ThreeLines(), {Entry("BOBBY DAZZLER", 2)});
  run.Console().Type("ZED\r");
  EXPECT_EQ(Print().kind, Outcome::KeysRanOut);  // waiting on the message box
  const std::string message = screenlib::MessageTable(2);
  ASSERT_FALSE(message.empty());
  std::string box;
  for (int row = 22; row <= 24; ++row) box += testing_support::Row(run.Screen(), row);
  EXPECT_NE(box.find(message), std::string::npos) << box;

  // Esc at the name is looked up as text and matches no name either.
  run.Console().Keys({keys::kEsc, keys::kEnter});
  st.StatusCode = 0;
  EXPECT_EQ(Print().kind, Outcome::Returned);
  EXPECT_EQ(st.StatusCode, -1);
  EXPECT_EQ(Printed(), "");
}

TEST_F(PrintoutTest, UnwritablePrinterReportsEachLineAndGoesOn) {
  Start(ThreeLines(), {Entry("BOBBY DAZZLER", 2)}, "no such folder/lpt.txt");
  run.Console().Type("BOB\r");
  // Stopped at the first printer message.
  EXPECT_EQ(Print().kind, Outcome::KeysRanOut);
  const std::string message = screenlib::MessageTable(24);
  ASSERT_FALSE(message.empty());
  std::string box;
  for (int row = 22; row <= 24; ++row) box += testing_support::Row(run.Screen(), row);
  EXPECT_NE(box.find(message), std::string::npos) << box;

  // Name, header, three lines, totals and form feed: seven print
  // statements, each reported once, and then back to the menu.
  Start(ThreeLines(), {Entry("BOBBY DAZZLER", 2)}, "no such folder/lpt.txt");
  run.Console().Type("BOB\r");
  for (int i = 0; i < 7; ++i) run.Console().Keys({" "});
  const int beepsBefore = run.Console().Beeps();
  EXPECT_EQ(Print().kind, Outcome::Returned);
  EXPECT_EQ(run.Console().KeysLeft(), 0u);
  EXPECT_EQ(run.Console().Beeps() - beepsBefore, 7);
  EXPECT_EQ(st.StatusCode, 24);
  EXPECT_EQ(st.Walk.LineCount, 3);
}

// Menu E of the whole program, with the printer of the settings.
TEST_F(PrintoutTest, WholeRunThroughTheMainMenu) {
  Start(ThreeLines(), {Entry("BOBBY DAZZLER", 2)});
  run.P().files.CloseAll();
  vuzo::VuzoState fresh;
  run.Console().Type("e");
  run.Console().Type("dazzler\r");
  run.Console().Keys({keys::kEsc});
  EXPECT_EQ(run.Run([&] { vuzo::StartUp(run.P(), fresh, ""); }).kind, Outcome::Ended);
  EXPECT_EQ(Printed(), "BOBBY DAZZLER     \r\n" + std::string(kHeader) + PrintedLine("  1") +
                           PrintedLine("  2") + PrintedLine("  3") +
                           "Current Starts -  14   Wins -  4   Places - -1   Shows -  0 \r\n\f");
}

}  // namespace
