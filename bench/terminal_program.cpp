/*
 * Runs a program on a pseudo-terminal and times it by what arrives at the master side. The
 * constructor stamps the start, Read collects output and stamps the latest byte, and the two
 * waiting methods loop on Read until a frame settles or the program ends. PeakMemory needs the
 * process to exist still, so it has to be asked before TypeUntilEnd, which reaps it.
 */
#include "terminal_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/pseudo_terminal.h"

namespace bench {
namespace {

// A frame is complete when the program has been silent this long.
constexpr int kQuietMs = 80;
// No figure waits longer than this for a frame or an end.
constexpr int kGiveUpMs = 10000;

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

int MsSince(Clock::time_point t) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

}  // namespace

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

double FirstFrame(const std::string& program, const std::string& marker, const std::string& folder) {
  TerminalProgram run(program, folder);
  return run.WaitForFrame(marker);
}

TerminalProgram::TerminalProgram(const std::string& program, const std::string& folder) {
  const std::string bin = ProgramFolder();
  const std::string path = bin + "/" + program;
  const testing_support::PseudoTerminal pt = testing_support::OpenPseudoTerminal();
  master_ = pt.master;
  if (master_ < 0 || pt.slaveName.empty()) throw std::runtime_error("no pseudo-terminal");
  // The slave is opened here, so that it is open from the start until the
  // program (and whatever it started) has closed it: then reading the master
  // tells that the program has ended.
  const int slave = ::open(pt.slaveName.c_str(), O_RDWR | O_NOCTTY);
  if (slave < 0) throw std::runtime_error("no pseudo-terminal");

  // Everything the child needs is made before the fork.
  std::vector<std::string> env = {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "PATH=" + bin + ":/usr/bin:/bin"};
  if (const char* home = std::getenv("HOME")) env.push_back(std::string("HOME=") + home);
  // These pointers reach into the strings of env, so env must not change once they are taken.
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = program;
  char* argv[] = {arg0.data(), nullptr};

  // Stamped before the fork, so creating and loading the process count towards the start time.
  started_ = lastByte_ = Clock::now();
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setsid();
    // TIOCSCTTY needs a session leader without a controlling terminal, which is why setsid comes
    // first.
    if (::ioctl(slave, TIOCSCTTY, 0) != 0 || ::dup2(slave, 0) < 0 || ::dup2(slave, 1) < 0 ||
        ::dup2(slave, 2) < 0 || ::chdir(folder.c_str()) != 0) {
      ::_exit(127);
    }
    // A slave numbered 0 to 2 is itself a standard stream and has to stay open.
    if (slave > 2) ::close(slave);
    ::execve(path.c_str(), argv, envp.data());
    ::_exit(127);
  }
  ::close(slave);
  if (pid_ < 0) throw std::runtime_error("cannot start " + program);
}

TerminalProgram::~TerminalProgram() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    // Reaps the killed child so that no zombie is left; a signal that interrupts the wait only
    // repeats it.
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  if (master_ >= 0) ::close(master_);
}

bool TerminalProgram::Read(int timeoutMs) {
  if (ended_) return false;
  pollfd p{master_, POLLIN, 0};
  const int ready = ::poll(&p, 1, timeoutMs);
  // A timeout or an interrupted poll is not the end: true means that the program may still write.
  if (ready <= 0) return true;
  char buf[65536];
  const ssize_t n = ::read(master_, buf, sizeof buf);
  if (n > 0) {
    lastByte_ = Clock::now();
    output_.append(buf, static_cast<std::size_t>(n));
    return true;
  }
  if (n < 0 && errno == EINTR) return true;
  // EIO: every holder of the terminal has closed it.
  lastByte_ = Clock::now();
  // Stays set, so later calls return at once; lastByte_ now holds the time of the end.
  ended_ = true;
  return false;
}

double TerminalProgram::WaitForFrame(std::string_view marker) {
  const auto waitStart = Clock::now();
  std::size_t searched = 0;
  while (output_.find(marker, searched) == std::string::npos) {
    // Steps back by the marker's length in case it is split between two reads: with "v2.0" and
    // 1000 bytes read, the search resumes at 996.
    searched = output_.size() > marker.size() ? output_.size() - marker.size() : 0;
    if (!Read(100) || MsSince(waitStart) > kGiveUpMs) return -1;
  }
  // Every new byte restarts the quiet period, but the result runs to the last byte, so the 80 ms
  // of silence are not counted.
  while (MsSince(lastByte_) < kQuietMs) {
    if (!Read(kQuietMs)) return -1;
  }
  return SecondsBetween(started_, lastByte_);
}

double TerminalProgram::TypeUntilEnd(std::string_view keys) {
  const auto t0 = Clock::now();
  for (std::size_t done = 0; done < keys.size();) {
    // A write may take only part of the keys; the loop sends the rest.
    const ssize_t n = ::write(master_, keys.data() + done, keys.size() - done);
    if (n < 0 && errno != EINTR) return -1;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  while (Read(100)) {
    if (MsSince(t0) > kGiveUpMs) return -1;
  }
  while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  // Tells the destructor that the child is already reaped, so it does not signal a process number
  // that may be in use again.
  pid_ = -1;
  return SecondsBetween(t0, lastByte_);
}

double TerminalProgram::PeakMemory() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kib = 0;
      status >> kib;
      return kib * 1024;
    }
    // Drops the rest of the line, so the next word read is a key again.
    status.ignore(1 << 20, '\n');
  }
  return 0;
}

}  // namespace bench
