#include "platform/terminal_console.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <term.h>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/pc_keys.h"

namespace platform {
namespace {

constexpr int kKeyWaitMs = 30;  // a poll waits this long for a key
const std::string kCtrlC = "\x03";

// PC colour numbers 0-7 as curses colours.
constexpr short kPcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

enum class ColourMode { Mono, EightBold, Sixteen };

// What a signal handler or std::terminate needs to put the terminal back:
// prepared while the terminal is opened, used without allocating. It has to
// be reachable from a signal handler, hence a file-level object; only the
// console that handles signals arms it.
struct EmergencyRestore {
  volatile sig_atomic_t armed = 0;
  int inFd = -1;
  int outFd = -1;
  struct termios saved {};
  char sequence[512] = {};
  std::size_t length = 0;
  std::terminate_handler previousTerminate = nullptr;
};
EmergencyRestore emergency;

void RestoreNow() {
  if (!emergency.armed) return;
  emergency.armed = 0;
  ::tcsetattr(emergency.inFd, TCSANOW, &emergency.saved);
  std::size_t done = 0;
  while (done < emergency.length) {
    ssize_t n = ::write(emergency.outFd, emergency.sequence + done, emergency.length - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

// Signals that report a fault of the program itself: after the terminal is
// back, the signal is raised again with its default action, so that it
// still ends the program as itself (and dumps core where it would).
bool IsFault(int sig) {
  return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL || sig == SIGTRAP ||
         sig == SIGABRT || sig == SIGSYS;
}

extern "C" void OnFatalSignal(int sig) {
  RestoreNow();
  if (IsFault(sig)) {
    ::signal(sig, SIG_DFL);
    ::raise(sig);
    return;
  }
  ::_exit(128 + sig);
}

void OnTerminate() {
  RestoreNow();
  if (emergency.previousTerminate) emergency.previousTerminate();
  std::abort();
}

// Every signal whose default action ends the program (SIGKILL cannot be
// caught). One that is ignored stays ignored: SIGXFSZ, which the programs
// ignore so that a write past the file-size limit fails as a full disk, and
// SIGHUP under nohup.
constexpr int kSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGUSR1, SIGUSR2, SIGALRM,
                            SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,
                            SIGSYS,  SIGSEGV, SIGBUS,  SIGFPE,    SIGILL,  SIGTRAP, SIGABRT};
constexpr std::size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];

// The terminfo string `name`, or "" when the terminal has none.
std::string Capability(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return "";
  return s;
}

// The terminal's own key strings, taken from terminfo.
void AddTerminfoKeys(TerminalKeyTable& table) {
  struct Named {
    const char* cap;
    std::string key;
  };
  const auto ext = keys::Extended;
  const Named named[] = {
      {"kf1", ext(59)},   {"kf2", ext(60)},          {"kf3", ext(61)}, {"kf4", ext(62)},   {"kf5", ext(63)},
      {"kf6", ext(64)},   {"kf7", ext(65)},          {"kf8", ext(66)}, {"kf9", ext(67)},   {"kf10", ext(68)},
      {"khome", ext(71)}, {"kcuu1", ext(72)},        {"kpp", ext(73)}, {"kcub1", ext(75)}, {"kcuf1", ext(77)},
      {"kend", ext(79)},  {"kcud1", ext(80)},        {"knp", ext(81)}, {"kich1", ext(82)}, {"kdch1", ext(83)},
      {"kcbt", ext(15)},  {"kbs", keys::kBackspace},
  };
  for (const Named& n : named) {
    std::string seq = Capability(n.cap);
    // Only escape sequences and control bytes: a terminfo entry that names a
    // printable character would swallow typing.
    if (seq.empty()) continue;
    auto first = static_cast<unsigned char>(seq[0]);
    if (first >= 0x20 && first != 0x7f) continue;
    table.Add(seq, n.key);
  }
}

int ElapsedMs(const struct timespec& since) {
  struct timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int>((now.tv_sec - since.tv_sec) * 1000 + (now.tv_nsec - since.tv_nsec) / 1000000);
}

// The terminal type: the one the streams name, else $TERM.
std::string TerminalType(const TerminalStreams& streams) {
  if (!streams.termType.empty()) return streams.termType;
  const char* env = std::getenv("TERM");
  if (env == nullptr || *env == '\0') {
    throw std::runtime_error("TERM is not set: the terminal type is unknown");
  }
  return env;
}

// Code-page-437 glyphs go out as UTF-8; a locale without it falls back to
// C.UTF-8 so that box drawing still reaches the terminal.
void UseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

using SignalHandlers = struct sigaction[kSignalCount];

void SaveHandlers(SignalHandlers& saved) {
  for (std::size_t i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], nullptr, &saved[i]);
}

void RestoreHandlers(const SignalHandlers& saved) {
  for (std::size_t i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &saved[i], nullptr);
}

// Every byte as it comes, nothing echoed, no translation: the keys are
// decoded here, from the raw bytes.
void SetInputModes() {
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  set_escdelay(0);
}

// The colour pairs for the PC's colours, as many as the terminal has.
ColourMode SetUpColours() {
  if (!has_colors() || start_color() != OK) return ColourMode::Mono;
  if (COLORS >= 16 && COLOR_PAIRS > 128) {
    for (short f = 0; f < 16; ++f)
      for (short b = 0; b < 8; ++b) init_pair(static_cast<short>(1 + f * 8 + b), f, b);
    return ColourMode::Sixteen;
  }
  if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    // Pair 0 is fixed: make it light grey on black, and give black on
    // black the pair number that light grey on black would have had.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (short f = 0; f < 8; ++f) {
      for (short b = 0; b < 8; ++b) {
        short index = static_cast<short>(f * 8 + b);
        if (index == COLOR_WHITE * 8 + COLOR_BLACK) continue;
        short pair = index == 0 ? static_cast<short>(COLOR_WHITE * 8 + COLOR_BLACK) : index;
        init_pair(pair, f, b);
      }
    }
    return ColourMode::EightBold;
  }
  return ColourMode::Mono;
}

