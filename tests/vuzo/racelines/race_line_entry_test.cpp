// Race-line entry driven by keys, checked on the screen and on the bytes of
// dog.dat and dog.idx.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "data/index.h"
#include "platform/slot.h"
#include "support/file_size_limit.h"
#include "support/race_line_keys.h"
#include "support/racelines_fixture.h"
#include "support/scripted_run.h"
#include "vuzo/frame/start_up.h"
#include "vuzo/racelines/entry_items.h"
#include "vuzo/racelines/greyhound_screen.h"
#include "vuzo/racelines/race_line_entry.h"

namespace racelines_test {
namespace {

using platform::keys::F;
using testing_support::CareerTotals;
using testing_support::FileSizeLimit;
using testing_support::LineKeys;
using testing_support::NameAndKennel;

class EntryTest : public RaceLinesTest {
 protected:
  // Menu A: a new greyhound.
  void NewGreyhound() {
    st.AddLinesMode = 0;
    st.ReturnToPrompt = 0;
    st.DefaultTrackPref = " ";
    st.StatusCode = 0;
    vuzo::DrawGreyhoundScreen(pf(), st);
    vuzo::EnterRaceLines(pf(), st);
  }
  // Menu B: the greyhound typed (its keys queued first), then its new lines.
  void AddLines() {
    st.AddLinesMode = 1;
    st.ReturnToPrompt = 0;
    st.DefaultTrackPref = " ";
    st.StatusCode = 0;
    vuzo::DrawGreyhoundScreen(pf(), st);
    vuzo::SelectGreyhound(pf(), st);
    ASSERT_NE(st.StatusCode, -1);
    vuzo::EnterRaceLines(pf(), st);
  }
  // Items 3 to 13 of one line, typed as the user types them.
  void TypeLine(const std::string& date6, const std::string& post, const std::string& lwb,
                const std::string& time4, const std::string& track = "m",
                const std::string& comment = "LED") {
    Type(LineKeys(
        {.date = date6, .calls = post, .lengths = lwb, .time = time4, .track = track, .comment = comment}));
  }
  // A new greyhound RAPID ROBIN, kennel 12: its first line and the career
  // totals 10, 3, 2, 1, up to the prompt.
  void TypeFirstLine() {
    Type(NameAndKennel("rapid robin", 12));
    TypeLine("031595", "21331", "2", "3045");
    Type(CareerTotals(10, 3, 2, 1));
  }
  // BOBBY DAZZLER, kennel 7, with lines in records 2 and 3.
  void TwoLineGreyhound() {
    data::RaceLine last = Line("BOBBY DAZZLER", 0, "03/08/95 ");
    last.starts = 12, last.wins = 3, last.places = 2, last.shows = 1;
    WriteDat({data::RaceLine{}, Line("BOBBY DAZZLER", 3), last});
    WriteIdx({Entry("BOBBY DAZZLER", 2)});
    OpenFiles();
  }
};

// What a line typed by TypeLine holds.
data::RaceLine Typed(const std::string& name, const std::string& date, const std::string& post,
                     const std::string& lwb, const std::string& time, std::int16_t kennel, std::int16_t s,
                     std::int16_t w, std::int16_t p, std::int16_t sh, std::int32_t next) {
  data::RaceLine r;
  r.name = platform::FitText(name, 18);
  r.year = "95";
  r.raceDate = date + " ";
  r.raceNumber = "5 ";
  r.postToFinish = post;
  r.lengthWonBy = platform::FitText(lwb, 4);
  r.runningTime = time;
  r.grade = "B ";
  r.odds = "4.50 ";
  r.starts = s, r.wins = w, r.places = p, r.shows = sh;
  r.tag = " ";
  r.trackPref = "M";
  r.course = "3";
  r.performance = "E";
  r.comments = platform::FitText("LED", 22);
  r.kennelNumber = kennel;
  r.nextLine = next;
  return r;
}

TEST_F(EntryTest, NewGreyhoundWithThreeLines) {
  WriteDat({});
  WriteIdx({Entry("BOBBY DAZZLER", 0)});
  OpenFiles();
  TypeFirstLine();  // the career totals are asked once
  Key(F(1));
  Type("12\r");                                  // the name is not asked again, the kennel number is
  TypeLine("032295", "42254", "3", "3100", "");  // Enter at item 10 takes M
  Type("\r");                                    // Enter at the prompt saves
  Type("12\r");
  TypeLine("032995", "11111", "1", "2999");
  Type("a\r");
  Type("12\r\r");  // Enter at the date ends the entry
  NewGreyhound();

  EXPECT_EQ(st.StatusCode, 1);
  ASSERT_EQ(DatRecords(), 4u);
  EXPECT_EQ(DatRecord(1).Encode(), platform::Bytes(124, 0));
  EXPECT_EQ(DatRecord(2).Encode(),
            Typed("RAPID ROBIN", "03/15/95", "21331", "-2", "30.45", 12, 10, 3, 2, 1, 3).Encode());
  EXPECT_EQ(DatRecord(3).Encode(),
            Typed("RAPID ROBIN", "03/22/95", "42254", "3", "31.00", 12, 10, 3, 2, 1, 4).Encode());
  EXPECT_EQ(DatRecord(4).Encode(),
            Typed("RAPID ROBIN", "03/29/95", "11111", "-1", "29.99", 12, 10, 3, 2, 1, 0).Encode());
  ASSERT_EQ(IdxRecords(), 2u);
  EXPECT_EQ(IdxRecord(2).Encode(), Entry("RAPID ROBIN", 2).Encode());
  EXPECT_EQ(st.EntrySkipFlags, std::string(15, 'N'));
  EXPECT_EQ(st.Walk.LineCount, 3);
  EXPECT_EQ(Row(17, 78, 80), "  3");
  // The files are open again as files 1 and 2.
  EXPECT_EQ(data::WholeRecords(pf().files, 1), 4);
  EXPECT_EQ(data::WholeRecords(pf().files, 2), 2);
}

TEST_F(EntryTest, AddedWinnerGetsItsMinusAndCountsTheTotalsUp) {
  TwoLineGreyhound();
  const platform::Bytes idxBefore = ReadFile("dog.idx");
  Type("bob\r");
  TypeLine("032295", "41221", "2", "3012", "");
  Key(F(1));
  TypeLine("032995", "33332", "1", "3100", "i", "");  // a place; Enter at comments
  Key(F(1));
  Type("\r");
  AddLines();

  EXPECT_EQ(st.StatusCode, 1);
  ASSERT_EQ(DatRecords(), 5u);
  EXPECT_EQ(DatRecord(3).nextLine, 4);
  data::RaceLine won = DatRecord(4);
  EXPECT_EQ(won.lengthWonBy, "-2  ");
  EXPECT_EQ(won.starts, 13);
  EXPECT_EQ(won.wins, 4);
  EXPECT_EQ(won.places, 2);
  EXPECT_EQ(won.kennelNumber, 7);
  EXPECT_EQ(won.trackPref, "M");  // the greyhound's last line offered it
  EXPECT_EQ(won.nextLine, 5);
  data::RaceLine placed = DatRecord(5);
  EXPECT_EQ(placed.lengthWonBy, "1   ");
  EXPECT_EQ(placed.starts, 14);
  EXPECT_EQ(placed.wins, 4);
  EXPECT_EQ(placed.places, 3);
  EXPECT_EQ(placed.kennelNumber, 7);
  EXPECT_EQ(placed.trackPref, "I");
  EXPECT_EQ(placed.comments, std::string(22, ' '));  // not the Enter character
  EXPECT_EQ(placed.nextLine, 0);
  EXPECT_EQ(ReadFile("dog.idx"), idxBefore);
  EXPECT_EQ(Row(6, 52, 55), " 14 ");
  EXPECT_EQ(Row(6, 60, 62), " 4 ");
  EXPECT_EQ(Row(18, 78, 80), "  4");
  EXPECT_EQ(st.EntrySkipFlags, std::string(15, 'N'));
}

TEST_F(EntryTest, RefusedItemsShowTheirMessagesAndAreAskedAgain) {
  WriteDat({});
  WriteIdx({Entry("BOBBY DAZZLER", 0)});
  OpenFiles();
  Type("bob\r ");  // 1: part of a name in the index
  Type("bobby dazzler ii\r");
  Type("0\r ");      // 2: kennel number 0
  Type("\r ");       //    nothing typed
  Type("99999\r ");  //    too big for a kennel number
  Type("12\r");
  Type("\r");  // 3: a new greyhound's first date is needed
  Type("031595");
  Type("0\r 25\r ");  // 4
  Type("3a\r");
  Type("213311\r ");  // 5
  Type("21331\r");
  Type("41\r ");           // 6
  Type("\r");              //    nothing typed: blanks, then the minus
  Type("0999\r 5101\r ");  // 7: 9.99 and 51.01
  Type("5100\r");
  Type("\r");       // 8: nothing typed
  Type("\r");       // 9: the empty amount is kept
  Type("x\r \r ");  // 10: x, then Enter with no default
  Type("o\r");
  Type("2\r ");  // 11
  Type("13\r");
  Type("x\r ");  // 12
  Type("ne\r");
  Type("\r");  // 13
  Type("1\r0\r0\r0\r");
  Key(F(1));
  Type("12\r\r");
  NewGreyhound();

  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "There exists a name as you have typed.",
                            "Kennel number must be greate than 0 ... reenter",
                            "Kennel number must be greate than 0 ... reenter",
                            "Kennel number must be greate than 0 ... reenter",
                            "Race number out of range .. re-enter",
                            "Race number out of range .. re-enter",
                            "Post to finish validation does not pass.. re-enter",
                            "Length won by seems incorrect ...  re-enter",
                            "Check running time .. validation has failed",
                            "Check running time .. validation has failed",
                            "Track preference should be 'I', 'M' or 'O'",
                            "Track preference should be 'I', 'M' or 'O'",
                            "Valid course codes are 1 3 5 or 7",
                            "Valid perfomances are N E M A or S",
                        }));
  EXPECT_EQ(keys().Beeps(), 14 + 3);  // each message, and before each kennel-number message
  ASSERT_EQ(DatRecords(), 2u);
  data::RaceLine r = DatRecord(2);
  EXPECT_EQ(r.name, "BOBBY DAZZLER II  ");
  EXPECT_EQ(r.kennelNumber, 12);
  EXPECT_EQ(r.raceDate, "03/15/95 ");
  EXPECT_EQ(r.raceNumber, "3a");
  EXPECT_EQ(r.postToFinish, "21331");
  EXPECT_EQ(r.lengthWonBy, "-   ");
  EXPECT_EQ(r.runningTime, "51.00");
  EXPECT_EQ(r.grade, "  ");
  EXPECT_EQ(r.odds, ".    ");
  EXPECT_EQ(r.trackPref, "O");
  EXPECT_EQ(r.course, "1");
  EXPECT_EQ(r.performance, "N");
  EXPECT_EQ(r.comments, std::string(22, ' '));
  EXPECT_EQ(IdxRecord(2).name, "BOBBY DAZZLER II  ");
}

