#include "platform/shell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/scripted_run.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using platform::AnsiRenderer;
using platform::Cell;
using platform::RowText;
using platform::Screen;
using platform::Shell;

namespace {

using testing_support::ExpectCell;

TEST(AnsiRenderer, ColoursAsThePcShowsThem) {
  Screen s;
  AnsiRenderer r(s);
  r.Feed("\x1b[31mA\x1b[1mB\x1b[0mC\x1b[44;33mD\x1b[92;105mE\x1b[5;36mF\x1b[mG");
  ExpectCell(s, 1, 1, 'A', 4, 0);        // red
  ExpectCell(s, 1, 2, 'B', 12, 0);       // bold: bright red
  ExpectCell(s, 1, 3, 'C', 7, 0);        // reset: 7 on 0
  ExpectCell(s, 1, 4, 'D', 6, 1);        // yellow (brown) on blue
  ExpectCell(s, 1, 5, 'E', 10, 5);       // bright green on magenta
  ExpectCell(s, 1, 6, 'F', 3, 5, true);  // blinking cyan
  ExpectCell(s, 1, 7, 'G', 7, 0);
}

TEST(AnsiRenderer, CursorSequences) {
  Screen s;
  AnsiRenderer r(s);
  // A position without numbers means row 1, column 1, and the final f works like H.
  r.Feed("\x1b[5;10HX\x1b[HY\x1b[3;4fZ");
  ExpectCell(s, 5, 10, 'X', 7, 0);
  ExpectCell(s, 1, 1, 'Y', 7, 0);
  ExpectCell(s, 3, 4, 'Z', 7, 0);
  // Each letter also advances the cursor. After a in column 10 it stands in 11, where b goes three
  // rows down; from 12, four to the right gives 16 for c. The later step back of two goes from 17
  // to 15.
  r.Feed("\x1b[10;10H\x1b[2Aa\x1b[3Bb\x1b[4Cc");
  ExpectCell(s, 8, 10, 'a', 7, 0);
  ExpectCell(s, 11, 11, 'b', 7, 0);
  ExpectCell(s, 11, 16, 'c', 7, 0);
  r.Feed("\x1b[2Dd");
  ExpectCell(s, 11, 15, 'd', 7, 0);
  ExpectCell(s, 11, 16, 'c', 7, 0);
  // The s form saves the position and the u form returns to it after the q was drawn elsewhere.
  r.Feed("\x1b[20;5H\x1b[s\x1b[1;1Hq\x1b[uS");
  ExpectCell(s, 20, 5, 'S', 7, 0);
  r.Feed("\x1b[99;99HW");  // outside the screen: held at its edge
  ExpectCell(s, 25, 80, 'W', 7, 0);
}

TEST(AnsiRenderer, ClearScreenAndClearToEndOfLine) {
  Screen s;
  AnsiRenderer r(s);
  r.Feed("\x1b[3;1Habcdefgh\x1b[25;80Hz");
  // Clearing to the end of the line starts at the cursor's own column and fills with the
  // background in force, here red.
  r.Feed("\x1b[3;4H\x1b[41m\x1b[K");
  EXPECT_EQ(RowText(s, 3, 1, 8), "abc     ");
  ExpectCell(s, 3, 4, ' ', 7, 4);
  ExpectCell(s, 3, 80, ' ', 7, 4);
  ExpectCell(s, 25, 80, 'z', 7, 0);
  // The cursor was in row 3, so the star in the first cell shows that clearing the screen also
  // moves it home.
  r.Feed("\x1b[44m\x1b[2J*");
  ExpectCell(s, 1, 1, '*', 7, 1);  // cleared and home
  ExpectCell(s, 3, 1, ' ', 7, 1);
  ExpectCell(s, 25, 80, ' ', 7, 1);
}

TEST(AnsiRenderer, OtherSequencesAreSwallowed) {
  Screen s;
  AnsiRenderer r(s);
  r.Feed(
      "a\x1b[?25lb\x1b[6nc\x1b"
      "7d\x1b[38;5;196me\x1b[1;31;38;2;1;2;3mf");
  EXPECT_EQ(RowText(s, 1, 1, 7), "abcdef ");
  ExpectCell(s, 1, 5, 'e', 7, 0);
  ExpectCell(s, 1, 6, 'f', 12, 0);
}

TEST(AnsiRenderer, AnEndlessSequenceIsDropped) {
  Screen s;
  AnsiRenderer r(s);
  // The sequence never gets its final letter. If it were still being collected, the b of the next
  // feed would end it and disappear.
  r.Feed("a\x1b[" + std::string(100, '1'));
  r.Feed("b");
  EXPECT_EQ(RowText(s, 1, 1, 3), "ab ");
}

TEST(AnsiRenderer, IncompleteSequencesAndCharactersAcrossFeeds) {
  Screen s;
  AnsiRenderer r(s);
  r.Feed("x\x1b");
  r.Feed("[3");
  r.Feed("2my\xe2\x94");  // green, then half of U+2500
  r.Feed("\x80z");
  ExpectCell(s, 1, 1, 'x', 7, 0);
  ExpectCell(s, 1, 2, 'y', 2, 0);
  ExpectCell(s, 1, 3, 196, 2, 0);
  ExpectCell(s, 1, 4, 'z', 2, 0);
}

TEST(AnsiRenderer, Utf8DecodedIntoCodePage437) {
  Screen s;
  AnsiRenderer r(s);
  // Box drawing, a shade, an accented letter, invalid UTF-8 (a lone 0xB3 and a
  // broken sequence) taken as code-page-437 bytes, a character with no
  // code-page-437 form, and the bullet whose code (7) is not a bell here.
  r.Feed(
      "\xe2\x94\x82\xe2\x96\x91\xc3\xa9\xb3\xe2"
      "A\xe2\x82\xac\xe2\x80\xa2.");
  EXPECT_EQ(RowText(s, 1, 1, 9),
            "\xb3\xb0\x82\xb3\xe2"
            "A?\x07.");
  EXPECT_EQ(s.TakeBells(), 0);
}

TEST(AnsiRenderer, LineEndsAsATerminalTakesThem) {
  Screen s;
  AnsiRenderer r(s);
  // A line feed alone also returns to column 1. A carriage return alone does so without erasing,
  // so TH overwrites only the first two letters of three. The pair split over two feeds still
  // counts as one line end.
  r.Feed("one\ntwo\r\nthree\rTH\r");
  r.Feed("\nfour");
  EXPECT_EQ(RowText(s, 1, 1, 5), "one  ");
  EXPECT_EQ(RowText(s, 2, 1, 5), "two  ");
  EXPECT_EQ(RowText(s, 3, 1, 5), "THree");
  EXPECT_EQ(RowText(s, 4, 1, 5), "four ");
}

TEST(AnsiRenderer, StartsInTheScreensColours) {
  Screen s;
  s.Color(14, 1);
  AnsiRenderer r(s);
  r.Feed("a\x1b[1mb");
  ExpectCell(s, 1, 1, 'a', 14, 1);
  // Colour 14 is already bright, so bold leaves it as it is.
  ExpectCell(s, 1, 2, 'b', 14, 1);
}

// Bold and blink end by 22 and 25, the colours return to 7 on 0 by 39 and
// 49, and 0 (or nothing) resets all four.
TEST(AnsiRenderer, AttributesEndOneByOne) {
  Screen s;
  AnsiRenderer r(s);
  r.Feed("\x1b[1;5;32;44mA\x1b[22mB\x1b[25mC\x1b[39mD\x1b[49mE\x1b[1;5;33;41mF\x1b[0mG\x1b[1;46mH\x1b[mI");
  ExpectCell(s, 1, 1, 'A', 10, 1, true);  // bright green on blue, blinking
  ExpectCell(s, 1, 2, 'B', 2, 1, true);
  ExpectCell(s, 1, 3, 'C', 2, 1);
  ExpectCell(s, 1, 4, 'D', 7, 1);
  ExpectCell(s, 1, 5, 'E', 7, 0);
  ExpectCell(s, 1, 6, 'F', 14, 4, true);
  ExpectCell(s, 1, 7, 'G', 7, 0);
  ExpectCell(s, 1, 8, 'H', 15, 3);
  ExpectCell(s, 1, 9, 'I', 7, 0);
}

// A glyph of a control byte in column 80 stays there; the next one, after
// the wrap, lands in column 1 of the next row.
TEST(AnsiRenderer, ControlByteGlyphsAtTheRightEdge) {
  Screen s;
  AnsiRenderer r(s);
  r.Feed("\x1b[1;80H\u266a\u266ax");
  ExpectCell(s, 1, 80, 13, 7, 0);
  ExpectCell(s, 2, 1, 13, 7, 0);
  ExpectCell(s, 2, 2, 'x', 7, 0);
}

TEST(PlainCommandWords, OnlyLinesWithNothingForTheShellAreWords) {
  using Words = std::vector<std::string>;
  const std::pair<const char*, Words> plain[] = {
      {"kstitle.com", Words{"kstitle.com"}},
      {"  kstitle.com \t", Words{"kstitle.com"}},
      {"pkzip -a a:dog.zip dog.dat,dog.idx +x @list 50%",
       Words{"pkzip", "-a", "a:dog.zip", "dog.dat,dog.idx", "+x", "@list", "50%"}},
      {"prog\tkey=value", Words{"prog", "key=value"}},
  };
  for (const auto& [line, words] : plain) {
    EXPECT_EQ(platform::PlainCommandWords(line), words) << '"' << line << '"';
  }
  // What a shell interprets, words it runs itself, and paths.
  const char* const forTheShell[] = {
      "",
      "   ",
      // redirections, pipes, separators, quotes and escapes
      "prog > out",
      "prog < in",
      "prog | more",
      "prog; other",
      "prog && other",
      "prog &",
      "prog 'a b'",
      "prog \"a b\"",
      "copy c:\\dadodo\\dog.dat a:",
      "prog\nother",
      // variables, commands, wildcards, tildes, comments, groups, assignments
      "prog $HOME",
      "prog `id`",
      "prog *.dat",
      "prog dog.?at",
      "prog [ab]",
      "prog ~",
      "prog #comment",
      "prog (x)",
      "prog {a,b}",
      "A=1 prog",
      // bytes beyond ASCII
      "prog \xc3\xa9",
      // words the shell runs itself, and paths
      "echo hi",
      "cd x",
      ". ./script",
      ": nothing",
      "exit 1",
      "true",
      "if x",
      "./prog",
      "/bin/prog a",
  };
  for (const char* line : forTheShell) {
    EXPECT_EQ(platform::PlainCommandWords(line), std::nullopt) << '"' << line << '"';
  }
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir_ / "bin");
    fs::create_directory(dir_ / "work");
    shell_ = std::make_unique<Shell>(screen_, (dir_ / "bin").string());
  }
  std::string Work() const { return (dir_ / "work").string(); }
  // An executable file of the folder holding `text`.
  void Program(const std::string& relative, const std::string& text) const {
    const fs::path p = dir_ / relative;
    std::ofstream(p) << text;
    fs::permissions(p, fs::perms::owner_all);
  }

  testing_support::TempFolder folder_;
  const fs::path& dir_ = folder_.Path();
  Screen screen_;
  std::unique_ptr<Shell> shell_;
};

