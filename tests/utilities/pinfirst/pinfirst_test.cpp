// pinfirst, whole runs: the chain listed page by page, the number asked,
// the index entry's firstLine and the chosen line's priorFirstLine written.
#include "utilities/pinfirst/pinfirst.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../utility_run.h"
#include "platform/slot.h"
#include "platform/text.h"
#include "support/screen_picture.h"

namespace {

using testing_support::Entry;
using testing_support::ExpectText;
using testing_support::Line;
using testing_support::Outcome;
using testing_support::Row;
using testing_support::ShowsPicture;
using utilities_test::Reserved;
using utilities_test::UtilityRun;

const char kNumberQuestion[] = "Enter number of race to use as first : ";
const char kPageQuestion[] = "There are more... Select one of these Y/N  : ";
const testing_support::ColourLegend kLegend = {{'R', {12, 0}}, {'W', {7, 0}}, {'G', {0, 7}}};

// One greyhound, BOLD STAR, whose chain runs through records 2 .. count + 1
// in order; its date tells each line apart (day = record number).
std::vector<data::RaceLine> Chain(int count) {
  std::vector<data::RaceLine> recs{Reserved()};
  for (int r = 2; r <= count + 1; ++r) {
    const std::string day = (r < 10 ? "0" : "") + std::to_string(r % 100);
    recs.push_back(Line("BOLD STAR", r == count + 1 ? 0 : r + 1, "03/" + day + "/95 "));
  }
  return recs;
}

// The listing entry of record r of Chain(): 30 characters.
std::string EntryText(int r) {
  const std::string day = (r < 10 ? "0" : "") + std::to_string(r % 100);
  return platform::FormatPicture("##### ", {static_cast<double>(r)}) + "03/" + day + "/95  21331 30.45 B ";
}

// pinfirst with `lines` lines of BOLD STAR: the name typed, then `answers`.
struct Pinfirst {
  UtilityRun u;
  explicit Pinfirst(int lines) {
    u.WriteDat(Chain(lines));
    u.WriteIdx({Entry("BOLD STAR", 2)});
  }
  Outcome Start() { return u.Start(utilities::PinfirstMain); }
};

TEST(Pinfirst, OneLineIsListedAtRow3Column1ThenTheNumberIsAsked) {
  Pinfirst p(1);
  p.u.Type({"bold"});
  const std::size_t asked = p.u.Mark();
  p.u.Type({"0"});
  EXPECT_EQ(p.Start().kind, Outcome::Started);
  const platform::Screen& s = p.u.ShownAt(asked);
  // Rows 3 to 24 cleared in the colours in force (the prompt's 0 on 7), the
  // entry in 12 on 0 and 7 on 0; the bar and the shade above stay.
  EXPECT_TRUE(ShowsPicture(s, 3, 1,
                           {{EntryText(2) + "  ", "RRRRRRWWWWWWWWWWWWWWWWWWWWWWWWGG"},
                            {std::string(32, ' '), std::string(32, 'G')}},
                           kLegend));
  ExpectText(s, 23, 1, kNumberQuestion, 7, 0);
  ExpectText(s, 1, 30, "KESTRANE Utilities", 15, 7);
  testing_support::ExpectCell(s, 2, 1, 177, 1, 3);
  EXPECT_EQ(s.AreaTop(), 3);
  EXPECT_EQ(s.AreaBottom(), 24);
}

// 40 lines fill both columns and ask no page question.
TEST(Pinfirst, FortyLinesFillBothColumnsWithoutAPageQuestion) {
  Pinfirst p(40);
  p.u.Type({"bold"});
  const std::size_t asked = p.u.Mark();
  p.u.Type({"0"});
  EXPECT_EQ(p.Start().kind, Outcome::Started);
  const platform::Screen& s = p.u.ShownAt(asked);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Row(s, 3 + i, 1, 30), EntryText(2 + i)) << "row " << 3 + i;
    EXPECT_EQ(Row(s, 3 + i, 41, 70), EntryText(22 + i)) << "row " << 3 + i;
  }
  ExpectText(s, 23, 1, kNumberQuestion, 7, 0);
}

struct PageCase {
  const char* answer;
  bool nextPage;  // the 41st line shown on a page of its own
  friend void PrintTo(const PageCase& c, std::ostream* os) { *os << '"' << c.answer << '"'; }
};

class PageQuestion : public ::testing::TestWithParam<PageCase> {};

