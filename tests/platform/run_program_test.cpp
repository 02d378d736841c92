#include "platform/run_program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "support/pseudo_terminal.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Ran {
  int status = 0;
  std::string err;       // the program's standard error
  std::string terminal;  // what the terminal received
};

// Runs RunProgram(argv, main) in a child process whose controlling terminal
// is an 80x25 pseudo-terminal, as a real program of the system runs.
class RunProgramTest : public testing::Test {
 protected:
  Ran Run(std::vector<std::string> args, const ProgramMain& main) {
    const testing_support::PseudoTerminal pt = testing_support::OpenPseudoTerminal(rows_, cols_);
    const int master = pt.master;
    const std::string& slaveName = pt.slaveName;
    fs::path errFile = dir_ / "stderr.txt";
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t child = ::fork();
    if (child == 0) {
      ::setsid();
      int slave = ::open(slaveName.c_str(), O_RDWR);
      int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (slave < 0 || err < 0) ::_exit(90);
      ::dup2(slave, 0);
      if (outToFile_) {
        int out = ::open((dir_ / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0) ::_exit(90);
        ::dup2(out, 1);
      } else {
        ::dup2(slave, 1);
      }
      ::dup2(err, 2);
      ::setenv("TERM", "xterm-256color", 1);
      // A program starts with the default dispositions, whatever the tests
      // before set.
      ::signal(SIGXFSZ, SIG_DFL);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::_exit(RunProgram(static_cast<int>(args.size()), argv.data(), main));
    }
    Ran ran;
    // Keep the terminal drained until the child is gone; the keys of
    // `typed_` go in once the program has drawn something. A child that
    // does not end within ten seconds is killed (a test failure, not a
    // hang).
    bool typed = typed_.empty();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (bool killed = false;;) {
      struct pollfd pfd {
        master, POLLIN, 0
      };
      if (::poll(&pfd, 1, 10) > 0) {
        char buf[4096];
        ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0) ran.terminal.append(buf, static_cast<std::size_t>(n));
      }
      if (!typed && !ran.terminal.empty()) {
        typed = ::write(master, typed_.data(), typed_.size()) == static_cast<ssize_t>(typed_.size());
      }
      pid_t done = ::waitpid(child, &ran.status, WNOHANG);
      if (done == child) break;
      if (!killed && std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the program did not end";
        ::kill(child, SIGKILL);
        killed = true;
      }
    }
    // What the child wrote last may still wait in the terminal: read on
    // until the master reports the slave side closed.
    for (;;) {
      struct pollfd pfd {
        master, POLLIN, 0
      };
      if (::poll(&pfd, 1, 100) <= 0) break;
      char buf[4096];
      ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      ran.terminal.append(buf, static_cast<std::size_t>(n));
    }
    ::close(master);
    ran.err = ReadAll(errFile);
    return ran;
  }

  testing_support::TempFolder folder_;
  const fs::path& dir_ = folder_.Path();
  bool outToFile_ = false;     // standard output to a file instead of the terminal
  std::string typed_;          // keys typed at the terminal
  int rows_ = 25, cols_ = 80;  // the terminal's size
};

TEST_F(RunProgramTest, PassesTheJoinedCommandLineAndReturnsTheExitCode) {
  fs::path out = dir_ / "line.txt";
  Ran r = Run({"prog", "3", "abc"}, [&](Platform& pf, std::string_view line) {
    std::ofstream(out) << line << "|" << pf.paths.CurrentDir();
    return 4;
  });
  ASSERT_TRUE(WIFEXITED(r.status));
  EXPECT_EQ(WEXITSTATUS(r.status), 4);
  EXPECT_EQ(ReadAll(out), "3 abc|" + fs::current_path().string());
}

TEST_F(RunProgramTest, EndProgramPrintsItsMessageAfterTheTerminalIsBack) {
  Ran r = Run({"prog"}, [](Platform&, std::string_view) -> int { throw EndProgram{3, "File not found"}; });
  ASSERT_TRUE(WIFEXITED(r.status));
  EXPECT_EQ(WEXITSTATUS(r.status), 3);
  EXPECT_EQ(r.err, "File not found\n");
}

