/*
 * Fills temporary folders with small scripts and checks which of them a Launcher picks and how
 * Start passes the result on. Start leaves by throwing ProgramStart when the search finds the
 * program; otherwise it raises error 53, and the handler's answer decides whether it returns or
 * searches again. The handler set in SetUp records each code in raised_ and gives answer_ back.
 */
#include "platform/launcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "support/temp_folder.h"

namespace fs = std::filesystem;
using platform::Answer;
using platform::Errors;
using platform::Launcher;
using platform::Paths;
using platform::ProgramStart;
using platform::Settings;

namespace {

class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* d : {"bin", "path1", "path2", "work"}) fs::create_directory(dir_ / d);
    paths_.SetCurrentDir((dir_ / "work").string());
    errors_.Install([this](int e) {
      raised_.push_back(e);
      return answer_;
    });
  }

  std::string Make(const std::string& relative, bool executable = true) const {
    fs::path p = dir_ / relative;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // permissions change.
    std::ofstream(p) << "#!/bin/sh\n";
    fs::permissions(p, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    return p.string();
  }
  // A launcher with the programs in bin, and path1 and path2 on PATH
  // unless `searchPath` says otherwise.
  Launcher NewLauncher(std::optional<std::string> searchPath = std::nullopt) {
    // The bin folder is passed apart from the search path, so a test that gives its own path still
    // has bin searched first.
    return Launcher(errors_, paths_, (dir_ / "bin").string(),
                    searchPath.value_or((dir_ / "path1").string() + ":" + (dir_ / "path2").string()));
  }

  testing_support::TempFolder folder_;
  // Refers into folder_, which must therefore be declared first.
  const fs::path& dir_ = folder_.Path();
  Settings settings_;
  Paths paths_{settings_, ""};
  Errors errors_;
  std::vector<int> raised_;
  Answer answer_ = Answer::NextStep;
};

TEST_F(LauncherTest, FindLooksBesideTheProgramsFirstThenPathInOrder) {
  Make("path2/vuzo");
  Launcher launcher = NewLauncher();
  EXPECT_EQ(launcher.Find("vuzo"), (dir_ / "path2/vuzo").string());
  // The same launcher has to find each newly made file, so Find must search the folders on every
  // call and not remember a result.
  Make("path1/vuzo");
  EXPECT_EQ(launcher.Find("vuzo"), (dir_ / "path1/vuzo").string());
  Make("bin/vuzo");
  EXPECT_EQ(launcher.Find("vuzo"), (dir_ / "bin/vuzo").string());
}

// As a POSIX shell takes PATH: an empty entry, at either end or between
// two folders, is the current folder, where the program is going to run.
TEST_F(LauncherTest, AnEmptyPathEntryIsTheCurrentFolder) {
  Make("work/safecopy");
  const std::string p1 = (dir_ / "path1").string();
  EXPECT_EQ(NewLauncher(p1 + "::" + (dir_ / "path2").string()).Find("safecopy"),
            (dir_ / "work/safecopy").string());
  EXPECT_EQ(NewLauncher(":" + p1).Find("safecopy"), (dir_ / "work/safecopy").string());
  EXPECT_EQ(NewLauncher(p1 + ":").Find("safecopy"), (dir_ / "work/safecopy").string());
  // The program lies only in work, so a path without an empty entry must not find it.
  EXPECT_EQ(NewLauncher(p1).Find("safecopy"), "");
  Make("path1/safecopy");
  EXPECT_EQ(NewLauncher(p1 + "::").Find("safecopy"), (dir_ / "path1/safecopy").string());
}

TEST_F(LauncherTest, FindTakesOnlyExecutableRegularFiles) {
  Make("bin/pinfirst", false);
  // A folder can pass for executable by its permission bits, so the search must also check the
  // file type.
  fs::create_directory(dir_ / "path1" / "pinfirst");
  Make("path2/pinfirst");
  Launcher launcher = NewLauncher();
  EXPECT_EQ(launcher.Find("pinfirst"), (dir_ / "path2/pinfirst").string());
  EXPECT_EQ(launcher.Find("unlist"), "");
  EXPECT_EQ(launcher.Find(""), "");
}

TEST_F(LauncherTest, StartThrowsProgramStartWithTheProgramFound) {
  Make("bin/unlist");
  Launcher launcher = NewLauncher();
  try {
    launcher.Start("unlist");
    FAIL() << "Start returned";
  } catch (const ProgramStart& start) {
    EXPECT_EQ(start.name, "unlist");
    EXPECT_EQ(start.hostPath, (dir_ / "bin/unlist").string());
  }
  EXPECT_TRUE(raised_.empty());
}

TEST_F(LauncherTest, MissingProgramIs53AndStartReturnsOnNextStep) {
  Launcher launcher = NewLauncher();
  EXPECT_NO_THROW(launcher.Start("oldlines"));
  EXPECT_EQ(raised_, std::vector<int>{53});
}

TEST_F(LauncherTest, RetryLooksAgain) {
  Launcher launcher = NewLauncher();
  errors_.Install([&](int e) {
    raised_.push_back(e);
    // The program has to appear before Retry is answered, or the next search would raise 53 again.
    Make("path1/manview");
    return Answer::Retry;
  });
  EXPECT_THROW(launcher.Start("manview"), ProgramStart);
  EXPECT_EQ(raised_, std::vector<int>{53});
}

}  // namespace