// 41 lines: after the 40th the page question. An answer contained in "Yy"
// (the empty one too) asks for the number with page 1 shown; any other shows
// the 41st line alone. Only a line listed can then be chosen.
TEST_P(PageQuestion, LeavesTheListingOrShowsTheNextPage) {
  const PageCase& c = GetParam();
  Pinfirst p(41);
  p.u.Type({"bold"});
  const std::size_t paged = p.u.Mark();
  p.u.Type({c.answer});
  const std::size_t asked = p.u.Mark();
  p.u.Type({"42"});
  if (!c.nextPage) p.u.Type({"41"});  // 42 was not listed: asked again
  p.u.Keys({"x"});
  p.u.Type({""});
  EXPECT_EQ(p.Start().kind, Outcome::Started);

  const platform::Screen& atPage = p.u.ShownAt(paged);
  ExpectText(atPage, 23, 1, kPageQuestion, 7, 0);
  EXPECT_EQ(Row(atPage, 22, 41, 70), EntryText(41));
  const platform::Screen& atNumber = p.u.ShownAt(asked);
  ExpectText(atNumber, 23, 1, kNumberQuestion, 7, 0);
  if (c.nextPage) {
    EXPECT_EQ(Row(atNumber, 3, 1, 30), EntryText(42));
    EXPECT_EQ(Row(atNumber, 4, 1, 80), std::string(80, ' '));
    EXPECT_EQ(Row(atNumber, 3, 41, 70), std::string(30, ' '));
    EXPECT_EQ(p.u.Beeps(), 0);
  } else {
    EXPECT_EQ(Row(atNumber, 3, 1, 30), EntryText(2));
    EXPECT_EQ(Row(atNumber, 22, 41, 70), EntryText(41));
    EXPECT_EQ(p.u.Beeps(), 1);
  }
  EXPECT_EQ(p.u.Idx(1).firstLine, c.nextPage ? 42 : 41);
}

INSTANTIATE_TEST_SUITE_P(Pinfirst, PageQuestion,
                         ::testing::Values(PageCase{"", false}, PageCase{"Y", false}, PageCase{"y", false},
                                           PageCase{"Yy", false}, PageCase{"N", true}, PageCase{"n", true},
                                           PageCase{"x", true}, PageCase{"yY", true}));

struct NumberCase {
  const char* answer;
  std::int32_t chosen;
  friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.answer << '"'; }
};

class AcceptedNumber : public ::testing::TestWithParam<NumberCase> {};

// The number becomes firstLine (rounded halves to even); the chosen line
// keeps the old first line in priorFirstLine; nothing else changes.
TEST_P(AcceptedNumber, WritesFirstLineThenPriorFirstLine) {
  const NumberCase& c = GetParam();
  Pinfirst p(8);
  p.u.Type({"bold", c.answer});
  const std::size_t closing = p.u.Mark();
  p.u.Keys({"x"});
  p.u.Type({""});
  const Outcome out = p.Start();
  EXPECT_EQ(out.kind, Outcome::Started);
  EXPECT_EQ(out.startedName, "vuzo");

  EXPECT_EQ(p.u.IdxBytes(), testing_support::Concat(std::vector{Entry("BOLD STAR", c.chosen)}));
  std::vector<data::RaceLine> expected = Chain(8);
  expected[platform::Slot(c.chosen - 1)].priorFirstLine = 2;
  EXPECT_EQ(p.u.DatBytes(), testing_support::Concat(expected));
  EXPECT_EQ(p.u.Beeps(), 0);

  // The closing message at row 24, without a line end: nothing scrolled.
  const platform::Screen& s = p.u.ShownAt(closing);
  ExpectText(s, 24, 1, "New first race has been set ..........                      ", 7, 0);
  EXPECT_EQ(Row(s, 3, 1, 30), EntryText(2));
  EXPECT_EQ(Row(s, 1, 30, 47), "KESTRANE Utilities");
  // The next pass makes the whole screen the text area again.
  EXPECT_EQ(p.u.Screen().AreaTop(), 1);
  EXPECT_EQ(p.u.Screen().AreaBottom(), 25);
  testing_support::ExpectCell(p.u.Screen(), 24, 1, 177, 1, 3);
}