TEST_F(EntryTest, AcceptPromptTagItemAndTotalNumbers) {
  WriteDat({});
  WriteIdx({});
  OpenFiles();
  TypeFirstLine();
  const std::size_t atPrompt = Queued();
  Type("T\r");
  const std::size_t afterOneT = Queued();
  Type("t\r");
  const std::size_t afterTwoT = Queued();
  Type("T\r");
  Type("5\r33333\r");  // item 5 again, then straight back to the prompt
  Type("14\r");
  const std::size_t atStarts = Queued();
  Type("20\r");
  Type("0\r99\r");            // no item or total: the prompt again
  Type("-4\rrapid robin\r");  // below 0: item 1
  Key(F(1));
  Type("12\r\r");
  NewGreyhound();

  const platform::Screen& prompt = ShownAt(atPrompt);
  EXPECT_EQ(platform::RowText(prompt, 22, 12, 70),
            "Press [F1]=Accept, [Esc]=Cancel, 'T'ag,  or  # to Modify : ");
  EXPECT_EQ(prompt.At(22, 12).bg, 4);
  EXPECT_EQ(prompt.At(21, 10).ch, 218);  // the window's frame
  EXPECT_EQ(ShownAt(afterOneT).CharAt(5, 28), '*');
  EXPECT_EQ(ShownAt(afterTwoT).CharAt(5, 28), ' ');
  EXPECT_EQ(platform::RowText(ShownAt(atStarts), 6, 52, 54), "   ");

  EXPECT_EQ(st.StatusCode, 1);
  ASSERT_EQ(DatRecords(), 2u);
  data::RaceLine r = DatRecord(2);
  EXPECT_EQ(r.tag, "*");
  EXPECT_EQ(r.postToFinish, "33333");
  EXPECT_EQ(r.lengthWonBy, "-2  ");  // item 6 was not asked again
  EXPECT_EQ(r.starts, 20);
  EXPECT_EQ(r.wins, 3);
  EXPECT_EQ(r.name, "RAPID ROBIN       ");
  EXPECT_EQ(IdxRecords(), 1u);
  // After the save the prompt's rows are blank again.
  EXPECT_EQ(platform::TrimRight(Row(22)), "");
}

