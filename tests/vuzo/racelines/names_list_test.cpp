// The names list of the utilities menu, run on the scripted console and
// checked on the screen's cells.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/racelines_fixture.h"

#include "data/race_line.h"
#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "support/scripted_run.h"
#include "vuzo/racelines/names_list.h"
#include "vuzo/state/error_handler.h"
#include "vuzo/state/vuzo_state.h"

namespace {

using platform::Bytes;
using testing_support::Outcome;
using testing_support::Row;
using testing_support::ScriptedRun;
namespace keys = platform::keys;

const char kClosing[] = " [ Press another letter or [ESC] to end ... ] ";
const char kPressAnyKey[] = "Press any key ... ";

// "BOB 01", "BOB 02" ... blank-padded to 18.
std::string Numbered(const std::string& stem, int n) {
  return platform::FitText(stem + (n < 10 ? " 0" : " ") + std::to_string(n), 18);
}

class NameListTest : public ::testing::Test {
 protected:
  void Start(const std::vector<std::string>& names, const Bytes& tail = {}) {
    std::vector<data::IndexEntry> entries;
    for (std::size_t i = 0; i < names.size(); ++i) {
      entries.push_back(racelines_test::Entry(names[i], static_cast<std::int32_t>(i + 2)));
    }
    Bytes idx = racelines_test::Concat(entries);
    idx.insert(idx.end(), tail.begin(), tail.end());
    run.WriteFile("dog.idx", idx);
    run.WriteFile("dog.dat", Bytes(data::kRaceLineLength, 0));
    screenlib::InitKeyCodes(st.KeyCodeTable);
    vuzo::InstallRuntimeErrorHandler(run.P(), st);
    racelines_test::OpenDataFiles(run.P());
  }
  Outcome List() {
    return run.Run([&] { vuzo::ShowNameList(run.P(), st); });
  }
  // The name at place i (0-based) of a page.
  std::string At(int i) {
    const int row = 4 + i % 18, col = 4 + 18 * (i / 18);
    return Row(run.Screen(), row, col, col + 17);
  }
  // Rows 4 to 21 inside the frame hold no name.
  bool PageEmpty() {
    for (int row = 4; row <= 21; ++row) {
      if (platform::TrimRight(Row(run.Screen(), row, 3, 76)) != "") return false;
    }
    return true;
  }