TEST_F(RunProgramTest, AnyOtherFailureIsAMessageAndExitOne) {
  Ran r = Run({"/some/where/prog"},
              [](Platform&, std::string_view) -> int { throw std::runtime_error("it broke"); });
  ASSERT_TRUE(WIFEXITED(r.status));
  EXPECT_EQ(WEXITSTATUS(r.status), 1);
  EXPECT_EQ(r.err, "prog: it broke\n");
}

// A failure that went back to a main menu no loop runs, and a throw of
// anything but an exception: each a message naming the program, exit 1.
TEST_F(RunProgramTest, AStrayReturnToTheMenuOrAnUnknownThrowIsAMessageAndExitOne) {
  Ran menu = Run({"/bin/prog"}, [](Platform&, std::string_view) -> int { throw BackToMainMenu{}; });
  ASSERT_TRUE(WIFEXITED(menu.status));
  EXPECT_EQ(WEXITSTATUS(menu.status), 1);
  EXPECT_EQ(menu.err, "prog: internal error: a failure went back to a main menu that is not running\n");

  Ran unknown = Run({"prog"}, [](Platform&, std::string_view) -> int { throw 42; });
  ASSERT_TRUE(WIFEXITED(unknown.status));
  EXPECT_EQ(WEXITSTATUS(unknown.status), 1);
  EXPECT_EQ(unknown.err, "prog: unexpected failure\n");
}

// The program's name is argv[0]'s last part, as a program started by name
// gets it.
TEST_F(RunProgramTest, ATerminalTooSmallIsToldWhichProgramNeedsMore) {
  rows_ = 24;
  Ran r = Run({"/some/where/linecheck"}, [](Platform&, std::string_view) { return 0; });
  ASSERT_TRUE(WIFEXITED(r.status));
  EXPECT_NE(
      r.terminal.find("linecheck needs a terminal of at least 80 columns and 25 rows; this one is 80x24"),
      std::string::npos)
      << r.terminal;
}

// Esc at the message of a terminal too small ends the program (exit 0),
// with files closed and the terminal given back in its normal modes.
TEST_F(RunProgramTest, EscAtTheTooSmallMessageEndsTheProgramWithTheTerminalBack) {
  rows_ = 24;
  typed_ = "x\x1b";
  Ran r = Run({"prog"}, [&](Platform& pf, std::string_view) -> int {
    pf.paths.SetCurrentDir(dir_.string());
    pf.files.OpenRandom(1, "data.dat", 124);
    for (;;) pf.keyboard.Poll();  // the message stays until Esc
  });
  ASSERT_TRUE(WIFEXITED(r.status)) << r.status;
  EXPECT_EQ(WEXITSTATUS(r.status), 0);
  EXPECT_NE(r.terminal.find("needs a terminal of at least 80 columns"), std::string::npos);
  EXPECT_NE(r.terminal.find("\x1b[?1049l"), std::string::npos);  // back from the alternate screen
}

// A terminal without an alternate screen keeps the last picture: the one
// the program left (a screen cleared at the end is shown cleared), not the
// last one it waited for a key at.
TEST_F(RunProgramTest, TheLastScreenIsShownBeforeTheTerminalIsGivenBack) {
  Ran r = Run({"prog"}, [](Platform& pf, std::string_view) -> int {
    pf.screen.Locate(3, 5);
    pf.screen.Print("LAST WORDS");
    throw EndProgram{0, ""};
  });
  ASSERT_TRUE(WIFEXITED(r.status));
  EXPECT_EQ(WEXITSTATUS(r.status), 0);
  std::size_t shown = r.terminal.find("LAST WORDS");
  ASSERT_NE(shown, std::string::npos);
  EXPECT_LT(shown, r.terminal.find("\x1b[?1049l"));  // before the alternate screen is left
}