TEST_F(EntryTest, StepBackKeysAskEarlierItems) {
  WriteDat({});
  WriteIdx({});
  OpenFiles();
  Type("<");  // at item 1: item 1 again
  Type("rapid robin\r12\r031595");
  Type("5\r21331\r2\r3045\rb\r450\rm\r");
  Type("<");  // at item 11: item 10 again
  const std::size_t atTen = Queued();
  Type("o\r3\re\r*");  // "*" at item 13: back to item 1
  Type(NameAndKennel("rapid robin", 12) + LineKeys({}) + CareerTotals(1, 0, 0, 0));
  Key(F(1));
  Type("12\r\x1b");
  NewGreyhound();
  EXPECT_EQ(ShownAt(atTen).CharAt(8, 64), '<');
  EXPECT_TRUE(ShownAt(atTen).CursorVisible());
  EXPECT_EQ(ShownAt(atTen).Row(), 12);
  EXPECT_EQ(ShownAt(atTen).Col(), 30);
  EXPECT_EQ(st.StatusCode, -1);
  ASSERT_EQ(DatRecords(), 2u);
  EXPECT_EQ(DatRecord(2).trackPref, "M");
}

TEST_F(EntryTest, EscMidLineKeepsTheSavedLines) {
  WriteDat({});
  WriteIdx({});
  OpenFiles();
  TypeFirstLine();
  Key(F(1));
  Type("12\r");
  TypeLine("032295", "42254", "3", "3100");
  Key(F(1));
  Type("12\r032995");
  Type("5\r21\x1b");  // Esc while typing item 5 of the third line
  NewGreyhound();

  EXPECT_EQ(st.StatusCode, -1);
  ASSERT_EQ(DatRecords(), 3u);
  EXPECT_EQ(DatRecord(2).nextLine, 3);
  EXPECT_EQ(DatRecord(3).nextLine, 0);
  ASSERT_EQ(IdxRecords(), 1u);
  EXPECT_EQ(IdxRecord(1).firstLine, 2);
  EXPECT_EQ(st.EntrySkipFlags, std::string(15, 'N'));

  // The next menu A asks the name again.
  Type("\r");
  NewGreyhound();
  EXPECT_EQ(st.StatusCode, 1);
}

