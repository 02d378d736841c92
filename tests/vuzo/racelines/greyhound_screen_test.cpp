// The greyhound screen, the choice of a greyhound and its race-line display.
#include <gtest/gtest.h>

#include <random>

#include "screenlib/keys.h"
#include "support/racelines_fixture.h"
#include "support/screen_picture.h"
#include "vuzo/racelines/greyhound_screen.h"

namespace racelines_test {
namespace {

// Each test writes its own dog.dat and dog.idx, opens them, queues the keys and then runs the
// screen and the choice of a greyhound. The results are read from the screen's cells and from
// st.Walk, which the choice fills while it follows a greyhound's chain of lines from record to
// record. Records count from 1 and the first is left blank here, so the element at index i of a
// WriteDat list becomes record i + 1.
class GreyhoundScreenTest : public RaceLinesTest {
 protected:
  // BOBBY DAZZLER with three lines in records 2 to 4.
  void ThreeLines() {
    // The second argument is the record of the next line: 2 leads to 3, 3 to 4, and 0 ends the
    // chain.
    data::RaceLine a = Line("BOBBY DAZZLER", 3, "03/01/95 ");
    a.comments = "ABCDEFGHIJKLMNOPQRSTUV";
    a.tag = "*";
    data::RaceLine b = Line("BOBBY DAZZLER", 4, "03/08/95 ");
    b.runningTime = "9.8  ";
    data::RaceLine c = Line("BOBBY DAZZLER", 0, "03/15/95 ");
    // Only the last line gets totals and a track preference of its own, so a test can tell which
    // line the shown values came from.
    c.starts = 14, c.wins = 4, c.places = 3, c.shows = 2;
    c.trackPref = "O";
    c.raceNumber = "11";
    WriteDat({data::RaceLine{}, a, b, c});
    // Both entries point at record 2; the typed name decides which one is taken.
    WriteIdx({Entry("ARROW KING", 2), Entry("BOBBY DAZZLER", 2)});
    OpenFiles();
  }
  void Select(const std::string& typed) {
    // The keys must be queued before the choice runs, since it reads them from the script; typed
    // therefore has to hold the closing Enter where one is needed.
    Type(typed);
    vuzo::DrawGreyhoundScreen(pf(), st);
    vuzo::SelectGreyhound(pf(), st);
  }
};

TEST_F(GreyhoundScreenTest, LayoutOfBothModes) {
  st.AddLinesMode = 0;
  vuzo::DrawGreyhoundScreen(pf(), st);
  EXPECT_EQ(platform::TrimRight(Row(1)), " Greyhound INPUT SCREEN   Current Year 95");
  EXPECT_EQ(screen().At(1, 2).fg, 3);
  EXPECT_EQ(screen().At(1, 2).bg, 1);
  EXPECT_EQ(Row(2), std::string(80, static_cast<char>(205)));
  EXPECT_EQ(Row(13), std::string(80, static_cast<char>(205)));
  EXPECT_EQ(screen().At(13, 80).fg, 14);
  EXPECT_EQ(Row(3, 2, 25), " 1)       Racing Name : ");
  EXPECT_EQ(platform::TrimRight(Row(8, 2)), " 6)     Length Won By :                      11) Course      :");
  EXPECT_EQ(Row(12, 2, 25), "10) Track Pref. I,M,O : ");
  EXPECT_EQ(screen().At(12, 2).fg, 9);
  EXPECT_EQ(Row(3, 50, 76), " 14)    15)     16)     17)");
  EXPECT_EQ(Row(4, 50, 77), "Starts  Wins   Place   Shows");
  EXPECT_EQ(screen().At(4, 50).fg, 12);

  st.AddLinesMode = 1;
  vuzo::DrawGreyhoundScreen(pf(), st);
  EXPECT_EQ(platform::TrimRight(Row(1)), " Greyhound ADDTO SCREEN   Current Year 95");
}

TEST_F(GreyhoundScreenTest, ThreeLinesInTheirColumns) {
  ThreeLines();
  Select("bob\r");
  // The header in 10 on 1, then line 1 with every column (the comment's
  // first 15 characters and the tag), the lines' numbers, in 7 on 1.
  EXPECT_TRUE(testing_support::ShowsPicture(
      screen(), 14, 1,
      {
          {"Race Date Prf R/N Crs  Post-Finish  LWB  Run Time Grd IMO Comments           Ln#",
           "hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh"},
          {"03/01/95   E   7   3     2 1 3 3 1  -2    30.45   B    M  ABCDEFGHIJKLMNO*     1",
           "--------------------------------------------------------------------------------"},
          {"03/08/95   E   7   3     2 1 3 3 1  -2     9.80   B    M  BUMPED AT THE T      2",
           "--------------------------------------------------------------------------------"},
          {"03/15/95   E  11   3     2 1 3 3 1  -2    30.45   B    O  BUMPED AT THE T      3",
           "--------------------------------------------------------------------------------"},
      },
      {{'h', {10, 1}}, {'-', {7, 1}}}));
  // The header is in row 14 and the three lines in rows 15 to 17, so row 18 is the first that must
  // stay blank.
  EXPECT_EQ(platform::TrimRight(Row(18)), "");

  EXPECT_EQ(st.Walk.LineCount, 3);
  EXPECT_EQ(st.Walk.BaseLineCount, 3);
  EXPECT_EQ((std::vector<int>{st.Walk.LineRecordNumbers[1], st.Walk.LineRecordNumbers[2],
                              st.Walk.LineRecordNumbers[3]}),
            (std::vector<int>{2, 3, 4}));
  // The totals 14, 4, 3 and 2 are those of record 4, the last line of the chain, not of the first.
  EXPECT_EQ(Row(6, 52, 55), " 14 ");
  EXPECT_EQ(Row(6, 60, 62), " 4 ");
  EXPECT_EQ(Row(6, 67, 69), " 3 ");
  EXPECT_EQ(Row(6, 73, 75), " 2 ");
  EXPECT_EQ(st.Walk.CareerStarts, 14);
  EXPECT_EQ(st.Walk.CareerShows, 2);
  EXPECT_EQ(Row(3, 30, 47), "BOBBY DAZZLER     ");
  EXPECT_EQ(Row(4, 30, 32), " 7 ");
  EXPECT_EQ(screen().At(3, 30).fg, 14);
  EXPECT_EQ(st.DefaultTrackPref, "O");
  EXPECT_EQ(st.Walk.CurrentKennelNumber, 7);
  EXPECT_EQ(st.Walk.TotalsKnown, 1);
  EXPECT_EQ(st.StatusCode, 0);
  // The lines scroll in a window of their own, so the scroll area must be the full 25 rows again
  // afterwards.
  EXPECT_EQ(screen().AreaTop(), 1);
  EXPECT_EQ(screen().AreaBottom(), 25);
}

TEST_F(GreyhoundScreenTest, DeletedLineEndsTheWalkAndCountsAsTheLast) {
  data::RaceLine gone = Line(data::kDeletedLineMark, 4);
  gone.starts = 20, gone.trackPref = "I";
  WriteDat({data::RaceLine{}, Line("BOB", 3), gone, Line("BOB", 5), Line("BOB")});
  WriteIdx({Entry("BOB", 2)});
  OpenFiles();
  Select("bob\r");
  EXPECT_EQ(Row(15, 78, 80), "  1");
  EXPECT_EQ(platform::TrimRight(Row(16)), "");
  EXPECT_EQ(st.Walk.LineCount, 2);
  EXPECT_EQ(st.Walk.CareerStarts, 20);
  EXPECT_EQ(st.DefaultTrackPref, "I");
}

TEST_F(GreyhoundScreenTest, RemovedGreyhoundShowsNoLine) {
  data::RaceLine first = Line("BOB", 0);
  // The index still says BOB, so the greyhound can be chosen; an asterisk in the last of the
  // name's 18 places is enough to keep the line off the screen.
  first.name[17] = '*';
  WriteDat({data::RaceLine{}, first});
  WriteIdx({Entry("BOB", 2)});
  OpenFiles();
  Select("bob\r");
  EXPECT_EQ(platform::TrimRight(Row(15)), "");
  EXPECT_EQ(st.Walk.LineCount, 1);
}

TEST_F(GreyhoundScreenTest, CircularChainShowsEachLineOnceAndEnds) {
  WriteDat({data::RaceLine{}, Line("BOB", 3), Line("BOB", 4), Line("BOB", 2)});
  WriteIdx({Entry("BOB", 2)});
  OpenFiles();
  Select("bob\r");
  EXPECT_EQ(Row(15, 78, 80), "  1");
  EXPECT_EQ(Row(17, 78, 80), "  3");
  EXPECT_EQ(platform::TrimRight(Row(18)), "");
  EXPECT_EQ(st.Walk.LineCount, 3);
  EXPECT_EQ(st.Walk.LineRecordNumbers[3], 4);
}

TEST_F(GreyhoundScreenTest, ChainLongerThanNinetyLinesShowsNinety) {
  std::vector<data::RaceLine> recs{data::RaceLine{}};
  // Records 2 to 101 make a chain of 100 lines, ten more than are taken.
  for (int r = 2; r <= 101; ++r) recs.push_back(Line("BOB", r == 101 ? 0 : r + 1));
  WriteDat(recs);
  WriteIdx({Entry("BOB", 2)});
  OpenFiles();
  Select("bob\r");
  EXPECT_EQ(st.Walk.LineCount, 90);
  // The newest lines stay in view; the line end after the last one scrolls
  // the window once more.
  EXPECT_EQ(Row(21, 78, 80), " 90");
  // Seven lines fit in rows 15 to 21, so with 90 at the bottom the top one is 90 - 6 = 84.
  EXPECT_EQ(Row(15, 78, 80), " 84");
  EXPECT_EQ(platform::TrimRight(Row(22)), "");
}

TEST_F(GreyhoundScreenTest, LinkPastTheEndEndsTheWalkAtTheLineHoldingIt) {
  // The file has three records, so the link to 9 in record 3 leads nowhere; that line is still
  // shown and gives the totals.
  WriteDat({data::RaceLine{}, Line("BOB", 3), Line("BOB", 9)});
  WriteIdx({Entry("BOB", 2)});
  OpenFiles();
  Select("bob\r");
  EXPECT_EQ(Row(16, 78, 80), "  2");
  EXPECT_EQ(st.Walk.LineCount, 2);
  EXPECT_EQ(st.Walk.CareerStarts, 12);
}

TEST_F(GreyhoundScreenTest, FirstLineAboveRecord32767IsReached) {
  std::vector<data::RaceLine> recs(40000);
  recs.push_back(Line("FAR AWAY", 0));  // record 40001
  WriteDat(recs);
  WriteIdx({Entry("FAR AWAY", 40001)});
  OpenFiles();
  Select("far\r");
  // 40001 does not fit a signed 16-bit number, so a record number narrowed on the way would miss
  // the line.
  EXPECT_EQ(st.Walk.CurrentFirstLine, 40001);
  EXPECT_EQ(Row(15, 78, 80), "  1");
  EXPECT_EQ(st.Walk.LineCount, 1);
}

TEST_F(GreyhoundScreenTest, LeavingOrNotFinding) {
  ThreeLines();
  // A marker value: a choice that fails must leave the previous walk's data alone.
  st.Walk.LineCount = 42;
  for (const char* typed : {"\x1b", "\r", "nobody\r"}) {
    Type(typed);
    if (std::string(typed) == "nobody\r") Type(" ");  // closes the message box
    // Cleared on each pass, so that the -1 comes from this call and not from the one before.
    st.StatusCode = 0;
    vuzo::SelectGreyhound(pf(), st);
    EXPECT_EQ(st.StatusCode, -1) << typed;
    EXPECT_EQ(st.Walk.LineCount, 42);
  }
  // Only the unknown name brings a message; Esc and Enter alone leave silently.
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "Greyhound is not in your files AS you have typed");
}

TEST_F(GreyhoundScreenTest, ErasedNameChoosesTheFirstGreyhoundAndKennelIsTakenAfresh) {
  data::RaceLine arrow = Line("ARROW KING", 0);
  arrow.kennelNumber = 12;
  data::RaceLine bob = Line("BOB", 0);
  bob.kennelNumber = 0;  // the first line with a kennel number gives it
  data::RaceLine bob2 = Line("BOB", 0);
  // The chain is record 3, without a kennel number, then record 4, which has the fixture's 7.
  bob.nextLine = 4;
  WriteDat({data::RaceLine{}, arrow, bob, bob2});
  WriteIdx({Entry("ARROW KING", 2), Entry("BOB", 3)});
  OpenFiles();
  // Typing and erasing a letter is not the same as Enter alone, which leaves with -1.
  Select("x\b\r");
  EXPECT_EQ(st.Walk.CurrentName, "ARROW KING        ");
  EXPECT_EQ(st.Walk.CurrentKennelNumber, 12);
  Select("bob\r");
  // A number kept from the previous choice would show here as 12.
  EXPECT_EQ(st.Walk.CurrentKennelNumber, 7);
  EXPECT_EQ(Row(4, 30, 32), " 7 ");
}

TEST_F(GreyhoundScreenTest, ControlBytesOfOldFilesDoNotMoveTheLine) {
  data::RaceLine odd = Line("BOB", 0);
  odd.postToFinish = "\r";
  odd.comments = platform::FitText("\r", 22);
  // The length is given because a string built from the literal alone would end at the first NUL.
  odd.grade = std::string("\0\0", 2);
  WriteDat({data::RaceLine{}, odd});
  WriteIdx({Entry("BOB", 2)});
  OpenFiles();
  Select("bob\r");
  EXPECT_EQ(Row(15, 1, 9), "03/01/95 ");
  EXPECT_EQ(Row(15, 78, 80), "  1");
  // Column 26 is the first place of the post-to-finish calls; the carriage return stored there
  // shows as a blank.
  EXPECT_EQ(Row(15, 26, 26), " ");
}

TEST_F(GreyhoundScreenTest, FilesOfAnyContentAreShownWithoutWritingAnything) {
  // The fixed seed repeats the same numbers on each run, so a round named in a failure can be run
  // again.
  std::mt19937 random(1995);
  auto bytes = [&](std::size_t n) {
    platform::Bytes b(n);
    for (auto& c : b) c = static_cast<std::uint8_t>(random());
    return b;
  };
  for (int round = 0; round < 40; ++round) {
    pf().files.CloseAll();
    // Index names of NULs, asterisks or noise; links anywhere, mostly into the file.
    platform::Bytes idx = bytes(22 * (1 + random() % 5) + random() % 22);
    platform::Bytes dat = bytes(124 * (random() % 30) + random() % 124);
    for (std::size_t r = 0; r + 124 <= dat.size(); r += 124) {
      // Links run from -2 to 31, which takes in negative numbers, 0, the reserved record and
      // records past the end. The cast comes before the subtraction because the generator's
      // numbers are unsigned and would wrap below zero.
      if (random() % 4) platform::PutInt32(dat, r + 112, static_cast<std::int32_t>(random() % 34) - 2);
      if (random() % 2) platform::PutText(dat, r, 18, std::string(18, '*'));
    }
    for (std::size_t r = 0; r + 22 <= idx.size(); r += 22) {
      if (random() % 3) platform::PutText(idx, r, 18, std::string(18, '*'));
      if (random() % 2) platform::PutInt32(idx, r + 18, static_cast<std::int32_t>(random() % 34) - 2);
    }
    WriteFile("dog.dat", dat);
    WriteFile("dog.idx", idx);
    OpenFiles();
    // The erased name chooses the first entry; "*" is read at once as a key
    // and finds the first entry holding an asterisk.
    for (const char* typed : {"x\b\r", "*"}) {
      Type(typed);
      Type(" ");  // for a message box, if one comes
      st.StatusCode = 0;
      vuzo::DrawGreyhoundScreen(pf(), st);
      vuzo::SelectGreyhound(pf(), st);
      EXPECT_LE(st.Walk.LineCount, data::kMaxLines);
      // A key left over would be read by the next pass as its own input, so the test stops here if
      // more than the spare one remains.
      ASSERT_LE(keys().KeysLeft(), 1u) << round;
      if (keys().KeysLeft() == 1) {
        // The box did not come: drop the spare key.
        EXPECT_EQ(st.StatusCode, 0) << round;
        // The Enter ends the text, so the read takes both keys and returns just the blank; the
        // queue is then empty for the next pass.
        Type("\r");
        EXPECT_EQ(screenlib::ReadKeyOrText(pf(), st.KeyCodeTable), " ");
      } else {
        // The box used up the spare key, which happens only when no greyhound was chosen.
        EXPECT_EQ(st.StatusCode, -1) << round;
      }
    }
    EXPECT_EQ(ReadFile("dog.dat"), dat) << round;
    EXPECT_EQ(ReadFile("dog.idx"), idx) << round;
  }
}

}  // namespace
}  // namespace racelines_test
