#include "platform/terminal_console.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "platform/errors.h"
#include "support/pseudo_terminal.h"

// Curses keeps one block per process for its screens that it never frees;
// the leak checker of the sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:new_prescr\n"; }

namespace platform {
namespace {

// The zero byte has to be given as a character, since a C string would end at it. Ext(59) is two
// bytes long: 0, then 59.
std::string Ext(int code) { return std::string{'\0', static_cast<char>(code)}; }

// A grid standing in for the terminal: what SentCells sends lands here.
struct Grid {
  // Stored row after row, while rows and columns count from 1. With 80 columns, row 5 column 10 is
  // index 4 * 80 + 9 = 329.
  std::array<Cell, kRows * kCols> cells{};
  // Counts calls, not distinct cells, so a cell sent twice shows up. Tests set it back to 0 to
  // measure one update alone.
  int puts = 0;
  void Put(int row, int col, const Cell& cell) {
    cells[static_cast<std::size_t>((row - 1) * kCols + (col - 1))] = cell;
    ++puts;
  }
  // Compares whole cells, so a wrong colour or blink fails just as a wrong character does.
  bool Shows(const Screen& s) const {
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kCols; ++c)
        if (!(cells[static_cast<std::size_t>((r - 1) * kCols + (c - 1))] == s.At(r, c))) return false;
    return true;
  }
};

// Sends the same screen along two routes, in three small updates and in one full one, and expects
// both grids to match it. The counts show that the small updates really were small.
TEST(SentCells, PartialUpdatesGiveTheSamePictureAsAFullRedraw) {
  Screen screen;
  SentCells sent;
  Grid partial;
  auto put = [&](int r, int c, const Cell& cell) { partial.Put(r, c, cell); };
  // Nothing is known yet about what the terminal shows, so the first update has to send the blank
  // cells too.
  sent.Update(screen, put);
  EXPECT_EQ(partial.puts, kRows * kCols);

  screen.Color(14, 1);
  screen.Locate(5, 10);
  screen.Print("Hello");
  // The last row and column, where an index off by one would show.
  screen.Put(25, 80, Cell{219, 12, 4, true});
  partial.puts = 0;
  sent.Update(screen, put);
  EXPECT_EQ(partial.puts, 6);  // the five letters and the corner

  // "Hello" lies in columns 10 to 14, so columns 12 and 13 hold its two l's; the other three
  // letters must not be sent again.
  screen.Locate(5, 12);
  screen.Color(2, 0);
  screen.Print("LL");  // two cells change their colour and letter
  partial.puts = 0;
  sent.Update(screen, put);
  EXPECT_EQ(partial.puts, 2);

  // A new SentCells has no memory of earlier updates and therefore redraws everything into the
  // second grid.
  Grid full;
  SentCells fresh;
  fresh.Update(screen, [&](int r, int c, const Cell& cell) { full.Put(r, c, cell); });
  EXPECT_TRUE(partial.Shows(screen));
  EXPECT_TRUE(full.Shows(screen));
}

// Invalidate makes SentCells forget what it sent, so the next update repeats every cell although
// the screen is the same.
TEST(SentCells, UnchangedScreenSendsNothingAndInvalidateSendsAll) {
  Screen screen;
  SentCells sent;
  Grid grid;
  auto put = [&](int r, int c, const Cell& cell) { grid.Put(r, c, cell); };
  sent.Update(screen, put);
  grid.puts = 0;
  sent.Update(screen, put);
  EXPECT_EQ(grid.puts, 0);
  sent.Invalidate();
  sent.Update(screen, put);
  EXPECT_EQ(grid.puts, kRows * kCols);
}

// A pseudo-terminal of a given size; a thread collects what the console
// writes so that it never blocks.
class Pty {
 public:
  Pty(int rows, int cols) {
    const testing_support::PseudoTerminal pt = testing_support::OpenPseudoTerminal(rows, cols);
    master_ = pt.master;
    slave_ = ::open(pt.slaveName.c_str(), O_RDWR | O_NOCTTY);
    EXPECT_GE(slave_, 0);
    out_ = ::fdopen(::dup(slave_), "w");
    in_ = ::fdopen(::dup(slave_), "r");
    reader_ = std::thread([this] { ReadLoop(); });
  }
  ~Pty() {
    stop_ = true;
    reader_.join();
    std::fclose(out_);
    std::fclose(in_);
    ::close(slave_);
    ::close(master_);
  }
  void Resize(int rows, int cols) { testing_support::SetWindowSize(master_, rows, cols); }
  TerminalStreams Streams() const {
    TerminalStreams s;
    s.out = out_;
    s.in = in_;
    s.termType = "xterm-256color";
    return s;
  }
  void Type(const std::string& bytes) {
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Everything written so far (after a short settle).
  std::string Output() {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard<std::mutex> lock(mutex_);
    return output_;
  }
  std::size_t OutputSize() { return Output().size(); }
  struct termios Modes() const {
    struct termios t {};
    ::tcgetattr(slave_, &t);
    return t;
  }

 private:
  void ReadLoop() {
    char buf[4096];
    while (!stop_) {
      struct pollfd pfd {
        master_, POLLIN, 0
      };
      if (::poll(&pfd, 1, 10) <= 0) continue;
      ssize_t n = ::read(master_, buf, sizeof buf);
      if (n <= 0) continue;
      std::lock_guard<std::mutex> lock(mutex_);
      output_.append(buf, static_cast<std::size_t>(n));
    }
  }
  int master_ = -1, slave_ = -1;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  std::thread reader_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string output_;
};

// Polls until a key comes or about a second has passed.
std::optional<std::string> PollForKey(TerminalConsole& console, const Screen& screen) {
  // A single Poll may return empty while the bytes are still on their way, or while an Esc might
  // yet begin a sequence, so an empty answer just means trying again.
  for (int i = 0; i < 30; ++i) {
    if (auto key = console.Poll(screen)) return key;
  }
  return std::nullopt;
}

TEST(TerminalConsole, ShowsGlyphsAsUnicodeAndResendsNothingUnchanged) {
  Pty pty(25, 80);
  TerminalConsole console("vuzo", pty.Streams());
  Screen screen;
  screen.Locate(3, 5);
  screen.Print(std::string("\xc9\xcd\xbb \xb0 K E S T R A N E"));
  console.Poll(screen);
  std::string first = pty.Output();
  EXPECT_NE(first.find("\u2554\u2550\u2557"), std::string::npos);
  EXPECT_NE(first.find("\u2591"), std::string::npos);
  EXPECT_NE(first.find("K E S T R A N E"), std::string::npos);

  std::size_t before = pty.OutputSize();
  console.Poll(screen);
  console.Poll(screen);
  EXPECT_LE(pty.OutputSize() - before, 8u);  // at most a cursor move

  screen.Locate(3, 25);
  screen.Print("Z");
  before = pty.OutputSize();
  console.Poll(screen);
  std::string change = pty.Output().substr(before);
  EXPECT_NE(change.find('Z'), std::string::npos);
  EXPECT_EQ(change.find("K E S T"), std::string::npos);
  EXPECT_LT(change.size(), 40u);
}

TEST(TerminalConsole, DecodesKeysFromTheTerminal) {
  Pty pty(25, 80);
  TerminalConsole console("vuzo", pty.Streams());
  Screen screen;
  console.Poll(screen);
  pty.Type("\x1bOP");
  EXPECT_EQ(PollForKey(console, screen), Ext(59));
  pty.Type("\x1b[21~a");
  EXPECT_EQ(PollForKey(console, screen), Ext(68));
  EXPECT_EQ(PollForKey(console, screen), "a");
  pty.Type("\x1b[1;5Ab");
  EXPECT_EQ(PollForKey(console, screen), "b");
  pty.Type("\xc3\xa9");
  EXPECT_EQ(PollForKey(console, screen), "\x82");
}

TEST(TerminalConsole, LoneEscArrivesWithinTheSequenceWait) {
  Pty pty(25, 80);
  TerminalConsole console("vuzo", pty.Streams());
  Screen screen;
  console.Poll(screen);
  pty.Type("\x1b");
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(PollForKey(console, screen), "\x1b");
  auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(ms, 500);  // far below curses' default wait of a second
}

TEST(EscapeDelayMs, WholeMillisecondsOrTheUsualFifty) {
  struct Case {
    const char* setting;
    int ms;
  } cases[] = {
      {nullptr, 50}, {"", 50},   {"0", 0},     {"25", 25},  {"1000", 1000},
      {"abc", 50},   {"-5", 50}, {"10ms", 50}, {" 25", 50}, {"99999999999", 60000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::EscapeDelayMs(c.setting), c.ms) << (c.setting ? c.setting : "unset");
}

// ESCDELAY is the wait after a lone Esc: with a long one, the rest of a
// sequence that comes late still makes one key.
TEST(TerminalConsole, TheEscDelaySettingIsHowLongALoneEscWaits) {
  Pty pty(25, 80);
  const char* saved = std::getenv("ESCDELAY");
  const std::string before = saved ? saved : "";
  ::setenv("ESCDELAY", "5000", 1);
  TerminalConsole console("vuzo", pty.Streams());
  if (saved) ::setenv("ESCDELAY", before.c_str(), 1);
  else ::unsetenv("ESCDELAY");
  Screen screen;
  console.Poll(screen);
  pty.Type("\x1b");
  std::thread late([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // far beyond the usual 50 ms
    pty.Type("OP");
  });
  EXPECT_EQ(PollForKey(console, screen), Ext(59));  // F1, not Esc, O and P
  late.join();
}

TEST(TerminalConsole, PollWithoutKeysWaitsBriefly) {
  Pty pty(25, 80);
  TerminalConsole console("vuzo", pty.Streams());
  Screen screen;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(console.Poll(screen), std::nullopt);
  auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(ms, 100);  // it waits rather than spins
  EXPECT_LT(ms, 1000);
}

TEST(TerminalConsole, SmallTerminalShowsTheMessageUntilResized) {
  Pty pty(20, 60);
  TerminalConsole console("vuzo", pty.Streams());
  Screen screen;
  screen.Print("MENU");
  pty.Type("x");
  EXPECT_EQ(console.Poll(screen), std::nullopt);
  EXPECT_EQ(console.Poll(screen), std::nullopt);
  std::string out = pty.Output();
  // Broken at a blank to fit 60 columns.
  EXPECT_NE(out.find("vuzo needs a terminal of at least 80 columns and 25 rows;"), std::string::npos);
  EXPECT_NE(out.find("this one is 60x20"), std::string::npos);
  EXPECT_EQ(out.find("MENU"), std::string::npos);

  pty.Resize(25, 80);
  std::size_t before = pty.OutputSize();
  EXPECT_EQ(console.Poll(screen), std::nullopt);  // the key typed at the message is gone
  EXPECT_NE(pty.Output().substr(before).find("MENU"), std::string::npos);
}

// At the message of a terminal too small, Esc and Ctrl-C end the program
// (as Esc at the main menu does); any other key, a cursor key's sequence
// included, is dropped and the message stays.
TEST(TerminalConsole, EscOrCtrlCAtTheSmallTerminalMessageEndsTheProgram) {
  const struct {
    const char* what;
    std::string typed;
    bool ends;
  } cases[] = {
      {"Esc", "\x1b", true},     {"Ctrl-C", "\x03", true},
      {"a letter", "x", false},  {"Enter", "\r", false},
      {"Up", "\x1b[A", false},   {"F1", "\x1bOP", false},
      {"Ctrl-D", "\x04", false}, {"letters, then Esc", "ab\x1b", true},
  };
  for (const auto& c : cases) {
    Pty pty(20, 60);
    TerminalConsole console("vuzo", pty.Streams());
    Screen screen;
    EXPECT_EQ(console.Poll(screen), std::nullopt) << c.what;
    pty.Type(c.typed);
    bool ended = false;
    try {
      for (int i = 0; i < 8; ++i) EXPECT_EQ(console.Poll(screen), std::nullopt) << c.what;
    } catch (const EndProgram& end) {
      ended = true;
      EXPECT_EQ(end.exitCode, 0) << c.what;
      EXPECT_EQ(end.message, "") << c.what;
    }
    EXPECT_EQ(ended, c.ends) << c.what;
  }
}

TEST(TerminalConsole, TheSmallTerminalMessageNamesTheRunningProgram) {
  Pty pty(24, 80);
  TerminalConsole console("pinfirst", pty.Streams());
  Screen screen;
  EXPECT_EQ(console.Poll(screen), std::nullopt);
  std::string out = pty.Output();
  EXPECT_NE(out.find("pinfirst needs a terminal of at least 80 columns and 25 rows; this one is 80x24"),
            std::string::npos);
  EXPECT_EQ(out.find("vuzo"), std::string::npos);
}

TEST(TerminalConsole, DestructionRestoresTheTerminalModes) {
  Pty pty(25, 80);
  struct termios before = pty.Modes();
  ASSERT_NE(before.c_lflag & ECHO, 0u);
  ASSERT_NE(before.c_lflag & ICANON, 0u);
  {
    TerminalConsole console("vuzo", pty.Streams());
    Screen screen;
    console.Poll(screen);
    struct termios during = pty.Modes();
    EXPECT_EQ(during.c_lflag & (ECHO | ICANON), 0u);
  }
  struct termios after = pty.Modes();
  EXPECT_EQ(after.c_lflag & (ECHO | ICANON), before.c_lflag & (ECHO | ICANON));
}

TEST(TerminalConsole, UnknownTerminalTypeIsAClearError) {
  Pty pty(25, 80);
  TerminalStreams s = pty.Streams();
  s.termType = "no-such-terminal-type";
  try {
    TerminalConsole console("vuzo", s);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("no-such-terminal-type"), std::string::npos);
  }
}

// A terminal that cannot place the cursor would get the screen as a stream
// of lines; it is refused with the terminal type named, its modes untouched.
TEST(TerminalConsole, TerminalTypeWithoutCursorAddressingIsAClearError) {
  Pty pty(25, 80);
  struct termios before = pty.Modes();
  TerminalStreams s = pty.Streams();
  s.termType = "dumb";
  try {
    TerminalConsole console("vuzo", s);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("\"dumb\" cannot place the cursor"), std::string::npos) << e.what();
  }
  struct termios after = pty.Modes();
  EXPECT_EQ(after.c_lflag & (ECHO | ICANON), before.c_lflag & (ECHO | ICANON));
}

// Show draws the screen as it stands, for the picture left at the end.
TEST(TerminalConsole, ShowDrawsTheScreenWithoutReadingKeys) {
  Pty pty(25, 80);
  TerminalConsole console("vuzo", pty.Streams());
  Screen screen;
  screen.Locate(7, 3);
  screen.Print("LAST PICTURE");
  pty.Type("k");
  console.Show(screen);
  EXPECT_NE(pty.Output().find("LAST PICTURE"), std::string::npos);
  EXPECT_EQ(PollForKey(console, screen), "k");  // the key is still there
}

// A pause shows the screen, waits and leaves typed keys for the next poll.
TEST(TerminalConsole, PauseShowsTheScreenWaitsAndTakesNoKey) {
  Pty pty(25, 80);
  TerminalConsole console("vuzo", pty.Streams());
  Screen screen;
  screen.Locate(17, 15);
  screen.Print("CLOSING MESSAGE");
  pty.Type("k");
  auto start = std::chrono::steady_clock::now();
  console.Pause(screen, 200);
  auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(ms, 200);
  EXPECT_NE(pty.Output().find("CLOSING MESSAGE"), std::string::npos);
  EXPECT_EQ(PollForKey(console, screen), "k");
}

TEST(TerminalConsole, TheTerminalsOwnTerminfoKeysAreDecoded) {
  Pty pty(25, 80);
  TerminalStreams s = pty.Streams();
  s.termType = "sun";  // its F1 and Home are forms no other family sends
  EXPECT_EQ(TerminalKeyTable().Match("\x1b[224z").match, KeyMatch::None);
  TerminalConsole console("vuzo", s);
  EXPECT_EQ(console.KeyTable().Match("\x1b[224z").key, Ext(59));
  EXPECT_EQ(console.KeyTable().Match("\x1b[214z").key, Ext(71));
  Screen screen;
  console.Poll(screen);
  pty.Type("\x1b[224z");
  EXPECT_EQ(PollForKey(console, screen), Ext(59));
}

TEST(TerminalConsole, CursorShowsWhereAndWhenTheScreenSays) {
  Pty pty(25, 80);
  TerminalConsole console("vuzo", pty.Streams());
  Screen screen;
  screen.ShowCursor(false);
  console.Poll(screen);
  EXPECT_NE(pty.Output().find("\x1b[?25l"), std::string::npos);  // hidden
  std::size_t before = pty.OutputSize();
  screen.Locate(12, 34);
  screen.ShowCursor(true);
  console.Poll(screen);
  std::string out = pty.Output().substr(before);
  EXPECT_NE(out.find("\x1b[?25h"), std::string::npos) << out.substr(1);
  EXPECT_NE(out.find("\x1b[12;34H"), std::string::npos) << out.substr(1);
}

struct ColourCase {
  const char* term;
  // Other bytes may stand between the sequences; just their order counts.
  std::vector<std::string> sequences;  // what the three cells send, in order
};

class TerminalColours : public testing::TestWithParam<ColourCase> {};

// Yellow on blue, red on brown blinking, black on black: PC colour numbers
// become the terminal's colours; a terminal of eight colours shows the
// bright ones bold.
TEST_P(TerminalColours, PcColoursBecomeTheTerminalsColours) {
  Pty pty(25, 80);
  TerminalStreams streams = pty.Streams();
  streams.termType = GetParam().term;
  TerminalConsole console("vuzo", streams);
  Screen screen;
  console.Poll(screen);
  std::size_t before = pty.OutputSize();
  screen.Put(10, 10, Cell{'X', 14, 1, false});
  screen.Put(10, 11, Cell{'Y', 4, 6, true});
  screen.Put(10, 12, Cell{'Z', 0, 0, false});
  console.Poll(screen);
  std::string out = pty.Output().substr(before);
  std::size_t at = 0;
  for (const std::string& seq : GetParam().sequences) {
    std::size_t found = out.find(seq, at);
    ASSERT_NE(found, std::string::npos)
        << "no " << seq.substr(1) << " after offset " << at << " in " << out.substr(1);
    at = found + seq.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalColours,
                         testing::Values(ColourCase{"xterm-256color",
                                                    {"\x1b[93m", "\x1b[44m", "X", "5m", "\x1b[31m",
                                                     "\x1b[43m", "Y", "\x1b[30m", "\x1b[40m", "Z"}},
                                         ColourCase{
                                             "screen",
                                             {"\x1b[0;1m", "\x1b[33m", "\x1b[44m", "X", "\x1b[0;5m",
                                              "\x1b[31m", "\x1b[43m", "Y", "\x1b[30m", "\x1b[40m", "Z"}}));

// A child process runs the console on a pseudo-terminal as its controlling
// terminal; `end` then ends it the hard way. The parent reads the terminal
// and reports what the child left behind.
struct HardEnd {
  // The raw value from waitpid, to be read with the W... macros.
  int status = 0;
  // Stays false when the terminal cannot be opened or queried afterwards, so such a failure counts
  // as not restored.
  bool echoAndCanonical = false;
  std::string afterEnd;  // what the terminal received after the end began
};

HardEnd RunAndEnd(void (*end)(pid_t child)) {
  HardEnd result;
  const testing_support::PseudoTerminal pt = testing_support::OpenPseudoTerminal();
  const int master = pt.master;
  const std::string& slaveName = pt.slaveName;
  pid_t child = ::fork();
  if (child == 0) {
    ::setsid();
    int slave = ::open(slaveName.c_str(), O_RDWR);
    if (slave < 0) ::_exit(90);
    ::dup2(slave, 0);
    ::dup2(slave, 1);
    int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) ::dup2(quiet, 2);  // the terminate handler's report
    ::setenv("TERM", "xterm-256color", 1);
    // The dispositions of a fresh process, whatever the tests before set.
    for (int sig = 1; sig < NSIG; ++sig) ::signal(sig, SIG_DFL);
    struct rlimit noCore {
      0, 0
    };  // the fault signals leave no core file
    ::setrlimit(RLIMIT_CORE, &noCore);
    try {
      TerminalConsole console("vuzo");
      Screen screen;
      screen.Print("READY");
      for (;;) {
        console.Poll(screen);
        if (end == nullptr) std::terminate();
      }
    } catch (...) {
      ::_exit(91);
    }
  }
  // Reads the terminal until `marker` shows or about two seconds pass.
  std::string seen;
  auto readUntil = [&](const std::string& marker) {
    for (int i = 0; i < 200 && seen.find(marker) == std::string::npos; ++i) {
      struct pollfd pfd {
        master, POLLIN, 0
      };
      if (::poll(&pfd, 1, 10) > 0) {
        char buf[4096];
        ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0) seen.append(buf, static_cast<std::size_t>(n));
      }
    }
  };
  if (end != nullptr) {
    readUntil("READY");
    EXPECT_NE(seen.find("READY"), std::string::npos);
    std::size_t mark = seen.size();
    end(child);
    readUntil("\x1b[?1049l");
    result.afterEnd = seen.substr(mark);
  } else {
    readUntil("\x1b[?1049l");
    result.afterEnd = seen;
  }
  // A child that the end did not end is a failure, not a hang.
  for (int i = 0; i < 300 && ::waitpid(child, &result.status, WNOHANG) == 0; ++i) ::usleep(10000);
  if (::waitpid(child, &result.status, WNOHANG) == 0) {
    ADD_FAILURE() << "the console did not end";
    ::kill(child, SIGKILL);
    ::waitpid(child, &result.status, 0);
  }
  int slave = ::open(slaveName.c_str(), O_RDWR | O_NOCTTY);
  struct termios t {};
  if (slave >= 0 && ::tcgetattr(slave, &t) == 0) {
    result.echoAndCanonical = (t.c_lflag & ECHO) != 0 && (t.c_lflag & ICANON) != 0;
  }
  if (slave >= 0) ::close(slave);
  ::close(master);
  return result;
}