// A write past the process's file-size limit (ulimit -f) is a full disk,
// error 61 through the handler, with the file as it was: the program goes on.
TEST_F(RunProgramTest, AWritePastTheFileSizeLimitIsAFullDisk) {
  const fs::path outcome = dir_ / "outcome.txt";
  Ran r = Run({"prog"}, [&](Platform& pf, std::string_view) -> int {
    std::vector<int> raised;
    pf.errors.Install([&](int e) {
      raised.push_back(e);
      return Answer::NextStep;
    });
    pf.paths.SetCurrentDir(dir_.string());
    if (!pf.files.OpenRandom(1, "data.dat", 124)) return 2;
    if (!pf.files.Put(1, 1, platform::Bytes(124, 'a'))) return 3;
    struct rlimit lim {};
    ::getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = 124 + 50;
    ::setrlimit(RLIMIT_FSIZE, &lim);
    const bool written = pf.files.Put(1, 2, platform::Bytes(124, 'b'));
    std::ofstream(outcome) << written << " " << (raised.empty() ? 0 : raised.front());
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(r.status)) << "ended by signal " << (WIFSIGNALED(r.status) ? WTERMSIG(r.status) : 0);
  EXPECT_EQ(WEXITSTATUS(r.status), 0);
  EXPECT_EQ(ReadAll(outcome), "0 61");
  EXPECT_EQ(ReadAll(dir_ / "data.dat"), std::string(124, 'a'));
}

TEST_F(RunProgramTest, StandardOutputThatIsNoTerminalIsAMessageAndExitOne) {
  outToFile_ = true;
  fs::path ran = dir_ / "ran.txt";
  Ran r = Run({"prog"}, [&](Platform&, std::string_view) -> int {
    std::ofstream(ran) << "ran";
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(r.status));
  EXPECT_EQ(WEXITSTATUS(r.status), 1);
  EXPECT_EQ(r.err, "prog: standard output is not a terminal; run this program from a terminal\n");
  EXPECT_EQ(ReadAll(dir_ / "stdout.txt"), "");
  EXPECT_FALSE(fs::exists(ran));
}

// The started program runs in the current folder of the one that started
// it, with only its name as argument, on a terminal in its normal modes.
TEST_F(RunProgramTest, ProgramStartReplacesTheProcess) {
  fs::path script = dir_ / "next";
  std::ofstream(script) << "#!/bin/sh\n"
                           "{ echo \"$0|$#|$(pwd)\"; stty -a; } > \""
                        << (dir_ / "started.txt").string()
                        << "\"\n"
                           "exit 7\n";
  fs::permissions(script, fs::perms::owner_all);
  fs::path work = dir_ / "work";
  fs::create_directory(work);
  Ran r = Run({"prog"}, [&](Platform& pf, std::string_view) -> int {
    pf.paths.SetCurrentDir(work.string());
    throw ProgramStart{"next", script.string()};
  });
  ASSERT_TRUE(WIFEXITED(r.status));
  EXPECT_EQ(WEXITSTATUS(r.status), 7);
  std::string started = ReadAll(dir_ / "started.txt");
  EXPECT_EQ(started.substr(0, started.find('\n')), script.string() + "|0|" + work.string());
  EXPECT_NE(started.find(" icanon"), std::string::npos) << started;
  EXPECT_NE(started.find(" echo "), std::string::npos) << started;
}

TEST_F(RunProgramTest, ProgramThatCannotBeExecutedIsAMessageAndExitOne) {
  fs::path missing = dir_ / "gone";
  Ran r = Run({"prog"}, [&](Platform&, std::string_view) -> int {
    throw ProgramStart{"gone", missing.string()};
  });
  ASSERT_TRUE(WIFEXITED(r.status));
  EXPECT_EQ(WEXITSTATUS(r.status), 1);
  EXPECT_NE(r.err.find("prog: cannot start " + missing.string()), std::string::npos) << r.err;
}

}  // namespace
}  // namespace platform
