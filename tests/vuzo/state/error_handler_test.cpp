// The program-wide error handler: its answer to every error number, each
// way it goes on proven on a real failing platform operation, an
// operation's own handler, and the files of an abandoned operation.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/record_files.h"
#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "support/other_program.h"
#include "support/scripted_run.h"
#include "vuzo/frame/open_data_files.h"
#include "vuzo/state/error_handler.h"
#include "vuzo/state/vuzo_state.h"

namespace {

namespace keys = platform::keys;
using platform::Answer;
using testing_support::Row;
using testing_support::ScriptedRun;

// Failures are provoked on a scripted platform, either by raising an error number directly or by a
// platform operation that really fails. Handled::Do turns the way control left the operation into
// one of these values, and flags set after the failing call show whether the rest of the operation
// ran. Keys are queued before Do, because a message box that finds no key ends the run as
// KeysRanOut. Tests that change the settings rebuild the platform and install the handler again
// before the failing call.
enum class Way { Returned, MainMenu, Ended, KeysRanOut };

// The handler installed on a scripted platform; Do runs an operation and
// tells how it ended.
struct Handled {
  ScriptedRun run;
  vuzo::VuzoState st;
  std::string endMessage;

  Handled() { Install(); }
  // Kept apart from the constructor so that a test can call it again after run.Rebuild(). It
  // passes the same `st`, so the status checks read the same state before and after a rebuild.
  void Install() { vuzo::InstallRuntimeErrorHandler(run.P(), st); }
  platform::Platform& P() { return run.P(); }
  // BackToMainMenu is caught inside the function given to Run, so Run sees a normal return and
  // `toMenu` alone tells the two apart. Ended and KeysRanOut come from Run's own outcome and are
  // decided first.
  Way Do(const std::function<void()>& op) {
    bool toMenu = false;
    testing_support::Outcome o = run.Run([&] {
      try {
        op();
      } catch (const platform::BackToMainMenu&) {
        toMenu = true;
      }
    });
    // Stored before the returns below, so the message can be checked whichever way the run ended.
    endMessage = o.message;
    if (o.kind == testing_support::Outcome::Ended) return Way::Ended;
    if (o.kind == testing_support::Outcome::KeysRanOut) return Way::KeysRanOut;
    return toMenu ? Way::MainMenu : Way::Returned;
  }
  // The message box's text as it stood while it waited for its key.
  std::string Shown() { return Row(run.Console().LastShown(), 23, 10, 70); }
  int Beeps() { return run.Console().Beeps(); }
};

// 53 characters, without padding: it is compared bare with the list of messages and through Boxed,
// which adds 8 blanks to reach 61, with the row on the screen.
const char kInUse[] = "Data files are in use by another program, press a key";

// A text as the box shows it: blank-padded to the 61 columns inside the frame.
std::string Boxed(const std::string& text) { return text + std::string(61 - text.size(), ' '); }

// One row of the table: what is raised, the key that answers the box, and what must be left
// behind. As the status starts at 7, a row expecting 7 says that the handler leaves StatusCode
// alone.
struct TableCase {
  int error;
  std::string key;      // the key that closes the message box ("" for none)
  std::string message;  // row 23 from column 10 while the box is up
  std::int16_t status;  // StatusCode afterwards (it starts at 7)
  Way way;
  Answer answer = Answer::NextStep;  // when the way is Returned
};

class HandlerTable : public ::testing::TestWithParam<TableCase> {};

// Each case builds its own Handled, so no status, key or open file carries over from one error
// number to the next.
TEST_P(HandlerTable, AnswersEachErrorNumber) {
  const TableCase& c = GetParam();
  Handled h;
  h.st.StatusCode = 7;
  // With no key queued, a box that came up unexpectedly would end the run as KeysRanOut and fail
  // the check of `way`.
  if (!c.key.empty()) h.run.Keys({c.key});
  Answer answer = Answer::NextStep;
  Way way = h.Do([&] { answer = h.P().errors.Raise(c.error); });
  EXPECT_EQ(way, c.way);
  // Raise gives an answer only when it returns. On the other ways `answer` still holds its initial
  // value, so comparing it would prove nothing.
  if (way == Way::Returned) {
    EXPECT_EQ(answer, c.answer);
  }
  EXPECT_EQ(h.st.StatusCode, c.status);
  if (c.message.empty()) {
    EXPECT_EQ(h.Beeps(), 0);
  } else {
    EXPECT_EQ(h.Beeps(), 1);
    EXPECT_EQ(h.Shown(), Boxed(c.message));
  }
  // The queued key must have been taken by the box; one left over would mean that the handler did
  // not wait for it.
  EXPECT_EQ(h.run.Console().KeysLeft(), 0u);
}

// Errors 24, 27, 53 and 61 store their own number as the status and go on with the next step. For
// 70 and 71 the key decides: Esc leads to the main menu, the other keys tried here to a retry. The
// two blanks on either side of the number in the "Un-identified" texts are part of the expected
// row.
INSTANTIATE_TEST_SUITE_P(
    ErrorHandler, HandlerTable,
    ::testing::Values(
        TableCase{24, "x", "Printer is not ON-LINE correct and press a key", 24, Way::Returned},
        TableCase{27, "x", "Printer is out of paper, correct and press a key", 27, Way::Returned},
        TableCase{53, "x", "File does not exist  ............  re-enter", 53, Way::Returned},
        TableCase{61, "x", "This floppy diskette is FULL, replace and press a key", 61, Way::Returned},
        TableCase{70, "x", "Diskette is write protected, replace and press a key", 7, Way::Returned,
                  Answer::Retry},
        TableCase{70, keys::kEsc, "Diskette is write protected, replace and press a key", 7, Way::MainMenu},
        TableCase{71, " ", "There is a problem with disk drive, press a key", 7, Way::Returned,
                  Answer::Retry},
        TableCase{71, keys::kEsc, "There is a problem with disk drive, press a key", 7, Way::MainMenu},
        TableCase{75, "x", "Path or file is not accessible, press a key", 7, Way::MainMenu},
        TableCase{76, keys::kEsc, "Path does not exist, press a key", 7, Way::MainMenu},
        TableCase{67, "x", "Check your CONFIG.SYS file for statement FILES=20", 7, Way::Ended},
        TableCase{5, "", "", 7, Way::MainMenu},
        TableCase{6, "x", "Un-identified error  6  has occured, press a key", 7, Way::MainMenu},
        TableCase{19, "x", "Un-identified error  19  has occured, press a key", 7, Way::MainMenu},
        TableCase{52, "x", "Un-identified error  52  has occured, press a key", 7, Way::MainMenu},
        TableCase{55, "x", "Un-identified error  55  has occured, press a key", 7, Way::MainMenu},
        TableCase{62, "x", "Un-identified error  62  has occured, press a key", 7, Way::MainMenu},
        TableCase{63, "x", "Un-identified error  63  has occured, press a key", 7, Way::MainMenu},
        TableCase{57, "x", "Un-identified error  57  has occured, press a key", 7, Way::MainMenu}));

TEST(ErrorHandler, TooManyFilesClosesAllFilesAndEndsWithTheScreenAsItIs) {
  Handled h;
  // Opened only so that there is a file whose closing can be checked after error 67.
  ASSERT_TRUE(h.P().files.OpenRandom(3, "factor.fil", 184));
  // Colours 3 on 5 mark the printed cells, so that a cleared or recoloured screen would show up in
  // the checks below.
  h.run.Screen().Color(3, 5);
  h.run.Screen().Locate(1, 1);
  h.run.Screen().Print("keep");
  h.run.Keys({"x"});
  ASSERT_EQ(h.Do([&] { h.P().errors.Raise(67); }), Way::Ended);
  EXPECT_FALSE(h.P().files.IsOpen(3));
  EXPECT_EQ(h.endMessage, "");
  // Neither cleared nor recoloured.
  EXPECT_EQ(Row(h.run.Screen(), 1, 1, 4), "keep");
  EXPECT_EQ(h.run.Screen().At(1, 1).fg, 3);
  EXPECT_EQ(h.run.Screen().At(1, 1).bg, 5);
}

// Next step: the printout goes on after a print that failed.
TEST(ErrorHandler, APrinterThatCannotBeWrittenGoesOnWithTheNextStep) {
  Handled h;
  // The folder does not exist, so the printer's file cannot be created and each PrintLine fails.
  h.run.Config().settings.values["VUZO_PRINTER"] = (h.run.Dir() / "no-such-folder" / "lpt1").string();
  h.run.Rebuild();
  h.Install();
  // One key for each of the two prints, as each failure puts up a box of its own.
  h.run.Keys({"x", "x"});
  std::vector<bool> printed;
  ASSERT_EQ(h.Do([&] {
    printed.push_back(h.P().printer.PrintLine("first"));
    // Checked between the prints: the status is already set when the failed PrintLine returns, so
    // an operation can act on it at once.
    EXPECT_EQ(h.st.StatusCode, 24);
    printed.push_back(h.P().printer.PrintLine("second"));
  }),
            Way::Returned);
  EXPECT_EQ(printed, (std::vector<bool>{false, false}));
  EXPECT_EQ(h.Beeps(), 2);
  EXPECT_EQ(h.Shown(), Boxed("Printer is not ON-LINE correct and press a key"));
}

TEST(ErrorHandler, APrinterOutOfPaperGoesOnWithTheNextStep) {
  Handled h;
  // This device refuses every write for lack of space. On the printer that counts as error 27; the
  // same condition on a data file gives 61.
  h.run.Config().settings.values["VUZO_PRINTER"] = "/dev/full";
  h.run.Rebuild();
  h.Install();
  h.run.Keys({"x"});
  bool printed = true;
  ASSERT_EQ(h.Do([&] { printed = h.P().printer.PrintLine("line"); }), Way::Returned);
  EXPECT_FALSE(printed);
  EXPECT_EQ(h.st.StatusCode, 27);
  EXPECT_EQ(h.Shown(), Boxed("Printer is out of paper, correct and press a key"));
}

TEST(ErrorHandler, AMissingProgramGoesOnWithTheNextStepAndClosesNothing) {
  Handled h;
  // An open file to show that a program which cannot be started leaves the caller's files as they
  // were.
  ASSERT_TRUE(h.P().files.OpenRandom(1, "dog.dat", 124));
  h.run.Keys({"x"});
  bool after = false;
  ASSERT_EQ(h.Do([&] {
    h.P().launcher.Start("nosuchprogram");
    after = true;
  }),
            Way::Returned);
  EXPECT_TRUE(after);
  EXPECT_EQ(h.st.StatusCode, 53);
  EXPECT_TRUE(h.P().files.IsOpen(1));
  EXPECT_EQ(h.Shown(), Boxed("File does not exist  ............  re-enter"));
}

TEST(ErrorHandler, ADiskFullWriteGoesOnWithTheNextStep) {
  Handled h;
  // With drive D mapped to /dev, the name D:\full reaches /dev/full. The open succeeds and only
  // the Put fails, which is the point where error 61 has to arise.
  h.run.Config().settings.values["VUZO_DRIVE_D"] = "/dev";
  h.run.Rebuild();
  h.Install();
  ASSERT_TRUE(h.P().files.OpenRandom(5, "D:\\full", 10));
  h.run.Keys({"x"});
  bool written = true;
  ASSERT_EQ(h.Do([&] { written = h.P().files.Put(5, 1, platform::Bytes(10, 'x')); }), Way::Returned);
  EXPECT_FALSE(written);
  EXPECT_EQ(h.st.StatusCode, 61);
}

// Retry: a file that even root cannot write brings message 70 back after
// every key; Esc there goes back to the main menu.
TEST(ErrorHandler, AWriteProtectedFileRetriesUntilEsc) {
  const std::filesystem::path readOnly = "/proc/sys/kernel/ostype";
  if (!std::filesystem::exists(readOnly)) GTEST_SKIP() << "no read-only kernel file here";
  Handled h;
  // Drive P becomes the folder of the kernel file, so that P:\OSTYPE in capitals stands for the
  // lower-case ostype.
  h.run.Config().settings.values["VUZO_DRIVE_P"] = readOnly.parent_path().string();
  h.run.Rebuild();
  h.Install();
  h.st.StatusCode = 3;
  // The first open and the retries after "x" and "y" each bring up the box, which makes three
  // beeps; Esc at the third box ends the retries.
  h.run.Keys({"x", "y", keys::kEsc});
  bool after = false;
  ASSERT_EQ(h.Do([&] {
    h.P().files.OpenRandom(5, "P:\\OSTYPE", 1);
    after = true;
  }),
            Way::MainMenu);
  EXPECT_FALSE(after);
  EXPECT_EQ(h.Beeps(), 3);
  EXPECT_EQ(h.Shown(), Boxed("Diskette is write protected, replace and press a key"));
  EXPECT_EQ(h.st.StatusCode, 3);
  EXPECT_FALSE(h.P().files.IsOpen(5));
}

// dog.dat held by another program of the system: its own message in the box
// (in place of the write-protected diskette's), then a retry after any key,
// until Esc goes back to the main menu.
TEST(ErrorHandler, DataFilesHeldByAnotherProgramRetryUntilEsc) {
  Handled h;
  testing_support::OtherProgram other(h.run.Dir());
  h.st.StatusCode = 3;
  h.run.Keys({"x", keys::kEsc});
  bool after = false;
  ASSERT_EQ(h.Do([&] {
    data::OpenDogDat(h.P().files, "");
    after = true;
  }),
            Way::MainMenu);
  EXPECT_FALSE(after);
  EXPECT_EQ(h.Beeps(), 2);  // the box once before each key
  // The box came up twice with the same text, yet the list holds it once; the beeps are what
  // counts the retries.
  EXPECT_EQ(h.run.Messages(), std::vector<std::string>{kInUse});
  testing_support::ExpectText(h.run.Console().LastShown(), 23, 10, kInUse, 15, 4);
  EXPECT_EQ(h.Shown(), Boxed(kInUse));
  EXPECT_EQ(h.st.StatusCode, 3);
  EXPECT_FALSE(h.P().files.IsOpen(1));
}

// A key after the other program has ended: the open is tried again and goes
// through.
TEST(ErrorHandler, DataFilesHeldByAnotherProgramOpenOnceItHasEnded) {
  Handled h;
  testing_support::OtherProgram other(h.run.Dir());
  // Two beeps mean that the first open and the retry after the first "x" have both failed. The
  // file is released while the second box waits, so the second "x" leads to the open that
  // succeeds.
  h.run.OnPoll([&] {
    if (h.Beeps() == 2) other.Release();
  });
  h.run.Keys({"x", "x"});
  bool opened = false;
  ASSERT_EQ(h.Do([&] { opened = data::ReopenDogDat(h.P().files, ""); }), Way::Returned);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(h.P().files.IsOpen(1));
  EXPECT_EQ(h.Beeps(), 2);
  EXPECT_EQ(h.run.Messages(), std::vector<std::string>{kInUse});
  EXPECT_EQ(h.run.Console().KeysLeft(), 0u);
}

TEST(ErrorHandler, AMissingFolderGoesBackToTheMainMenu) {
  Handled h;
  h.run.Keys({"x"});
  ASSERT_EQ(h.Do([&] { h.P().files.OpenRandom(4, "tipsht\\0315.MAT", 115); }), Way::MainMenu);
  // The trailing blanks change nothing, since Boxed fills the text up to 61 columns either way.
  EXPECT_EQ(h.Shown(), Boxed("Path does not exist, press a key           "));
  EXPECT_FALSE(std::filesystem::exists(h.run.Dir() / "tipsht"));
}

TEST(ErrorHandler, AMissingFolderOnceATipFileWasOpenedIsMadeAndTheOpenRetried) {
  Handled h;
  // Only the data folder is made here; its subfolder tipsht is left for the handler to create.
  std::filesystem::create_directory(h.run.Dir() / "DATA");
  h.st.DataPathPrefix = "DATA\\";
  // Together with the data path this stage makes the handler create the missing folder and retry.
  // In the test before, with the stage left at its default, the same kind of open ends at the main
  // menu.
  h.st.OpeningStage = 4;
  bool opened = false;
  ASSERT_EQ(h.Do([&] { opened = h.P().files.OpenRandom(4, "DATA\\tipsht\\0315.MAT", 115); }), Way::Returned);
  EXPECT_TRUE(opened);
  // The repair is silent: no box, and so no key needed.
  EXPECT_EQ(h.Beeps(), 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(h.run.Dir() / "DATA" / "tipsht" / "0315.MAT"));
}

// The tip-file folder cannot be made when the data path itself is missing:
// message 76 and the main menu, where the program used to end.
TEST(ErrorHandler, AMissingDataPathOnceATipFileWasOpenedShowsMessage76) {
  Handled h;
  h.st.DataPathPrefix = "GONE\\";
  h.st.OpeningStage = 4;
  h.run.Keys({"x"});
  ASSERT_EQ(h.Do([&] { h.P().files.OpenRandom(4, "GONE\\tipsht\\0315.MAT", 115); }), Way::MainMenu);
  EXPECT_EQ(h.Shown(), Boxed("Path does not exist, press a key           "));
  EXPECT_FALSE(std::filesystem::exists(h.run.Dir() / "GONE"));
  // The handler is free again for the next failure.
  h.run.Keys({"x"});
  EXPECT_EQ(h.Do([&] { h.P().launcher.Start("nosuchprogram"); }), Way::Returned);
  EXPECT_EQ(h.st.StatusCode, 53);
}

TEST(ErrorHandler, ANegativeRecordNumberShowsMessage99InItsBox) {
  Handled h;
  ASSERT_TRUE(h.P().files.OpenRandom(3, "factor.fil", 184));
  bool after = false;
  // No key is queued on purpose: the run stops with the box still on the screen, where its frame
  // and colours can be read cell by cell.
  ASSERT_EQ(h.Do([&] {
    h.P().files.Get(3, -1);
    after = true;
  }),
            Way::KeysRanOut);
  EXPECT_FALSE(after);
  const platform::Screen& s = h.run.Screen();
  // The frame covers columns 8 to 71, 64 in all: two corners and 62 line characters. In row 23 the
  // left border and a blank come before the 61 text columns, so the text starts at column 10.
  EXPECT_EQ(Row(s, 22, 8, 71), "\xDA" + std::string(62, '\xC4') + "\xBF");
  EXPECT_EQ(Row(s, 23, 8, 71), "\xB3 " + Boxed("Un-identified error  63  has occured, press a key") + "\xB3");
  EXPECT_EQ(Row(s, 24, 8, 71), "\xC0" + std::string(62, '\xC4') + "\xD9");
  // The message is 49 characters long and so fills columns 10 to 58.
  for (int c = 10; c <= 58; ++c) {
    EXPECT_EQ(s.At(23, c).fg, 15) << c;  // the frame's last colour
    EXPECT_EQ(s.At(23, c).bg, 4) << c;
  }
  EXPECT_EQ(s.At(22, 8).fg, 0);
  EXPECT_EQ(s.At(24, 8).fg, 15);
  // Column 72 is the first one to the right of the frame.
  EXPECT_EQ(s.At(23, 72).fg, 8);  // the shadow
  EXPECT_EQ(h.Beeps(), 1);

  // A second platform with a key queued follows the same failure to its end. File 3 stays open,
  // unlike after error 67, which closes the files.
  Handled closed;
  ASSERT_TRUE(closed.P().files.OpenRandom(3, "factor.fil", 184));
  closed.run.Keys({"x"});
  EXPECT_EQ(closed.Do([&] { closed.P().files.Get(3, -1); }), Way::MainMenu);
  EXPECT_TRUE(closed.P().files.IsOpen(3));
}

TEST(ErrorHandler, AnIllegalFunctionCallGoesBackWithoutAMessage) {
  Handled h;
  // Row 26 lies below the screen, which raises error 5, the one number in the table that has no
  // message.
  ASSERT_EQ(h.Do([&] { h.P().Locate(26, 1); }), Way::MainMenu);
  EXPECT_EQ(h.Beeps(), 0);
}

TEST(ErrorHandler, AFolderOpenedAsAFileShowsMessage75) {
  Handled h;
  std::filesystem::create_directory(h.run.Dir() / "afolder");
  h.run.Keys({"x"});
  ASSERT_EQ(h.Do([&] { h.P().files.OpenRandom(5, "afolder", 10); }), Way::MainMenu);
  EXPECT_EQ(h.Shown(), Boxed("Path or file is not accessible, press a key"));
}

// The soft limit of open descriptors lowered for one test.
class FewDescriptors {
 public:
  explicit FewDescriptors(rlim_t spare) {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    rlim_t open = 0;
    // The listing of /proc/self/fd holds a descriptor of its own while it is being read. It is
    // counted too but closed by the end of the loop, so slightly more than `spare` can be left.
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd");
         it != std::filesystem::directory_iterator(); ++it)
      ++open;
    rlimit lower = saved_;
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without special rights.
    lower.rlim_cur = open + spare;
    ok_ = ::setrlimit(RLIMIT_NOFILE, &lower) == 0;
  }
  // Restoring here also covers a test that leaves early through a failed ASSERT; otherwise the low
  // limit would hit the tests after it.
  ~FewDescriptors() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
  bool Ok() const { return ok_; }