TEST_F(ShellTest, OutputIsRenderedOnTheScreen) {
  int status = shell_->Run(
      "printf '\\033[2J\\033[1;33;44mTITLE\\033[0m\\033[3;5Hdone\\n'; echo oops >&2; exit 4", Work());
  EXPECT_EQ(status, 4);
  EXPECT_EQ(RowText(screen_, 1, 1, 5), "TITLE");
  ExpectCell(screen_, 1, 1, 'T', 14, 1);
  EXPECT_EQ(RowText(screen_, 3, 5, 8), "done");
  ExpectCell(screen_, 3, 5, 'd', 7, 0);
  EXPECT_EQ(RowText(screen_, 4, 1, 4), "oops");  // standard error shown too
}

TEST_F(ShellTest, ProgramsFolderIsFirstOnPathAndTheFolderIsHostDir) {
  Program("bin/kstitle.com", "#!/bin/sh\nprintf 'T:%s' \"$(pwd)\"\n");
  EXPECT_EQ(shell_->Run("kstitle.com", Work()), 0);
  std::string expected = "T:" + Work();
  EXPECT_EQ(RowText(screen_, 1, 1, static_cast<int>(expected.size())), expected);
}

TEST_F(ShellTest, APlainCommandLineStartsItsProgramDirectly) {
  Program("bin/kstitle.com", "#!/bin/sh\nprintf '%s:%s:%s' \"$PPID\" \"$1\" \"$2\"\nexit 3\n");
  EXPECT_EQ(shell_->Run("kstitle.com  a=1 b", Work()), 3);
  // Started by this process, with no shell between.
  const std::string expected = std::to_string(::getpid()) + ":a=1:b";
  EXPECT_EQ(RowText(screen_, 1, 1, static_cast<int>(expected.size())), expected);
}

