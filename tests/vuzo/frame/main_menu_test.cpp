// The main menu as the user sees it after start-up, and its keys, driven
// through whole runs of vuzo with scripted keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "support/scripted_run.h"
#include "vuzo/frame/data_files.h"
#include "vuzo/frame/start_up.h"
#include "vuzo/state/vuzo_state.h"

namespace {

namespace keys = platform::keys;
using testing_support::Outcome;
using testing_support::Row;
using testing_support::ExpectColours;
using testing_support::ScriptedRun;

struct Vuzo {
  ScriptedRun run;
  vuzo::VuzoState st;

  void Keys(const std::vector<std::string>& ks) {
    for (const std::string& k : ks) run.Console().Keys({k});
  }
  Outcome Start(std::string_view commandLine = "") {
    return run.Run([&] { vuzo::StartUp(run.P(), st, commandLine); });
  }
  const platform::Screen& Screen() { return run.Screen(); }
  int TitleRuns() const {
    int n = 0;
    for (const std::string& c : const_cast<Vuzo*>(this)->run.P().shell.Recorded()) n += c == "kstitle.com";
    return n;
  }
};

// An 80-column row: blanks with each text placed from its column.
std::string Line(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string row(80, ' ');
  for (const auto& [col, text] : parts) row.replace(col - 1, text.size(), text);
  return row;
}

const std::string kTop = "\xDA" + std::string(32, '\xC4') + "\xBF";     // 34 columns
const std::string kBottom = "\xC0" + std::string(32, '\xC4') + "\xD9";
const std::string kSide = "\xB3";

TEST(MainMenu, CellsAfterStartUp) {
  Vuzo v;
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  const platform::Screen& s = v.Screen();

  // The title window, its texts and the version on its lower edge.
  EXPECT_EQ(Row(s, 3), Line({{10, "\xDA" + std::string(56, '\xC4') + "\xBF"}}));
  EXPECT_EQ(Row(s, 4), Line({{10, "\xB3"}, {18, "          K E S T R A N E   "}, {67, "\xB3"}}));
  EXPECT_EQ(Row(s, 5), Line({{10, "\xB3"}, {18, "  Greyhound Factor/Analysis Handicapper"}, {67, "\xB3"}}));
  EXPECT_EQ(Row(s, 6), Line({{10, "\xC0" + std::string(56, '\xC4') + "\xD9"}, {35, "[v2.0]"}}));
  EXPECT_EQ(Row(s, 7), Line({}));
  ExpectColours(s, 4, 18, 45, 11, 7);
  ExpectColours(s, 5, 18, 56, 4, 7);
  ExpectColours(s, 6, 35, 35, 0, 7);
  ExpectColours(s, 6, 36, 39, 15, 7);
  ExpectColours(s, 6, 40, 40, 0, 7);
  ExpectColours(s, 4, 68, 68, 8, 0);  // the shadow
  ExpectColours(s, 7, 11, 68, 8, 0);

  // The two menu windows and their entries.
  EXPECT_EQ(Row(s, 9), Line({{5, kTop}, {41, kTop}}));
  EXPECT_EQ(Row(s, 10), Line({{5, kSide}, {7, " A) Enter a New Greyhound "}, {38, kSide},
                              {41, kSide}, {42, " H) Help Manual"}, {74, kSide}}));
  EXPECT_EQ(Row(s, 11), Line({{5, kSide}, {7, " B) Add lines to a file"}, {38, kSide},
                              {41, kSide}, {42, " I) Change DataPath Selection"}, {74, kSide}}));
  EXPECT_EQ(Row(s, 12), Line({{5, kSide}, {7, " C) Correct race line errors"}, {38, kSide},
                              {41, kSide}, {42, " J) Print Tip Sheet"}, {74, kSide}}));
  EXPECT_EQ(Row(s, 13), Line({{5, kSide}, {7, " D) Perform Race Analysis"}, {38, kSide},
                              {41, kSide}, {42, " K) Fast UpDate "}, {74, kSide}}));
  EXPECT_EQ(Row(s, 14), Line({{5, kSide}, {7, " E) Print Greyhound race lines"}, {38, kSide},
                              {41, kSide}, {74, kSide}}));
  EXPECT_EQ(Row(s, 15), Line({{5, kSide}, {7, " F) Factoring Parameters"}, {38, kSide},
                              {41, kSide}, {74, kSide}}));
  EXPECT_EQ(Row(s, 16), Line({{5, kSide}, {7, " G) Utilities Menu    "}, {38, kSide},
                              {41, kSide}, {74, kSide}}));
  EXPECT_EQ(Row(s, 17), Line({{5, kSide}, {38, kSide}, {41, kSide}, {74, kSide}}));
  EXPECT_EQ(Row(s, 18), Line({{5, kBottom}, {41, kBottom}}));
  for (int r = 10; r <= 16; ++r) {
    ExpectColours(s, r, 7, 9, 10, 2);
    ExpectColours(s, r, 10, 28, 0, 2);
  }
  for (int r = 10; r <= 13; ++r) {
    ExpectColours(s, r, 42, 44, 10, 2);
    ExpectColours(s, r, 45, 55, 0, 2);
  }
  ExpectColours(s, 14, 42, 73, 14, 2);  // rows 14 to 16 of the right window stay blank
  ExpectColours(s, 9, 5, 37, 0, 2);    // frame style 1: upper edge in 0, lower in 15
  ExpectColours(s, 18, 6, 38, 15, 2);
  ExpectColours(s, 12, 38, 38, 15, 2);
  ExpectColours(s, 12, 5, 5, 0, 2);
  ExpectColours(s, 12, 39, 39, 8, 0);
  ExpectColours(s, 19, 6, 39, 8, 0);
  ExpectColours(s, 19, 42, 75, 8, 0);

  // The Esc window with the set in use.
  EXPECT_EQ(Row(s, 20), Line({{18, "\xDA" + std::string(42, '\xC4') + "\xBF"}}));
  EXPECT_EQ(Row(s, 21), Line({{18, kSide}, {27, " [ESC] Ends program  1 "}, {61, kSide}}));
  EXPECT_EQ(Row(s, 22), Line({{18, "\xC0" + std::string(42, '\xC4') + "\xD9"}}));
  ExpectColours(s, 21, 27, 49, 14, 7);
  ExpectColours(s, 21, 19, 26, 14, 7);
  ExpectColours(s, 20, 18, 60, 15, 7);  // frame style 0: upper edge in 15
  ExpectColours(s, 22, 19, 61, 0, 7);

  // Row 25 black on black.
  EXPECT_EQ(Row(s, 25), Line({}));
  ExpectColours(s, 25, 1, 80, 0, 0);
  EXPECT_EQ(s.Foreground(), 1);
  EXPECT_EQ(s.Background(), 7);
  // Once by the opening, once by the menu.
  EXPECT_EQ(v.TitleRuns(), 2);
}

TEST(MainMenu, EscClosesAllFilesAndLeavesTheScreenClear) {
  Vuzo v;
  v.Keys({keys::kEsc});
  Outcome o = v.Start();
  ASSERT_EQ(o.kind, Outcome::Ended);
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.message, "");
  for (int n : {1, 2, 3, 9}) EXPECT_FALSE(v.run.P().files.IsOpen(n)) << n;
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(Row(v.Screen(), r), std::string(80, ' '));
    ExpectColours(v.Screen(), r, 1, 80, 7, 0);
  }
}