TEST_F(EntryTest, CancelAtThePromptDropsOnlyTheLineBeingTyped) {
  TwoLineGreyhound();
  const platform::Bytes datBefore = ReadFile("dog.dat");
  Type("bob\r");
  TypeLine("032295", "41221", "2", "3012");
  Type("c\r");
  AddLines();
  EXPECT_EQ(st.StatusCode, 0);
  EXPECT_EQ(ReadFile("dog.dat"), datBefore);
  EXPECT_EQ(st.EntrySkipFlags, std::string(15, 'N'));
}

TEST_F(EntryTest, ATagLeftByACancelledLineDoesNotTagTheNextEntry) {
  TwoLineGreyhound();
  Type("bob\r");
  TypeLine("032295", "41221", "2", "3012");
  Type("t\r");  // tagged NO USE ...
  Type("c\r");  // ... and cancelled
  AddLines();
  ASSERT_EQ(st.EntryField[data::item::kTag], "*");
  Type("bob\r");
  TypeLine("032995", "41221", "2", "3012");
  Type("\r");
  Type("\r");  // Enter at the next date ends the entry
  AddLines();
  const platform::Bytes dat = ReadFile("dog.dat");
  ASSERT_EQ(dat.size(), 4u * data::kRaceLineLength);
  EXPECT_EQ(dat[3 * data::kRaceLineLength + 60], ' ');
}

TEST_F(EntryTest, SaveStopsAtAFailedWriteAndLinksNothingToIt) {
  TwoLineGreyhound();
  const platform::Bytes datBefore = ReadFile("dog.dat");
  const platform::Bytes idxBefore = ReadFile("dog.idx");
  Type("bob\r");
  TypeLine("032295", "41221", "2", "3012");
  Key(F(1));
  Type(" ");  // closes the message box
  {
    FileSizeLimit limit(datBefore.size());
    AddLines();
  }
  EXPECT_EQ(messages(), (std::vector<std::string>{"This floppy diskette is FULL, replace and press a key"}));
  EXPECT_EQ(st.StatusCode, 61);
  // The previous last line still ends the chain; nothing was appended.
  EXPECT_EQ(ReadFile("dog.dat"), datBefore);
  EXPECT_EQ(ReadFile("dog.idx"), idxBefore);
  EXPECT_EQ(st.Walk.LineCount, 2);
  EXPECT_EQ(st.EntrySkipFlags, std::string(15, 'N'));
}

TEST_F(EntryTest, FailedReservedRecordWriteAppendsNoIndexEntry) {
  WriteDat({});
  WriteIdx({});
  OpenFiles();
  TypeFirstLine();
  Key(F(1));
  Type(" ");
  {
    FileSizeLimit limit(0);
    NewGreyhound();
  }
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(st.StatusCode, 61);
  EXPECT_TRUE(ReadFile("dog.dat").empty());
  EXPECT_TRUE(ReadFile("dog.idx").empty());
  EXPECT_EQ(st.Walk.LineCount, 0);
}

// A chain of `lines` lines of BOB from record 2, the last one ending it.
std::vector<data::RaceLine> BobChain(int lines) {
  std::vector<data::RaceLine> recs{data::RaceLine{}};
  for (int r = 2; r <= lines + 1; ++r) recs.push_back(Line("BOB", r == lines + 1 ? 0 : r + 1));
  return recs;
}