 private:
  rlimit saved_{};
  bool ok_ = false;
};

TEST(ErrorHandler, RunningOutOfFileHandlesEndsTheProgram) {
  Handled h;
  ASSERT_TRUE(h.P().files.OpenRandom(3, "factor.fil", 184));
  h.run.Keys({"x"});
  int opened = 0;
  Way way;
  {
    // The inner block ends before the checks, so the normal limit is back when they run. The 30
    // opens in the loop far exceed what the limit leaves.
    FewDescriptors few(3);
    ASSERT_TRUE(few.Ok());
    way = h.Do([&] {
      for (int n = 10; n < 40; ++n) {
        if (h.P().files.OpenRandom(n, "f" + std::to_string(n), 10)) ++opened;
      }
    });
  }
  ASSERT_EQ(way, Way::Ended);
  EXPECT_LT(opened, 30);
  EXPECT_EQ(h.Shown(), Boxed("Check your CONFIG.SYS file for statement FILES=20"));
  EXPECT_FALSE(h.P().files.IsOpen(3));
  // File 10 is the first one the loop opens, so the handler has to close files opened under the
  // lowered limit as well as file 3 from before.
  EXPECT_FALSE(h.P().files.IsOpen(10));
}

TEST(ErrorHandler, AnOperationsOwnHandlerPassesWhatItLeavesOnAsError19) {
  Handled h;
  h.run.Keys({"x"});
  bool rest = false;
  ASSERT_EQ(h.Do([&] {
    vuzo::RunWithOwnHandler(
        h.P(), [](int) { return std::optional<Answer>(); },
        [&] {
          h.P().files.OpenRandom(5, "NOWHERE\\x.dat", 10);
          rest = true;
        });
  }),
            Way::MainMenu);
  EXPECT_FALSE(rest);
  EXPECT_EQ(h.Shown(), Boxed("Un-identified error  19  has occured, press a key"));
}

