// Entry K, results posting, run whole through vuzo with scripted keys:
// the screens of the dialogue, and dog.dat, the tip file and results.fil
// byte for byte after each posting.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/index_entry.h"
#include "data/race_line.h"
#include "data/result_record.h"
#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "platform/slot.h"
#include "support/dog_files.h"
#include "support/write_failures.h"
#include "tests/vuzo/analysis/posting_fixture.h"

namespace {

namespace keys = platform::keys;
using platform::Bytes;
using posting_test::Tip;
using testing_support::Concat;
using testing_support::Entry;
using testing_support::Outcome;

const std::string kMessage21 = "This race results has already been posted ....";
const std::string kMessage22 = "That race number is not in this tip sheet file";
const std::string kMessage61 = "This floppy diskette is FULL, replace and press a key";

// Each character of `text` one key.
std::vector<std::string> K(const std::string& text) {
  std::vector<std::string> ks;
  for (char c : text) ks.emplace_back(1, c);
  return ks;
}

// A greyhound's last line, with bytes in its unused and reserved fields
// that a posted line must keep.
data::RaceLine LastLine(const std::string& name, std::int16_t kennel, const std::string& trackPref) {
  data::RaceLine l = testing_support::Line(name, 0);
  l.kennelNumber = kennel;
  l.trackPref = trackPref;
  l.year = "94";
  l.priorFirstLine = 77;
  l.raw[90] = 0x5A;
  l.raw[108] = 0x11;
  l.raw[121] = 0x22;
  return l;
}

// The bytes of record r (from 1) of a file of `length`-byte records.
Bytes RecordOf(const Bytes& file, int r, int length) {
  return Bytes(file.begin() + (r - 1) * length, file.begin() + r * length);
}

// The meeting of 03/15/95 and the keys that post its race 3.
class PostingMeeting : public posting_test::VuzoRun {
 public:
  using posting_test::VuzoRun::VuzoRun;

  // Records 2 to 8: ALPHA (2, 5), BRAVO SEVENTEEN C (3, 6, 7) and CHARLIE
  // (4) with their chains interleaved, ACE (8), whose short name 15 blanks
  // would be part of. ZERO FIRST has no first line, BEYOND THE END one past
  // the end of dog.dat.
  void Meeting() {
    testing_support::WriteDat(run.Folder(),
                              {data::RaceLine{}, testing_support::Line("ALPHA", 5),
                               testing_support::Line("BRAVO SEVENTEEN C", 6), LastLine("CHARLIE", 13, " "),
                               LastLine("ALPHA", 11, "M"), testing_support::Line("BRAVO SEVENTEEN C", 7),
                               LastLine("BRAVO SEVENTEEN C", 12, "O"), testing_support::Line("ACE", 0)});
    testing_support::WriteIdx(
        run.Folder(), {Entry("ACE", 8), Entry("ALPHA", 2), Entry("BRAVO SEVENTEEN C", 3), Entry("CHARLIE", 4),
                       Entry("ZERO FIRST", 0), Entry("BEYOND THE END", 999)});
    WriteTipFile("03-15", MeetingTips());
    datBefore = run.ReadFile("dog.dat");
    tipsBefore = run.ReadFile("tipsht/tip03-15.dat");
  }
  // Race 2's two records, then race 3's seven (records 3 to 9).
  static std::vector<data::TipRecord> MeetingTips() {
    return {Tip(2, 1, 1, "OTHER RACE"),
            Tip(2, 2, 2, "ANOTHER"),
            Tip(3, 1, 5, "ALPHA"),
            Tip(3, 2, 2, "BRAVO SEVENTEEN C"),
            Tip(3, 3, 3, "CHARLIE"),
            Tip(3, 4, 1, "NOT INDEXED"),
            Tip(3, 5, 8, ""),
            Tip(3, 6, 4, "ZERO FIRST"),
            Tip(3, 7, 6, "BEYOND THE END")};
  }

  void TypeRow(const std::vector<std::string>& calls, const std::string& lwb, const std::string& time,
               const std::vector<std::string>& odds, const std::string& comment) {
    Keys(calls);
    Type(lwb + "\r" + time);
    Keys(odds);
    Type(comment + "\r");
  }
  // K for 03/15/95 evening, race 3 in the order 52318467, and its eight
  // rows: the winner's, BRAVO's and CHARLIE's (with F2 at its calls and Esc
  // at its odds), then five more.
  void TypeRace() {
    Type("k");           // menu K
    Type("031595E\r");   // the racing date, evening
    Type("3\r");         // race 3
    Type("52318467\r");  // the posts in finish order
    TypeRow(K("432\r"), "3", "3045", K("450\r"), "GOOD");
    TypeRow(K("111\r"), "2.5", "3050", K("1200\r"), "LATE RUN");
    TypeRow({keys::F(2)}, "1.5", "3100", {keys::kEsc}, "WIDE");
    TypePlainRows(4);
  }
  // Rows `from` to 8 with calls 555, lengths 9, time 32.00, odds 9.00.
  void TypePlainRows(int from) {
    for (int p = from; p <= 8; ++p) TypeRow(K("555\r"), "9", "3200", K("900\r"), "");
  }
  // A quinella of 0 (no other payout), F1, and race number 0 to leave.
  void TypeNoPayoutsSaveAndLeave() {
    Type("0\r");
    Keys({keys::F(1)});
    Type("0\r");
  }
  void TypePayouts() { Type("12\r30\r5\r4\r3\r6\r4\r2\r"); }