// A greyhound to which no line can be added is refused before its first item
// is asked: a beep, and the entry ends with nothing typed and nothing written.
// The display shows what it always showed: the chain up to the line where it
// leaves the greyhound, with that line's totals.
TEST_F(EntryTest, NoLineCanBeAddedIsRefusedBeforeAnythingIsTyped) {
  data::RaceLine alf = Line("ALF", 4);
  alf.starts = 40;
  std::vector<data::RaceLine> full = BobChain(90);
  std::vector<data::RaceLine> longer = BobChain(95);
  const struct Case {
    const char* what;
    std::vector<data::RaceLine> dat;
    data::IndexEntry bob;
    int lineCount;
    const char* starts;  // shown at row 6, column 52
  } cases[] = {
      // ALF owns records 2 to 4; BOB's line 5 runs on into ALF's line 3.
      {"a next line of another greyhound",
       {data::RaceLine{}, Line("ALF", 3), alf, Line("ALF"), Line("BOB", 3)},
       Entry("BOB", 5),
       2,
       " 40 "},
      {"a first line of another greyhound",
       {data::RaceLine{}, Line("ALF", 3), alf, Line("ALF")},
       Entry("BOB", 3),
       1,
       " 40 "},
      {"a first line past the end of dog.dat", {data::RaceLine{}, Line("BOB")}, Entry("BOB", 7), 0, " 0 "},
      {"a first line at the reserved record", {data::RaceLine{}, Line("BOB")}, Entry("BOB", 1), 0, " 0 "},
      {"ninety lines", full, Entry("BOB", 2), 90, " 12 "},
      {"more than ninety lines", longer, Entry("BOB", 2), 90, " 12 "},
  };
  for (const Case& c : cases) {
    pf().files.CloseAll();
    WriteDat(c.dat);
    WriteIdx({Entry("ALF", 2), c.bob});
    OpenFiles();
    const platform::Bytes datBefore = ReadFile("dog.dat");
    const int beepsBefore = keys().Beeps();
    Type("bob\r");  // the greyhound's name, and no key more
    AddLines();
    EXPECT_EQ(keys().Beeps(), beepsBefore + 1) << c.what;
    EXPECT_EQ(keys().KeysLeft(), 0u) << c.what;
    EXPECT_EQ(ReadFile("dog.dat"), datBefore) << c.what;
    EXPECT_EQ(st.Walk.LineCount, c.lineCount) << c.what;
    EXPECT_EQ(st.StatusCode, 0) << c.what;
    EXPECT_EQ(st.EntrySkipFlags, std::string(15, 'N')) << c.what;
    EXPECT_EQ(Row(6, 52, 51 + static_cast<int>(std::string(c.starts).size())), c.starts) << c.what;
    if (c.lineCount == 0) {
      EXPECT_EQ(platform::TrimRight(Row(15)), "") << c.what;
    }
  }
}

// A line typed for a greyhound whose chain runs into another greyhound's
// line is never linked behind that line: the other chain and its totals stay
// whole, and the keys go unread.
TEST_F(EntryTest, AChainCrossLinkedIntoAnotherGreyhoundLeavesThatChainWhole) {
  WriteDat({data::RaceLine{}, Line("ALF", 3), Line("ALF", 4), Line("ALF"), Line("BOB", 3)});
  WriteIdx({Entry("ALF", 2), Entry("BOB", 5)});
  OpenFiles();
  const platform::Bytes datBefore = ReadFile("dog.dat");
  Type("bob\r");
  const std::size_t line = Queued();
  TypeLine("032295", "41221", "2", "3012");
  Key(F(1));
  Type("\r");
  AddLines();
  EXPECT_EQ(DatRecord(3).nextLine, 4);
  EXPECT_EQ(ReadFile("dog.dat"), datBefore);
  EXPECT_EQ(keys().KeysLeft(), Queued() - line);
}

// The line that fills a chain's 90th slot is saved; the next one is refused
// before it is typed.
TEST_F(EntryTest, TheNinetiethLineIsSavedAndNoFurtherLineIsAsked) {
  WriteDat(BobChain(89));
  WriteIdx({Entry("BOB", 2)});
  OpenFiles();
  Type("bob\r");
  TypeLine("032295", "41221", "2", "3012");
  Key(F(1));
  AddLines();
  EXPECT_EQ(keys().KeysLeft(), 0u);
  EXPECT_EQ(keys().Beeps(), 1);
  ASSERT_EQ(DatRecords(), 91u);
  EXPECT_EQ(DatRecord(90).nextLine, 91);
  EXPECT_EQ(st.Walk.LineCount, 90);
  EXPECT_EQ(st.StatusCode, 0);
}

