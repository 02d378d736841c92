// Entry G (or "7"): the utilities screen and its keys, driven through whole
// runs of vuzo with scripted keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_console.h"
#include "support/scripted_run.h"
#include "support/stand_in.h"
#include "support/vuzo_run.h"

namespace {

namespace keys = platform::keys;
using testing_support::ExpectText;
using testing_support::Outcome;
using testing_support::Row;
using testing_support::Vuzo;

const std::vector<std::string> kPrograms = {"linecheck", "pinfirst", "pinreset", "unlist", "archive",
                                            "safecopy",  "rebuild",  "oldlines", "patedit"};

// Every program the menu starts has a small executable stand-in beside
// vuzo, on the search path too.
void AddStandIns(Vuzo& v) {
  for (const std::string& name : kPrograms) testing_support::AddStandIn(v.run, name);
  v.run.Config().searchPath = v.run.Config().programDir;
  v.run.Rebuild();
}

void ExpectMainMenu(const platform::Screen& s) {
  EXPECT_EQ(Row(s, 10, 7, 9), " A)");
  EXPECT_EQ(Row(s, 16, 7, 28), " G) Utilities Menu    ");
}

// "G" and "7" both show the utilities screen and wait for a key.
class UtilitiesScreen : public ::testing::TestWithParam<std::string> {};

TEST_P(UtilitiesScreen, ShowsTheEntries) {
  Vuzo v;
  v.Keys({GetParam()});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  const platform::Screen& s = v.Screen();
  ExpectText(s, 3, 21, "        K E S T R A N E   ", 14, 3);
  ExpectText(s, 4, 21, "          U T I L I T I E S ", 14, 3);
  const std::vector<std::string> entries = {" A) Perform race line integrity check",
                                            " B) Set beginning race pointer",
                                            " C) Re-set race pointer to first race",
                                            " D) Remove dog from index",
                                            " E) Archive race lines",
                                            " F) Back Up dog data files",
                                            " G) Rebuild deleted data files",
                                            " H) Look at or print archived races",
                                            " I) Show greyhound names",
                                            " J) Set Auto Pick Patterns"};
  for (std::size_t i = 0; i < entries.size(); ++i)
    ExpectText(s, 8 + static_cast<int>(i), 18, entries[i], 8, 7);
  ExpectText(s, 18, 29, " [ESC] MAIN MENU ", 0, 7);
  EXPECT_EQ(s.At(2, 15).ch, 218);
  EXPECT_EQ(s.At(7, 15).ch, 218);
  EXPECT_EQ(s.At(18, 28).ch, 196);
  EXPECT_EQ(s.At(18, 46).ch, 196);
}

INSTANTIATE_TEST_SUITE_P(Keys, UtilitiesScreen, ::testing::Values("G", "g", "7"));

// Every entry starts its program by name, letters in either case.
struct StartCase {
  std::string key;
  std::string program;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.key; }

class UtilityStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(UtilityStart, TheProgramOfTheEntry) {
  Vuzo v;
  AddStandIns(v);
  v.Keys({"G", GetParam().key});
  Outcome out = v.Start();
  ASSERT_EQ(out.kind, Outcome::Started);
  EXPECT_EQ(out.startedName, GetParam().program);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, UtilityStart,
    ::testing::Values(StartCase{"A", "linecheck"}, StartCase{"a", "linecheck"}, StartCase{"B", "pinfirst"},
                      StartCase{"b", "pinfirst"}, StartCase{"C", "pinreset"}, StartCase{"d", "unlist"},
                      StartCase{"E", "archive"}, StartCase{"f", "safecopy"}, StartCase{"G", "rebuild"},
                      StartCase{"h", "oldlines"}, StartCase{"J", "patedit"}, StartCase{"j", "patedit"}),
    [](const auto& test) { return test.param.program + (test.param.key[0] >= 'a' ? "_lower" : "_upper"); });

// A program that cannot be found: message 53, then the main menu with every
// file still open.
class MissingUtility : public ::testing::TestWithParam<std::string> {};

TEST_P(MissingUtility, ShowsMessage53AndComesBack) {
  Vuzo shown;
  shown.Keys({"G", GetParam()});
  ASSERT_EQ(shown.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(shown.Screen(), 23, 10, 52), "File does not exist  ............  re-enter");
  EXPECT_EQ(shown.run.Console().Beeps(), 1);
  EXPECT_EQ(shown.st.StatusCode, 0);  // set after the box is closed

  Vuzo v;
  v.Keys({"G", GetParam(), "x"});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  ExpectMainMenu(v.Screen());
  EXPECT_TRUE(v.run.P().files.IsOpen(1));
  EXPECT_TRUE(v.run.P().files.IsOpen(2));
  EXPECT_TRUE(v.run.P().files.IsOpen(3));
}

INSTANTIATE_TEST_SUITE_P(Entries, MissingUtility, ::testing::Values("E", "g", "A"));

// Esc and every key that is no entry come back to the main menu, starting
// nothing, even with every program in reach.
class UtilitiesNoEntry : public ::testing::TestWithParam<std::string> {};

TEST_P(UtilitiesNoEntry, ReturnsToTheMainMenu) {
  Vuzo v;
  AddStandIns(v);
  v.Keys({"G", GetParam()});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  ExpectMainMenu(v.Screen());
  EXPECT_EQ(v.run.Console().Beeps(), 0);
  EXPECT_TRUE(v.run.P().files.IsOpen(1));
}

INSTANTIATE_TEST_SUITE_P(Keys, UtilitiesNoEntry,
                         ::testing::Values(keys::kEsc, "K", "k", "7", "Z", keys::kEnter, " ", keys::F(1),
                                           keys::kUp, keys::kDel));

// I shows the names list; when it ends the main menu comes back, not the
// utilities menu.
TEST(UtilitiesMenu, NamesListThenMainMenu) {
  Vuzo list;
  AddStandIns(list);
  list.Keys({"G", "i"});
  ASSERT_EQ(list.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(list.Screen(), 2, 1, 13), "   NAME LIST ");

  Vuzo v;
  AddStandIns(v);
  v.Keys({"G", "I", keys::kEsc});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  ExpectMainMenu(v.Screen());
  // The menu is drawn over the names list, whose row 2 it leaves.
  EXPECT_EQ(Row(v.Screen(), 2, 1, 13), "   NAME LIST ");
}

}  // namespace