// Prepares what a fatal signal or std::terminate needs to give the terminal
// back in `saved` modes, and puts in their handlers.
void ArmEmergencyRestore(int inFd, int outFd, const struct termios& saved) {
  std::string seq = Capability("sgr0") + Capability("cnorm") + Capability("rmcup") + "\r\n";
  if (seq.size() > sizeof(emergency.sequence)) seq.resize(sizeof(emergency.sequence));
  std::memcpy(emergency.sequence, seq.data(), seq.size());
  emergency.length = seq.size();
  emergency.inFd = inFd;
  emergency.outFd = outFd;
  emergency.saved = saved;
  emergency.armed = 1;
  emergency.previousTerminate = std::set_terminate(OnTerminate);
  struct sigaction sa {};
  sa.sa_handler = OnFatalSignal;
  sigemptyset(&sa.sa_mask);
  for (int sig : kSignals) {
    struct sigaction now {};
    if (::sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
    ::sigaction(sig, &sa, nullptr);
  }
}

}  // namespace

struct TerminalConsole::Curses {
  SCREEN* screen = nullptr;
  ColourMode mode = ColourMode::Mono;
  bool handleSignals = false;
  SignalHandlers previous{};
};

int EscapeDelayMs(const char* setting) {
  constexpr int kUnset = 50, kMost = 60000;
  if (setting == nullptr || *setting == '\0') return kUnset;
  int ms = 0;
  for (const char* c = setting; *c; ++c) {
    if (*c < '0' || *c > '9') return kUnset;
    ms = std::min(kMost, ms * 10 + (*c - '0'));
  }
  return ms;
}

TerminalConsole::TerminalConsole(std::string programName) : programName_(std::move(programName)) {
  if (!::isatty(STDIN_FILENO)) {
    throw std::runtime_error("standard input is not a terminal; run this program from a terminal");
  }
  // The screen would go where nobody sees it while the keys are still read.
  if (!::isatty(STDOUT_FILENO)) {
    throw std::runtime_error("standard output is not a terminal; run this program from a terminal");
  }
  TerminalStreams streams;
  streams.out = stdout;
  streams.in = stdin;
  streams.handleSignals = true;
  Open(streams);
}

TerminalConsole::TerminalConsole(std::string programName, const TerminalStreams& streams)
    : programName_(std::move(programName)) {
  Open(streams);
}