  // The new lines as the posting must make them from each last line.
  data::RaceLine Posted(data::RaceLine l, const std::string& calls, const std::string& lwb,
                        const std::string& time, const std::string& odds, const std::string& comment) {
    l.raceDate = "03/15/95 ";
    l.raceNumber = "3 ";
    l.postToFinish = calls;
    l.runningTime = time;
    l.lengthWonBy = lwb;
    l.grade = "B ";
    l.odds = odds;
    l.tag = " ";
    l.course = "5";
    l.performance = "E";
    l.comments = platform::FitText(comment, 22);
    l.nextLine = 0;
    return l;
  }

  // The new lines of ALPHA, BRAVO SEVENTEEN C and CHARLIE (index entries 2
  // to 4) as TypeRace makes them.
  std::vector<data::RaceLine> RaceLines() {
    data::RaceLine alpha = Posted(LastLine("ALPHA", 11, "M"), "54321", "-3  ", "30.45", "4.50 ", "GOOD");
    alpha.starts = 13, alpha.wins = 4;
    data::RaceLine bravo =
        Posted(LastLine("BRAVO SEVENTEEN C", 12, "O"), "21112", "2.5 ", "30.50", "12.00", "LATE RUN");
    bravo.starts = 13, bravo.places = 3;
    data::RaceLine charlie = Posted(LastLine("CHARLIE", 13, " "), "3   3", "1.5 ", "31.00", "     ", "WIDE");
    charlie.starts = 13, charlie.shows = 2, charlie.trackPref = "I";
    return {alpha, bravo, charlie};
  }