// The child must exit normally with 128 + 15 = 143, not die of the signal: this shows that the
// signal was handled and the terminal put back first.
TEST(TerminalConsoleRestore, OnSigterm) {
  HardEnd r = RunAndEnd([](pid_t child) { ::kill(child, SIGTERM); });
  ASSERT_TRUE(WIFEXITED(r.status)) << r.status;
  EXPECT_EQ(WEXITSTATUS(r.status), 128 + SIGTERM);
  EXPECT_TRUE(r.echoAndCanonical);
  EXPECT_NE(r.afterEnd.find("\x1b[?1049l"), std::string::npos);  // back from the alternate screen
}

TEST(TerminalConsoleRestore, OnSighup) {
  HardEnd r = RunAndEnd([](pid_t child) { ::kill(child, SIGHUP); });
  ASSERT_TRUE(WIFEXITED(r.status)) << r.status;
  EXPECT_EQ(WEXITSTATUS(r.status), 128 + SIGHUP);
  EXPECT_TRUE(r.echoAndCanonical);
}

TEST(TerminalConsoleRestore, OnSigquit) {
  HardEnd r = RunAndEnd([](pid_t child) { ::kill(child, SIGQUIT); });
  ASSERT_TRUE(WIFEXITED(r.status)) << r.status;
  EXPECT_EQ(WEXITSTATUS(r.status), 128 + SIGQUIT);
  EXPECT_TRUE(r.echoAndCanonical);
}