// The limits of the item checks, one item at a time as the entry checks it.
TEST_F(EntryTest, ItemChecksAtTheirLimits) {
  WriteDat({});
  WriteIdx({});
  OpenFiles();
  st.DefaultTrackPref = "O";
  const std::string kennel = "Kennel number must be greate than 0 ... reenter";
  const std::string race = "Race number out of range .. re-enter";
  struct Case {
    int item;
    const char* typed;
    const char* kept;     // what the item holds when accepted
    std::string refused;  // the message when refused
  } cases[] = {
      {2, "-3", "-3", ""},  // only a value of 0 is refused
      {2, "0.4", "0.4", ""},
      {2, "32767.5", "", kennel},  // no kennel number holds it
      {4, "1", "1", ""},
      {4, "24", "24", ""},
      {4, "0.4", "", race},
      {4, "24.5", "", race},
      {5, "12345", "12345", ""},
      {5, "\r", "", ""},
      {6, "40", "40", ""},
      {6, "40.5", "", "Length won by seems incorrect ...  re-enter"},
      {7, "10.00", "10.00", ""},
      {7, "51.00", "51.00", ""},
      {7, "9.99", "", "Check running time .. validation has failed"},
      {10, "\r", "O", ""},  // the default offered
      {10, "", "", ""},     // typed and erased
      {10, "iX", "IX", ""},
      {11, "", "", ""},
      {11, "57", "57", ""},
      {11, "15", "", "Valid course codes are 1 3 5 or 7"},
      {12, "as", "AS", ""},
      {12, "sn", "", "Valid perfomances are N E M A or S"},
  };
  for (const Case& c : cases) {
    st.EntryField[5] = "21332";
    st.EntryField[platform::Slot(c.item)] = c.typed;
    const bool accepted = c.refused.empty();
    if (!accepted) Type(" ");  // closes the message box
    const vuzo::ItemVerdict v = vuzo::CheckItem(pf(), st, c.item, vuzo::ItemRules::Entry);
    if (accepted) {
      EXPECT_EQ(v, vuzo::ItemVerdict::Accepted) << c.item << " " << c.typed;
      EXPECT_EQ(st.EntryField[platform::Slot(c.item)], c.kept) << c.item << " " << c.typed;
    } else {
      EXPECT_EQ(v, vuzo::ItemVerdict::Refused) << c.item << " " << c.typed;
      ASSERT_FALSE(messages().empty());
      EXPECT_EQ(messages().back(), c.refused) << c.item << " " << c.typed;
      EXPECT_EQ(keys().KeysLeft(), 0u) << c.item << " " << c.typed;
    }
  }
}

// Whatever dog.dat and dog.idx hold, adding a line appends one record and
// changes nothing in the file but the link of the line it follows.
TEST_F(EntryTest, AddingOnFilesOfAnyContentOnlyAppendsAndRelinks) {
  std::mt19937 random(7);
  auto bytes = [&](std::size_t n) {
    platform::Bytes b(n);
    for (auto& c : b) c = static_cast<std::uint8_t>(random());
    return b;
  };
  int saved = 0;
  for (int round = 0; round < 120; ++round) {
    pf().files.CloseAll();
    platform::Bytes idx = bytes(22 * (1 + random() % 4) + random() % 3);
    platform::Bytes dat = bytes(124 * (random() % 10) + random() % 124);
    for (std::size_t r = 0; r + 124 <= dat.size(); r += 124) {
      if (random() % 5) platform::PutInt32(dat, r + 112, static_cast<std::int32_t>(random() % 14) - 2);
      // Mostly the greyhound's own name, else one of its deleted lines or
      // other bytes.
      const auto kind = random() % 6;
      if (kind < 4) platform::PutText(dat, r, 18, std::string(18, '*'));
      if (kind == 4) platform::PutText(dat, r, 18, data::kDeletedLineMark);
    }
    for (std::size_t r = 0; r + 22 <= idx.size(); r += 22) {
      platform::PutText(idx, r, 18, std::string(18, '*'));
      if (random() % 5) platform::PutInt32(idx, r + 18, static_cast<std::int32_t>(random() % 14) - 2);
    }
    WriteFile("dog.dat", dat);
    WriteFile("dog.idx", idx);
    OpenFiles();
    st.AddLinesMode = 1;
    st.ReturnToPrompt = 0;
    st.DefaultTrackPref = " ";
    st.StatusCode = 0;
    Type("*");  // "*" is read at once: it finds the removed greyhounds' entries
    vuzo::DrawGreyhoundScreen(pf(), st);
    vuzo::SelectGreyhound(pf(), st);
    ASSERT_NE(st.StatusCode, -1) << round;
    const int lines = st.Walk.LineCount;
    const std::int32_t last = lines > 0 ? st.Walk.LineRecordNumbers[platform::Slot(lines)] : 0;
    // A line is asked only when the walk ended at a line of the greyhound's
    // own name (the index's 18 asterisks) or a deleted one; a chain that
    // leaves it for other bytes is refused before anything is typed.
    const std::string lastName =
        lines > 0 ? platform::GetText(dat, static_cast<std::size_t>(last - 1) * 124, 18) : "";
    const bool ours = lastName == std::string(18, '*') || lastName == data::kDeletedLineMark;
    if (ours) {
      Type(LineKeys({.date = "032295", .calls = "42212", .time = "3100", .track = "i"}));
      Key(F(1));
      Type("\x1b");  // saved: Esc at the next date
    }
    vuzo::EnterRaceLines(pf(), st);
    ASSERT_EQ(keys().KeysLeft(), 0u) << round;
    EXPECT_EQ(ReadFile("dog.idx"), idx) << round;
    const platform::Bytes after = ReadFile("dog.dat");
    if (!ours) {
      EXPECT_EQ(after, dat) << round;
      continue;
    }
    ++saved;
    const std::size_t whole = dat.size() / 124;
    ASSERT_GE(last, 2) << round;
    ASSERT_LE(static_cast<std::size_t>(last), whole) << round;
    ASSERT_EQ(after.size(), (whole + 1) * 124) << round;
    platform::Bytes expected(dat.begin(), dat.begin() + static_cast<std::ptrdiff_t>(whole * 124));
    platform::PutInt32(expected, static_cast<std::size_t>(last - 1) * 124 + 112,
                       static_cast<std::int32_t>(whole + 1));
    EXPECT_EQ(platform::Bytes(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(whole * 124)),
              expected)
        << round;
    EXPECT_EQ(platform::GetInt32(after, whole * 124 + 112), 0) << round;
  }
  EXPECT_GT(saved, 10);
}