  Bytes datBefore, tipsBefore;
};

class PostingTest : public ::testing::Test, public PostingMeeting {};

// The tip file as it was, with the race's records (3 to 9) marked posted.
Bytes MarkedPosted(Bytes tips, int first, int last) {
  for (int r = first; r <= last; ++r)
    tips[static_cast<std::size_t>((r - 1) * data::kTipRecordLength + 95)] = 'Y';
  return tips;
}

// results.fil's record as its bytes lie: the names by place (with them the
// date and the grade of race 3), the first five posts and the payouts.
Bytes ResultBytes(const std::map<int, std::string>& names, const std::string& order,
                  const std::vector<std::int64_t>& pays) {
  Bytes b(data::kResultRecordLength, 0);
  auto put = [&b](std::size_t at, const std::string& text) {
    std::copy(text.begin(), text.end(), b.begin() + static_cast<long>(at));
  };
  if (!names.empty()) {
    put(0, "03/15/95 ");
    put(11, "B ");
  }
  for (const auto& [place, name] : names)
    put(18 + 18 * static_cast<std::size_t>(place), platform::FitText(name, 18));
  put(13, order);
  for (std::size_t k = 0; k < pays.size(); ++k) platform::PutInt64(b, 198 + 8 * k, pays[k] * 10000);
  return b;
}

// The record of the meeting's race 3 with its three finishers in the index.
Bytes MeetingResult(const std::vector<std::int64_t>& pays) {
  return ResultBytes({{1, "ALPHA"}, {2, "BRAVO SEVENTEEN C"}, {3, "CHARLIE"}}, "52318", pays);
}
const std::vector<std::int64_t> kPays = {12, 30, 5, 4, 6, 3, 4, 2};

TEST_F(PostingTest, ThreeFinishersInInterleavedChains) {
  Meeting();
  TypeRace();
  TypePayouts();
  const std::size_t atSave = run.Queued();
  Keys({keys::F(1)});
  Type("0\r");
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_TRUE(run.Messages().empty());

  // New lines at records 9 to 11 in place order; each former last line
  // names its new line, the other records are as they were.
  const Bytes dat = run.ReadFile("dog.dat");
  ASSERT_EQ(dat.size(), 11u * data::kRaceLineLength);
  const std::vector<data::RaceLine> lines = RaceLines();
  for (int r = 9; r <= 11; ++r) EXPECT_EQ(RecordOf(dat, r, 124), lines[platform::Slot(r - 9)].Encode()) << r;
  Bytes relinked = datBefore;
  platform::PutInt32(relinked, 4 * 124 + 112, 9);   // ALPHA's last line, record 5
  platform::PutInt32(relinked, 6 * 124 + 112, 10);  // BRAVO's, record 7
  platform::PutInt32(relinked, 3 * 124 + 112, 11);  // CHARLIE's, record 4
  EXPECT_EQ(Bytes(dat.begin(), dat.begin() + 8 * 124), relinked);
  EXPECT_EQ(run.ReadFile("dog.idx").size(), 6u * 22) << "the index is not written";

  EXPECT_EQ(run.ReadFile("tipsht/tip03-15.dat"), MarkedPosted(tipsBefore, 3, 9));
  EXPECT_EQ(st.TipBuffer.Encode(), RecordOf(MarkedPosted(tipsBefore, 3, 9), 9, data::kTipRecordLength))
      << "TipBuffer holds the tip file's last record, marked";
  EXPECT_EQ(run.ReadFile("tipsht/results.fil"), MeetingResult(kPays));
  EXPECT_EQ(st.Walk.CurrentKennelNumber, 0);
  EXPECT_EQ(st.RaceGrade, "B");
  for (int f : {5, 10}) EXPECT_FALSE(P().files.IsOpen(f)) << f;

  // The grid as it stood at the save prompt.
  const platform::Screen& s = run.ShownAt(atSave);
  auto row = [&s](int r, int col1 = 1, int col2 = 80) { return platform::RowText(s, r, col1, col2); };
  auto at = [](std::initializer_list<std::pair<int, std::string>> parts) {
    std::string text(80, ' ');
    for (const auto& [col, t] : parts) text.replace(static_cast<std::size_t>(col - 1), t.size(), t);
    return text;
  };
  EXPECT_EQ(row(1), at({{1, " Results to Race Lines Transfer Screen"}}));
  EXPECT_EQ(row(2), std::string(79, '\xCD') + " ");
  EXPECT_EQ(row(3), at({{1, "Enter racing Date  03/15/95"}}));
  EXPECT_EQ(row(4), at({}));
  EXPECT_EQ(row(5), at({{1, " Name              Post Brk 1/8 Str Fin  LWB  Time  Odds  Comments      "}}));
  EXPECT_EQ(row(6), std::string(70, '=') + std::string(10, ' '));
  EXPECT_EQ(row(7), at({{1, " 1 ALPHA"},
                        {21, "5"},
                        {26, "4"},
                        {30, "3"},
                        {34, "2"},
                        {38, "1"},
                        {42, "-3   30.45  4.50"},
                        {59, "GOOD"}}));
  // Esc at the odds leaves its empty field shown.
  EXPECT_EQ(row(9), at({{1, " 3 CHARLIE"}, {21, "3"}, {38, "3"}, {42, "1.5  31.00   .  "}, {59, "WIDE"}}));
  EXPECT_EQ(row(14), at({{1, " 8 " + std::string(15, '\0')},
                         {21, "7"},
                         {26, "5"},
                         {30, "5"},
                         {34, "5"},
                         {38, "8"},
                         {42, "9    32.00  9.00"}}));
  EXPECT_EQ(row(15), at({}));
  EXPECT_EQ(row(17), at({{5, "Quinella Pays -  12     Trifecta Pays -  30"}}));
  EXPECT_EQ(row(18), at({{5, "   Win          Place          Show"}}));
  EXPECT_EQ(row(19), at({{5, "5 5"}, {20, "4"}, {35, "3"}}));
  EXPECT_EQ(row(20), at({{5, "2"}, {20, "6"}, {35, "4"}}));
  EXPECT_EQ(row(21), at({{5, "3"}, {35, "2"}}));
  EXPECT_EQ(row(22, 10, 39), "Enter Chartwriter comments    ");
  EXPECT_EQ(row(23), at({{5, "Press [F1] to save, [ESC] to cancel, or enter # to change : "}}));
}

// The save prompt: 0 asks all payouts again (a quinella of 0 then skips the
// other seven, which keep their values; one too large for 16 bits is asked
// again), a number outside 1 to 9 asks again, 3 changes row 3's calls, and
// 2 with Enter at the calls goes on to its lengths and time.
TEST_F(PostingTest, SavePromptNoughtAndRowChanges) {
  Meeting();
  TypeRace();
  TypePayouts();
  Type("0\r");           // at the save prompt: the payouts again
  Type("99999\r");       // a quinella too large for 16 bits: asked again
  Type("0\r");           // a quinella of 0: the other seven keep their values
  Type("10\r-1\r");      // rows outside 1 to 9: the prompt again
  Type("3\r777\r");      // row 3: its calls
  Type("2\r\r5\r3111");  // row 2: Enter keeps its calls; lengths 5, time 31.11
  Keys({keys::F(1)});
  Type("0\r");
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_TRUE(run.Messages().empty());
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), 10).postToFinish, "21112") << "Enter keeps the calls";
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), 10).lengthWonBy, "5   ");
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), 10).runningTime, "31.11");
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), 10).odds, "12.00") << "odds are not changed";
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), 11).postToFinish, "37773");
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), 11).runningTime, "31.00");
  EXPECT_EQ(run.ReadFile("tipsht/results.fil"), MeetingResult({0, 30, 5, 4, 6, 3, 4, 2}));
}