INSTANTIATE_TEST_SUITE_P(Pinfirst, AcceptedNumber,
                         ::testing::Values(NumberCase{"5", 5}, NumberCase{"   5", 5},   // leading blanks
                                           NumberCase{"7.5", 8}, NumberCase{"6.5", 6},  // halves to even
                                           NumberCase{"3abc", 3},                       // numeric beginning
                                           NumberCase{"2", 2}, NumberCase{"9", 9}));

// Only a record number of this listing is taken: another greyhound's line,
// a record past the end, record 1, a negative number or one beyond 32 bits
// would cross-link or break the chain. Each beeps and is asked again.
TEST(Pinfirst, ANumberNotListedBeepsAndIsAskedAgain) {
  UtilityRun u;
  u.WriteDat({Reserved(), Line("BOLD STAR", 3), Line("BOLD STAR"), Line("BOBBY JOE")});
  u.WriteIdx({Entry("BOLD STAR", 2), Entry("BOBBY JOE", 4)});
  u.Type({"bold star"});
  const std::vector<std::string> refused = {"4", "5", "1", "-2", "99999999999", "0.4"};
  std::vector<std::size_t> askedAgain;
  for (const std::string& answer : refused) {
    u.run.Console().Type(answer);
    u.Keys({platform::keys::kEnter});
    askedAgain.push_back(u.Mark());
  }
  u.Type({"3"});
  u.Keys({"x"});
  u.Type({""});
  EXPECT_EQ(u.Start(utilities::PinfirstMain).kind, Outcome::Started);
  EXPECT_EQ(u.Beeps(), static_cast<int>(refused.size()));
  for (std::size_t at : askedAgain) {
    // The refused answer is gone; the question stands alone at row 23.
    ExpectText(u.ShownAt(at), 23, 1, std::string(kNumberQuestion) + std::string(41, ' '), 7, 0);
  }
  EXPECT_EQ(u.Idx(1).firstLine, 3);
  EXPECT_EQ(u.Idx(2).firstLine, 4);
  EXPECT_EQ(u.Dat(3).priorFirstLine, 2);
  EXPECT_EQ(u.Dat(4).priorFirstLine, 0);
  EXPECT_EQ(u.DatBytes().size(), 4u * 124);
}

// A chain that runs on into another greyhound's lines lists them as it
// links them, but none of them can become this greyhound's first line: that
// would cross-link the two and write into the other greyhound's line. That
// holds for the other greyhound's deleted line (record 5) as well, although
// a deleted line of this greyhound's own could be taken.
TEST(Pinfirst, AnotherGreyhoundsLineInTheChainIsListedButNeverTaken) {
  UtilityRun u;
  data::RaceLine deleted = Line("BOBBY JOE");
  deleted.name = data::kDeletedLineMark;
  u.WriteDat({Reserved(), Line("BOLD STAR", 3), Line("BOLD STAR", 4), Line("BOBBY JOE", 5), deleted});
  u.WriteIdx({Entry("BOLD STAR", 2), Entry("BOBBY JOE", 4)});
  const platform::Bytes dat = u.DatBytes();
  u.Type({"bold star"});
  const std::size_t listed = u.Mark();
  u.Type({"4", "5", "3"});
  u.Keys({"x"});
  u.Type({""});
  EXPECT_EQ(u.Start(utilities::PinfirstMain).kind, Outcome::Started);
  for (int r = 2; r <= 5; ++r) {
    EXPECT_EQ(Row(u.ShownAt(listed), r + 1, 1, 6),
              platform::FormatPicture("##### ", {static_cast<double>(r)}));
  }
  EXPECT_EQ(u.Beeps(), 2);
  EXPECT_EQ(u.Idx(1).firstLine, 3);
  EXPECT_EQ(u.Idx(2).firstLine, 4);
  EXPECT_EQ(u.Dat(3).priorFirstLine, 2);
  const platform::Bytes after = u.DatBytes();
  EXPECT_EQ(platform::Bytes(after.begin() + 3 * 124, after.end()),
            platform::Bytes(dat.begin() + 3 * 124, dat.end()));
}

class EmptyNumber : public ::testing::TestWithParam<const char*> {};

// An empty answer, or one whose value is 0, beeps and starts vuzo with
// nothing written.
TEST_P(EmptyNumber, BeepsAndStartsVuzoWithNothingWritten) {
  Pinfirst p(3);
  const platform::Bytes dat = p.u.DatBytes(), idx = p.u.IdxBytes();
  p.u.Type({"bold", GetParam()});
  const Outcome out = p.Start();
  EXPECT_EQ(out.kind, Outcome::Started);
  EXPECT_EQ(out.startedName, "vuzo");
  EXPECT_EQ(p.u.Beeps(), 1);
  EXPECT_EQ(p.u.DatBytes(), dat);
  EXPECT_EQ(p.u.IdxBytes(), idx);
  for (int n : {1, 2, 4}) EXPECT_FALSE(p.u.run.P().files.IsOpen(n));
}

