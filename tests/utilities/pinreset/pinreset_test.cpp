// pinreset, whole runs: the index entry's firstLine set back to the
// greyhound's oldest line, nothing else written.
#include "utilities/pinreset/pinreset.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../utility_run.h"
#include "data/race_line.h"
#include "support/screen_picture.h"

namespace {

using testing_support::Entry;
using testing_support::ExpectText;
using testing_support::Line;
using testing_support::Outcome;
using testing_support::ShowsPicture;
using utilities_test::Reserved;
using utilities_test::UtilityRun;

const std::string kReset = "New first race has been reset ........                      ";

struct ResetCase {
  const char* what;
  std::vector<data::RaceLine> dat;
  std::vector<data::IndexEntry> idx;
  const char* typed;
  std::int32_t expected;  // firstLine of index record 1 afterwards; 0: "Dog not found..."
  friend void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.what; }
};

class Reset : public ::testing::TestWithParam<ResetCase> {};

TEST_P(Reset, SetsTheOldestLineOfTheEntrysOwnName) {
  const ResetCase& c = GetParam();
  UtilityRun u;
  u.WriteDat(c.dat);
  u.WriteIdx(c.idx);
  const platform::Bytes dat = u.DatBytes();
  u.Type({c.typed});
  const std::size_t closing = u.Mark();
  u.Keys({"x"});
  const std::size_t again = u.Mark();
  u.Type({""});
  const Outcome out = u.Start(utilities::PinresetMain);
  EXPECT_EQ(out.kind, Outcome::Started);
  EXPECT_EQ(out.startedName, "vuzo");

  std::vector<data::IndexEntry> idx = c.idx;
  if (c.expected) idx[0].firstLine = c.expected;
  EXPECT_EQ(u.IdxBytes(), testing_support::Concat(idx));
  EXPECT_EQ(u.DatBytes(), dat);

  // "WORKING..." in blinking white on blue stays beside the closing text,
  // which is in 7 on 0.
  const platform::Screen& s = u.ShownAt(closing);
  EXPECT_TRUE(ShowsPicture(s, 15, 20, {{"WORKING...", "BBBBBBBBBB"}}, {{'B', {15, 1, true}}}));
  if (c.expected) {
    ExpectText(s, 14, 12, kReset, 7, 0);
  } else {
    ExpectText(s, 13, 15, "Dog not found...", 7, 0);
    ExpectText(s, 14, 12, std::string(20, ' '), 14, 1);
  }
  // The screen again, the prompt empty.
  ExpectText(u.ShownAt(again), 12, 12, "Enter Name of Dog to set beginning race : ", 14, 1);
  ExpectText(u.ShownAt(again), 15, 20, "          ", 14, 1);
}

const data::RaceLine kDeleted = Line(data::kDeletedLineMark, 3);

INSTANTIATE_TEST_SUITE_P(Pinreset, Reset,
                         ::testing::Values(
                             // After pinfirst moved the first line forward to 4.
                             ResetCase{
                                 "after pinfirst",
                                 {Reserved(), Line("BOLD STAR", 3), Line("BOLD STAR", 4), Line("BOLD STAR")},
                                 {Entry("BOLD STAR", 4)},
                                 "bold",
                                 2},
                             // BO finds BOLD STAR; BOBBY JOE's older line is not BOLD STAR's.
                             ResetCase{"BO: BOLD STAR, not BOBBY JOE's older line",
                                       {Reserved(), Line("BOBBY JOE", 4), Line("BOLD STAR", 5),
                                        Line("BOBBY JOE"), Line("BOLD STAR")},
                                       {Entry("BOLD STAR", 5), Entry("BOBBY JOE", 2)},
                                       "BO",
                                       3},
                             // A line deleted since no longer carries the name.
                             ResetCase{"a deleted line passed over",
                                       {Reserved(), kDeleted, Line("BOLD STAR", 4), Line("BOLD STAR")},
                                       {Entry("BOLD STAR", 4)},
                                       "bold",
                                       3},
                             // A longer name that contains this one is another greyhound's.
                             ResetCase{"BOLD STAR II is another greyhound",
                                       {Reserved(), Line("BOLD STAR II"), Line("BOLD STAR")},
                                       {Entry("BOLD STAR", 3), Entry("BOLD STAR II", 2)},
                                       "bold star",
                                       3},
                             ResetCase{"no line of the name",
                                       {Reserved(), Line("BOBBY JOE")},
                                       {Entry("BOLD STAR", 0), Entry("BOBBY JOE", 2)},
                                       "bold",
                                       0},
                             // No record carries 18 asterisks: a removed entry is never reset.
                             ResetCase{"a removed entry",
                                       {Reserved(), Line("BOLD STAR        *")},
                                       {Entry(std::string(18, '*'), 2)},
                                       "*",
                                       0},
                             ResetCase{"an empty dog.dat", {}, {Entry("BOLD STAR", 2)}, "bold", 0}));

// Its one write failing: the program ends with the condition text, and the
// index entry keeps its first line.
TEST(Pinreset, AFailedWriteLeavesTheIndexAsItWas) {
  const int writes =
      utilities_test::FailEachWriteOfUtility(utilities::PinresetMain, [](testing_support::ScriptedRun& run) {
        testing_support::WriteDat(run.Folder(), {Reserved(), Line("BOLD STAR", 3), Line("BOLD STAR")});
        testing_support::WriteIdx(run.Folder(), {Entry("BOLD STAR", 3)});
        run.Console().Type("bold\rx\r");
      });
  EXPECT_EQ(writes, 1);
}

}  // namespace
