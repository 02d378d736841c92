// linecheck, whole runs: the chain rebuilt from the records whose name is
// exactly the index name, only nextLine written, and heads that are no line
// of the greyhound refused.
#include "utilities/linecheck/linecheck.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../utility_run.h"
#include "data/race_line.h"
#include "platform/slot.h"

namespace {

using testing_support::Entry;
using testing_support::ExpectText;
using testing_support::Line;
using testing_support::Outcome;
using utilities_test::Reserved;
using utilities_test::UtilityRun;

// BOB's lines among others: an earlier line before the first (2), the first
// (3), a line deleted since (4), BOBBY JOE's line (5), a chain ended early
// at 6, a line left out of it (7), and a name that differs from BOB's only in
// its 18th character (8).
std::vector<data::RaceLine> Records(const std::string& firstName = "BOB") {
  return {Reserved(),        Line("BOB", 3), Line(firstName, 4), Line(data::kDeletedLineMark, 6),
          Line("BOBBY JOE"), Line("BOB", 0), Line("BOB", 0),     Line("BOB              X", 2)};
}

// The records with the nextLine of each record given changed.
std::vector<data::RaceLine> Linked(std::vector<data::RaceLine> recs,
                                   const std::vector<std::pair<int, std::int32_t>>& links) {
  for (auto [record, next] : links) recs[platform::Slot(record - 1)].nextLine = next;
  return recs;
}

TEST(Linecheck, LinksEveryLaterLineOfExactlyTheNameAndEndsTheChainThere) {
  UtilityRun u;
  u.WriteDat(Records());
  u.WriteIdx({Entry("BOB", 3), Entry("BOBBY JOE", 5)});
  const platform::Bytes idx = u.IdxBytes();
  u.Type({"bob"});
  const std::size_t closing = u.Mark();
  u.Keys({"x"});
  u.Type({""});
  const Outcome out = u.Start(utilities::LinecheckMain);
  EXPECT_EQ(out.kind, Outcome::Started);
  EXPECT_EQ(out.startedName, "vuzo");
  EXPECT_EQ(u.DatBytes(), testing_support::Concat(Linked(Records(), {{3, 6}, {6, 7}, {7, 0}})));
  EXPECT_EQ(u.IdxBytes(), idx);
  const platform::Screen& s = u.ShownAt(closing);
  ExpectText(s, 13, 15, "All races verified for correct order ... ", 1, 3);
  ExpectText(s, 15, 15, "Press any key", 1, 3);
}

// A second rebuild finds the links as the first left them.
TEST(Linecheck, RebuildingTwiceGivesTheSameLinks) {
  UtilityRun u;
  u.WriteDat(Records());
  u.WriteIdx({Entry("BOB", 3)});
  u.Type({"bob"});
  u.Keys({"x"});
  u.Type({"bob"});
  u.Keys({"x"});
  u.Type({""});
  EXPECT_EQ(u.Start(utilities::LinecheckMain).kind, Outcome::Started);
  EXPECT_EQ(u.DatBytes(), testing_support::Concat(Linked(Records(), {{3, 6}, {6, 7}, {7, 0}})));
}

// The head stays whatever it links to; with no later line of the name it
// ends the chain. A head carrying the removal mark in its 18th place is
// still this greyhound's.
TEST(Linecheck, KeepsTheHeadAlsoWithTheRemovalMarkAndEndsALoneOne) {
  UtilityRun u;
  u.WriteDat(Linked(Records("BOB              *"), {{5, 2}}));
  u.WriteIdx({Entry("BOB", 3), Entry("BOBBY JOE", 5)});
  u.Type({"bob"});
  u.Keys({"x"});
  u.Type({"bobby"});
  u.Keys({"x"});
  u.Type({""});
  EXPECT_EQ(u.Start(utilities::LinecheckMain).kind, Outcome::Started);
  EXPECT_EQ(u.DatBytes(),
            testing_support::Concat(Linked(Records("BOB              *"), {{3, 6}, {6, 7}, {7, 0}, {5, 0}})));
}

struct RefusedCase {
  const char* what;
  const char* typed;
  data::IndexEntry entry;
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }
};