TEST_F(PostingTest, EscWritesNothing) {
  Meeting();
  TypeRace();
  TypePayouts();
  Keys({keys::kEsc});
  // Esc at the calls cancels too.
  Type("k031595E\r3\r52318467\r");
  Keys({keys::kEsc});
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(run.ReadFile("dog.dat"), datBefore);
  EXPECT_EQ(run.ReadFile("tipsht/tip03-15.dat"), tipsBefore);
  EXPECT_FALSE(run.FileExists("tipsht/results.fil"));
  EXPECT_FALSE(P().files.IsOpen(5));
}

// Race 9 is not in the tip file (22), race 2 has been posted (21); a date
// without a tip file gets an empty one (22). Each time the race number is
// asked again.
TEST_F(PostingTest, MessagesTwentyOneAndTwentyTwo) {
  Meeting();
  WriteTipFile("03-15", {Tip(2, 1, 1, "OTHER RACE"), Tip(3, 1, 5, "ALPHA")});
  Bytes tips = run.ReadFile("tipsht/tip03-15.dat");
  tips[95] = 'Y';
  run.WriteFile("tipsht/tip03-15.dat", tips);
  Type("k031595E\r9\r1234567\r");  // seven characters beep and are asked again
  Type("12345678\r ");
  Type("2\r12345678\r ");
  Type("0\r");
  Type("k041095m\r1\r12345678\r ");
  Type("0\r");
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(run.Messages(), (std::vector<std::string>{kMessage22, kMessage21, kMessage22}));
  EXPECT_GE(run.Console().Beeps(), 4) << "the box beeps for each message, and the short finish order";
  EXPECT_EQ(run.ReadFile("tipsht/tip03-15.dat"), tips);
  EXPECT_TRUE(run.FileExists("tipsht/tip04-10.Mat")) << "created with the name as given";
  EXPECT_TRUE(run.ReadFile("tipsht/tip04-10.Mat").empty());
  EXPECT_EQ(run.ReadFile("dog.dat"), datBefore);
}

// A finisher whose chain runs into another greyhound's line (CHARLIE's
// line 4 cross-linked into ALPHA's chain) ends its walk at that greyhound's
// last line, which is never linked to: CHARLIE gets no line and no name in
// the results record, and ALPHA's chain keeps its new line as its last.
TEST_F(PostingTest, AFinisherWhoseChainEndsInAnotherGreyhoundsLineGetsNoLine) {
  Meeting();
  Bytes crossed = datBefore;
  platform::PutInt32(crossed, 3 * 124 + 112, 5);  // CHARLIE's line 4 -> ALPHA's line 5
  run.WriteFile("dog.dat", crossed);
  TypeRace();
  TypePayouts();
  Keys({keys::F(1)});
  Type("0\r");
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_TRUE(run.Messages().empty());
  const Bytes dat = run.ReadFile("dog.dat");
  ASSERT_EQ(dat.size(), 10u * data::kRaceLineLength);  // ALPHA's and BRAVO's new lines only
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), 5).nextLine, 9);
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), 9).name, platform::FitText("ALPHA", 18));
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), 9).nextLine, 0);
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), 10).name, "BRAVO SEVENTEEN C ");
  const Bytes log = run.ReadFile("tipsht/results.fil");
  ASSERT_EQ(log.size(), static_cast<std::size_t>(data::kResultRecordLength));
  EXPECT_EQ(data::ResultRecord::Decode(log).finisherName[3], std::string(18, '\0'));
}

// A greyhound at two places of a race (two tip records of one name) gets
// one line, for the first of them; the results record names it at both.
TEST_F(PostingTest, AGreyhoundAtTwoPlacesGetsOneLine) {
  Meeting();
  WriteTipFile("03-15", {Tip(3, 1, 5, "ALPHA"), Tip(3, 2, 2, "ALPHA"), Tip(3, 3, 3, "CHARLIE")});
  TypeRace();
  TypePayouts();
  Keys({keys::F(1)});
  Type("0\r");
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  const Bytes dat = run.ReadFile("dog.dat");
  ASSERT_EQ(dat.size(), 10u * data::kRaceLineLength);
  EXPECT_EQ(RecordOf(dat, 9, 124), RaceLines()[0].Encode());
  EXPECT_EQ(RecordOf(dat, 10, 124), RaceLines()[2].Encode());
  Bytes relinked = datBefore;
  platform::PutInt32(relinked, 4 * 124 + 112, 9);   // ALPHA's last line, record 5
  platform::PutInt32(relinked, 3 * 124 + 112, 10);  // CHARLIE's, record 4
  EXPECT_EQ(Bytes(dat.begin(), dat.begin() + 8 * 124), relinked);
  EXPECT_EQ(run.ReadFile("tipsht/results.fil"),
            ResultBytes({{1, "ALPHA"}, {2, "ALPHA"}, {3, "CHARLIE"}}, "52318", kPays));
}

