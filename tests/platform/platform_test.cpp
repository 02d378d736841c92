/*
 * Checks how the assembled platform behaves, and the ScriptedRun harness that builds it for tests.
 * Changes made through Config() are followed by Rebuild() before P() is used again. Platform
 * errors go to an installed handler, or end the program when there is none; Run executes a piece
 * of program code and turns the way it ends into an Outcome.
 */
#include "platform/platform.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <regex>

#include "support/scripted_run.h"

namespace platform {
namespace {

using testing_support::Outcome;
using testing_support::ScriptedRun;

TEST(PlatformTest, TheDateIsTheFixedOneOrTheSystemDateAsMonthDayYear) {
  ScriptedRun run;
  EXPECT_EQ(run.P().Date(), "03-15-1995");
  run.Config().fixedDate = "";
  run.Rebuild();
  // The system date changes from day to day, so only its shape is compared.
  EXPECT_TRUE(std::regex_match(run.P().Date(), std::regex(R"((0[1-9]|1[0-2])-[0-3][0-9]-[0-9]{4})")))
      << run.P().Date();
}

TEST(PlatformTest, LocateOutsideTheScreenRaisesIllegalFunctionCall) {
  ScriptedRun run;
  auto& p = run.P();
  std::vector<int> raised;
  p.errors.Install([&](int e) {
    raised.push_back(e);
    return Answer::NextStep;
  });
  p.Locate(10, 20);
  // Row 26 is one past the last row and column 0 one before the first; each call raises 5 and
  // leaves the cursor at 10, 20.
  p.Locate(26, 1);
  p.Locate(3, 0);
  EXPECT_EQ(raised, (std::vector<int>{5, 5}));
  EXPECT_EQ(p.screen.Row(), 10);
  EXPECT_EQ(p.screen.Col(), 20);
}

TEST(PlatformTest, LocateOutsideTheScreenWithoutAHandlerEndsTheProgram) {
  ScriptedRun run;
  Outcome o = run.Run([&] { run.P().Locate(0, 0); });
  EXPECT_EQ(o.kind, Outcome::Ended);
  EXPECT_EQ(o.message, "Illegal function call");
}

TEST(PlatformTest, PrintAtRaisesAsLocateAndPrintsWhereTheCursorStands) {
  ScriptedRun run;
  auto& p = run.P();
  std::vector<int> raised;
  p.errors.Install([&](int e) {
    raised.push_back(e);
    return Answer::NextStep;
  });
  p.PrintAt(10, 20, "ab");
  EXPECT_EQ(RowText(p.screen, 10, 20, 21), "ab");
  EXPECT_EQ(p.screen.Col(), 22);
  p.PrintLineAt(12, 3, "cd");
  EXPECT_EQ(RowText(p.screen, 12, 3, 4), "cd");
  EXPECT_EQ(p.screen.Row(), 13);
  EXPECT_EQ(p.screen.Col(), 1);
  EXPECT_TRUE(raised.empty());
  // Off the screen: error 5, and on the next step the text goes where the
  // cursor stood.
  p.PrintAt(26, 1, "e");
  // The e went to row 13, column 1, so the f lands in column 2, and ending the line gives row 14.
  p.PrintLineAt(13, 81, "f");
  EXPECT_EQ(raised, (std::vector<int>{5, 5}));
  EXPECT_EQ(RowText(p.screen, 13, 1, 2), "ef");
  EXPECT_EQ(p.screen.Row(), 14);
}

TEST(PlatformTest, PrintAtOutsideTheScreenWithoutAHandlerEndsTheProgramUnprinted) {
  ScriptedRun run;
  Outcome o = run.Run([&] { run.P().PrintAt(0, 0, "never"); });
  EXPECT_EQ(o.kind, Outcome::Ended);
  EXPECT_EQ(o.message, "Illegal function call");
  // The error must be raised before anything is printed; otherwise the text would already show
  // when the program ends.
  EXPECT_EQ(run.P().screen.CharAt(1, 1), ' ');
}

TEST(PlatformTest, MembersAreWiredToTheConfiguration) {
  ScriptedRun run;
  run.Config().settings.values["VUZO_PRINTER"] = (run.Dir() / "lp.txt").string();
  run.Rebuild();
  auto& p = run.P();
  EXPECT_EQ(p.paths.CurrentDir(), run.Dir().string());
  EXPECT_EQ(p.shell.ProgramDir(), (run.Dir() / "bin").string());
  EXPECT_EQ(p.settings.Get("VUZO_PRINTER"), (run.Dir() / "lp.txt").string());
  EXPECT_TRUE(std::filesystem::is_directory(run.Dir() / "bin"));
  EXPECT_TRUE(p.printer.PrintLine("hello"));
  const Bytes printed = run.ReadFile("lp.txt");
  EXPECT_EQ(std::string(printed.begin(), printed.end()).substr(0, 5), "hello");
  // Keys go through the scripted console to the keyboard.
  run.Console().Type("k");
  EXPECT_EQ(p.keyboard.WaitKey(), "k");
}

TEST(SettingsTest, TakesEveryVuzoVariableOfTheEnvironment) {
  ::setenv("VUZO_DRIVE_Q", "/tmp/q drive", 1);
  ::setenv("VUZO_EMPTY_TEST", "", 1);
  ::setenv("NOT_VUZO_X", "1", 1);
  // The settings are a snapshot: the variables are removed right after it, before a check can
  // fail, and their values must still be there.
  Settings s = Settings::FromEnvironment();
  ::unsetenv("VUZO_DRIVE_Q");
  ::unsetenv("VUZO_EMPTY_TEST");
  ::unsetenv("NOT_VUZO_X");
  EXPECT_EQ(s.Get("VUZO_DRIVE_Q"), "/tmp/q drive");
  EXPECT_EQ(s.Get("VUZO_EMPTY_TEST"), "");
  EXPECT_FALSE(s.Get("NOT_VUZO_X"));
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // name has the prefix.
  for (const auto& [name, value] : s.values) EXPECT_EQ(name.rfind("VUZO_", 0), 0u) << name;
}

TEST(ScriptedRunTest, OutcomesOfARun) {
  ScriptedRun run;
  EXPECT_EQ(run.Run([] {}).kind, Outcome::Returned);

  Outcome ended = run.Run([] { throw EndProgram{3, "bye"}; });
  EXPECT_EQ(ended.kind, Outcome::Ended);
  EXPECT_EQ(ended.exitCode, 3);
  EXPECT_EQ(ended.message, "bye");

  Outcome started = run.Run([] { throw ProgramStart{"pinfirst", "/x/pinfirst"}; });
  EXPECT_EQ(started.kind, Outcome::Started);
  EXPECT_EQ(started.startedName, "pinfirst");

  // No keys were queued, so the first wait throws ScriptExhausted, which Run turns into an outcome
  // that keeps the message.
  Outcome ranOut = run.Run([&] { run.P().keyboard.WaitKey(); });
  EXPECT_EQ(ranOut.kind, Outcome::KeysRanOut);
  EXPECT_NE(ranOut.message.find("ran out"), std::string::npos);
}

TEST(ScriptedRunTest, BackToMainMenuEscapingARunIsATestFailure) {
  ScriptedRun run;
  Outcome o;
  // The macro catches the failure that Run reports, and passes only if exactly one arises and its
  // text holds "main menu".
  EXPECT_NONFATAL_FAILURE(o = run.Run([] { throw BackToMainMenu{}; }), "main menu");
  EXPECT_EQ(o.kind, Outcome::Returned);
}

TEST(ScriptedRunTest, TheShellOnlyRecordsAndFilesLiveInTheTemporaryFolder) {
  // Declared outside the block so that the path outlives the run, whose end must delete the
  // folder.
  std::filesystem::path dir;
  {
    ScriptedRun run;
    dir = run.Dir();
    EXPECT_EQ(dir.parent_path(), std::filesystem::temp_directory_path());
    run.P().shell.Run("touch made-by-shell", run.Dir().string());
    EXPECT_EQ(run.P().shell.Recorded(), (std::vector<std::string>{"touch made-by-shell"}));
    EXPECT_FALSE(run.FileExists("made-by-shell"));
    // The folder sub has not been made before, so WriteFile has to create it; the bytes 0 and 255
    // check that the data is kept as binary.
    run.WriteFile("sub/data.bin", Bytes{1, 0, 255});
    EXPECT_TRUE(run.FileExists("sub/data.bin"));
    EXPECT_EQ(run.ReadFile("sub/data.bin"), (Bytes{1, 0, 255}));
    // A missing file reads as empty, so FileExists is needed to tell the two apart.
    EXPECT_TRUE(run.ReadFile("missing").empty());
    EXPECT_EQ(testing_support::Row(run.Screen(), 1, 1, 3), "   ");
  }
  EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
}  // namespace platform