void TerminalConsole::Open(const TerminalStreams& streams) {
  const std::string term = TerminalType(streams);
  escDelayMs_ = streams.escDelayMs >= 0 ? streams.escDelayMs : EscapeDelayMs(std::getenv("ESCDELAY"));
  UseUtf8Locale();
  inFd_ = ::fileno(streams.in);
  outFd_ = ::fileno(streams.out);
  curses_ = std::make_unique<Curses>();
  struct termios saved {};
  const bool haveSaved = ::tcgetattr(inFd_, &saved) == 0;
  // The handlers in force before curses puts in its own: the ones to give
  // back at the end.
  if (streams.handleSignals) SaveHandlers(curses_->previous);
  StartCurses(term, streams, haveSaved ? &saved : nullptr);
  SetInputModes();
  curses_->mode = SetUpColours();
  AddTerminfoKeys(table_);
  if (streams.handleSignals && haveSaved) {
    ArmEmergencyRestore(inFd_, outFd_, saved);
    curses_->handleSignals = true;
  }
  wclear(stdscr);
}

void TerminalConsole::StartCurses(const std::string& term, const TerminalStreams& streams,
                                  const struct termios* saved) {
  curses_->screen = newterm(term.c_str(), streams.out, streams.in);
  if (curses_->screen == nullptr) {
    throw std::runtime_error("unknown terminal type \"" + term + "\"");
  }
  set_term(curses_->screen);
  // Without cursor addressing the screen cannot be drawn in place.
  if (Capability("cup").empty()) {
    endwin();
    delscreen(curses_->screen);
    curses_->screen = nullptr;
    if (saved) ::tcsetattr(inFd_, TCSANOW, saved);
    if (streams.handleSignals) RestoreHandlers(curses_->previous);
    throw std::runtime_error("the terminal type \"" + term +
                             "\" cannot place the cursor; use a terminal such as xterm");
  }
}

TerminalConsole::~TerminalConsole() {
  if (!curses_ || curses_->screen == nullptr) return;
  set_term(curses_->screen);
  curs_set(1);
  endwin();
  delscreen(curses_->screen);
  if (curses_->handleSignals) {
    RestoreHandlers(curses_->previous);
    std::set_terminate(emergency.previousTerminate);
    // endwin gave back the terminal's modes; the saved ones are the truth.
    ::tcsetattr(emergency.inFd, TCSANOW, &emergency.saved);
    emergency.armed = 0;
  }
}

void TerminalConsole::ShowTooSmall() {
  std::string message = programName_ + " needs a terminal of at least 80 columns and 25 rows; this one is " +
                        std::to_string(cols_) + "x" + std::to_string(rows_);
  wattrset(stdscr, A_NORMAL);
  werase(stdscr);
  // Broken into lines at blanks so that a narrow terminal shows it whole.
  int row = 0;
  std::size_t start = 0;
  while (start < message.size() && row < rows_) {
    std::size_t end = message.size();
    if (end - start > static_cast<std::size_t>(cols_)) {
      std::size_t blank = message.rfind(' ', start + static_cast<std::size_t>(cols_));
      end = blank != std::string::npos && blank > start ? blank : start + static_cast<std::size_t>(cols_);
    }
    mvwaddnstr(stdscr, row++, 0, message.c_str() + start, static_cast<int>(end - start));
    start = end;
    while (start < message.size() && message[start] == ' ') ++start;
  }
  wrefresh(stdscr);
  tooSmallShown_ = true;
}

