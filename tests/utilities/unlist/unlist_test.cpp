// unlist, whole runs: the one-key confirmation, the index entry and the
// first line marked, the closing texts.
#include "utilities/unlist/unlist.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../utility_run.h"
#include "platform/scripted_console.h"

namespace {

namespace keys = platform::keys;
using testing_support::Entry;
using testing_support::ExpectText;
using testing_support::Line;
using testing_support::Outcome;
using testing_support::Row;
using utilities_test::Reserved;
using utilities_test::UtilityRun;

const std::string kStars(18, '*');

struct Unlist {
  UtilityRun u;
  Unlist(const std::string& name = "BOLD STAR", std::int32_t firstLine = 3) {
    u.WriteDat({Reserved(), Line("BOBBY JOE"), Line(name, 4), Line(name)});
    u.WriteIdx({Entry("BOBBY JOE", 2), Entry(name, firstLine)});
  }
  Outcome Start() { return u.Start(utilities::UnlistMain); }
};

class Declined : public ::testing::TestWithParam<std::string> {};

// Any key but a capital Y ends the program to the operating system: nothing
// written, vuzo not started, all files closed.
TEST_P(Declined, EndsToTheOperatingSystemWithNothingWritten) {
  Unlist p;
  const platform::Bytes dat = p.u.DatBytes(), idx = p.u.IdxBytes();
  p.u.Type({"bold"});
  const std::size_t asked = p.u.Mark();
  p.u.Keys({GetParam()});
  const Outcome out = p.Start();
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(out.exitCode, 0);
  EXPECT_EQ(out.message, "");
  EXPECT_EQ(p.u.DatBytes(), dat);
  EXPECT_EQ(p.u.IdxBytes(), idx);
  for (int n : {1, 2, 4}) EXPECT_FALSE(p.u.run.P().files.IsOpen(n));
  ExpectText(p.u.ShownAt(asked), 14, 12, "BOLD STAR         was located ... press 'Y' to verify deletion ",
             11, 4);
}

INSTANTIATE_TEST_SUITE_P(Unlist, Declined,
                         ::testing::Values("y", keys::kEnter, keys::kEsc, keys::F(1), keys::kDown, "N"),
                         [](const ::testing::TestParamInfo<std::string>& test) {
                           return "key" + std::to_string(test.index);
                         });

struct RemovalCase {
  const char* name;      // as in the index and on the lines
  const char* markedAs;  // the first line's name afterwards
  friend void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }
};

class Removal : public ::testing::TestWithParam<RemovalCase> {};

// Y: the index name becomes 18 asterisks (firstLine kept), then the first
// line's 18th character "*"; the window again with the closing texts.
TEST_P(Removal, MarksTheIndexEntryThenTheFirstLine) {
  const RemovalCase& c = GetParam();
  Unlist p(c.name);
  p.u.Type({"bold"});
  p.u.Keys({"Y"});
  const std::size_t closing = p.u.Mark();
  p.u.Keys({"x"});
  p.u.Type({"bold"});  // no longer found
  p.u.Keys({"x"});
  p.u.Type({""});
  const Outcome out = p.Start();
  EXPECT_EQ(out.kind, Outcome::Started);
  EXPECT_EQ(out.startedName, "vuzo");

  EXPECT_EQ(p.u.IdxBytes(), testing_support::Concat(std::vector{Entry("BOBBY JOE", 2), Entry(kStars, 3)}));
  data::RaceLine marked = Line(c.name, 4);
  marked.name = c.markedAs;
  EXPECT_EQ(p.u.DatBytes(),
            testing_support::Concat(std::vector{Reserved(), Line("BOBBY JOE"), marked, Line(c.name)}));

  // The window without its title; the texts in the 0 on 4 it leaves, the
  // second one running on at row 13 as printed.
  const platform::Screen& s = p.u.ShownAt(closing);
  const std::string name = platform::FitText(c.name, 18);
  ExpectText(s, 11, 15, name + "has been removed from index ...", 0, 4);
  ExpectText(s, 12, 15, "race lines can be archived or removed with RACE LINES archiver ut", 0, 4);
  ExpectText(s, 12, 80, "i", 0, 4);
  ExpectText(s, 13, 1, "lity", 0, 4);
  ExpectText(s, 14, 15, "Press a key", 0, 4);
  EXPECT_EQ(Row(s, 8, 22, 59), std::string(38, '\xc4'));
  EXPECT_EQ(Row(s, 14, 12, 14), "   ");
}

