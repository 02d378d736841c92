// The archived-lines printout: whole runs of oldlines with typed names on an
// archive in c:\dadodo, checked on the printer's bytes and the screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/archived_race_line.h"
#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "support/scripted_run.h"
#include "support/stand_in.h"
#include "utilities/oldlines/archived_lines.h"

namespace {

namespace keys = platform::keys;
using platform::Bytes;
using testing_support::Outcome;
using testing_support::Row;
using testing_support::ScriptedRun;

// Expected printouts are put together from this heading, Line and Totals, then compared with
// printer.txt as whole strings, so a stray blank or a missing line end fails the test. The heading
// goes out once for each name that is not empty, before the search, so it stands even when no
// record matches.
const std::string kHeader = "Race Date    Number     Post to Finish    LWB   Run Time   Grade\r\n";

// The records are brace-initialised by position, so the order of these fields matters. The
// defaults agree with those of Line: a stored "3045 " prints as "30.45" and "-2  " as " -2.0",
// which lets a plain record be expected with its number alone.
struct Archived {
  std::string name;
  std::int32_t nextLine;
  std::string date = "03/01/95 ";
  std::string runningTime = "3045 ";
  std::string lengthWonBy = "-2  ";
  std::int16_t starts = 12;
};

// One 74-byte record; the bytes the printout does not read hold 0xEE.
Bytes Record(const Archived& a) {
  // The fill makes a wrong offset show: a field read from bytes 18 and 19, 47 to 51 or 60 to 69
  // would bring 0xEE into the printout instead of a harmless blank or zero.
  Bytes r(data::kArchivedLineLength, 0xEE);
  platform::PutText(r, 0, 18, a.name);
  platform::PutText(r, 20, 9, a.date);
  platform::PutText(r, 29, 2, " 7");
  platform::PutText(r, 31, 5, "21331");
  platform::PutText(r, 36, 5, a.runningTime);
  platform::PutText(r, 41, 4, a.lengthWonBy);
  platform::PutText(r, 45, 2, "B ");
  platform::PutInt16(r, 52, a.starts);
  platform::PutInt16(r, 54, 3);
  platform::PutInt16(r, 56, 2);
  platform::PutInt16(r, 58, 1);
  platform::PutInt32(r, 70, a.nextLine);
  return r;
}

// A printed line built from its columns: each text starts at its column.
std::string Columns(const std::vector<std::pair<int, std::string>>& fields) {
  std::string line;
  for (const auto& [col, text] : fields) {
    // The resize pads up to the column, but it also cuts: a text that runs past the start of the
    // next one loses its tail. The fields must therefore come in rising column order.
    line.resize(static_cast<std::size_t>(col - 1), ' ');
    line += text;
  }
  return line + "\r\n";
}

// The number is the record's position in the archive counted from 1, three wide and right-aligned,
// so the second record is "  2".
std::string Line(const std::string& number, const std::string& date = "03/01/95 ",
                 const std::string& time = "30.45", const std::string& lwb = " -2.0") {
  return Columns({{1, date}, {15, " 7"}, {28, "21331"}, {41, lwb}, {50, time}, {63, "B "}, {75, number}});
}

// Only the starts vary; the 3, 2 and 1 are the counts that Record puts at offsets 54, 56 and 58 of
// each record.
std::string Totals(int starts) {
  return "Current Starts -  " + std::to_string(starts) + "   Wins -  3   Places -  2   Shows -  1 \r\n";
}

struct Oldlines {
  ScriptedRun run;
  oldlines::OldlinesState st;