// Takes in a change of the terminal's size; false while it is below 80x25.
bool TerminalConsole::CheckSize() {
  int rows = 0, cols = 0;
  struct winsize ws {};
  bool fromTerminal = ::ioctl(outFd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0;
  if (fromTerminal) {
    rows = ws.ws_row;
    cols = ws.ws_col;
  } else {
    getmaxyx(stdscr, rows, cols);
  }
  bool changed = rows != rows_ || cols != cols_;
  if (changed) {
    if (fromTerminal) resizeterm(rows, cols);
    rows_ = rows;
    cols_ = cols;
    sent_.Invalidate();
    wclear(stdscr);
  }
  bool fits = rows_ >= kRows && cols_ >= kCols;
  if (!fits && (changed || !tooSmallShown_)) {
    ShowTooSmall();
  } else if (fits && tooSmallShown_) {
    tooSmallShown_ = false;
    sent_.Invalidate();
    wclear(stdscr);
  }
  return fits;
}

void TerminalConsole::Render(const Screen& screen) {
  const ColourMode mode = curses_->mode;
  sent_.Update(screen, [&](int row, int col, const Cell& cell) {
    int fg = cell.fg & 15, bg = cell.bg & 7;
    attr_t attr = cell.blink ? A_BLINK : A_NORMAL;
    short pair = 0;
    short cf = kPcToCurses[fg & 7], cb = kPcToCurses[bg];
    switch (mode) {
      case ColourMode::Sixteen: pair = static_cast<short>(1 + (cf + (fg & 8)) * 8 + cb); break;
      case ColourMode::EightBold: {
        short index = static_cast<short>(cf * 8 + cb);
        const short greyOnBlack = COLOR_WHITE * 8 + COLOR_BLACK;
        pair = index == greyOnBlack ? 0 : index == 0 ? greyOnBlack : index;
        if (fg & 8) attr |= A_BOLD;
        break;
      }
      case ColourMode::Mono:
        if (bg != 0) attr |= A_REVERSE;
        if (fg & 8) attr |= A_BOLD;
        break;
    }
    wchar_t text[2] = {cell.ch == 0 ? L' ' : static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
    cchar_t cc;
    setcchar(&cc, text, attr, pair, nullptr);
    mvwadd_wch(stdscr, row - 1, col - 1, &cc);
  });
  int wantCursor = screen.CursorVisible() ? 1 : 0;
  if (wantCursor != cursorShown_) {
    curs_set(wantCursor);
    cursorShown_ = wantCursor;
  }
  wmove(stdscr, screen.Row() - 1, screen.Col() - 1);
  wrefresh(stdscr);
}

// Waits up to `timeoutMs` for bytes and feeds what came to the decoder.
bool TerminalConsole::ReadInput(int timeoutMs) {
  struct pollfd pfd {
    inFd_, POLLIN, 0
  };
  int r = ::poll(&pfd, 1, timeoutMs);
  if (r <= 0) return false;
  if ((pfd.revents & POLLIN) == 0) {
    throw EndProgram{1, "the terminal was closed"};
  }
  char buf[256];
  ssize_t n = ::read(inFd_, buf, sizeof buf);
  if (n == 0) throw EndProgram{1, "the terminal was closed"};
  if (n < 0) return false;
  decoder_.Feed(std::string_view(buf, static_cast<std::size_t>(n)));
  return true;
}

std::optional<std::string> TerminalConsole::Poll(const Screen& screen) {
  set_term(curses_->screen);
  if (!CheckSize()) {
    // Keys typed at the message are not meant for the program, but Esc and
    // Ctrl-C end it, as Esc at the main menu does: the user need not grow
    // the terminal to get out.
    do {
      const std::optional<std::string> key = ReadKey();
      if (key == keys::kEsc || key == kCtrlC) throw EndProgram{0, ""};
    } while (decoder_.HasBytes());
    return std::nullopt;
  }
  Render(screen);
  return ReadKey();
}

std::optional<std::string> TerminalConsole::ReadKey() {
  if (auto key = decoder_.Next(false)) return key;
  if (!decoder_.HasBytes()) {
    if (!ReadInput(kKeyWaitMs)) return std::nullopt;
    if (auto key = decoder_.Next(false)) return key;
  }
  // The start of a sequence: wait a little for the rest of it.
  struct timespec start {};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  while (decoder_.HasBytes()) {
    int left = escDelayMs_ - ElapsedMs(start);
    if (left <= 0) return decoder_.Next(true);
    if (!ReadInput(left)) continue;
    if (auto key = decoder_.Next(false)) return key;
  }
  return std::nullopt;
}

void TerminalConsole::Show(const Screen& screen) {
  set_term(curses_->screen);
  if (CheckSize()) Render(screen);
}

void TerminalConsole::Pause(const Screen& screen, int milliseconds) {
  Show(screen);
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void TerminalConsole::Beep() {
  set_term(curses_->screen);
  beep();
}

}  // namespace platform