INSTANTIATE_TEST_SUITE_P(Unlist, Removal,
                         ::testing::Values(RemovalCase{"BOLD STAR", "BOLD STAR        *"},
                                           // 18 characters: the last one gives way to the mark
                                           RemovalCase{"BOLD STAR OF ARKLE", "BOLD STAR OF ARKL*"}));

class FirstLineOutside : public ::testing::TestWithParam<std::int32_t> {};

// A firstLine that names no line (0, negative, the reserved record, past the
// end): the index entry is removed, dog.dat is left as it is.
TEST_P(FirstLineOutside, RemovesTheEntryAndMarksNoLine) {
  Unlist p("BOLD STAR", GetParam());
  const platform::Bytes dat = p.u.DatBytes();
  p.u.Type({"bold"});
  p.u.Keys({"Y", "x"});
  p.u.Type({""});
  EXPECT_EQ(p.Start().kind, Outcome::Started);
  EXPECT_EQ(p.u.IdxBytes(),
            testing_support::Concat(std::vector{Entry("BOBBY JOE", 2), Entry(kStars, GetParam())}));
  EXPECT_EQ(p.u.DatBytes(), dat);
}

INSTANTIATE_TEST_SUITE_P(Unlist, FirstLineOutside, ::testing::Values(0, -4, 1, 5, 99999));

// A firstLine that names another greyhound's line (BOBBY JOE's, record 2):
// the entry is removed, and the other greyhound's line keeps its name.
TEST(Unlist, AFirstLineOfAnotherGreyhoundIsNotMarked) {
  Unlist p("BOLD STAR", 2);
  const platform::Bytes dat = p.u.DatBytes();
  p.u.Type({"bold"});
  p.u.Keys({"Y", "x"});
  p.u.Type({""});
  EXPECT_EQ(p.Start().kind, Outcome::Started);
  EXPECT_EQ(p.u.IdxBytes(), testing_support::Concat(std::vector{Entry("BOBBY JOE", 2), Entry(kStars, 2)}));
  EXPECT_EQ(p.u.DatBytes(), dat);
}

// "*" finds the first removed entry; confirming writes the same marks again.
TEST(Unlist, ARemovedEntryFoundByAnAsteriskKeepsItsMarks) {
  UtilityRun u;
  data::RaceLine first = Line("BOLD STAR        *");
  u.WriteDat({Reserved(), first});
  u.WriteIdx({Entry(kStars, 2)});
  const platform::Bytes dat = u.DatBytes(), idx = u.IdxBytes();
  u.Type({"*"});
  u.Keys({"Y", "x"});
  u.Type({""});
  EXPECT_EQ(u.Start(utilities::UnlistMain).kind, Outcome::Started);
  EXPECT_EQ(u.DatBytes(), dat);
  EXPECT_EQ(u.IdxBytes(), idx);
}

// Each write failing in turn (the index entry, then the first line's mark):
// the program ends with the condition text, and the chains stay whole.
TEST(Unlist, AFailedWriteLeavesTheChainsWhole) {
  const int writes =
      utilities_test::FailEachWriteOfUtility(utilities::UnlistMain, [](testing_support::ScriptedRun& run) {
        testing_support::WriteDat(run.Folder(),
                                  {Reserved(), Line("BOBBY JOE"), Line("BOLD STAR", 4), Line("BOLD STAR")});
        testing_support::WriteIdx(run.Folder(), {Entry("BOBBY JOE", 2), Entry("BOLD STAR", 3)});
        run.Console().Type("bold\rYx\r");
      });
  EXPECT_EQ(writes, 2);
}

}  // namespace