INSTANTIATE_TEST_SUITE_P(Pinfirst, EmptyNumber, ::testing::Values("", "0", "  ", "abc", "-0"));

struct DamagedCase {
  const char* what;
  std::vector<std::int32_t> links;  // nextLine of records 2, 3, ...
  std::int32_t firstLine;
  std::vector<int> listed;
  friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.what; }
};

class DamagedChain : public ::testing::TestWithParam<DamagedCase> {};

// A bad or circular link ends the listing at the line that holds it; every
// line is listed once.
TEST_P(DamagedChain, IsListedOnceUpToTheBadLink) {
  const DamagedCase& c = GetParam();
  UtilityRun u;
  std::vector<data::RaceLine> recs{Reserved()};
  for (std::size_t i = 0; i < c.links.size(); ++i) recs.push_back(Line("BOLD STAR", c.links[i]));
  u.WriteDat(recs);
  u.WriteIdx({Entry("BOLD STAR", c.firstLine)});
  u.Type({"bold"});
  const std::size_t asked = u.Mark();
  u.Type({""});
  EXPECT_EQ(u.Start(utilities::PinfirstMain).kind, Outcome::Started) << c.what;
  const platform::Screen& s = u.ShownAt(asked);
  for (std::size_t i = 0; i < c.listed.size(); ++i) {
    EXPECT_EQ(Row(s, 3 + static_cast<int>(i), 1, 6),
              platform::FormatPicture("##### ", {static_cast<double>(c.listed[i])}))
        << c.what;
  }
  EXPECT_EQ(Row(s, 3 + static_cast<int>(c.listed.size()), 1, 80), std::string(80, ' ')) << c.what;
  // The question in the colours the listing left (the prompt's when it
  // listed nothing).
  EXPECT_EQ(Row(s, 23, 1, 39), kNumberQuestion) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Pinfirst, DamagedChain,
                         ::testing::Values(DamagedCase{"circle", {3, 2}, 2, {2, 3}},
                                           DamagedCase{"to itself", {2}, 2, {2}},
                                           DamagedCase{"to the reserved record", {3, 1}, 2, {2, 3}},
                                           DamagedCase{"negative", {-7}, 2, {2}},
                                           DamagedCase{"past the end", {3, 9}, 2, {2, 3}},
                                           DamagedCase{"first line past the end", {0}, 9, {}},
                                           DamagedCase{"first line 0", {0}, 0, {}},
                                           DamagedCase{"first line negative", {0}, -3, {}}));

// After a new first line is set, the listing starts there.
TEST(Pinfirst, TheNextListingStartsAtTheNewFirstLine) {
  Pinfirst p(4);
  p.u.Type({"bold", "4"});
  p.u.Keys({"x"});
  p.u.Type({"bold"});
  const std::size_t asked = p.u.Mark();
  p.u.Type({"0"});
  EXPECT_EQ(p.Start().kind, Outcome::Started);
  const platform::Screen& s = p.u.ShownAt(asked);
  EXPECT_EQ(Row(s, 3, 1, 30), EntryText(4));
  EXPECT_EQ(Row(s, 4, 1, 30), EntryText(5));
  EXPECT_EQ(Row(s, 5, 1, 30), std::string(30, ' '));
  EXPECT_EQ(p.u.Idx(1).firstLine, 4);
  EXPECT_EQ(p.u.Dat(4).priorFirstLine, 2);
}

// Each write failing in turn (the index entry, then the line's note of the
// first line it replaced): the program ends with the condition text, and
// the chain stays whole.
TEST(Pinfirst, AFailedWriteLeavesTheChainWhole) {
  const int writes =
      utilities_test::FailEachWriteOfUtility(utilities::PinfirstMain, [](testing_support::ScriptedRun& run) {
        testing_support::WriteDat(run.Folder(), Chain(3));
        testing_support::WriteIdx(run.Folder(), {Entry("BOLD STAR", 2)});
        run.Console().Type("bold\r3\rx\r");
      });
  EXPECT_EQ(writes, 2);
}

}  // namespace
