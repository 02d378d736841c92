// The name prompt, the index search and the loop of the four name programs,
// driven through whole runs with an operation that records what it was given.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../utility_run.h"
#include "platform/text.h"
#include "support/dog_files.h"
#include "utilities/common/name_search.h"

namespace {

using testing_support::Entry;
using testing_support::ExpectText;
using testing_support::Outcome;
using testing_support::Row;
using utilities::OperationEnd;
using utilities::Utility;
using utilities::UtilityState;
using utilities_test::UtilityRun;

struct Found {
  std::string searchText;
  std::int64_t record;
  std::string name;
};

// Runs the loop of `which` with an operation that records each greyhound
// found and completes (closing all files, as every operation does).
Outcome RunLoop(UtilityRun& u, Utility which, std::vector<Found>& found) {
  return u.run.Run([&] {
    utilities::RunNameProgram(u.run.P(), "", which, [&](platform::Platform& pf, UtilityState& st) {
      found.push_back({st.SearchText, st.MatchRecord, st.IndexBuffer.name});
      pf.files.CloseAll();
      return OperationEnd::Completed;
    });
  });
}

const std::vector<data::IndexEntry> kIndex = {Entry("ARROW KING", 2),  Entry("******************", 3),
                                              Entry("BONNIE BLUE", 4), Entry("******************", 5),
                                              Entry("ONYX", 6),        Entry("KING", 7)};

struct SearchCase {
  const char* typed;
  std::int64_t record;  // 0: not found
  friend void PrintTo(const SearchCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }
};

class NameSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(NameSearch, FindsTheFirstEntryContainingTheTextUpperCased) {
  const SearchCase& c = GetParam();
  UtilityRun u;
  u.WriteIdx(kIndex);
  u.Type({c.typed});
  if (c.record == 0) u.Keys({"x"});  // the key after the message
  u.Type({""});
  std::vector<Found> found;
  const Outcome out = RunLoop(u, Utility::Linecheck, found);
  EXPECT_EQ(out.kind, Outcome::Started);
  EXPECT_EQ(out.startedName, "vuzo");
  if (c.record == 0) {
    EXPECT_TRUE(found.empty());
  } else {
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].searchText, platform::UpperCase(c.typed));
    EXPECT_EQ(found[0].record, c.record);
    EXPECT_EQ(found[0].name, kIndex[static_cast<std::size_t>(c.record - 1)].name);
  }
}

INSTANTIATE_TEST_SUITE_P(Utilities, NameSearch,
                         ::testing::Values(SearchCase{"on", 3},    // BONNIE before ONYX
                                           SearchCase{"king", 1},  // ARROW KING before KING
                                           SearchCase{"*", 2},     // the first removed entry
                                           SearchCase{"  ", 1},    // blanks are in every name
                                           SearchCase{"ONYX               ",
                                                      0},  // 19 characters: never found
                                           SearchCase{"zebra", 0}));

// Not found: the message at the program's not-found place in its prompt
// colours, one key, then the whole screen again with the prompt empty.
TEST(NameSearch, NotFoundShowsTheMessageThenTheScreenAgain) {
  UtilityRun u;
  u.WriteIdx(kIndex);
  u.Type({"zebra"});
  u.Keys({"x"});
  u.Type({""});
  std::vector<Found> found;
  EXPECT_EQ(RunLoop(u, Utility::Unlist, found).kind, Outcome::Started);
  const std::size_t messageKey = 6;  // z e b r a Enter, then the key
  const platform::Screen& atMessage = u.run.ShownAt(messageKey);
  ExpectText(atMessage, 11, 15, "Enter Name of Dog to remove : zebra", 11, 4);
  ExpectText(atMessage, 15, 20, "Name was not matched .... re-enter ", 11, 4);
  const platform::Screen& again = u.run.ShownAt(messageKey + 1);
  ExpectText(again, 11, 15, "Enter Name of Dog to remove : ", 11, 4);
  ExpectText(again, 11, 45, "     ", 14, 4);
  ExpectText(again, 15, 20, "    ", 14, 4);
}

TEST(NameSearch, AnEmptyIndexFindsNothing) {
  UtilityRun u;
  u.Type({"a"});
  u.Keys({"x"});
  u.Type({""});
  std::vector<Found> found;
  EXPECT_EQ(RunLoop(u, Utility::Pinreset, found).kind, Outcome::Started);
  EXPECT_TRUE(found.empty());
  EXPECT_TRUE(u.run.FileExists("dog.idx"));
}

// An empty name closes all files and starts vuzo; each greyhound found runs
// the operation, after which the prompt comes back.
TEST(NameSearch, EachNameFoundRunsTheOperationAndAnEmptyOneStartsVuzo) {
  UtilityRun u;
  u.WriteIdx(kIndex);
  u.Type({"onyx", "bonnie", ""});
  std::vector<Found> found;
  const Outcome out = RunLoop(u, Utility::Pinfirst, found);
  EXPECT_EQ(out.kind, Outcome::Started);
  EXPECT_EQ(out.startedName, "vuzo");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].record, 5);
  EXPECT_EQ(found[1].record, 3);
  for (int n : {1, 2, 4}) EXPECT_FALSE(u.run.P().files.IsOpen(n)) << n;
  ExpectText(u.Screen(), 10, 12, "Enter Name of Dog to set beginning race : ", 0, 7);
}

}  // namespace
