// Start-up of vuzo: the defaults, the set number from default.fac and the
// command line, and a failure before the error handler is installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "support/record_bytes.h"
#include "support/scripted_run.h"
#include "vuzo/frame/start_up.h"
#include "vuzo/state/vuzo_state.h"

namespace {

using platform::Bytes;
using testing_support::I16;
using testing_support::Outcome;
using testing_support::Row;
using testing_support::ScriptedRun;

// `count` sets; set k has racesForAnalysis 10 + k, in the current folder.
Bytes Sets(int count) {
  Bytes all(static_cast<std::size_t>(count) * 184, 0);
  for (int k = 1; k <= count; ++k)
    platform::PutInt16(all, static_cast<std::size_t>(k - 1) * 184 + 8, static_cast<std::int16_t>(10 + k));
  return all;
}

struct CommandLineCase {
  const char* commandLine;
  std::optional<std::int16_t> defaultSet;  // nullopt: no default.fac
  std::int16_t expected;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ChoosesTheSetForThisRunOnly) {
  const CommandLineCase& c = GetParam();
  ScriptedRun run;
  vuzo::VuzoState st;
  run.WriteFile("factor.fil", Sets(6));
  if (c.defaultSet) run.WriteFile("default.fac", I16(*c.defaultSet));
  ASSERT_EQ(run.Run([&] { vuzo::StartUp(run.P(), st, c.commandLine); }).kind, Outcome::KeysRanOut);
  EXPECT_EQ(st.CurrentSetNumber, c.expected);
  EXPECT_EQ(st.CurrentFactorSet.racesForAnalysis, 10 + c.expected);
  EXPECT_EQ(Row(run.Screen(), 21, 27, 49), " [ESC] Ends program  " + std::to_string(c.expected) + " ");
  // The default is never written by start-up.
  EXPECT_EQ(run.ReadFile("default.fac"), c.defaultSet ? I16(*c.defaultSet) : Bytes{});
}

INSTANTIATE_TEST_SUITE_P(StartUp, CommandLine,
                         ::testing::Values(CommandLineCase{"3", 5, 3},    // overrides the default
                                           CommandLineCase{"1", 4, 4},    // 1 never overrides
                                           CommandLineCase{"1.2", 4, 1},  // above 1 before rounding
                                           CommandLineCase{"1.5", 4, 2},  // halves to even
                                           CommandLineCase{"2.5", 4, 2},
                                           CommandLineCase{"abc", 4, 4},  // no number: value 0
                                           CommandLineCase{"0", 5, 5}, CommandLineCase{"", 5, 5},
                                           CommandLineCase{" 4xyz", 2, 4},  // the numeric beginning
                                           CommandLineCase{"-3", 2, 2},
                                           CommandLineCase{"9", 2, 1},      // beyond the last set
                                           CommandLineCase{"99999", 2, 1},  // beyond 16 bits
                                           CommandLineCase{"", std::nullopt, 1}));

TEST(StartUp, WithoutDefaultFacCreatesItEmptyAndTakesSet1) {
  ScriptedRun run;
  vuzo::VuzoState st;
  ASSERT_EQ(run.Run([&] { vuzo::StartUp(run.P(), st, ""); }).kind, Outcome::KeysRanOut);
  EXPECT_TRUE(run.FileExists("default.fac"));
  EXPECT_EQ(run.ReadFile("default.fac"), Bytes{});
  EXPECT_EQ(st.CurrentSetNumber, 1);
  EXPECT_EQ(Row(run.Screen(), 21, 27, 49), " [ESC] Ends program  1 ");
}

TEST(StartUp, SetsTheDefaultsOfTheRun) {
  ScriptedRun run;
  vuzo::VuzoState st;
  st.RacingDate = "01/02/03";
  ASSERT_EQ(run.Run([&] { vuzo::StartUp(run.P(), st, ""); }).kind, Outcome::KeysRanOut);
  EXPECT_EQ(st.CurrentYear, "95");
  EXPECT_EQ(st.EntrySkipFlags, "NNNNNNNNNNNNNNN");
  EXPECT_EQ(st.RacingDate, "");
  EXPECT_EQ(st.StatusCode, 0);
  EXPECT_EQ(st.DefaultTrackPref, " ");
  EXPECT_EQ(st.KeyCodeTable.KeyEsc, "\x1b");
  EXPECT_EQ(st.FactorFieldRow[35], 22);  // the factoring screen's layout is built
}

TEST(StartUp, AFailureBeforeTheHandlerEndsTheProgramWithItsConditionText) {
  ScriptedRun run;
  vuzo::VuzoState st;
  // default.fac cannot be opened: a folder of that name stands in the way.
  std::filesystem::create_directory(run.Dir() / "default.fac");
  Outcome o = run.Run([&] { vuzo::StartUp(run.P(), st, ""); });
  ASSERT_EQ(o.kind, Outcome::Ended);
  EXPECT_NE(o.exitCode, 0);
  EXPECT_EQ(o.message, "Path/File access error");
  EXPECT_TRUE(run.P().shell.Recorded().empty());  // the title program never ran
}

TEST(StartUp, AFailedOpeningStillBuildsTheLayoutAndShowsTheMenu) {
  ScriptedRun run;
  vuzo::VuzoState st;
  Bytes set(184, 0);
  platform::PutText(set, 145, 29, "NOWHERE\\");
  run.WriteFile("factor.fil", set);
  run.Console().Keys({"x"});  // closes message 99
  ASSERT_EQ(run.Run([&] { vuzo::StartUp(run.P(), st, ""); }).kind, Outcome::KeysRanOut);
  EXPECT_EQ(st.FactorFieldRow[1], 3);
  EXPECT_EQ(st.FactorFieldCol[1], 31);
  EXPECT_EQ(Row(run.Screen(), 21, 27, 49), " [ESC] Ends program  1 ");
  EXPECT_FALSE(run.P().files.IsOpen(1));
}

}  // namespace
