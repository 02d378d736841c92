// The manual viewer as the user sees it: whole runs of manview with scripted
// keys on manuals of 50 and 10 records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_console.h"
#include "support/scripted_run.h"
#include "support/stand_in.h"
#include "utilities/manview/manual_viewer.h"

namespace {

namespace keys = platform::keys;
using platform::Bytes;
using testing_support::ExpectColours;
using testing_support::ExpectText;
using testing_support::Outcome;
using testing_support::Row;
using testing_support::ScriptedRun;

// Record n of the test manuals: its number and a ruler to column 80.
std::string RecordText(int n) {
  std::string text = "Manual line " + std::to_string(n) + " ";
  while (text.size() < 80) text += static_cast<char>('a' + text.size() % 26);
  return text;
}

Bytes Manual(int records) {
  Bytes bytes;
  for (int n = 1; n <= records; ++n) {
    const std::string text = RecordText(n);
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  return bytes;
}

struct Manview {
  ScriptedRun run;
  manview::ManviewState st;

  explicit Manview(const Bytes& manual) {
    run.WriteFile("manual.doc", manual);
    testing_support::AddStandIn(run, "vuzo");
  }
  // Runs manview on `ks`, then Esc.
  Outcome Run(const std::vector<std::string>& ks) {
    run.Keys(ks);
    run.Console().Keys({keys::kEsc});
    return run.Run([&] { manview::ViewManual(run.P(), st); });
  }
  const platform::Screen& Screen() { return run.Screen(); }
};

// Rows 2 to 24 show records first .. first + 22 in yellow on black, those
// beyond the last record as blank rows.
void ExpectPage(const platform::Screen& s, int first, int count) {
  for (int row = 2; row <= 24; ++row) {
    const int n = first + row - 2;
    EXPECT_EQ(Row(s, row), n <= count ? RecordText(n) : std::string(80, ' ')) << "record " << n;
    ExpectColours(s, row, 1, 80, 14, 0);
  }
}

std::vector<std::string> Times(std::size_t n, const std::string& key) {
  return std::vector<std::string>(n, key);
}

std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ManualViewer, DrawsTitleAndKeysRowsAndTheFirstPage) {
  Manview m(Manual(50));
  const Outcome out = m.Run({});
  EXPECT_EQ(out.kind, Outcome::Started);
  EXPECT_EQ(out.startedName, "vuzo");
  const platform::Screen& s = m.Screen();
  ExpectText(s, 1, 1, std::string(25, ' '), 12, 4);
  ExpectText(s, 1, 26, "KESTRANE User's ON-LINE Help", 12, 4);
  ExpectText(s, 1, 54, std::string(27, ' '), 7, 4);
  ExpectText(s, 25, 1, std::string(11, ' '), 3, 4);
  ExpectText(s, 25, 12, "Use [PgUp] - [PgDn] - [Uparrow] - [Dnarrow] - [ESC]=Exit ", 3, 4);
  ExpectText(s, 25, 69, std::string(12, ' '), 7, 4);
  ExpectPage(s, 1, 50);
  // Esc closed manual.doc.
  EXPECT_FALSE(m.run.P().files.IsOpen(manview::kManualFile));
}

struct PageCase {
  const char* name;
  int records;
  std::vector<std::string> keys;
  int first;  // the first record shown after the keys
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class Paging : public ::testing::TestWithParam<PageCase> {};

TEST_P(Paging, ShowsThePageThatTheKeysAskFor) {
  const PageCase& c = GetParam();
  Manview m(Manual(c.records));
  ASSERT_EQ(m.Run(c.keys).kind, Outcome::Started);
  ExpectPage(m.Screen(), c.first, c.records);
  EXPECT_EQ(m.st.FirstLine, c.first);
}

const std::string& PgDn = keys::kPgDn;
const std::string& PgUp = keys::kPgUp;
const std::string& Down = keys::kDown;

INSTANTIATE_TEST_SUITE_P(
    Manual, Paging,
    ::testing::Values(
        PageCase{"Fifty_First", 50, {}, 1}, PageCase{"Fifty_PgDn", 50, {PgDn}, 24},
        PageCase{"Fifty_PgDnTwice", 50, Times(2, PgDn), 47},
        // Beyond the end the page starts 22 back, so each PgDn moves one line.
        PageCase{"Fifty_PgDnThrice", 50, Times(3, PgDn), 48},
        PageCase{"Fifty_PgDnFourTimes", 50, Times(4, PgDn), 49},
        PageCase{"Fifty_PgDnFiveTimes", 50, Times(5, PgDn), 50},
        PageCase{"Fifty_PgDnSixTimes", 50, Times(6, PgDn), 51},
        // End shows the last page whole, record 50 on its bottom row.
        PageCase{"Fifty_End", 50, {keys::kEnd}, 28}, PageCase{"Fifty_EndDown", 50, {keys::kEnd, Down}, 29},
        PageCase{"Fifty_PgDnPgUp", 50, {PgDn, PgUp}, 2},
        PageCase{"Fifty_PgDnPgUpPgUp", 50, {PgDn, PgUp, PgUp}, 1},
        PageCase{"Fifty_UpOnFirstPage", 50, {keys::kUp}, 1},
        PageCase{"Fifty_Home", 50, {PgDn, PgDn, Down, keys::kHome}, 1},
        PageCase{"Fifty_DownPastTheEnd", 50, Then(Times(5, PgDn), {Down}), 29},
        PageCase{"Fifty_OtherKeysDoNothing", 50, {PgDn, "x", keys::kEnter, keys::F(1), keys::kLeft}, 24},
        PageCase{"Ten_First", 10, {}, 1}, PageCase{"Ten_End", 10, {keys::kEnd}, 1},
        PageCase{"Ten_Down", 10, {Down}, 2}, PageCase{"Ten_DownToTheLast", 10, Times(9, Down), 10},
        PageCase{"Ten_DownPastTheLast", 10, Times(10, Down), 1}, PageCase{"Empty_PgDn", 0, {PgDn}, 2}),
    [](const ::testing::TestParamInfo<PageCase>& test) { return test.param.name; });

// Every PgDn past the end moves the page one line on; more of them than a
// 16-bit number counts never wrap it round to the first records.
TEST(ManualViewer, ManyPgDnPastTheEndKeepGoingOn) {
  Manview m(Manual(10));
  ASSERT_EQ(m.Run(Times(40000, PgDn)).kind, Outcome::Started);
  EXPECT_EQ(m.st.FirstLine, 40001);
  ExpectPage(m.Screen(), 40001, 10);
}

TEST(ManualViewer, FormFeedRecordIsABlankRowAndControlBytesAreGlyphs) {
  Bytes manual = Manual(5);
  manual[1 * 80 + 40] = 12;  // record 2: a form feed inside
  std::string third = "bell\x07 line feed\x0a return\x0d tab\x09 end";
  third.resize(80, '\0');  // zero bytes show as blanks
  std::copy(third.begin(), third.end(), manual.begin() + 2 * 80);
  manual[3 * 80 + 79] = 219;  // record 4 ends in a full block in column 80
  Manview m(manual);
  ASSERT_EQ(m.Run({}).kind, Outcome::Started);
  const platform::Screen& s = m.Screen();
  EXPECT_EQ(Row(s, 2), RecordText(1));
  EXPECT_EQ(Row(s, 3), std::string(80, ' '));
  std::string shown = "bell\x07 line feed\x0a return\x0d tab\x09 end";
  shown.resize(80, ' ');
  EXPECT_EQ(Row(s, 4), shown);
  EXPECT_EQ(Row(s, 5), RecordText(4).substr(0, 79) + static_cast<char>(219));
  EXPECT_EQ(Row(s, 6), RecordText(5));
  EXPECT_EQ(Row(s, 7), std::string(80, ' '));
  EXPECT_EQ(m.run.Console().Beeps(), 0);
  // The frame rows stand as drawn: nothing scrolled.
  EXPECT_EQ(Row(s, 1, 26, 53), "KESTRANE User's ON-LINE Help");
  EXPECT_EQ(Row(s, 25, 12, 15), "Use ");
}

TEST(ManualViewer, MissingManualIsCreatedEmptyAndShowsBlankPages) {
  ScriptedRun run;
  testing_support::AddStandIn(run, "vuzo");
  manview::ManviewState st;
  run.Console().Keys({PgDn, keys::kEnd, keys::kEsc});
  ASSERT_EQ(run.Run([&] { manview::ViewManual(run.P(), st); }).kind, Outcome::Started);
  ExpectPage(run.Screen(), 1, 0);
  EXPECT_TRUE(run.FileExists("manual.doc"));
  EXPECT_TRUE(run.ReadFile("manual.doc").empty());
}

TEST(ManualViewer, EscWithoutVuzoEndsWithFileNotFound) {
  ScriptedRun run;
  run.WriteFile("manual.doc", Manual(3));
  manview::ManviewState st;
  run.Console().Keys({keys::kEsc});
  const Outcome out = run.Run([&] { manview::ViewManual(run.P(), st); });
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(out.message, "File not found");
}

}  // namespace