// Message 21 is decided by the mark of the race's first record in file
// order (records 2 to 4 are race 3's, 4 from a second analysis): a race
// whose later records alone are marked, as a stopped marking leaves it, is
// posted and all its records marked; one whose first record is marked
// (posted, or analysed again after it was posted) is refused, with nothing
// written.
TEST(PostingRefusal, ByTheMarkOfTheRacesFirstRecord) {
  const struct {
    std::set<int> marked;
    bool refused;
  } cases[] = {{{}, false}, {{1}, false}, {{4}, false}, {{3, 4}, false}, {{2}, true}, {{2, 3}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.marked));
    PostingMeeting t;
    t.Meeting();
    t.WriteTipFile("03-15", {Tip(2, 1, 1, "OTHER RACE"), Tip(3, 1, 5, "ALPHA"),
                             Tip(3, 2, 2, "BRAVO SEVENTEEN C"), Tip(3, 1, 5, "ALPHA")});
    Bytes marked = t.run.ReadFile("tipsht/tip03-15.dat");
    for (int r : c.marked) marked = MarkedPosted(marked, r, r);
    t.run.WriteFile("tipsht/tip03-15.dat", marked);
    t.Type("k031595E\r3\r52318467\r");
    if (c.refused) {
      t.Type(" 0\r");
    } else {
      t.TypePlainRows(1);
      t.TypeNoPayoutsSaveAndLeave();
    }
    ASSERT_EQ(t.Start().kind, Outcome::KeysRanOut);
    if (c.refused) {
      EXPECT_EQ(t.run.Messages(), std::vector<std::string>{kMessage21});
      EXPECT_EQ(t.run.ReadFile("dog.dat"), t.datBefore);
      EXPECT_EQ(t.run.ReadFile("tipsht/tip03-15.dat"), marked);
      EXPECT_FALSE(t.run.FileExists("tipsht/results.fil"));
    } else {
      EXPECT_TRUE(t.run.Messages().empty());
      EXPECT_EQ(testing_support::DatRecords(t.run.Folder()), 10u) << "ALPHA's and BRAVO's lines";
      EXPECT_EQ(t.run.ReadFile("tipsht/tip03-15.dat"), MarkedPosted(marked, 2, 4));
      EXPECT_EQ(t.run.ReadFile("tipsht/results.fil").size(),
                static_cast<std::size_t>(data::kResultRecordLength));
    }
  }
}

// LONG RUN's chain of `lines` lines at records 2 on, each linking to the
// next, behind the reserved record 1.
std::vector<data::RaceLine> LongRun(int lines) {
  std::vector<data::RaceLine> dat = {data::RaceLine{}};
  for (int i = 1; i <= lines; ++i) dat.push_back(testing_support::Line("LONG RUN", i < lines ? i + 2 : 0));
  return dat;
}

// A line of race 3 of 03/15/95, the evening, as posting it writes those
// fields.
data::RaceLine OfTheRace(data::RaceLine l, const std::string& performance = "E") {
  l.raceDate = "03/15/95 ";
  l.raceNumber = "3 ";
  l.performance = performance;
  return l;
}