// Here the process does die of a signal: std::terminate ends in abort, and the terminal has to be
// restored before that.
TEST(TerminalConsoleRestore, OnTerminate) {
  HardEnd r = RunAndEnd(nullptr);
  ASSERT_TRUE(WIFSIGNALED(r.status)) << r.status;
  EXPECT_EQ(WTERMSIG(r.status), SIGABRT);
  EXPECT_TRUE(r.echoAndCanonical);
  EXPECT_NE(r.afterEnd.find("\x1b[?1049l"), std::string::npos);
}

// Every other signal that ends a program by default gives the terminal back
// too. The program then ends with 128 and the signal's number, as on the
// three above; a signal of a fault (a bad address, an abort) is raised
// again, so that the program still ends by it.
struct SignalCase {
  int sig;
  bool raisedAgain;
  friend void PrintTo(const SignalCase& c, std::ostream* os) { *os << sigabbrev_np(c.sig); }
};

class TerminalConsoleRestoreOnSignal : public testing::TestWithParam<SignalCase> {};

TEST_P(TerminalConsoleRestoreOnSignal, EndsWithTheTerminalBack) {
  static int sig;
  sig = GetParam().sig;
  HardEnd r = RunAndEnd([](pid_t child) { ::kill(child, sig); });
  if (GetParam().raisedAgain) {
    ASSERT_TRUE(WIFSIGNALED(r.status)) << r.status;
    EXPECT_EQ(WTERMSIG(r.status), sig);
  } else {
    ASSERT_TRUE(WIFEXITED(r.status)) << r.status;
    EXPECT_EQ(WEXITSTATUS(r.status), 128 + sig);
  }
  EXPECT_TRUE(r.echoAndCanonical);
  EXPECT_NE(r.afterEnd.find("\x1b[?1049l"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, TerminalConsoleRestoreOnSignal,
    testing::Values(SignalCase{SIGUSR1, false}, SignalCase{SIGUSR2, false}, SignalCase{SIGALRM, false},
                    SignalCase{SIGPIPE, false}, SignalCase{SIGXCPU, false}, SignalCase{SIGXFSZ, false},
                    SignalCase{SIGVTALRM, false}, SignalCase{SIGPROF, false}, SignalCase{SIGIO, false},
                    SignalCase{SIGPWR, false}, SignalCase{SIGSEGV, true}, SignalCase{SIGBUS, true},
                    SignalCase{SIGFPE, true}, SignalCase{SIGILL, true}, SignalCase{SIGABRT, true},
                    SignalCase{SIGSYS, true}, SignalCase{SIGTRAP, true}),
    [](const testing::TestParamInfo<SignalCase>& test) { return std::string(sigabbrev_np(test.param.sig)); });

}  // namespace
}  // namespace platform
