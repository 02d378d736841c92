// The utilities' start-up: the set number from default.fac and the command
// line, factor.fil as file 4, the set's data path, dog.dat and dog.idx.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/factor_set.h"
#include "platform/bytes.h"
#include "platform/text.h"
#include "support/dog_files.h"
#include "support/other_program.h"
#include "support/record_bytes.h"
#include "support/scripted_run.h"
#include "utilities/common/name_search.h"
#include "utilities/common/utility_files.h"
#include "utilities/common/utility_state.h"

namespace {

using platform::Bytes;
using testing_support::I16;
using testing_support::Outcome;
using testing_support::ScriptedRun;
using utilities::UtilityState;

// factor.fil with one set per data path given.
Bytes Sets(const std::vector<std::string>& dataPaths) {
  Bytes all;
  for (const std::string& path : dataPaths) {
    data::FactorSet set;
    set.dataPath = platform::FitText(path, 29);
    const Bytes b = set.Encode();
    all.insert(all.end(), b.begin(), b.end());
  }
  return all;
}

struct SetCase {
  const char* commandLine;
  std::optional<std::int16_t> defaultSet;  // nullopt: no default.fac
  std::int16_t expected;
  friend void PrintTo(const SetCase& c, std::ostream* os) {
    *os << "command line \"" << c.commandLine << "\", default.fac ";
    if (c.defaultSet) *os << *c.defaultSet;
    else *os << "missing";
  }
};

class StartingSet : public ::testing::TestWithParam<SetCase> {};

// Five sets, set k with its files in the folder SETk.
TEST_P(StartingSet, OpensTheFilesOfTheSetChosen) {
  const SetCase& c = GetParam();
  ScriptedRun run;
  std::vector<std::string> paths;
  for (int k = 1; k <= 5; ++k) {
    paths.push_back("SET" + std::to_string(k) + "\\");
    std::filesystem::create_directory(run.Dir() / ("SET" + std::to_string(k)));
  }
  run.WriteFile("factor.fil", Sets(paths));
  if (c.defaultSet) run.WriteFile("default.fac", I16(*c.defaultSet));

  UtilityState st;
  st.CurrentSetNumber = utilities::ReadStartingSet(run.P(), c.commandLine);
  utilities::OpenUtilityFiles(run.P(), st);

  EXPECT_EQ(st.CurrentSetNumber, c.expected);
  EXPECT_EQ(st.FactorSetCount, 5);
  const std::string folder = "SET" + std::to_string(c.expected);
  EXPECT_EQ(st.DataPathPrefix, folder + "\\");
  EXPECT_TRUE(run.FileExists(folder + "/dog.dat"));
  EXPECT_TRUE(run.FileExists(folder + "/dog.idx"));
  platform::FileTable& files = run.P().files;
  EXPECT_TRUE(files.IsOpen(1));
  EXPECT_TRUE(files.IsOpen(2));
  EXPECT_TRUE(files.IsOpen(4));
  EXPECT_FALSE(files.IsOpen(3));
  // default.fac is only read: a missing one is left behind empty.
  EXPECT_EQ(run.ReadFile("default.fac"), c.defaultSet ? I16(*c.defaultSet) : Bytes{});
  EXPECT_TRUE(run.FileExists("default.fac"));
}

INSTANTIATE_TEST_SUITE_P(UtilityStartUp, StartingSet,
                         ::testing::Values(SetCase{"3", 2, 3},    // the command line above 1
                                           SetCase{"2.5", 2, 2},  // halves to even
                                           SetCase{"3.5", 2, 4}, SetCase{"9", 2, 1},  // beyond the last set
                                           SetCase{"99999", 2, 1},                    // beyond 16 bits
                                           SetCase{"abc", 2, 2},  // no number: the default
                                           SetCase{"1", 4, 4}, SetCase{"0", 4, 4}, SetCase{"", 2, 2},
                                           SetCase{"", std::nullopt, 1},  // no default.fac
                                           SetCase{"", 0, 1},
                                           SetCase{"", -3, 1},   // negative: set 1, as for 0
                                           SetCase{"", 7, 1}));  // beyond the last set

struct PathCase {
  const char* dataPath;
  const char* prefix;
  const char* datFile;  // where dog.dat is opened
  friend void PrintTo(const PathCase& c, std::ostream* os) { *os << '"' << c.dataPath << '"'; }
};

class DataPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(DataPath, GivesThePrefixOfTheDogFiles) {
  const PathCase& c = GetParam();
  ScriptedRun run;
  std::filesystem::create_directories(run.Dir() / "drive_c" / "RACING");
  std::filesystem::create_directories(run.Dir() / "DATA");
  run.Config().settings.values["VUZO_DRIVE_C"] = (run.Dir() / "drive_c").string();
  run.Rebuild();
  run.WriteFile("factor.fil", Sets({c.dataPath}));