// Which chains take the winner's line: those that walk to a last line of
// its own, hold fewer than 90 lines and do not already end in its line of
// the race. A chain of 90 lines (which the display shows whole, and no
// more), one whose first line lies outside dog.dat, or one that runs into
// another greyhound's line (even when a deleted line follows) gets none, and
// place 1 of the results record stays zero bytes; a chain that ends in its
// line of the race gets no second one but is named there.
TEST(PostingChains, WhichChainsTakeANewLine) {
  std::vector<data::RaceLine> ofTheRace = LongRun(90);
  ofTheRace.back() = OfTheRace(ofTheRace.back());
  std::vector<data::RaceLine> atMatinee = LongRun(2);
  atMatinee.back() = OfTheRace(atMatinee.back(), "M");
  std::vector<data::RaceLine> intoAnother = LongRun(3);
  intoAnother[2].name = platform::FitText("OTHER DOG", 18);
  intoAnother[3].name = data::kDeletedLineMark;
  const struct {
    const char* what;
    std::vector<data::RaceLine> dat;
    std::int32_t firstLine;
    bool takesLine, named;
  } cases[] = {
      {"89 lines", LongRun(89), 2, true, true},
      {"90 lines", LongRun(90), 2, false, false},
      {"90 lines, the last of this race", ofTheRace, 2, false, true},
      {"the last of race 3 of that date at a matinee", atMatinee, 2, true, true},
      {"a deleted line after another greyhound's", intoAnother, 2, false, false},
      {"the first line past the end", LongRun(3), 5, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PostingMeeting t;
    testing_support::WriteDat(t.run.Folder(), c.dat);
    testing_support::WriteIdx(t.run.Folder(), {Entry("LONG RUN", c.firstLine)});
    t.WriteTipFile("03-15", {Tip(3, 1, 5, "LONG RUN")});
    const Bytes before = t.run.ReadFile("dog.dat");
    t.Type("k031595E\r3\r52318467\r");
    t.TypeRow(K("432\r"), "3", "3045", K("450\r"), "");
    t.TypePlainRows(2);
    t.TypeNoPayoutsSaveAndLeave();
    ASSERT_EQ(t.Start().kind, Outcome::KeysRanOut);
    EXPECT_TRUE(t.run.Messages().empty());
    const Bytes dat = t.run.ReadFile("dog.dat");
    if (c.takesLine) {
      const int lastLine = static_cast<int>(c.dat.size());
      data::RaceLine posted = OfTheRace(c.dat.back());
      posted.postToFinish = "54321";
      ASSERT_EQ(dat.size(), before.size() + data::kRaceLineLength);
      Bytes relinked = before;
      platform::PutInt32(relinked, static_cast<std::size_t>(lastLine - 1) * 124 + 112, lastLine + 1);
      EXPECT_EQ(Bytes(dat.begin(), dat.begin() + static_cast<long>(before.size())), relinked);
      const data::RaceLine added = data::RaceLine::Decode(RecordOf(dat, lastLine + 1, 124));
      EXPECT_EQ(added.name, platform::FitText("LONG RUN", 18));
      EXPECT_EQ(added.raceDate + added.raceNumber + added.postToFinish + added.performance,
                "03/15/95 3 54321E");
      EXPECT_EQ(added.starts, 13);
      EXPECT_EQ(added.nextLine, 0);
    } else {
      EXPECT_EQ(dat, before);
    }
    EXPECT_EQ(
        t.run.ReadFile("tipsht/results.fil"),
        ResultBytes(c.named ? std::map<int, std::string>{{1, "LONG RUN"}} : std::map<int, std::string>{},
                    "52318", {}));
  }
}

// Two-character key codes typed into the calls (shift-tab) are dropped, on
// the screen's fields and in the race line: only the typed characters reach
// postToFinish, and the zero bytes that a short answer leaves stay.
// Changing a row from the save prompt, calls of key codes alone keep the
// row's calls, as Enter does, and go on to its lengths won by and time.
TEST_F(PostingTest, KeyCodesTypedIntoTheCallsAreNotStored) {
  Meeting();
  Type("k031595E\r3\r52318467\r");
  TypeRow({keys::kShiftTab, "4", "3", keys::kEnter}, "3", "3045", K("450\r"), "GOOD");
  TypeRow({keys::kShiftTab, keys::kEnter}, "2.5", "3050", K("1200\r"), "LATE RUN");
  TypeRow(K("111\r"), "1.5", "3100", K("900\r"), "WIDE");
  TypePlainRows(4);
  Type("0\r");
  const std::size_t atSave = run.Queued();
  Type("3\r");
  Keys({keys::kShiftTab, keys::kEnter});
  Type("7\r3300");
  Keys({keys::F(1)});
  Type("0\r");
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_TRUE(run.Messages().empty());

  const platform::Screen& s = run.ShownAt(atSave);
  const std::string z(1, '\0');
  EXPECT_EQ(platform::RowText(s, 7, 26, 38), "4   3   " + z + "   1");
  EXPECT_EQ(platform::RowText(s, 8, 26, 38), z + "   " + z + "   " + z + "   2");
  auto line = [this](int r) { return testing_support::DatRecord(run.Folder(), r); };
  EXPECT_EQ(line(9).postToFinish, "543" + z + "1");
  EXPECT_EQ(line(10).postToFinish, "2" + z + z + z + "2");
  EXPECT_EQ(line(11).postToFinish, "31113");
  EXPECT_EQ(line(11).lengthWonBy, "7   ");
  EXPECT_EQ(line(11).runningTime, "33.00");
}

// The checks of the grid: lengths above 40 give message 5 (40 passes), a
// running time below 10 message 3 (Enter alone and Esc too), and the same
// field is asked again.
TEST_F(PostingTest, LengthsAndRunningTimeAreChecked) {
  Meeting();
  Type("k031595E\r3\r52318467\r");
  Type("432\r40.5\r ");
  Type("40\r0999 ");
  Type("\r ");
  Keys({keys::kEsc, " "});
  Type("1000450\r\r");
  TypePlainRows(2);
  TypeNoPayoutsSaveAndLeave();
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  const std::string lengths = "Length won by seems incorrect ...  re-enter";
  const std::string time = "Check running time .. validation has failed";
  EXPECT_EQ(run.Messages(), (std::vector<std::string>{lengths, time, time, time}));
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), 9).lengthWonBy, "-40 ");
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), 9).runningTime, "10.00");
}