TEST_F(EntryTest, AddingBehindADeletedLineDropsTheLinesAfterIt) {
  data::RaceLine gone = Line(data::kDeletedLineMark, 4);
  gone.starts = 20;
  gone.trackPref = "I";
  WriteDat({data::RaceLine{}, Line("BOB", 3), gone, Line("BOB")});
  WriteIdx({Entry("BOB", 2)});
  OpenFiles();
  Type("bob\r");
  TypeLine("032295", "41221", "2", "3012", "");  // Enter at item 10 takes the I
  Key(F(1));
  Type("\r");
  AddLines();
  EXPECT_EQ(st.StatusCode, 1);
  ASSERT_EQ(DatRecords(), 5u);
  EXPECT_EQ(DatRecord(3).name, data::kDeletedLineMark);
  EXPECT_EQ(DatRecord(3).nextLine, 5);  // record 4 has left the chain
  EXPECT_EQ(DatRecord(4).nextLine, 0);
  const data::RaceLine added = DatRecord(5);
  EXPECT_EQ(added.starts, 21);  // counted up from the deleted line's totals
  EXPECT_EQ(added.trackPref, "I");
  EXPECT_EQ(added.nextLine, 0);
  // The walk still ends at the deleted line: the new line is not shown.
  EXPECT_EQ(Row(15, 78, 80), "  1");
  EXPECT_EQ(platform::TrimRight(Row(16)), "");
  EXPECT_EQ(st.Walk.LineCount, 2);
}

TEST_F(EntryTest, AddingToACircularChainLinksBehindItsLastLineOnly) {
  WriteDat({data::RaceLine{}, Line("BOB", 3), Line("BOB", 2)});
  WriteIdx({Entry("BOB", 2)});
  OpenFiles();
  Type("bob\r");
  TypeLine("032295", "41221", "2", "3012");
  Key(F(1));
  Type("\r");
  AddLines();
  ASSERT_EQ(DatRecords(), 4u);
  EXPECT_EQ(DatRecord(2).nextLine, 3);
  EXPECT_EQ(DatRecord(3).nextLine, 4);  // the circle is closed off by the new line
  EXPECT_EQ(DatRecord(4).nextLine, 0);
}

// Career starts are a 16-bit count: a line added to a greyhound of 32767
// starts is an overflow, which the error handler reports before the main
// menu comes back; nothing is written.
TEST_F(EntryTest, AddingALineAfter32767StartsIsAnOverflowAndWritesNothing) {
  data::RaceLine last = Line("BOBBY DAZZLER", 0, "03/08/95 ");
  last.starts = 32767, last.wins = 3, last.places = 2, last.shows = 1;
  WriteDat({data::RaceLine{}, Line("BOBBY DAZZLER", 3), last});
  WriteIdx({Entry("BOBBY DAZZLER", 2)});
  const platform::Bytes datBefore = ReadFile("dog.dat");
  const platform::Bytes idxBefore = ReadFile("dog.idx");
  vuzo::VuzoState fresh;
  Type("B");
  Type("bob\r");
  TypeLine("032295", "41221", "2", "3012");
  Key(F(1));                  // saves: one start more than 16 bits hold
  Key(" ");                   // closes the error message
  Key(platform::keys::kEsc);  // the main menu: end
  EXPECT_EQ(run_.Run([&] { vuzo::StartUp(pf(), fresh, ""); }).kind, testing_support::Outcome::Ended);
  EXPECT_EQ(keys().KeysLeft(), 0u);
  EXPECT_EQ(messages(), std::vector<std::string>{"Un-identified error  6  has occured, press a key"});
  EXPECT_EQ(ReadFile("dog.dat"), datBefore);
  EXPECT_EQ(ReadFile("dog.idx"), idxBefore);
}