  UtilityState st;
  st.CurrentSetNumber = utilities::ReadStartingSet(run.P(), "");
  utilities::OpenUtilityFiles(run.P(), st);
  EXPECT_EQ(st.DataPathPrefix, c.prefix);
  EXPECT_TRUE(run.FileExists(c.datFile));
}

INSTANTIATE_TEST_SUITE_P(UtilityStartUp, DataPath,
                         ::testing::Values(PathCase{"C:\\RACING\\", "C:\\RACING\\", "drive_c/RACING/dog.dat"},
                                           PathCase{"DATA\\", "DATA\\", "DATA/dog.dat"},
                                           PathCase{"C:", "", "dog.dat"}, PathCase{"", "", "dog.dat"}));

// pinfirst's start-up in `run`, which must end the program before any
// operation can run.
Outcome EndsBeforeAnyOperation(ScriptedRun& run) {
  return run.Run([&] {
    utilities::RunNameProgram(run.P(), "", utilities::Utility::Pinfirst,
                              [](platform::Platform&, UtilityState&) {
                                ADD_FAILURE() << "no operation can run";
                                return utilities::OperationEnd::Refused;
                              });
  });
}

TEST(UtilityStartUp, WithoutFactorFilReadsSet1AsZeroBytesAndUsesTheCurrentFolder) {
  ScriptedRun run;
  UtilityState st;
  st.CurrentSetNumber = utilities::ReadStartingSet(run.P(), "");
  utilities::OpenUtilityFiles(run.P(), st);
  EXPECT_EQ(st.FactorSetCount, 0);
  EXPECT_EQ(st.CurrentSetNumber, 1);
  EXPECT_EQ(st.DataPathPrefix, "");
  EXPECT_EQ(run.ReadFile("factor.fil"), Bytes{});
  EXPECT_TRUE(run.FileExists("dog.dat"));
  EXPECT_TRUE(run.FileExists("dog.idx"));
}

TEST(UtilityStartUp, AMissingDataFolderEndsTheProgramWithPathNotFound) {
  ScriptedRun run;
  run.WriteFile("factor.fil", Sets({"NOWHERE\\"}));
  const Outcome out = EndsBeforeAnyOperation(run);
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(out.message, "Path not found");
  EXPECT_FALSE(std::filesystem::exists(run.Dir() / "NOWHERE"));
}

// The count of sets is a 16-bit integer: 32767 sets open, one more ends the
// program with the condition text of an overflow before dog.dat is opened.
TEST(UtilityStartUp, MoreSetsThanA16BitCountHoldsEndTheProgramWithOverflow) {
  ScriptedRun most;
  most.WriteFile("factor.fil", Sets({""}));
  std::filesystem::resize_file(most.Dir() / "factor.fil", 184u * 32767u);
  UtilityState st;
  utilities::OpenUtilityFiles(most.P(), st);
  EXPECT_EQ(st.FactorSetCount, 32767);
  EXPECT_TRUE(most.FileExists("dog.dat"));

  ScriptedRun over;
  over.WriteFile("factor.fil", Sets({""}));
  std::filesystem::resize_file(over.Dir() / "factor.fil", 184u * 32768u);
  const Outcome out = EndsBeforeAnyOperation(over);
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(out.message, "Overflow");
  EXPECT_FALSE(over.FileExists("dog.dat"));
  EXPECT_EQ(std::filesystem::file_size(over.Dir() / "factor.fil"), 184u * 32768u);
}

// Started while another program of the system holds the data files: the
// program ends with the condition text of 70 and has changed nothing.
TEST(UtilityStartUp, DataFilesHeldByAnotherProgramEndTheProgramWithPermissionDenied) {
  ScriptedRun run;
  const Bytes idx = testing_support::Concat(std::vector{testing_support::Entry("BOLD STAR", 2)});
  run.WriteFile("dog.idx", idx);
  testing_support::OtherProgram other(run.Dir());
  const Outcome out = EndsBeforeAnyOperation(run);
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(out.message, "Permission denied");
  EXPECT_FALSE(run.P().files.IsOpen(1));
  EXPECT_EQ(run.ReadFile("dog.idx"), idx);
  EXPECT_EQ(run.ReadFile("dog.dat"), Bytes{});
}

// After each completed operation the files are opened again with the set of
// the start-up: neither default.fac nor the command line is read again.
TEST(UtilityStartUp, FilesOpenAgainWithTheSameSetAfterAnOperation) {
  ScriptedRun run;
  for (const char* folder : {"SET1", "SET2", "SET3"}) std::filesystem::create_directory(run.Dir() / folder);
  run.WriteFile("factor.fil", Sets({"SET1\\", "SET2\\", "SET3\\"}));
  run.WriteFile("default.fac", I16(2));
  run.WriteFile("SET3/dog.idx", testing_support::Concat(std::vector{testing_support::Entry("BOLD STAR", 2)}));
  run.Console().Type("bold\rbold\r\r");
  std::vector<std::string> prefixes;
  const Outcome out = run.Run([&] {
    utilities::RunNameProgram(run.P(), "3", utilities::Utility::Pinreset,
                              [&](platform::Platform& pf, UtilityState& st) {
                                prefixes.push_back(st.DataPathPrefix);
                                run.WriteFile("default.fac", I16(1));
                                pf.files.CloseAll();
                                return utilities::OperationEnd::Completed;
                              });
  });
  EXPECT_EQ(out.kind, Outcome::Ended);  // no vuzo beside the programs
  EXPECT_EQ(out.message, "File not found");
  EXPECT_EQ(prefixes, (std::vector<std::string>{"SET3\\", "SET3\\"}));
}

}  // namespace