// A posting abandoned by a failure that goes back to the main menu (a
// device error at its first write) leaves its tip file closed, so the next
// K opens it again and posts the race.
TEST_F(PostingTest, AnAbandonedPostingLeavesNoFileOpen) {
  Meeting();
  TypeRace();
  TypePayouts();
  Keys({keys::F(1), " "});
  TypeRace();
  TypePayouts();
  Keys({keys::F(1)});
  Type("0\r");
  P().files.FailWrite(1, EIO);
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(run.Messages(), std::vector<std::string>{"Un-identified error  57  has occured, press a key"});
  EXPECT_EQ(testing_support::DatRecords(run.Folder()), 11u);
  EXPECT_EQ(run.ReadFile("tipsht/results.fil").size(), static_cast<std::size_t>(data::kResultRecordLength));
}

// A race none of whose finishers gets a line still goes to the results
// log, after the last whole record of a results.fil that ends in a partial
// record: the finish order and the payouts, with the date, the grade and
// the names left zero.
TEST_F(PostingTest, ResultsRecordAfterAPartialRecord) {
  Meeting();
  WriteTipFile("03-15", {Tip(3, 1, 5, "NOBODY"), Tip(3, 2, 2, "")});
  Bytes log(data::kResultRecordLength + 100, 0x33);
  run.WriteFile("tipsht/results.fil", log);
  Type("k031595E\r3\r52318467\r");
  TypePlainRows(1);
  TypeNoPayoutsSaveAndLeave();
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(run.ReadFile("dog.dat"), datBefore);
  const Bytes after = run.ReadFile("tipsht/results.fil");
  ASSERT_EQ(after.size(), 2u * data::kResultRecordLength);
  EXPECT_EQ(RecordOf(after, 1, data::kResultRecordLength), Bytes(data::kResultRecordLength, 0x33));
  EXPECT_EQ(RecordOf(after, 2, data::kResultRecordLength), ResultBytes({}, "52318", {}));
}

// Record numbers are 32-bit: a chain beyond record 32767 is walked and
// appended to like any other.
TEST_F(PostingTest, ChainsBeyondRecord32767) {
  constexpr int kFirst = 40000;
  Bytes dat(static_cast<std::size_t>(kFirst + 1) * data::kRaceLineLength, 0);
  const Bytes first = testing_support::Line("FAR AWAY", kFirst + 1).Encode();
  const Bytes last = LastLine("FAR AWAY", 9, "O").Encode();
  std::copy(first.begin(), first.end(), dat.begin() + (kFirst - 1) * 124);
  std::copy(last.begin(), last.end(), dat.begin() + kFirst * 124);
  run.WriteFile("dog.dat", dat);
  testing_support::WriteIdx(run.Folder(), {Entry("FAR AWAY", kFirst)});
  WriteTipFile("03-15", {Tip(3, 1, 5, "FAR AWAY")});
  Type("k031595E\r3\r52318467\r");
  TypeRow(K("432\r"), "3", "3045", K("450\r"), "");
  TypePlainRows(2);
  TypeNoPayoutsSaveAndLeave();
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(testing_support::DatRecords(run.Folder()), static_cast<std::size_t>(kFirst + 2));
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), kFirst + 1).nextLine, kFirst + 2);
  EXPECT_EQ(testing_support::DatRecord(run.Folder(), kFirst + 2).postToFinish, "54321");
}

// A career total that would pass 32767 is an overflow (error 6), as in the
// race-line entry: message 99 and the main menu, with no line written for
// that greyhound and its chain as it was.
TEST_F(PostingTest, ACareerTotalAtItsLimitIsAnOverflow) {
  data::RaceLine worn = LastLine("WORN OUT", 1, "I");
  worn.starts = 32767;
  testing_support::WriteDat(run.Folder(), {data::RaceLine{}, worn});
  testing_support::WriteIdx(run.Folder(), {Entry("WORN OUT", 2)});
  WriteTipFile("03-15", {Tip(3, 1, 5, "WORN OUT")});
  const Bytes dat = run.ReadFile("dog.dat");
  Type("k031595E\r3\r52318467\r");
  TypePlainRows(1);
  Type("0\r");
  Keys({keys::F(1), " "});
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(run.Messages(), std::vector<std::string>{"Un-identified error  6  has occured, press a key"});
  EXPECT_EQ(run.ReadFile("dog.dat"), dat);
  EXPECT_FALSE(P().files.IsOpen(5));
}