TEST_F(EntryTest, EnteringALineOnThirtyThousandGreyhoundsIsInstant) {
  std::vector<data::IndexEntry> entries;
  for (int i = 1; i < 30000; ++i) entries.push_back(Entry("DOG " + std::to_string(i), 2));
  entries.push_back(Entry("BOBBY DAZZLER", 3));
  WriteIdx(entries);
  std::vector<data::RaceLine> recs{data::RaceLine{}, Line("DOG 1"), Line("BOBBY DAZZLER")};
  WriteDat(recs);
  OpenFiles();
  Type("bobby\r");
  TypeLine("032295", "41221", "2", "3012");
  Key(F(1));
  Type("\r");
  auto t0 = std::chrono::steady_clock::now();
  AddLines();
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::printf("choosing the last of 30000 greyhounds and saving a line: %.1f ms\n", ms);
  EXPECT_EQ(DatRecord(3).nextLine, 4);
  EXPECT_LT(ms, 2000.0);
}

}  // namespace
}  // namespace racelines_test

namespace racelines_test {
namespace {

// The whole program: menus A and B from the main menu, then Esc ends it.
TEST(EntryProgramRun, NewGreyhoundThenAddedLineThroughTheMenus) {
  testing_support::ScriptedRun run;
  vuzo::VuzoState st;
  auto& keys = run.Console();
  // Menu A: RAPID ROBIN, kennel 12, and its first line, saved by F1.
  keys.Type("a");
  keys.Type(NameAndKennel("rapid robin", 12) + LineKeys({.date = "031595"}) + CareerTotals(10, 3, 2, 1));
  keys.Keys({platform::keys::F(1)});
  keys.Type("12\r\r");  // the kennel number, then Enter at the next date: back to the menu
  // Menu B: a second line for RAPID ROBIN (Enter at the track preference
  // takes M), saved by F1; Enter at the next date.
  keys.Type("b");
  keys.Type("rapid\r" + LineKeys({.date = "032295", .calls = "42212", .time = "3100", .track = ""}));
  keys.Keys({platform::keys::F(1)});
  keys.Type("\r");
  keys.Type("b");
  keys.Type("rapid\r\x1b");  // Esc at the date of menu B
  // Menu A: NEW DOG, kennel 5, and its first line.
  keys.Type("a");
  keys.Type(NameAndKennel("new dog", 5) +
            LineKeys({.date = "032995", .calls = "33333", .lengths = "4", .time = "3100", .track = "i"}) +
            CareerTotals(1, 0, 0, 0));
  keys.Keys({platform::keys::F(1)});
  keys.Type("5\r\r");
  keys.Type("\x1b");  // Esc at the main menu ends the program
  auto outcome = run.Run([&] { vuzo::StartUp(run.P(), st, ""); });
  ASSERT_EQ(outcome.kind, testing_support::Outcome::Ended) << outcome.message;

  const platform::Bytes dat = run.ReadFile("dog.dat");
  ASSERT_EQ(dat.size(), 4u * data::kRaceLineLength);
  auto rec = [&](int r) {
    return data::RaceLine::Decode(platform::Bytes(dat.begin() + (r - 1) * 124, dat.begin() + r * 124));
  };
  EXPECT_EQ(rec(1).Encode(), platform::Bytes(124, 0));
  EXPECT_EQ(rec(2).name, "RAPID ROBIN       ");
  EXPECT_EQ(rec(2).nextLine, 3);
  EXPECT_EQ(rec(3).name, "RAPID ROBIN       ");
  EXPECT_EQ(rec(3).starts, 11);
  EXPECT_EQ(rec(3).places, 3);
  EXPECT_EQ(rec(3).lengthWonBy, "2   ");
  EXPECT_EQ(rec(3).kennelNumber, 12);
  EXPECT_EQ(rec(3).trackPref, "M");
  EXPECT_EQ(rec(3).nextLine, 0);
  EXPECT_EQ(rec(4).name, "NEW DOG           ");
  EXPECT_EQ(rec(4).kennelNumber, 5);  // menu A asked the kennel number again
  EXPECT_EQ(rec(4).starts, 1);
  const platform::Bytes idx = run.ReadFile("dog.idx");
  ASSERT_EQ(idx.size(), 44u);
  EXPECT_EQ(data::IndexEntry::Decode(platform::Bytes(idx.begin(), idx.begin() + 22)).Encode(),
            Entry("RAPID ROBIN", 2).Encode());
  EXPECT_EQ(data::IndexEntry::Decode(platform::Bytes(idx.begin() + 22, idx.end())).Encode(),
            Entry("NEW DOG", 4).Encode());
}

}  // namespace
}  // namespace racelines_test
