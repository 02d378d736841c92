#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/process.h"

namespace platform {
namespace {

constexpr char kFormFeed = '\f';

// A FIFO printer that takes nothing for this long is not ready (24).
constexpr int kFifoWaitMs = 2000;

// No room left on the device or under the file-size limit: out of paper.
bool NoRoom(int e) { return e == ENOSPC || e == EDQUOT || e == EFBIG; }

// Appends `bytes` to the host file `path` whole or not at all; 0 or the PC
// error number.
int AppendToFile(const std::string& path, const std::string& bytes) {
  // A FIFO is opened without blocking: with no program reading it, the
  // printer is off line (ENXIO: 24) instead of the open waiting for ever.
  struct stat before {};
  const bool fifo = ::stat(path.c_str(), &before) == 0 && S_ISFIFO(before.st_mode);
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | (fifo ? O_NONBLOCK : 0), 0666);
  if (fd < 0) return NoRoom(errno) ? err::kOutOfPaper : err::kDeviceTimeout;
  struct stat st {};
  bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  std::size_t done = 0;
  int error = 0;
  auto waitingSince = std::chrono::steady_clock::now();
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      // A full FIFO: its reader has a while to take some.
      const auto waited = std::chrono::steady_clock::now() - waitingSince;
      const int left =
          kFifoWaitMs -
          static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count());
      struct pollfd pfd {
        fd, POLLOUT, 0
      };
      if (left > 0 && ::poll(&pfd, 1, left) > 0) continue;
      error = err::kDeviceTimeout;
      break;
    }
    if (n <= 0) {
      error = n < 0 && !NoRoom(errno) ? err::kDeviceTimeout : err::kOutOfPaper;
      break;
    }
    done += static_cast<std::size_t>(n);
    waitingSince = std::chrono::steady_clock::now();
  }
  if (error && regular) {
    // No half print statement stays in the printout.
    if (::ftruncate(fd, st.st_size) != 0) { /* the print already failed */
    }
  }
  ::close(fd);
  return error;
}

// Runs `command` through /bin/sh with `printout` on its standard input and
// its output discarded; 0 or 24 when it cannot run or does not succeed.
int RunPrintCommand(const std::string& command, const std::string& printout) {
  // "|" alone names no command: like an unknown one, it is not ready,
  // instead of the shell taking the printout for nothing.
  if (command.find_first_not_of(" \t") == std::string::npos) return err::kDeviceTimeout;
  // The printout goes through an anonymous file, so a command that reads
  // nothing cannot block the program.
  int in = ::memfd_create("printout", MFD_CLOEXEC);
  if (in < 0) return err::kDeviceTimeout;
  std::size_t done = 0;
  while (done < printout.size()) {
    ssize_t n = ::write(in, printout.data() + done, printout.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(in);
      return err::kDeviceTimeout;
    }
    done += static_cast<std::size_t>(n);
  }
  ::lseek(in, 0, SEEK_SET);
  int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (devNull < 0) {
    ::close(in);
    return err::kDeviceTimeout;
  }
  pid_t pid = StartProcess({"/bin/sh", {"/bin/sh", "-c", command}, std::nullopt, in, devNull, devNull, ""});
  ::close(in);
  ::close(devNull);
  if (pid < 0) return err::kDeviceTimeout;
  return WaitProcess(pid) == 0 ? 0 : err::kDeviceTimeout;
}

}  // namespace

Printer::~Printer() {
  auto setting = settings_.Get("VUZO_PRINTER");
  if (setting && !setting->empty() && (*setting)[0] == '|' && !pending_.empty())
    RunPrintCommand(setting->substr(1), pending_);
}

int Printer::Send(const std::string& bytes) {
  auto setting = settings_.Get("VUZO_PRINTER");
  if (setting && !setting->empty() && (*setting)[0] == '|') {
    std::string all = pending_ + bytes;
    auto ff = all.rfind(kFormFeed);
    if (ff == std::string::npos) {
      pending_ = std::move(all);
      return 0;
    }
    // Everything up to the last form feed is a finished printout.
    int e = RunPrintCommand(setting->substr(1), all.substr(0, ff + 1));
    if (e) return e;
    pending_ = all.substr(ff + 1);
    return 0;
  }
  std::string path = setting && !setting->empty() ? *setting : "printer.txt";
  if (path[0] != '/') {
    std::string dir = paths_.CurrentDir();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    path = dir + path;
  }
  return AppendToFile(path, bytes);
}

bool Printer::Print(std::string_view text) {
  std::string bytes(text);
  if (!errors_.Attempt([&] { return Send(bytes); })) return false;
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    if (c == '\r' || c == '\n' || c == static_cast<unsigned char>(kFormFeed)) column_ = 1;
    else if (c == '\b') column_ = column_ > 1 ? column_ - 1 : 1;
    else if (c == '\t') column_ = ((column_ - 1) / 8 + 1) * 8 + 1;
    else if (c >= 32) ++column_;
  }
  return true;
}

bool Printer::PrintLine(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  return Print(line);
}

bool Printer::Tab(int col) {
  if (col < 1) col = 1;
  std::string fill;
  int at = column_;
  if (at > col) {
    fill = "\r\n";
    at = 1;
  }
  fill.append(static_cast<std::size_t>(col - at), ' ');
  if (fill.empty()) return true;
  return Print(fill);
}

}  // namespace platform