TEST(MainMenu, KeysThatAreNoEntryDrawTheMenuAgain) {
  Vuzo v;
  v.Keys({"z", keys::kEnter, keys::F(1), keys::kUp, "Z", "1"});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(v.TitleRuns(), 1 + 7);
  EXPECT_EQ(Row(v.Screen(), 10, 7, 32), " A) Enter a New Greyhound ");
}

TEST(MainMenu, LaterEntriesReturnToTheMenu) {
  Vuzo v;
  v.Keys({"d", "J", "k"});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(v.TitleRuns(), 1 + 4);
}

TEST(MainMenu, SevenAndGOpenTheUtilitiesMenu) {
  for (const std::string key : {"7", "g", "G"}) {
    Vuzo v;
    v.Keys({key});
    ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut) << key;
    EXPECT_EQ(Row(v.Screen(), 4, 21, 48), "          U T I L I T I E S ") << key;
  }
}

TEST(MainMenu, EntryFDrawsTheFactoringScreen) {
  Vuzo v;
  platform::Bytes sets(2 * 184, 0);
  platform::PutInt16(sets, 184 + 8, 6);
  v.run.WriteFile("factor.fil", sets);
  v.Keys({"f"});
  ASSERT_EQ(v.Start("2").kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(v.Screen(), 2, 23, 53), " [ Factoring Parameters # 2  ] ");
  EXPECT_EQ(Row(v.Screen(), 3, 31, 33), " 6 ");
}

TEST(MainMenu, EntryHStartsTheManualViewer) {
  Vuzo v;
  std::filesystem::path manview = v.run.Dir() / "bin" / "manview";
  std::ofstream(manview) << "#!/bin/sh\n";
  std::filesystem::permissions(manview, std::filesystem::perms::owner_all);
  v.Keys({"h"});
  Outcome o = v.Start();
  ASSERT_EQ(o.kind, Outcome::Started);
  EXPECT_EQ(o.startedName, "manview");
}

TEST(MainMenu, EntryHWithoutTheManualViewerShowsMessage53AndTheMenuAgain) {
  Vuzo v;
  v.Keys({"H"});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(v.Screen(), 23, 10, 52), "File does not exist  ............  re-enter");
  EXPECT_EQ(v.st.StatusCode, 0);  // set only once the box is closed

  Vuzo again;
  again.Keys({"H", "x"});
  ASSERT_EQ(again.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(again.TitleRuns(), 3);
  EXPECT_EQ(again.st.StatusCode, 0);
  for (int n : {1, 2, 3}) EXPECT_TRUE(again.run.P().files.IsOpen(n)) << n;
  EXPECT_EQ(Row(again.Screen(), 21, 27, 49), " [ESC] Ends program  1 ");
}

// A cancelled greyhound search leaves B and C before their second step; C
// keeps the mode of the last B.
TEST(MainMenu, CancelledSearchesOfBAndCReturnToTheMenu) {
  Vuzo v;
  v.st.ReturnToPrompt = 5;
  v.Keys({"b", keys::kEsc, "C", keys::kEnter});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(v.st.AddLinesMode, 1);
  EXPECT_EQ(v.st.ReturnToPrompt, 0);
  EXPECT_EQ(v.TitleRuns(), 1 + 3);
  EXPECT_EQ(Row(v.Screen(), 10, 7, 32), " A) Enter a New Greyhound ");
  EXPECT_EQ(v.st.StatusCode, 0);
}

}  // namespace