TEST(ErrorHandler, AnOperationsOwnHandlerAnswersWhatItTakes) {
  Handled h;
  std::vector<int> seen;
  bool rest = false;
  ASSERT_EQ(h.Do([&] {
    vuzo::RunWithOwnHandler(
        h.P(),
        [&](int e) {
          seen.push_back(e);
          return e == 53 ? std::optional<Answer>(Answer::NextStep) : std::nullopt;
        },
        [&] {
          h.P().files.OpenInput(5, "missing.txt");
          rest = true;
        });
  }),
            Way::Returned);
  EXPECT_TRUE(rest);
  EXPECT_EQ(seen, std::vector<int>{53});
  EXPECT_EQ(h.Beeps(), 0);
  // The program-wide handler would have stored 53 here, so a status of 0 shows that it was not
  // asked.
  EXPECT_EQ(h.st.StatusCode, 0);
  // Out of the operation the program-wide handler is in force again.
  h.run.Keys({"x"});
  EXPECT_EQ(h.Do([&] { h.P().files.OpenInput(5, "missing.txt"); }), Way::Returned);
  EXPECT_EQ(h.st.StatusCode, 53);
}

// An operation abandoned by "back to the main menu" closes the files it
// opened for itself, so the next run of it opens them again; the data files
// stay open.
TEST(ErrorHandler, AnAbandonedOperationsOwnFilesAreClosed) {
  Handled h;
  h.run.Keys({"x"});
  h.Do([&] { vuzo::OpenDataFiles(h.P(), h.st); });
  ASSERT_TRUE(h.P().files.IsOpen(1) && h.P().files.IsOpen(2) && h.P().files.IsOpen(3));
  auto operation = [&] {
    // If the open failed without an exception, the operation would return normally and the check
    // for MainMenu would fail.
    if (!h.P().files.OpenRandom(5, "tips.dat", 115)) return;
    // Takes charge of file 5 only once it is open. The exception thrown by the failing Get unwinds
    // through this object, and that closes the file.
    platform::OwnedFile tips(h.P().files, 5);
    h.P().files.Get(5, -1);  // fails: back to the main menu
  };
  // The second pass shows that number 5 is free again after the first was abandoned.
  for (int pass = 1; pass <= 2; ++pass) {
    h.run.Keys({"x"});
    ASSERT_EQ(h.Do(operation), Way::MainMenu) << pass;
    EXPECT_EQ(h.Shown(), Boxed("Un-identified error  63  has occured, press a key")) << pass;
    EXPECT_FALSE(h.P().files.IsOpen(5)) << pass;
    for (int n : {1, 2, 3}) EXPECT_TRUE(h.P().files.IsOpen(n)) << pass << " file " << n;
  }
}

}  // namespace