// The direct start never changes what a line means: where it cannot start
// the program, the shell does as it always did.
TEST_F(ShellTest, WhatTheDirectStartCannotDoTheShellDoes) {
  // A built-in command of the shell, though a program of that name is first
  // on PATH.
  Program("bin/echo", "#!/bin/sh\nprintf PROGRAM\n");
  EXPECT_EQ(shell_->Run("echo builtin", Work()), 0);
  EXPECT_EQ(RowText(screen_, 1, 1, 7), "builtin");
  // A file of commands without "#!", which only the shell runs.
  Program("bin/oldtitle", "printf script\n");
  EXPECT_EQ(shell_->Run("oldtitle", Work()), 0);
  EXPECT_EQ(RowText(screen_, 2, 1, 6), "script");
  // A program that is nowhere: the shell's status and its message.
  EXPECT_EQ(shell_->Run("no-such-program-here", Work()), 127);
  EXPECT_NE(RowText(screen_, 2, 7, 74).find("no-such-program-here: not found"), std::string::npos);
}

// As a POSIX shell takes PATH: an empty entry is the folder the command
// runs in.
TEST_F(ShellTest, AnEmptyPathEntryIsTheFolderTheCommandRunsIn) {
  Program("work/oldlines", "#!/bin/sh\nprintf local\n");
  const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (saved + ":").c_str(), 1);
  int status = shell_->RunArgv({"oldlines"}, Work());
  ::setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(RowText(screen_, 1, 1, 5), "local");
  EXPECT_EQ(shell_->RunArgv({"oldlines"}, Work()), -1);  // not without the empty entry
}