// The lines of race 3 of 03/15/95 in the chain of index entry `entry`, as
// the chain walks from the entry (at most 200 lines).
std::vector<data::RaceLine> LinesOfRace(const testing_support::ScriptedRun& run, int entry) {
  std::vector<data::RaceLine> found;
  std::int32_t r = testing_support::IdxRecord(run.Folder(), entry).firstLine;
  for (int n = 0; r != 0 && n < 200; ++n) {
    const data::RaceLine line = testing_support::DatRecord(run.Folder(), r);
    if (line.raceDate == "03/15/95 " && line.raceNumber == "3 ") found.push_back(line);
    r = line.nextLine;
  }
  return found;
}

// A failure at each write of the posting, in turn, through the shared
// checker: each finisher's new line and its relink, the results record,
// then the seven marks of the race from its last record back to its first.
// A stopped posting has marked at most a tail of the race's records, and
// only once every line and the results record are written. Posting the race
// again (vuzo started anew) then finishes it: each finisher in the index has
// exactly one line of the race, results.fil one record of it, every record
// of the race is marked, and a third posting is refused with message 21.
TEST(PostingFailures, AStoppedPostingIsFinishedByPostingTheRaceAgain) {
  const testing_support::SavedFiles files{
      "dog.dat",
      "dog.idx",
      {{"tipsht/tip03-15.dat", data::kTipRecordLength}, {"tipsht/results.fil", data::kResultRecordLength}}};
  constexpr int kMarks = 7;
  constexpr int kLastOfRace = 9;
  const Bytes tipsMarked = MarkedPosted(Concat(PostingMeeting::MeetingTips()), 3, 9);
  auto postAgain = [&](testing_support::ScriptedRun& run, int k) {
    SCOPED_TRACE("write " + std::to_string(k) + " failed");
    run.Rebuild();
    const std::size_t shownBefore = run.Messages().size();
    PostingMeeting t(run);
    t.TypeRace();
    t.TypePayouts();
    t.Keys({keys::F(1)});
    t.Type("3\r52318467\r 0\r");  // the race again: message 21, a key for it
    ASSERT_EQ(t.Start().kind, Outcome::KeysRanOut);
    EXPECT_EQ(std::vector<std::string>(run.Messages().begin() + static_cast<long>(shownBefore),
                                       run.Messages().end()),
              std::vector<std::string>{kMessage21});
    const std::vector<data::RaceLine> expected = t.RaceLines();
    for (int entry = 2; entry <= 4; ++entry) {
      const std::vector<data::RaceLine> got = LinesOfRace(run, entry);
      ASSERT_EQ(got.size(), 1u) << "index entry " << entry;
      EXPECT_EQ(got[0].Encode(), expected[static_cast<std::size_t>(entry - 2)].Encode())
          << "index entry " << entry;
    }
    EXPECT_EQ(run.ReadFile("tipsht/results.fil"), MeetingResult(kPays));
    EXPECT_EQ(run.ReadFile("tipsht/tip03-15.dat"), tipsMarked);
  };
  const int writes = testing_support::FailEachWriteInTurn(
      files,
      [](testing_support::ScriptedRun& run, const std::function<void()>& armed) {
        PostingMeeting t(run);
        t.Meeting();
        t.TypeRace();
        t.TypePayouts();
        t.Keys({keys::F(1)});
        t.Type(" 0\r");  // a key for the message box, or a blank before race number 0
        armed();
        ASSERT_EQ(t.Start().kind, Outcome::KeysRanOut);
        if (!run.P().files.WriteFailurePending()) {  // a write failed
          const Bytes tips = run.ReadFile("tipsht/tip03-15.dat");
          int marked = 0;
          while (marked < kMarks &&
                 tips[static_cast<std::size_t>((kLastOfRace - 1 - marked) * data::kTipRecordLength + 95)] ==
                     'Y')
            ++marked;
          EXPECT_EQ(tips, MarkedPosted(t.tipsBefore, kLastOfRace + 1 - marked, kLastOfRace));
          if (marked > 0) {
            EXPECT_EQ(testing_support::DatRecords(run.Folder()), 11u) << "a mark before every line";
            EXPECT_EQ(run.ReadFile("tipsht/results.fil"), MeetingResult(kPays)) << "a mark before the record";
          }
        }
        for (int f : {5, 10}) EXPECT_FALSE(run.P().files.IsOpen(f));
        for (int f : {1, 2}) EXPECT_TRUE(run.P().files.IsOpen(f));
      },
      testing_support::SawDiskFullMessage, postAgain);
  EXPECT_EQ(writes, 3 * 2 + 1 + kMarks);
}

}  // namespace