  // Drive C at the folder c of the run, the archive in its DaDoDo folder
  // (any case of the names does).
  explicit Oldlines(const std::vector<Archived>& records, bool driveC = true) {
    if (driveC) {
      // The setting has to be in place before Rebuild for the rebuilt run to have a drive C.
      // Without driveC this whole block is skipped, and the records passed in are not used.
      run.Config().settings.values["VUZO_DRIVE_C"] = (run.Dir() / "c").string();
      run.Rebuild();
      Bytes file;
      for (const Archived& a : records) {
        const Bytes r = Record(a);
        file.insert(file.end(), r.begin(), r.end());
      }
      run.WriteFile("c/DaDoDo/RaceLine.OLD", file);
    }
    testing_support::AddStandIn(run, "vuzo");
  }
  Outcome Run(const std::string& typed) {
    // The whole input is queued before the program starts. If the program asks for more than was
    // typed, the run comes back as KeysRanOut, which some tests use to stop at a prompt.
    run.Console().Type(typed);
    return run.Run([&] { oldlines::PrintArchivedLines(run.P(), st); });
  }
  std::string Printed() {
    const Bytes b = run.ReadFile("printer.txt");
    return std::string(b.begin(), b.end());
  }
};

TEST(ArchivedLines, ThreeLinesOfOneGreyhoundAmongAnothers) {
  Oldlines o({{"RAPID ROBIN", 3},
              {"BOB", 4, "01/02/95 ", "3100 ", "3.5 "},
              {"RAPID ROBIN", 0},
              {"BOB", 5, "01/09/95 ", "2999 ", "0   "},
              {"BOB", 0, "01/16/95 ", "3045 ", "-2  ", 14},
              {"BOB", 0, "01/23/95 "}});
  // RAPID ROBIN's closing 0 in record 3 does not stop the search, since that name does not match;
  // BOB's 0 in record 5 does, so record 6 stays unprinted.
  const Outcome out = o.Run("bob\r");
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(out.exitCode, 0);
  EXPECT_EQ(out.message, "");
  // The 14 starts are those of record 5, the last one printed; the earlier lines carry 12.
  EXPECT_EQ(o.Printed(), kHeader + Line("  2", "01/02/95 ", "31.00", "  3.5") +
                             Line("  4", "01/09/95 ", "29.99", "  0.0") +
                             Line("  5", "01/16/95 ", "30.45", " -2.0") + Totals(14) + "\f");
  EXPECT_FALSE(o.run.P().files.IsOpen(oldlines::kArchiveFile));
  // The screen as the name was typed.
  const platform::Screen& s = o.run.Screen();
  EXPECT_EQ(Row(s, 1, 1, 43), "Printout of archived greyhound's race lines");
  EXPECT_EQ(Row(s, 2), std::string(79, static_cast<char>(205)) + " ");
  EXPECT_EQ(Row(s, 3, 10, 31), "Enter Dog's name : bob");
  EXPECT_TRUE(s.CursorVisible());
}

// Every record whose name contains the text prints, in record order, until
// the first printed one that ends its greyhound's lines.
TEST(ArchivedLines, PartOfTwoNamesPrintsBothInRecordOrder) {
  Oldlines o({{"BOB", 3}, {"BOBBY", 4}, {"BOB", 0, "03/08/95 "}, {"BOBBY", 0}});
  // Record 3 ends BOB's lines and with them the printout, so BOBBY's record 4 is left out although
  // its name contains BO too.
  ASSERT_EQ(o.Run("BO\r").kind, Outcome::Ended);
  EXPECT_EQ(o.Printed(), kHeader + Line("  1") + Line("  2") + Line("  3", "03/08/95 ") + Totals(12) + "\f");
}

TEST(ArchivedLines, WithoutALastLineTheScanRunsToTheEndOfTheFile) {
  Oldlines o({{"BOB", 2}, {"ANNIE", 0}, {"BOB", 9, "03/08/95 ", "3045 ", "-2  ", 20}});
  // The links are not followed: record 1 points at ANNIE's record 2, and record 3 points at a
  // record 9 that the file does not have, yet BOB's two lines print. Totals come from record 3,
  // the last line printed.
  ASSERT_EQ(o.Run("BOB\r").kind, Outcome::Ended);
  EXPECT_EQ(o.Printed(), kHeader + Line("  1") + Line("  3", "03/08/95 ") + Totals(20) + "\f");
}

TEST(ArchivedLines, NameInNoRecordKeepsTheHeaderAndAsksAgain) {
  Oldlines o({{"BOB", 0}});
  ASSERT_EQ(o.Run("zed\r").kind, Outcome::KeysRanOut);
  EXPECT_EQ(o.Printed(), kHeader);
  const platform::Screen& s = o.run.Screen();
  EXPECT_EQ(Row(s, 4, 1, 48), "Dog was not located in the archived records ... ");
}

// A key clears the screen and asks again; the next name prints under a
// second header.
TEST(ArchivedLines, AfterANameInNoRecordAKeyAsksAgain) {
  Oldlines o({{"BOB", 0}});
  // The x only answers the wait after the message and does not become part of the next name.
  ASSERT_EQ(o.Run("zed\rxbob\r").kind, Outcome::Ended);
  EXPECT_EQ(o.Printed(), kHeader + kHeader + Line("  1") + Totals(12) + "\f");
  const platform::Screen& s = o.run.Screen();
  EXPECT_EQ(Row(s, 3, 10, 31), "Enter Dog's name : bob");
  EXPECT_EQ(Row(s, 4), std::string(80, ' '));
}

TEST(ArchivedLines, EmptyNameStartsVuzoAndPrintsNothing) {
  Oldlines o({{"BOB", 0}});
  const Outcome out = o.Run("\r");
  EXPECT_EQ(out.kind, Outcome::Started);
  EXPECT_EQ(out.startedName, "vuzo");
  // No printer file at all, not even a heading: the name is checked before anything is printed.
  EXPECT_FALSE(o.run.FileExists("printer.txt"));
  EXPECT_FALSE(o.run.P().files.IsOpen(oldlines::kArchiveFile));
}

TEST(ArchivedLines, WithoutDriveCTheOpenFailsWithPathNotFound) {
  Oldlines o({}, false);
  const Outcome out = o.Run("bob\r");
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(out.message, "Path not found");
}

TEST(ArchivedLines, MissingArchiveIsCreatedEmptyAndFindsNothing) {
  ScriptedRun run;
  run.Config().settings.values["VUZO_DRIVE_C"] = (run.Dir() / "c").string();
  run.Rebuild();
  // This unrelated file is there to make the folder, so that the open finds a path in which to
  // create the archive instead of ending with "Path not found".
  run.WriteFile("c/dadodo/other", {});
  oldlines::OldlinesState st;
  run.Console().Type("bob\r");
  ASSERT_EQ(run.Run([&] { oldlines::PrintArchivedLines(run.P(), st); }).kind, Outcome::KeysRanOut);
  EXPECT_TRUE(run.FileExists("c/dadodo/raceline.old"));
  EXPECT_EQ(Row(run.Screen(), 4, 1, 48), "Dog was not located in the archived records ... ");
}

}  // namespace
