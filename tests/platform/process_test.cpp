/*
 * Writes small shell scripts into a temporary folder, starts them as child processes and checks
 * their exit codes and output. Most process tests hand a spec to RunToFile, which supplies the
 * streams, starts the program, waits for it and leaves its output in a file that Read returns. The
 * search tests need no child: they compare the path strings or the file found.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class ProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    // The order matters: create_directory makes one level only, so "work" has to exist before
    // "work/rel".
    for (const char* d : {"bin", "work", "work/rel"}) fs::create_directory(dir_ / d);
  }

  std::string Script(const std::string& relative, const std::string& body) const {
    fs::path p = dir_ / relative;
    // The temporary stream closes at the end of this statement, so the script is complete and no
    // longer open for writing when it is executed.
    std::ofstream(p) << "#!/bin/sh\n" << body;
    fs::permissions(p, fs::perms::owner_all);
    return p.string();
  }
  std::string Path(const std::string& relative) const { return (dir_ / relative).string(); }
  std::string Read(const std::string& relative) const {
    const platform::Bytes bytes = folder_.ReadFile(relative);
    return std::string(bytes.begin(), bytes.end());
  }
  // Runs `spec` with its streams on /dev/null and a file, and waits.
  int RunToFile(ProcessSpec spec, const std::string& outFile) {
    int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    int out = ::open(Path(outFile).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    spec.in = in;
    // Both streams share one descriptor and so one file offset: error text lands after earlier
    // output instead of overwriting it.
    spec.out = spec.err = out;
    pid_t pid = StartProcess(spec);
    ::close(in);
    ::close(out);
    // -2 tells a failed start from an exit code.
    return pid < 0 ? -2 : WaitProcess(pid);
  }

  testing_support::TempFolder folder_;
  // Refers into folder_, which therefore has to be declared, and so constructed, first.
  const fs::path& dir_ = folder_.Path();
};

TEST_F(ProcessTest, TheProgramsFolderComesBeforePath) {
  EXPECT_EQ(ProgramSearchPath("/p", "/a:/b"), "/p:/a:/b");
  // No colon is added after "/p": a trailing one would be an empty entry, which stands for the
  // current folder.
  EXPECT_EQ(ProgramSearchPath("/p", ""), "/p");
  EXPECT_EQ(ProgramSearchPath("", "/a:"), "/a:");
  EXPECT_EQ(ProgramSearchPath("", ""), "");
}

TEST_F(ProcessTest, FindProgramTakesRelativeFoldersFromTheCurrentFolder) {
  Script("work/rel/linecheck", "");
  Script("bin/linecheck", "");
  const std::string work = Path("work");
  EXPECT_EQ(FindProgram("linecheck", "rel:" + Path("bin"), work), Path("work/rel/linecheck"));
  EXPECT_EQ(FindProgram("linecheck", Path("bin") + ":rel", work), Path("bin/linecheck"));
  EXPECT_EQ(FindProgram("linecheck", "", Path("bin")), Path("bin/linecheck"));  // PATH "" is one empty entry
  // A name with a folder in it is no program name.
  EXPECT_EQ(FindProgram("rel/linecheck", "", work), "");
  EXPECT_EQ(FindProgram("", Path("bin"), work), "");
}

TEST_F(ProcessTest, StartProcessRunsInItsFolderWithItsStreamsArgumentsAndEnvironment) {
  ProcessSpec spec;
  spec.program = Script("bin/show",
                        "printf '%s|%s|%s|%s' \"$(pwd)\" \"$1\" \"$KIND\" \"$(cat)\"\n"
                        "echo E >&2; exit 3\n");
  spec.argv = {"show", "a b; c"};
  // The script calls cat by name, so the replaced environment needs a PATH of its own.
  spec.environment = std::vector<std::string>{"KIND=test", "PATH=/usr/bin:/bin"};
  spec.dir = Path("work");
  int code = RunToFile(spec, "out.txt");
  EXPECT_EQ(code, 3);
  // cat reads /dev/null, so nothing stands between the third bar and the E from standard error.
  EXPECT_EQ(Read("out.txt"), Path("work") + "|a b; c|test|E\n");
}

TEST_F(ProcessTest, StartProcessInheritsTheEnvironmentWhenGivenNone) {
  ::setenv("VUZO_PROCESS_TEST", "inherited", 1);
  int code = RunToFile(
      {"/bin/sh", {"sh", "-c", "printf %s \"$VUZO_PROCESS_TEST\""}, std::nullopt, -1, -1, -1, ""}, "out.txt");
  ::unsetenv("VUZO_PROCESS_TEST");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Read("out.txt"), "inherited");
}

TEST_F(ProcessTest, AProgramThatCannotStartIsMinusOne) {
  EXPECT_EQ(RunToFile({Path("bin/missing"), {"missing"}, std::nullopt, -1, -1, -1, ""}, "out.txt"), -2);
  EXPECT_EQ(
      RunToFile({"/bin/sh", {"sh", "-c", "true"}, std::nullopt, -1, -1, -1, Path("nowhere")}, "out.txt"), -2);
  // Called directly, because RunToFile would replace the -1 streams.
  EXPECT_EQ(StartProcess({"/bin/sh", {"sh", "-c", "true"}, std::nullopt, -1, -1, -1, ""}), -1);  // no streams
  EXPECT_EQ(StartProcess({"/bin/sh", {}, std::nullopt, 0, 1, 2, ""}), -1);
  // RunToFile creates the file before the start, so it exists but is empty.
  EXPECT_EQ(Read("out.txt"), "");
}

TEST_F(ProcessTest, AProcessEndedByASignalIs128PlusTheSignal) {
  EXPECT_EQ(RunToFile({"/bin/sh", {"sh", "-c", "kill -TERM $$"}, std::nullopt, -1, -1, -1, ""}, "out.txt"),
            128 + 15);
}

// The programs ignore SIGXFSZ; a program they start has it at its default,
// as from a shell (the signals ignored show in /proc as SigIgn).
TEST_F(ProcessTest, AStartedProgramHasSigxfszAtItsDefault) {
  struct sigaction ignore {
  }, saved{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &saved);
  // An ignored signal stays ignored across exec, so the child shows the default only if the start
  // resets it.
  const int code = RunToFile(
      {"/bin/sh", {"sh", "-c", "grep SigIgn /proc/$$/status"}, std::nullopt, -1, -1, -1, ""}, "sigign.txt");
  ::sigaction(SIGXFSZ, &saved, nullptr);
  // Checked after the old disposition is restored, since a failing ASSERT leaves the test at once.
  ASSERT_EQ(code, 0);
  const std::string line = Read("sigign.txt");
  ASSERT_EQ(line.rfind("SigIgn:", 0), 0u) << line;
  const unsigned long long mask = std::stoull(line.substr(line.find_first_not_of(" \t", 7)), nullptr, 16);
  // Signal n is bit n - 1 of the mask: where SIGXFSZ is 25, this tests 0x1000000.
  EXPECT_EQ(mask & (1ull << (SIGXFSZ - 1)), 0u) << line;
}

}  // namespace
}  // namespace platform
