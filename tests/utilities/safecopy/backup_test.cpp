// The back-up as the user sees it: whole runs of safecopy with typed answers,
// the shell recording the archivers' argument vectors (or running the real
// zip), checked on the window's texts and on the files copied to drive A.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "data/factor_set.h"
#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "platform/text.h"
#include "support/screen_picture.h"
#include "support/scripted_run.h"
#include "support/stand_in.h"
#include "support/write_failures.h"
#include "utilities/safecopy/backup.h"

namespace {

namespace fs = std::filesystem;
using platform::Bytes;
using testing_support::ExpectText;
using testing_support::Outcome;
using testing_support::Row;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// factor.fil with one set per data path given.
Bytes Sets(std::initializer_list<const char*> dataPaths) {
  Bytes sets;
  for (const char* path : dataPaths) {
    data::FactorSet set;
    set.dataPath = platform::FitText(path, 29);
    const Bytes b = set.Encode();
    sets.insert(sets.end(), b.begin(), b.end());
  }
  return sets;
}

// The folder of a run: set 1 keeps its files there, sets 2 and 3 share
// C:\DATA\ (drive C: is the folder c), set 4 names C:\NOWHERE\, which does
// not exist; drive A: is the folder a. A stand-in vuzo, and every screen
// kept.
void LayOut(testing_support::ScriptedRun& run) {
  run.Config().settings.values["VUZO_DRIVE_C"] = (run.Dir() / "c").string();
  run.Config().settings.values["VUZO_DRIVE_A"] = (run.Dir() / "a").string();
  run.Rebuild();
  run.KeepScreens();
  testing_support::AddStandIn(run, "vuzo");
  fs::create_directories(run.Dir() / "a");
  run.WriteFile("factor.fil", Sets({"", "C:\\DATA\\", "C:\\DATA\\", "C:\\NOWHERE\\"}));
  run.WriteFile("dog.dat", Text("home race lines"));
  run.WriteFile("dog.idx", Text("home index"));
  run.WriteFile("c/DATA/dog.dat", Text(std::string("data race lines\0\r\n\x1a", 19)));
  run.WriteFile("c/DATA/DOG.IDX", Text("data index"));
  run.WriteFile("c/DATA/other.dat", Text("not a dog file"));
}

// Typed lines, each ended by Enter.
void TypeLines(testing_support::ScriptedRun& run, std::initializer_list<std::string> lines) {
  for (const std::string& line : lines) {
    run.Console().Type(line);
    run.Console().Keys({platform::keys::kEnter});
  }
}

// The names in a folder of the run, in byte order.
std::vector<std::string> NamesIn(const testing_support::ScriptedRun& run, const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(run.Dir() / folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The dog files of a folder of the run by name, with their bytes (a
// temporary of one, "dog.dat.tmp", among them).
std::map<std::string, Bytes> DogFilesIn(const testing_support::ScriptedRun& run, const std::string& folder) {
  std::map<std::string, Bytes> files;
  for (const std::string& name : NamesIn(run, folder))
    if (name.size() > 4 && platform::UpperCase(name.substr(0, 4)) == "DOG.")
      files[name] = run.ReadFile(folder + "/" + name);
  return files;
}

// LayOut, the shell recording the archivers' argument vectors.
struct Safecopy {
  testing_support::ScriptedRun run;
  safecopy::SafecopyState st;
  std::vector<std::vector<std::string>> argv;  // as the shell was asked
  std::vector<std::string> argvDir;            // the folder of each
  int exitStatus = 0;                          // what the archivers give

  Safecopy() {
    LayOut(run);
    run.P().shell.RecordArgv([this](const std::vector<std::string>& args, const std::string& dir) {
      argv.push_back(args);
      argvDir.push_back(dir);
      return exitStatus;
    });
  }
  // Typed lines, each ended by Enter.
  void Type(std::initializer_list<std::string> lines) { TypeLines(run, lines); }
  void Key() { run.Console().Keys({"x"}); }
  // Set `set` backed up without an archiver to drive A:, then the set
  // question answered empty: the mark of the screen that says how the copy
  // ended.
  std::size_t BackUpToDriveA(const std::string& set) {
    Type({"", set, "n", "a"});
    Key();
    const std::size_t said = Mark();
    Key();
    Type({""});
    return said;
  }
  std::size_t Mark() const { return run.Queued(); }
  const platform::Screen& ShownAt(std::size_t mark) const { return run.ShownAt(mark); }
  Outcome Start(const std::string& commandLine = "") {
    return run.Run([&] { safecopy::BackUpDataFiles(run.P(), st, commandLine); });
  }
  Bytes A(const std::string& name) const { return run.ReadFile("a/" + name); }
  std::vector<std::string> OnDriveA() const { return NamesIn(run, "a"); }
};

// The colours of safecopy's screen: the bar in 0 on 2 over the shade in 4
// on 2, the window (frame 15 above and left, 0 below and right) with its
// texts in 11 or 0 and its title in 14 on 2, and the shadow.
const testing_support::ColourLegend kColours = {
    {'-', {4, 2}}, {'U', {15, 2}}, {'k', {0, 2}}, {'w', {14, 2}}, {'t', {11, 2}}, {'s', {8, 0}},
};

TEST(Backup, FirstScreenAndTheSetQuestion) {
  Safecopy b;
  b.Type({"y"});
  ASSERT_EQ(b.Start().kind, Outcome::KeysRanOut);
  const platform::Screen& first = b.ShownAt(0);
  // The bar, the shade in 4 on 2, the window with its title on the upper
  // edge and the question, and its shadow.
  EXPECT_TRUE(testing_support::ShowsPicture(
      first, 1, 1,
      {
          {"                             KESTRANE Utilities                                 ",
           "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "--------------------------------------------------------------------------------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "--------------------------------------------------------------------------------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "--------------------------------------------------------------------------------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "--------------------------------------------------------------------------------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "--------------------------------------------------------------------------------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "--------------------------------------------------------------------------------"},
          {"▒▒▒▒▒▒▒▒▒┌──────────────── [ Back-Up of Data files ] ───────────────┐▒▒▒▒▒▒▒▒▒▒▒",
           "---------UUUUUUUUUUUUUUUUUwwwwwwwwwwwwwwwwwwwwwwwwwwwUUUUUUUUUUUUUUUU-----------"},
          {"▒▒▒▒▒▒▒▒▒│                                                          │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│    This process will copy or compress and copy all race  │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwttttttttttttttttttttttttttttttttttttttttttttttttttttwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│    data to floppy diskettes.                             │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwttttttttttttttttttttttttttttttttttttttttttttwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│                                                          │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│                                                          │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│    Do you wish to continue   Y/N                         │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwttttttttttttttttttttttttttttttwwwwwwwwwwwwwwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│                                                          │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│                                                          │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│                                                          │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒└──────────────────────────────────────────────────────────┘▒▒▒▒▒▒▒▒▒▒▒",
           "---------kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkks----------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "----------ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss----------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "--------------------------------------------------------------------------------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "--------------------------------------------------------------------------------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "--------------------------------------------------------------------------------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "--------------------------------------------------------------------------------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "--------------------------------------------------------------------------------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "--------------------------------------------------------------------------------"},
      },
      kColours));
  const platform::Screen& s = b.run.Screen();
  ExpectText(s, 10, 15, "Which data directory 1 - 4  ", 0, 2);
  ExpectText(s, 18, 30, "[ENTER] to Quit", 0, 2);
  // The window was drawn again without its title.
  EXPECT_EQ(s.At(8, 27).ch, 196);
}

TEST(Backup, AnswerNotContainedInYyStartsVuzo) {
  for (const char* answer : {"n", "N", "no", "x"}) {
    Safecopy b;
    b.Type({answer});
    const Outcome out = b.Start();
    EXPECT_EQ(out.kind, Outcome::Started) << answer;
    EXPECT_EQ(out.startedName, "vuzo");
    EXPECT_TRUE(b.argv.empty());
  }
}

// N into drive A: the dog files byte for byte, the label with the date, and
// back in the starting folder, so that set 1 then backs up the files there.
TEST(Backup, NoneCopiesTheDogFilesAndLabelsTheDiskette) {
  Safecopy b;
  b.Type({"", "2", "n", "a"});
  b.Key();
  const std::size_t labelShown = b.Mark();
  b.Key();
  b.Type({"1", "N", "A:"});
  b.Key();
  b.Key();
  const std::size_t end = b.Mark();
  b.Type({""});
  const Outcome out = b.Start();
  ASSERT_EQ(out.kind, Outcome::Started);
  EXPECT_EQ(out.startedName, "vuzo");

  const platform::Screen& label = b.ShownAt(labelShown);
  EXPECT_TRUE(testing_support::ShowsPicture(
      label, 8, 1,
      {
          {"▒▒▒▒▒▒▒▒▒┌──────────────────────────────────────────────────────────┐▒▒▒▒▒▒▒▒▒▒▒",
           "---------UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU-----------"},
          {"▒▒▒▒▒▒▒▒▒│                                                          │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│    Which data directory 1 - 4  2                         │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwkkkkkkkkkkkkkkkkkkkkkkkkkkkkkwwwwwwwwwwwwwwwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│    Which COMPRESS 'Z'ip, 'A'rj, 'N'one, 'Q'uit : n       │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│                                                          │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│    Enter floppy disk drive letter (A: or B:) a           │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│    Press any key to start copy                           │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwkkkkkkkkkkkkkkkkkkkkkkkkkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│    Copy is complete..remove and label this diskette      │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkks----------"},
          {"▒▒▒▒▒▒▒▒▒│    as DOG DATA directory-2 03-15-1995                    │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkwwwwwwwwwwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒│    Press any key to continue ...                         │▒▒▒▒▒▒▒▒▒▒▒",
           "---------Uwwwwkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkwwwwwwwwwwwwwwwwwwwwwwwwks----------"},
          {"▒▒▒▒▒▒▒▒▒└───────────────────[ENTER] to Quit────────────────────────┘▒▒▒▒▒▒▒▒▒▒▒",
           "---------kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkks----------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "----------ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss----------"},
          {"▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
           "--------------------------------------------------------------------------------"},
      },
      kColours));
  EXPECT_EQ(Row(b.ShownAt(end), 10, 15, 42), "Which data directory 1 - 4  ");

  // Set 1's files over set 2's: dog.idx is the DOG.IDX already there.
  EXPECT_EQ(b.OnDriveA(), (std::vector<std::string>{"DOG.IDX", "dog.dat"}));
  EXPECT_EQ(b.A("DOG.IDX"), Text("home index"));
  EXPECT_EQ(b.A("dog.dat"), Text("home race lines"));
  EXPECT_TRUE(b.argv.empty());
  EXPECT_EQ(b.run.P().paths.CurrentDir(), b.run.Dir().string());

  const platform::Screen& s = b.run.Screen();
  ExpectText(s, 17, 15, "BACK UP Process is complete.................", 0, 2);
  EXPECT_EQ(b.run.Console().PausedMs(), 1000);
}

TEST(Backup, OneSetCopiesItsDogFilesByteForByte) {
  Safecopy b;
  b.Type({"", "2", "n", "a"});
  b.Key();
  b.Key();
  b.Type({""});
  ASSERT_EQ(b.Start().kind, Outcome::Started);
  EXPECT_EQ(b.OnDriveA(), (std::vector<std::string>{"DOG.IDX", "dog.dat"}));
  EXPECT_EQ(b.A("dog.dat"), b.run.ReadFile("c/DATA/dog.dat"));
  EXPECT_EQ(b.A("DOG.IDX"), b.run.ReadFile("c/DATA/DOG.IDX"));
}

// Each archiver gets its argument vector in the data folder: the archive
// named by the set number as validated, the dog files expanded by the
// program. Only the first letter of the answer counts.
TEST(Backup, ArchiversAreRunWithArgumentVectorsInTheDataFolder) {
  struct Case {
    const char* answer;
    std::vector<std::string> argv;
    const char* archive;
  };
  const Case cases[] = {
      {"zip", {"zip", "-q", "vuzo2.zip", "DOG.IDX", "dog.dat"}, "vuzo2.zip"},
      {"a", {"arj", "a", "vuzo2", "DOG.IDX", "dog.dat"}, "vuzo2.ARJ"},
      {"L", {"lha", "a", "vuzo2", "DOG.IDX", "dog.dat"}, "vuzo2.lzh"},
  };
  for (const Case& c : cases) {
    Safecopy b;
    // The stand-in archiver writes its archive, as the real one would.
    b.run.P().shell.RecordArgv([&](const std::vector<std::string>& args, const std::string& dir) {
      b.argv.push_back(args);
      b.argvDir.push_back(dir);
      b.run.WriteFile(std::string("c/DATA/") + c.archive, Text("archive"));
      return 0;
    });
    b.Type({"", "2.5", c.answer, "a"});
    b.Key();
    b.Key();
    b.Type({""});
    ASSERT_EQ(b.Start().kind, Outcome::Started) << c.answer;
    ASSERT_EQ(b.argv.size(), 1u) << c.answer;
    EXPECT_EQ(b.argv[0], c.argv);
    EXPECT_EQ(b.argvDir[0], (b.run.Dir() / "c" / "DATA").string());
    EXPECT_EQ(b.OnDriveA(), std::vector<std::string>{c.archive});
  }
}

TEST(Backup, ZipArchiveIsMadeAndBothArchivesOfASharedFolderAreCopied) {
  Safecopy b;
  if (std::system("command -v zip >/dev/null && command -v unzip >/dev/null") != 0)
    GTEST_SKIP() << "zip and unzip are not installed (.ci/run installs them)";
  b.run.P().shell.RunForReal();
  b.Type({"", "2", "z", "a"});
  b.Key();
  b.Key();
  b.Type({"3", "Zip", "a"});
  b.Key();
  b.Key();
  b.Type({""});
  ASSERT_EQ(b.Start().kind, Outcome::Started);
  EXPECT_TRUE(b.run.FileExists("c/DATA/vuzo2.zip"));
  EXPECT_TRUE(b.run.FileExists("c/DATA/vuzo3.zip"));
  EXPECT_EQ(b.OnDriveA(), (std::vector<std::string>{"vuzo2.zip", "vuzo3.zip"}));
  EXPECT_EQ(b.A("vuzo2.zip"), b.run.ReadFile("c/DATA/vuzo2.zip"));

  const std::string list = "unzip -l '" + (b.run.Dir() / "a" / "vuzo3.zip").string() + "'";
  std::string listed;
  if (FILE* p = ::popen(list.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) listed += buf;
    ::pclose(p);
  }
  EXPECT_NE(listed.find("dog.dat"), std::string::npos) << listed;
  EXPECT_NE(listed.find("DOG.IDX"), std::string::npos) << listed;
  EXPECT_EQ(listed.find("other.dat"), std::string::npos) << listed;
  // The archiver's own output was not shown.
  EXPECT_EQ(b.run.Screen().At(19, 1).ch, 177);
}

// A missing or failing archiver and a failed copy are said in the window;
// nothing is copied for that set and the next set is asked.
TEST(Backup, MissingArchiverIsSaidAndNothingCopied) {
  Safecopy b;
  b.exitStatus = -1;
  b.Type({"", "2", "a"});
  const std::size_t said = b.Mark();
  b.Key();
  const std::size_t next = b.Mark();
  b.Type({""});
  ASSERT_EQ(b.Start().kind, Outcome::Started);
  const platform::Screen& s = b.ShownAt(said);
  ExpectText(s, 12, 15, "Compressing using ARJ ...please wait", 0, 2);
  ExpectText(s, 15, 15, "The archiver arj is not installed", 0, 2);
  ExpectText(s, 16, 15, "Nothing was copied for set 2", 0, 2);
  ExpectText(s, 17, 15, "Press any key to continue ... ", 0, 2);
  EXPECT_EQ(Row(s, 13, 15, 30), std::string(16, ' '));
  EXPECT_EQ(Row(b.ShownAt(next), 10, 15, 42), "Which data directory 1 - 4  ");
  EXPECT_TRUE(b.OnDriveA().empty());
}

// With no dog file in the data folder no archiver runs (given no names, it
// would pack every file of the folder): the window says so, as for N, and
// nothing is asked or written for that set.
TEST(Backup, NoDogFileIsSaidBeforeAnyArchiverRuns) {
  for (const char* answer : {"z", "A", "l"}) {
    Safecopy b;
    fs::remove(b.run.Dir() / "dog.dat");
    fs::remove(b.run.Dir() / "dog.idx");
    b.Type({"", "1", answer});
    const std::size_t said = b.Mark();
    b.Key();
    const std::size_t next = b.Mark();
    b.Type({""});
    ASSERT_EQ(b.Start().kind, Outcome::Started) << answer;
    EXPECT_TRUE(b.argv.empty()) << answer;
    const platform::Screen& s = b.ShownAt(said);
    EXPECT_EQ(Row(s, 12, 15, 68), std::string(54, ' ')) << answer;
    EXPECT_EQ(Row(s, 13, 15, 68), std::string(54, ' ')) << answer;
    ExpectText(s, 15, 15, "Copy failed: File not found", 0, 2);
    ExpectText(s, 16, 15, "No dog.* file in the data directory", 0, 2);
    ExpectText(s, 17, 15, "Press any key to continue ... ", 0, 2);
    EXPECT_EQ(Row(b.ShownAt(next), 10, 15, 42), "Which data directory 1 - 4  ");
    EXPECT_TRUE(b.OnDriveA().empty());
  }
}

TEST(Backup, FailingArchiverIsSaidWithItsExitStatus) {
  Safecopy b;
  b.exitStatus = 12;
  b.Type({"", "3", "z"});
  const std::size_t said = b.Mark();
  b.Key();
  b.Type({""});
  ASSERT_EQ(b.Start().kind, Outcome::Started);
  ExpectText(b.ShownAt(said), 15, 15, "zip failed, exit status 12", 0, 2);
  ExpectText(b.ShownAt(said), 16, 15, "Nothing was copied for set 3", 0, 2);
  EXPECT_TRUE(b.OnDriveA().empty());
}

// A folder in the place of either copy fails the copy before anything on
// the drive changes: the previous back-up stays as it was, no temporary is
// left, and the window says so.
TEST(Backup, FailedCopyIsSaidInsteadOfCopyComplete) {
  struct Case {
    const char* folder;  // on the drive in the place of this copy
    const char* kept;    // the other copy, which stays as it was
    const char* bytes;
  };
  for (const Case& c : {Case{"dog.dat", "dog.idx", "old index"}, Case{"dog.idx", "dog.dat", "old lines"}}) {
    Safecopy b;
    b.run.WriteFile(std::string("a/") + c.kept, Text(c.bytes));
    fs::create_directories(b.run.Dir() / "a" / c.folder);  // no file can be written there
    const std::vector<std::string> before = b.OnDriveA();
    const std::size_t said = b.BackUpToDriveA("1");
    ASSERT_EQ(b.Start().kind, Outcome::Started);
    const platform::Screen& s = b.ShownAt(said);
    ExpectText(s, 15, 15, "Copy failed: Path/File access error", 0, 2);
    ExpectText(s, 16, 15, "The drive keeps its previous back-up", 0, 2);
    EXPECT_EQ(b.OnDriveA(), before) << c.folder;
    EXPECT_EQ(b.A(c.kept), Text(c.bytes)) << c.folder;
    EXPECT_EQ(b.run.P().paths.CurrentDir(), b.run.Dir().string());
  }
}

// A failure after a copy was put in place does not say that the drive
// keeps its previous back-up. Two dog files whose names differ only in case
// (which a PC folder cannot hold) share one temporary on the drive, so the
// second has none left to put in place.
TEST(Backup, FailureAfterACopyWasPutInPlaceNamesTheFileNotCopied) {
  Safecopy b;
  b.run.WriteFile("DOG.DAT", Text("other race lines"));
  const std::size_t said = b.BackUpToDriveA("1");
  ASSERT_EQ(b.Start().kind, Outcome::Started);
  const platform::Screen& s = b.ShownAt(said);
  ExpectText(s, 15, 15, "Copy failed: File not found", 0, 2);
  ExpectText(s, 16, 15, "dog.dat was not copied to a:", 0, 2);
  EXPECT_EQ(b.OnDriveA(), std::vector<std::string>{"DOG.DAT"});
}

// A failure at each write of the copy, in turn (the shared checker): the
// drive keeps its previous back-up byte for byte, with the failure said, or
// holds the new one whole; no temporary is left on it either way.
TEST(BackupFailures, TheDriveKeepsItsPreviousBackUpOrHoldsTheNewOneWhole) {
  bool told = false;
  const int writes = testing_support::FailEachWriteInTurn(
      {"", "", {{"a/dog.dat", 1}, {"a/DOG.IDX", 1}}},
      [&](testing_support::ScriptedRun& run, const std::function<void()>& armed) {
        LayOut(run);
        run.WriteFile("a/dog.dat", Text("old lines"));
        run.WriteFile("a/DOG.IDX", Text("old index"));
        TypeLines(run, {"", "1", "n", "a"});
        run.Console().Keys({"x"});
        const std::size_t said = run.Queued();
        run.Console().Keys({"x"});
        TypeLines(run, {""});
        armed();
        safecopy::SafecopyState st;
        const Outcome out = run.Run([&] { safecopy::BackUpDataFiles(run.P(), st, ""); });
        EXPECT_EQ(out.kind, Outcome::Started) << out.message;
        const platform::Screen& s = run.ShownAt(said);
        if (!run.P().files.WriteFailurePending()) {  // a write failed
          told = Row(s, 15, 15, 68) == platform::FitText("Copy failed: Disk full", 54) &&
                 Row(s, 16, 15, 68) == platform::FitText("The drive keeps its previous back-up", 54);
          EXPECT_EQ(run.ReadFile("a/dog.dat"), Text("old lines"));
          EXPECT_EQ(run.ReadFile("a/DOG.IDX"), Text("old index"));
        } else {
          ExpectText(s, 15, 15, "Copy is complete..remove and label this diskette", 0, 2);
          EXPECT_EQ(run.ReadFile("a/dog.dat"), Text("home race lines"));
          EXPECT_EQ(run.ReadFile("a/DOG.IDX"), Text("home index"));
        }
        EXPECT_EQ(NamesIn(run, "a"), (std::vector<std::string>{"DOG.IDX", "dog.dat"}));
      },
      [&](const testing_support::ScriptedRun&, const Outcome&) { return told; });
  EXPECT_EQ(writes, 2);
}

// A drive that names no folder is refused and asked again; an empty answer
// leaves the set's copy out.
TEST(Backup, DriveIsAskedAgainUntilItNamesAFolder) {
  Safecopy b;
  b.Type({"", "2", "n", "q"});
  const std::size_t refused = b.Mark();
  b.Type({"C:\\NOWHERE", "C:\\DATA\\"});
  b.Key();
  b.Key();
  b.Type({"2", "n", ""});
  const std::size_t leftOut = b.Mark();
  b.Type({""});
  ASSERT_EQ(b.Start().kind, Outcome::Started);
  const platform::Screen& s = b.ShownAt(refused);
  ExpectText(s, 15, 15, "No drive or folder q: .... re-enter ", 0, 2);
  ExpectText(s, 13, 15, "Enter floppy disk drive letter (A: or B:) ", 0, 2);
  EXPECT_EQ(Row(s, 13, 57, 60), "    ");
  // The copy into the data folder itself: the files stay as they were.
  EXPECT_EQ(b.run.ReadFile("c/DATA/dog.dat"), Text(std::string("data race lines\0\r\n\x1a", 19)));
  EXPECT_EQ(Row(b.ShownAt(leftOut), 10, 15, 42), "Which data directory 1 - 4  ");
  EXPECT_TRUE(b.OnDriveA().empty());
}

// A refused answer goes whole, wherever it ran (over the window's frame and
// shadow, onto the next row), and each message replaces the whole of the
// one before: apart from the message, the screen stands as it did before
// the first answer.
TEST(Backup, RefusedDrivesLeaveNothingBehind) {
  Safecopy b;
  b.Type({"", "1", "n"});
  const std::size_t asked = b.Mark();
  b.Type({std::string(40, 'q')});
  const std::size_t second = b.Mark();
  b.Type({"b"});
  const std::size_t third = b.Mark();
  b.Type({"", ""});
  ASSERT_EQ(b.Start().kind, Outcome::Started);
  ExpectText(b.ShownAt(second), 15, 15, "No drive or folder " + std::string(35, 'q'), 0, 2);
  const platform::Screen& before = b.ShownAt(asked);
  const platform::Screen& s = b.ShownAt(third);
  const std::string message = "No drive or folder b: .... re-enter ";
  ExpectText(s, 15, 15, message, 0, 2);
  for (int row = 1; row <= platform::kRows; ++row)
    for (int col = row == 15 ? 15 + static_cast<int>(message.size()) : 1; col <= platform::kCols; ++col)
      EXPECT_EQ(s.At(row, col), before.At(row, col)) << "row " << row << ", column " << col;
}

// A drive that is the data folder of any set, however it is spelled, is
// refused as the set's own folder is: that set's files stay as they were.
// Drive H: is the folder safecopy starts in, which is the folder of set 1
// (no data path) and holds the folder of set 5's relative path "sub\".
TEST(Backup, DriveThatIsASetsDataFolderIsRefused) {
  struct Case {
    const char* set;
    const char* drive;
    const char* firstFile;
    const char* folder;  // of the run, the one refused
  };
  const Case cases[] = {
      {"1", "C:\\DATA", "dog.dat", "c/DATA"},
      {"1", "c:\\data\\..\\DATA\\", "dog.dat", "c/DATA"},
      {"1", "H:", "dog.dat", "."},
      {"2", "h:\\", "DOG.IDX", "."},
      {"2", "H:\\SUB", "DOG.IDX", "sub"},
      {"3", "C:\\DATA\\", "DOG.IDX", "c/DATA"},
  };
  for (const Case& c : cases) {
    Safecopy b;
    b.run.Config().settings.values["VUZO_DRIVE_H"] = b.run.Dir().string();
    b.run.Rebuild();
    b.run.WriteFile("factor.fil", Sets({"", "C:\\DATA\\", "C:\\DATA\\", "C:\\NOWHERE\\", "sub\\"}));
    b.run.WriteFile("sub/dog.dat", Text("sub race lines"));
    b.run.WriteFile("sub/dog.idx", Text("sub index"));
    const std::map<std::string, Bytes> before = DogFilesIn(b.run, c.folder);
    b.Type({"", c.set, "n", c.drive});
    b.Key();
    const std::size_t said = b.Mark();
    b.Key();
    b.Type({""});
    ASSERT_EQ(b.Start().kind, Outcome::Started) << c.drive;
    const platform::Screen& s = b.ShownAt(said);
    ExpectText(s, 15, 15, "Copy failed: File already open", 0, 2);
    ExpectText(s, 16, 15, std::string(c.firstFile) + " was not copied to " + c.drive, 0, 2);
    EXPECT_EQ(DogFilesIn(b.run, c.folder), before) << c.drive;
  }
}

// Any answer outside 1 to the number of sets beeps and is asked again.
TEST(Backup, SetQuestionTakesOnlyASetOfTheFile) {
  Safecopy b;
  b.Type({"", "0", "5", "-1", "99999", "1e30", "abc", "2.5", "q", ""});
  ASSERT_EQ(b.Start().kind, Outcome::Started);
  EXPECT_EQ(b.run.Console().Beeps(), 6);
  EXPECT_EQ(b.st.CurrentSetNumber, 2);
  EXPECT_TRUE(b.argv.empty());
}

TEST(Backup, LabelCarriesTheSetNumberAsTaken) {
  Safecopy b;
  b.Type({"", " 2.5", "n", "a"});
  b.Key();
  const std::size_t label = b.Mark();
  b.Key();
  b.Type({""});
  ASSERT_EQ(b.Start().kind, Outcome::Started);
  ExpectText(b.ShownAt(label), 16, 15, "as DOG DATA directory-2 03-15-1995", 0, 2);
}

// A data folder that does not exist: c:\dadodo is made once, the change of
// folder tried once more, and the set's back-up ends with the failure said.
TEST(Backup, MissingDataFolderIsTriedOnceAndSaid) {
  Safecopy b;
  b.Type({"", "4", "n"});
  const std::size_t said = b.Mark();
  b.Key();
  b.Type({"1", "n", "a"});
  b.Key();
  b.Key();
  b.Type({""});
  ASSERT_EQ(b.Start().kind, Outcome::Started);
  const platform::Screen& s = b.ShownAt(said);
  ExpectText(s, 15, 15, "Back-up failed: Path not found", 0, 2);
  ExpectText(s, 16, 15, "Data directory C:\\NOWHERE", 0, 2);
  EXPECT_TRUE(fs::is_directory(b.run.Dir() / "c" / "dadodo"));
  // The next set still backs up.
  EXPECT_EQ(b.A("dog.dat"), Text("home race lines"));
}

TEST(Backup, OtherFailuresEndTheProgramWithTheirText) {
  Safecopy b;
  fs::remove(b.run.Dir() / "factor.fil");
  fs::create_directories(b.run.Dir() / "factor.fil");
  const Outcome out = b.Start();
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(out.message, "Path/File access error");
}

TEST(BackupFolder, DropsTheEndingSeparatorButKeepsADrivesRoot) {
  struct Case {
    const char* prefix;
    const char* folder;
  };
  for (const Case& c : {Case{"C:\\RACING\\", "C:\\RACING"}, Case{"C:\\RACING", "C:\\RACING"},
                        Case{"C:\\", "C:\\"}, Case{"data/", "data"}, Case{"", ""},
                        Case{"C:\\A B\\SET 12345678901234567", "C:\\A B\\SET 12345678901234567"}})
    EXPECT_EQ(safecopy::BackupFolder(c.prefix), c.folder) << c.prefix;
}

}  // namespace