TEST_F(ShellTest, StandardInputIsEmpty) {
  // With empty input cat ends at once; otherwise the command would wait for keys.
  EXPECT_EQ(shell_->Run("cat; echo end", Work()), 0);
  EXPECT_EQ(RowText(screen_, 1, 1, 3), "end");
}

TEST_F(ShellTest, RunArgvPassesArgumentsUnparsed) {
  // A shell would split this at the semicolon and run the part in brackets. Column 16 is included
  // in the check to show that nothing follows the 15 characters.
  EXPECT_EQ(shell_->RunArgv({"printf", "%s", "a; echo b $(id)"}, Work()), 0);
  EXPECT_EQ(RowText(screen_, 1, 1, 16), "a; echo b $(id) ");
}

// The output of a command run with its output discarded reaches no cell;
// the command still runs and gives its exit status.
TEST_F(ShellTest, DiscardedOutputIsNotShown) {
  const Screen before = screen_;
  EXPECT_EQ(shell_->RunArgv({"sh", "-c", "echo out; echo err >&2; touch ran; exit 3"}, Work(),
                            Shell::Output::Discarded),
            3);
  EXPECT_TRUE(fs::exists(dir_ / "work" / "ran"));
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(RowText(screen_, r), RowText(before, r)) << "row " << r;
  EXPECT_EQ(shell_->RunArgv({"no-such-program-here"}, Work(), Shell::Output::Discarded), -1);
}

TEST_F(ShellTest, MinusOneWhenItCannotRun) {
  EXPECT_EQ(shell_->Run("true", (dir_ / "missing").string()), -1);
  EXPECT_EQ(shell_->RunArgv({"no-such-program-here"}, Work()), -1);
}

TEST_F(ShellTest, ReturnsWhenTheCommandEndsEvenIfItLeftSomethingRunning) {
  auto start = std::chrono::steady_clock::now();
  // The sleep inherits the output, which therefore stays open for three seconds. Run must return
  // when the command itself ends, not when the output does, hence the limit of two seconds.
  EXPECT_EQ(shell_->Run("sleep 3 & echo started", Work()), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(RowText(screen_, 1, 1, 7), "started");
}

TEST_F(ShellTest, RecordOnlyRecordsAndLetsTheFakeDraw) {
  shell_->RecordOnly([](const std::string& line, Screen& s) {
    if (line == "kstitle.com") s.Print("FAKE");
  });
  EXPECT_EQ(shell_->Run("kstitle.com", Work()), 0);
  // The callback draws nothing for this one, but the line is recorded with its arguments joined by
  // a blank, and the status is 0.
  EXPECT_EQ(shell_->RunArgv({"mkdir", "c:\\dadodo"}, Work()), 0);
  EXPECT_EQ(shell_->Recorded(), (std::vector<std::string>{"kstitle.com", "mkdir c:\\dadodo"}));
  EXPECT_EQ(RowText(screen_, 1, 1, 4), "FAKE");
  EXPECT_FALSE(fs::exists(Work() + "/c:\\dadodo"));
}

// Argument vectors go to the stand-in with their folder; RunForReal runs
// them again.
TEST_F(ShellTest, RecordArgvHandsTheVectorsToTheStandIn) {
  std::vector<std::vector<std::string>> seen;
  shell_->RecordArgv([&](const std::vector<std::string>& argv, const std::string& dir) {
    seen.push_back(argv);
    EXPECT_EQ(dir, Work());
    return 7;
  });
  EXPECT_EQ(shell_->RunArgv({"touch", "a b"}, Work()), 7);
  EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"touch", "a b"}}));
  EXPECT_FALSE(fs::exists(dir_ / "work" / "a b"));
  shell_->RunForReal();
  EXPECT_EQ(shell_->RunArgv({"touch", "a b"}, Work()), 0);
  EXPECT_TRUE(fs::exists(dir_ / "work" / "a b"));
}

}  // namespace