  ScriptedRun run;
  vuzo::VuzoState st;
};

// 73 names beginning with B among others.
std::vector<std::string> SeventyThreeBs() {
  std::vector<std::string> names{"ARROW KING"};
  for (int n = 1; n <= 73; ++n) names.push_back(Numbered("BOB", n));
  names.push_back("CAPTAIN");
  return names;
}

TEST_F(NameListTest, ScreenShowsTheCountAndTheKeys) {
  Start(SeventyThreeBs());
  EXPECT_EQ(List().kind, Outcome::KeysRanOut);
  const platform::Screen& s = run.Screen();
  EXPECT_EQ(Row(s, 2),
            platform::FitText("   NAME LIST  75  names in index ... Press A-Z...[ESC] will end listing", 80));
  EXPECT_EQ(s.At(2, 4).fg, 12);
  EXPECT_EQ(s.At(2, 4).bg, 0);
  EXPECT_EQ(s.At(2, 15).fg, 14);  // the count
  EXPECT_EQ(s.At(2, 44).fg, 11);  // A-Z
  EXPECT_EQ(s.At(2, 50).fg, 15);  // [ESC]
  EXPECT_EQ(s.At(2, 56).fg, 12);
  EXPECT_EQ(Row(s, 1, 30, 47), "KESTRANE Utilities");
  EXPECT_EQ(s.At(1, 1).fg, 14);
  EXPECT_EQ(s.At(1, 1).bg, 7);
  EXPECT_EQ(s.At(25, 1).ch, 176);
  EXPECT_EQ(s.At(25, 1).fg, 5);
  EXPECT_EQ(s.At(25, 1).bg, 2);
  EXPECT_EQ(s.At(10, 40).bg, 3);  // inside the window
  EXPECT_TRUE(PageEmpty());
}

TEST_F(NameListTest, SeventyThreeNamesFillOnePageThenTheLastAlone) {
  Start(SeventyThreeBs());
  run.Console().Keys({"b"});
  EXPECT_EQ(List().kind, Outcome::KeysRanOut);
  for (int i = 0; i < 72; ++i) EXPECT_EQ(At(i), Numbered("BOB", i + 1)) << i;
  EXPECT_EQ(Row(run.Screen(), 22, 30, 47), kPressAnyKey);
  // The names in the colours the window leaves in force.
  EXPECT_EQ(run.Screen().At(4, 4).fg, 0);
  EXPECT_EQ(run.Screen().At(4, 4).bg, 3);

  run.Console().Keys({"b", " "});
  EXPECT_EQ(List().kind, Outcome::KeysRanOut);
  EXPECT_EQ(At(0), Numbered("BOB", 73));
  for (int i = 1; i < 72; ++i) EXPECT_EQ(platform::TrimRight(At(i)), "") << i;
  EXPECT_EQ(Row(run.Screen(), 22, 17, 62), kClosing);
  EXPECT_EQ(run.Screen().At(22, 20).fg, 1);

  // Esc at the page wait ends the list at once.
  run.Console().Keys({"B", keys::kEsc});
  EXPECT_EQ(List().kind, Outcome::Returned);
  EXPECT_EQ(run.Console().KeysLeft(), 0u);
}

TEST_F(NameListTest, ExactlySeventyTwoNamesWaitAfterTheLastThenShowAnEmptyPage) {
  std::vector<std::string> names;
  for (int n = 1; n <= 72; ++n) names.push_back(Numbered("KING", n));
  Start(names);
  run.Console().Keys({"k"});
  EXPECT_EQ(List().kind, Outcome::KeysRanOut);
  EXPECT_EQ(At(71), Numbered("KING", 72));
  EXPECT_EQ(Row(run.Screen(), 22, 30, 47), kPressAnyKey);

  run.Console().Keys({"k", "x"});
  EXPECT_EQ(List().kind, Outcome::KeysRanOut);
  EXPECT_TRUE(PageEmpty());
  EXPECT_EQ(Row(run.Screen(), 22, 17, 62), kClosing);
}

TEST_F(NameListTest, StarListsTheRemovedGreyhounds) {
  Start({"ARROW KING", data::kDeletedNameMark, "BOB", data::kDeletedNameMark, "*STAR"});
  run.Console().Keys({"*"});
  EXPECT_EQ(List().kind, Outcome::KeysRanOut);
  EXPECT_EQ(At(0), data::kDeletedNameMark);
  EXPECT_EQ(At(1), data::kDeletedNameMark);
  EXPECT_EQ(At(2), platform::FitText("*STAR", 18));
  EXPECT_EQ(platform::TrimRight(At(3)), "");
  EXPECT_EQ(Row(run.Screen(), 22, 17, 62), kClosing);
}

TEST_F(NameListTest, KeysThatBeginNoNameClearTheWindow) {
  Start(SeventyThreeBs());
  // A listing, then keys that begin no name: each clears the last list.
  for (const std::string& key : {keys::kEnter, keys::F(1), std::string("z")}) {
    run.Console().Keys({"a", key});
    EXPECT_EQ(List().kind, Outcome::KeysRanOut);
    EXPECT_TRUE(PageEmpty()) << key;
    EXPECT_EQ(Row(run.Screen(), 22, 17, 62), kClosing);
  }
  // A lower-case letter lists the upper-case names.
  run.Console().Keys({"a"});
  List();
  EXPECT_EQ(At(0), platform::FitText("ARROW KING", 18));
  EXPECT_EQ(platform::TrimRight(At(1)), "");
}

TEST_F(NameListTest, EscFirstReturnsAtOnce) {
  Start(SeventyThreeBs());
  run.Console().Keys({keys::kEsc});
  EXPECT_EQ(List().kind, Outcome::Returned);
  EXPECT_TRUE(PageEmpty());
}

TEST_F(NameListTest, CountLeavesOutAPartialEntryAndAnEmptyIndexListsNothing) {
  Start({"BOB", "BILL"}, Bytes{'B', 'Z', 'Z'});
  run.Console().Keys({"B"});
  List();
  EXPECT_EQ(Row(run.Screen(), 2, 1, 17), "   NAME LIST  2  ");
  EXPECT_EQ(At(0), platform::FitText("BOB", 18));
  EXPECT_EQ(At(1), platform::FitText("BILL", 18));
  EXPECT_EQ(platform::TrimRight(At(2)), "");
}

// The read calls this process has made so far (-1 where the system does not
// count them).
long ReadCalls() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long value = 0;
  while (io >> key >> value) {
    if (key == "syscr:") return value;
  }
  return -1;
}

// A large index is read in runs, not one call per entry; every entry is
// still listed, the last one included, and the buffer holds it.
TEST_F(NameListTest, LargeIndexIsReadInRuns) {
  std::vector<std::string> names(40000, "DOG");
  names.back() = "ZED";
  Start(names);
  run.Console().Keys({"Z"});
  const long before = ReadCalls();
  if (before < 0) GTEST_SKIP() << "read calls are not counted here";
  List();
  EXPECT_LT(ReadCalls() - before, 1000);
  EXPECT_EQ(Row(run.Screen(), 2, 1, 21), "   NAME LIST  40000  ");
  EXPECT_EQ(At(0), platform::FitText("ZED", 18));
  EXPECT_EQ(platform::TrimRight(At(1)), "");
  EXPECT_EQ(st.IndexBuffer.Encode(), racelines_test::Entry("ZED", 40001).Encode());
}

TEST_F(NameListTest, EmptyIndexShowsZero) {
  Start({});
  run.Console().Keys({"B", keys::kEsc});
  EXPECT_EQ(List().kind, Outcome::Returned);
  EXPECT_EQ(Row(run.Screen(), 2, 1, 17), "   NAME LIST  0  ");
  EXPECT_TRUE(PageEmpty());
}

}  // namespace