class RefusedHead : public ::testing::TestWithParam<RefusedCase> {};

// A head that is another greyhound's line, a removed entry's (no record
// carries 18 asterisks) or no line at all: the not-found message, nothing
// written, the prompt again after the key.
TEST_P(RefusedHead, ShowsTheNotMatchedMessageAndWritesNothing) {
  const RefusedCase& c = GetParam();
  UtilityRun u;
  u.WriteDat(Records());
  u.WriteIdx({c.entry});
  const platform::Bytes dat = u.DatBytes(), idx = u.IdxBytes();
  u.Type({c.typed});
  const std::size_t message = u.Mark();
  u.Keys({"x"});
  const std::size_t again = u.Mark();
  u.Type({""});
  EXPECT_EQ(u.Start(utilities::LinecheckMain).kind, Outcome::Started);
  EXPECT_EQ(u.DatBytes(), dat);
  EXPECT_EQ(u.IdxBytes(), idx);
  ExpectText(u.ShownAt(message), 13, 15, "Name was not matched .... re-enter ", 1, 3);
  ExpectText(u.ShownAt(again), 11, 12, "Enter Name of Dog to verify and correct : ", 1, 3);
  ExpectText(u.ShownAt(again), 13, 15, "    ", 14, 3);
}

INSTANTIATE_TEST_SUITE_P(Linecheck, RefusedHead,
                         ::testing::Values(RefusedCase{"another greyhound's line", "bob", Entry("BOB", 5)},
                                           RefusedCase{"a removed entry", "*",
                                                       Entry(std::string(18, '*'), 3)},
                                           RefusedCase{"a deleted line", "bob", Entry("BOB", 4)},
                                           RefusedCase{"the reserved record", "bob", Entry("BOB", 1)},
                                           RefusedCase{"record 0", "bob", Entry("BOB", 0)},
                                           RefusedCase{"a negative record", "bob", Entry("BOB", -2)},
                                           RefusedCase{"past the end", "bob", Entry("BOB", 9)}));

// Each write of a rebuild failing in turn: the program ends with the
// condition text, and the chains stay whole at every point of the rebuild.
TEST(Linecheck, AFailedWriteAtAnyPointLeavesEveryChainWhole) {
  const int writes =
      utilities_test::FailEachWriteOfUtility(utilities::LinecheckMain, [](testing_support::ScriptedRun& run) {
        // BOLD STAR's chain was ended at record 4; record 6 is its line too.
        testing_support::WriteDat(run.Folder(), {Reserved(), Line("BOLD STAR", 4), Line("BOBBY JOE", 5),
                                                 Line("BOLD STAR"), Line("BOBBY JOE"), Line("BOLD STAR")});
        testing_support::WriteIdx(run.Folder(), {Entry("BOLD STAR", 2), Entry("BOBBY JOE", 3)});
        run.Console().Type("bold star\rx\r");
      });
  EXPECT_EQ(writes, 3);
}

// A chain out of record order (3, 10, 6, 12) rebuilt into record order (3,
// 6, 10, 12) with each write failing in turn: no point of the rebuild leaves
// a circle (relinking 3 and 6 first would leave 10 pointing back at 6).
TEST(Linecheck, AFailedWriteNeverLeavesACircleInAChainOutOfOrder) {
  const int writes =
      utilities_test::FailEachWriteOfUtility(utilities::LinecheckMain, [](testing_support::ScriptedRun& run) {
        std::vector<data::RaceLine> recs(12, Line("BOBBY JOE"));
        recs[0] = Reserved();
        for (auto [record, next] : {std::pair{3, 10}, {10, 6}, {6, 12}, {12, 0}})
          recs[platform::Slot(record - 1)] = Line("BOLD STAR", next);
        testing_support::WriteDat(run.Folder(), recs);
        testing_support::WriteIdx(run.Folder(), {Entry("BOLD STAR", 3)});
        run.Console().Type("bold star\rx\r");
      });
  EXPECT_EQ(writes, 4);
}

}  // namespace
