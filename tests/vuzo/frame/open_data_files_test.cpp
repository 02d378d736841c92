// The opening of the data files: the set in use brought into range, the data
// path and its prefix, dog.dat and dog.idx under it, the auto-pick masks,
// and what a failed opening leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/record_files.h"
#include "data/set_choice.h"
#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "platform/slot.h"
#include "support/other_program.h"
#include "support/scripted_run.h"
#include "vuzo/frame/open_data_files.h"
#include "vuzo/frame/start_up.h"
#include "vuzo/state/error_handler.h"
#include "vuzo/state/vuzo_state.h"

namespace {

namespace fs = std::filesystem;
using platform::Bytes;
using testing_support::Outcome;
using testing_support::Row;
using testing_support::ScriptedRun;

// Set records: set k has racesForAnalysis 10 + k and the path given.
Bytes Sets(const std::vector<std::string>& paths) {
  // Records are 184 bytes, with the 16-bit number at offset 8 and the path in the 29 characters
  // from offset 145. k counts from 0 here while sets are numbered from 1, hence 11 + k: the first
  // path makes set 1, which holds 11.
  Bytes all;
  for (std::size_t k = 0; k < paths.size(); ++k) {
    Bytes b(184, 0);
    platform::PutInt16(b, 8, static_cast<std::int16_t>(11 + k));
    platform::PutText(b, 145, 29, paths[k]);
    all.insert(all.end(), b.begin(), b.end());
  }
  return all;
}

// Masks are 101-byte records: a label of 15 characters, a pattern of 50, and 36 further bytes that
// keep the fill value k, so the raw bytes of two records differ even outside their texts.
// extraBytes appends a tail of 'z' for a file that does not end on a record boundary.
Bytes Masks(int count, int extraBytes = 0) {
  Bytes all;
  for (int k = 1; k <= count; ++k) {
    Bytes m(101, static_cast<std::uint8_t>(k));
    platform::PutText(m, 0, 15, "MASK" + std::to_string(k));
    platform::PutText(m, 15, 50, "1-2-3 #" + std::to_string(k));
    all.insert(all.end(), m.begin(), m.end());
  }
  all.insert(all.end(), static_cast<std::size_t>(extraBytes), 'z');
  return all;
}

// One opening on its own scripted machine. The error handler is installed at construction, because
// these tests call OpenDataFiles directly and a failure has to end in message 99 and
// BackToMainMenu.
struct Opening {
  ScriptedRun run;
  vuzo::VuzoState st;
  bool toMenu = false;

  Opening() { Install(); }
  void Install() { vuzo::InstallRuntimeErrorHandler(run.P(), st); }
  // Drive C: maps to the folder "cdrive" of the test folder.
  void MapDriveC() {
    // The handler is installed on what run.P() gives, so it is put in again after Rebuild has
    // applied the new setting.
    fs::create_directory(run.Dir() / "cdrive");
    run.Config().settings.values["VUZO_DRIVE_C"] = (run.Dir() / "cdrive").string();
    run.Rebuild();
    Install();
  }
  // Runs the opening with setNumber as the set in use. BackToMainMenu is caught inside the run, so
  // a failed opening also ends as Outcome::Returned; a test has to look at toMenu to tell failure
  // from success.
  Outcome Open(std::int16_t setNumber) {
    st.CurrentSetNumber = setNumber;
    toMenu = false;
    return run.Run([&] {
      try {
        vuzo::OpenDataFiles(run.P(), st);
      } catch (const platform::BackToMainMenu&) {
        toMenu = true;
      }
    });
  }
  // File numbers as the tests use them: 1 is dog.dat, 2 is dog.idx, 3 is factor.fil.
  bool IsOpen(int n) { return run.P().files.IsOpen(n); }
  // Columns 10 to 58 are 49 characters, exactly the length of the message texts compared with it.
  std::string Shown() { return Row(run.Console().LastShown(), 23, 10, 58); }
};

const char kMessage19[] = "Un-identified error  19  has occured, press a key";

struct RangeCase {
  std::int16_t asked;
  std::int16_t used;
};

// With three sets in the file, a number above 3 falls back to set 1, not to the last set: 4 gives
// 1, and so does 32767, the largest 16-bit value. 0 gives 1 as well. Negative numbers are not
// brought into range and have their own test below.
class SetInRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SetInRange, LoadsTheSetInUse) {
  Opening o;
  o.run.WriteFile("factor.fil", Sets({"", "", ""}));
  ASSERT_EQ(o.Open(GetParam().asked).kind, Outcome::Returned);
  EXPECT_FALSE(o.toMenu);
  EXPECT_EQ(o.st.FactorSetCount, 3);
  EXPECT_EQ(o.st.CurrentSetNumber, GetParam().used);
  // The number read from the record proves that the record itself was loaded, not just the set
  // number corrected: set 3 must give 13.
  EXPECT_EQ(o.st.CurrentFactorSet.racesForAnalysis, 10 + GetParam().used);
  for (int n : {1, 2, 3}) EXPECT_TRUE(o.IsOpen(n)) << n;
  EXPECT_FALSE(o.IsOpen(9));
}

INSTANTIATE_TEST_SUITE_P(DataFiles, SetInRange,
                         ::testing::Values(RangeCase{5, 1}, RangeCase{0, 1}, RangeCase{1, 1}, RangeCase{3, 3},
                                           RangeCase{4, 1}, RangeCase{32767, 1}));

// The correction to set 1 holds in memory and on the menu; default.fac must still contain 5
// afterwards. KeysRanOut is the expected end, since no keys are scripted and the menu waits for
// one.
TEST(DataFiles, ASetBeyondTheLastShowsSet1OnTheMenu) {
  ScriptedRun run;
  vuzo::VuzoState st;
  run.WriteFile("factor.fil", Sets({"", "", ""}));
  Bytes five(2);
  platform::PutInt16(five, 0, 5);
  run.WriteFile("default.fac", five);
  ASSERT_EQ(run.Run([&] { vuzo::StartUp(run.P(), st, ""); }).kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(run.Screen(), 21, 27, 49), " [ESC] Ends program  1 ");
  EXPECT_EQ(run.ReadFile("default.fac"), five);
}

struct PathCase {
  std::string field;   // the set's dataPath as stored (29 characters)
  std::string prefix;  // DataPathPrefix
  std::string dogDat;  // where dog.dat and dog.idx are, from the test folder
  std::string dogIdx;
};

// Checks the prefix twice, as the opening leaves it in the state and as DerivePathPrefix returns
// it for the same field, and then where the files really appear on disk.
class DataPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(DataPath, DerivesThePrefixAndOpensTheFilesUnderIt) {
  const PathCase& c = GetParam();
  Opening o;
  o.MapDriveC();
  // The folder is made in lower case while the paths say RACING, so the expected files also show
  // that the case of a folder's name does not matter.
  fs::create_directory(o.run.Dir() / "cdrive" / "racing");
  Bytes set = Sets({""});
  // The field is copied byte for byte so that its padding, spaces or NULs, reaches the file as the
  // case gives it. Every field must therefore be 29 characters long, which Field sees to.
  std::memcpy(set.data() + 145, c.field.data(), 29);
  o.run.WriteFile("factor.fil", set);
  ASSERT_EQ(o.Open(1).kind, Outcome::Returned);
  EXPECT_FALSE(o.toMenu);
  EXPECT_EQ(o.st.DataPathPrefix, c.prefix);
  EXPECT_EQ(data::DerivePathPrefix(c.field), c.prefix);
  EXPECT_TRUE(fs::is_regular_file(o.run.Dir() / c.dogDat)) << c.dogDat;
  EXPECT_TRUE(fs::is_regular_file(o.run.Dir() / c.dogIdx)) << c.dogIdx;
  // factor.fil and autopick.msk stay in the current folder.
  EXPECT_TRUE(fs::is_regular_file(o.run.Dir() / "autopick.msk"));
  EXPECT_EQ(o.run.ReadFile("factor.fil"), set);
}

// Pads text to the full field. It must not be longer than 29 characters, because the subtraction
// is unsigned and would wrap to a huge length.
std::string Field(const std::string& text, char pad = ' ') {
  return text + std::string(29 - text.size(), pad);
}

// Trailing spaces and NULs are dropped in any mixture; the mixed case passes the length 13 because
// a plain literal would end at its inner NUL. What is left counts as a path from three characters
// on: "C:" and "X" give an empty prefix, "C:\" and "ABC" are kept.
INSTANTIATE_TEST_SUITE_P(
    DataFiles, DataPath,
    ::testing::Values(PathCase{Field("C:\\RACING\\"), "C:\\RACING\\", "cdrive/racing/dog.dat",
                               "cdrive/racing/dog.idx"},
                      PathCase{Field("C:\\RACING\\", '\0'), "C:\\RACING\\", "cdrive/racing/dog.dat",
                               "cdrive/racing/dog.idx"},
                      PathCase{Field(std::string("C:\\RACING\\ \0 ", 13), '\0'), "C:\\RACING\\",
                               "cdrive/racing/dog.dat", "cdrive/racing/dog.idx"},
                      PathCase{Field("C:"), "", "dog.dat", "dog.idx"},
                      PathCase{Field("C:\\"), "C:\\", "cdrive/dog.dat", "cdrive/dog.idx"},
                      PathCase{Field(""), "", "dog.dat", "dog.idx"},
                      PathCase{Field("", '\0'), "", "dog.dat", "dog.idx"},
                      PathCase{Field("X"), "", "dog.dat", "dog.idx"},
                      // A path without "\" at its end is joined to the names as it stands.
                      PathCase{Field("ABC"), "ABC", "ABCdog.dat", "ABCdog.idx"}));

// Three ways for a folder to be missing: under the mapped drive, on a drive with no mapping, and
// relative to the current folder. The checks also fix the order of the steps: the set and prefix
// are in place before dog.dat fails, and the masks come after it.
TEST(DataFiles, ADataPathThatDoesNotExistShowsMessage99With19) {
  for (const std::string path : {"C:\\NOWHERE\\", "Q:\\RACING\\", "NOWHERE\\"}) {
    Opening o;
    o.MapDriveC();
    o.run.WriteFile("factor.fil", Sets({"", path}));
    o.run.WriteFile("autopick.msk", Masks(2));
    // Values that the mask file cannot produce: it holds two masks, so a count still at 4 and the
    // label EARLIER mean that the table was not touched.
    o.st.MaskCount = 4;
    o.st.MaskTable[1].label = "EARLIER";
    o.run.Console().Keys({"x"});
    ASSERT_EQ(o.Open(2).kind, Outcome::Returned) << path;
    EXPECT_TRUE(o.toMenu) << path;
    EXPECT_EQ(o.Shown(), kMessage19) << path;
    EXPECT_TRUE(o.IsOpen(3)) << path;
    EXPECT_FALSE(o.IsOpen(1)) << path;
    EXPECT_FALSE(o.IsOpen(2)) << path;
    EXPECT_EQ(o.st.CurrentFactorSet.racesForAnalysis, 12) << path;
    EXPECT_EQ(o.st.DataPathPrefix, path) << path;
    // The masks were not reached.
    EXPECT_EQ(o.st.MaskCount, 4) << path;
    EXPECT_EQ(o.st.MaskTable[1].label, "EARLIER") << path;
  }
}

// A data path holding control bytes (typed with Ctrl keys, or a damaged
// factor.fil) names no file: the opening fails (message 99 with 19), no
// file is made with those bytes in its name, and a later use of the prefix
// is error 64 (message 99 with 64, and the main menu).
TEST(DataFiles, ADataPathWithControlBytesIsABadFileName) {
  // The second path is split into two literals because C is a hexadecimal digit: written in one
  // piece, \x07C would be read as a single escape. The third begins with the terminal sequence
  // that clears the screen.
  for (const std::string path : {"AB\x01",
                                 "C:\\RA\x07"
                                 "CING\\",
                                 "\x1b[2J\\"}) {
    Opening o;
    o.MapDriveC();
    fs::create_directory(o.run.Dir() / "cdrive" / "racing");
    o.run.WriteFile("factor.fil", Sets({"", path}));
    o.run.Console().Keys({"x"});
    ASSERT_EQ(o.Open(2).kind, Outcome::Returned) << path;
    EXPECT_TRUE(o.toMenu) << path;
    EXPECT_EQ(o.Shown(), kMessage19) << path;
    EXPECT_FALSE(o.IsOpen(1)) << path;
    // The whole test folder is searched, since a file made by mistake could lie in any folder of
    // it. The cast keeps bytes from 128 up from counting as negative and so as control bytes.
    for (const auto& e : fs::recursive_directory_iterator(o.run.Dir())) {
      const std::string name = e.path().filename().string();
      EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 32;
      })) << testing::PrintToString(name);
    }
    bool toMenu = false;
    // The second message needs a key of its own; the first "x" was used up by message 99 with 19.
    o.run.Console().Keys({"x"});
    o.run.Run([&] {
      try {
        data::ReopenDogDat(o.run.P().files, o.st.DataPathPrefix);
      } catch (const platform::BackToMainMenu&) {
        toMenu = true;
      }
    });
    EXPECT_TRUE(toMenu) << path;
    EXPECT_EQ(o.Shown(), "Un-identified error  64  has occured, press a key") << path;
  }
}

// A negative number is kept as it is and the read of its record fails. The set planted in memory
// (77) survives, but the old prefix does not: it comes out empty, so later use of it cannot lead
// to OLD\. factor.fil is already open by then, the dog files are not.
TEST(DataFiles, ANegativeSetNumberFailsOnItsReadAndKeepsTheSetInMemory) {
  Opening o;
  o.run.WriteFile("factor.fil", Sets({"", ""}));
  o.st.CurrentFactorSet.racesForAnalysis = 77;
  o.st.DataPathPrefix = "OLD\\";
  o.run.Console().Keys({"x"});
  ASSERT_EQ(o.Open(-2).kind, Outcome::Returned);
  EXPECT_TRUE(o.toMenu);
  EXPECT_EQ(o.Shown(), kMessage19);
  EXPECT_EQ(o.st.CurrentSetNumber, -2);
  EXPECT_EQ(o.st.CurrentFactorSet.racesForAnalysis, 77);
  EXPECT_EQ(o.st.DataPathPrefix, "");
  EXPECT_TRUE(o.IsOpen(3));
  EXPECT_FALSE(o.IsOpen(1));
  EXPECT_FALSE(o.IsOpen(2));
}

TEST(DataFiles, ANegativeDefaultSetComesUpOnTheMenuWithoutDataFiles) {
  ScriptedRun run;
  vuzo::VuzoState st;
  run.WriteFile("factor.fil", Sets({""}));
  Bytes minus(2);
  platform::PutInt16(minus, 0, -3);
  run.WriteFile("default.fac", minus);
  run.Console().Keys({"x"});
  ASSERT_EQ(run.Run([&] { vuzo::StartUp(run.P(), st, ""); }).kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(run.Screen(), 21, 27, 49), " [ESC] Ends program -3 ");
  EXPECT_FALSE(run.P().files.IsOpen(1));
  EXPECT_FALSE(run.FileExists("dog.dat"));
}

const char kInUse[] = "Data files are in use by another program, press a key";

// A vuzo started while another program of the system holds the data files:
// the opening shows their message and tries again after each key, so it goes
// on, masks and all, once that program has ended.
TEST(DataFiles, DataFilesHeldByAnotherProgramOpenOnceItHasEnded) {
  ScriptedRun run;
  vuzo::VuzoState st;
  run.WriteFile("autopick.msk", Masks(2));
  testing_support::OtherProgram other(run.Dir());
  // The first try beeps and takes an "x"; the second try beeps again, and at that second beep the
  // other program lets go. The second "x" then starts the try that succeeds.
  run.OnPoll([&] {
    if (run.Console().Beeps() == 2) other.Release();
  });
  run.Console().Keys({"x", "x"});
  ASSERT_EQ(run.Run([&] { vuzo::StartUp(run.P(), st, ""); }).kind, Outcome::KeysRanOut);
  EXPECT_EQ(run.Console().Beeps(), 2);
  // The text is listed once although it was shown for both tries; the beeps are what count the
  // tries.
  EXPECT_EQ(run.Messages(), std::vector<std::string>{kInUse});
  for (int n : {1, 2, 3}) EXPECT_TRUE(run.P().files.IsOpen(n)) << n;
  EXPECT_EQ(st.MaskCount, 2);
  EXPECT_EQ(Row(run.Screen(), 10, 7, 32), " A) Enter a New Greyhound ");
}

// Esc there brings the main menu up without the data files, and without
// message 99.
TEST(DataFiles, EscAtDataFilesHeldByAnotherProgramShowsTheMenuWithoutThem) {
  ScriptedRun run;
  vuzo::VuzoState st;
  testing_support::OtherProgram other(run.Dir());
  run.Console().Keys({platform::keys::kEsc});
  ASSERT_EQ(run.Run([&] { vuzo::StartUp(run.P(), st, ""); }).kind, Outcome::KeysRanOut);
  // KeysRanOut would also fit a run left waiting at a further message, so the list of messages and
  // the menu row below are what settle the case.
  EXPECT_EQ(run.Messages(), std::vector<std::string>{kInUse});
  EXPECT_TRUE(run.P().files.IsOpen(3));
  EXPECT_FALSE(run.P().files.IsOpen(1));
  EXPECT_FALSE(run.P().files.IsOpen(2));
  EXPECT_EQ(Row(run.Screen(), 10, 7, 32), " A) Enter a New Greyhound ");
}

struct MaskCase {
  Bytes file;
  int count;
};

// The number of masks is the file size divided by 101, rounded down, and at most 15: 150 bytes
// give 1, 100 bytes give 0, and 20 records give 15.
class MaskFile : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskFile, LoadsAtMost15WholeMasks) {
  const MaskCase& c = GetParam();
  Opening o;
  o.run.WriteFile("autopick.msk", c.file);
  ASSERT_EQ(o.Open(1).kind, Outcome::Returned);
  EXPECT_FALSE(o.toMenu);
  EXPECT_EQ(o.st.MaskCount, c.count);
  for (int k = 1; k <= c.count; ++k) {
    EXPECT_EQ(o.st.MaskTable[platform::Slot(k)].label, platform::FitText("MASK" + std::to_string(k), 15))
        << k;
    EXPECT_EQ(o.st.MaskTable[platform::Slot(k)].pattern, platform::FitText("1-2-3 #" + std::to_string(k), 50))
        << k;
    // Mask k occupies bytes (k - 1) * 101 up to k * 101 of the file, so mask 2 is bytes 101 to
    // 201.
    EXPECT_EQ(o.st.MaskTable[platform::Slot(k)].raw,
              Bytes(c.file.begin() + (k - 1) * 101, c.file.begin() + k * 101))
        << k;
  }
  // In a fresh state the slots past the count stay zero, which shows that neither a partial record
  // nor a sixteenth mask leaks into the table.
  for (int k = c.count + 1; k <= 15; ++k)
    EXPECT_EQ(o.st.MaskTable[platform::Slot(k)].raw, Bytes(101, 0)) << k;
  // Masks are numbered from 1; slot 0 is not filled by the opening.
  EXPECT_EQ(o.st.MaskTable[0].raw, Bytes(101, 0));
  EXPECT_FALSE(o.IsOpen(9));
  EXPECT_EQ(o.run.ReadFile("autopick.msk"), c.file);
}

INSTANTIATE_TEST_SUITE_P(DataFiles, MaskFile,
                         ::testing::Values(MaskCase{Masks(3), 3},      // 303 bytes
                                           MaskCase{Masks(20), 15},    // 20 records
                                           MaskCase{Masks(1, 49), 1},  // a partial last record
                                           MaskCase{Masks(0, 100), 0}, MaskCase{Masks(15), 15}));

TEST(DataFiles, NoMaskFileIsCreatedEmpty) {
  Opening o;
  ASSERT_EQ(o.Open(0).kind, Outcome::Returned);
  EXPECT_TRUE(o.run.FileExists("autopick.msk"));
  EXPECT_EQ(o.run.ReadFile("autopick.msk"), Bytes{});
  EXPECT_EQ(o.st.MaskCount, 0);
}

// Loading overwrites just the slots it has masks for. After five masks and then two, slot 5 still
// holds MASK5, so code that reads the table has to go by MaskCount and not by whether a slot is
// blank.
TEST(DataFiles, SlotsAboveTheMaskCountKeepAnEarlierOpeningsMasks) {
  Opening o;
  o.run.WriteFile("autopick.msk", Masks(5));
  ASSERT_EQ(o.Open(1).kind, Outcome::Returned);
  // Closed so that the second opening starts with no file number in use and the mask file can be
  // replaced.
  o.run.P().files.CloseAll();
  Bytes two = Masks(2);
  platform::PutText(two, 0, 15, "NEW1");
  o.run.WriteFile("autopick.msk", two);
  ASSERT_EQ(o.Open(1).kind, Outcome::Returned);
  EXPECT_EQ(o.st.MaskCount, 2);
  EXPECT_EQ(o.st.MaskTable[1].label, platform::FitText("NEW1", 15));
  EXPECT_EQ(o.st.MaskTable[5].label, platform::FitText("MASK5", 15));
}

// With no sets the number asked for, 3, becomes 1 although there is no record 1 to read. The set
// in memory is then 184 zero bytes, whose path of NULs gives an empty prefix, so the dog files
// land in the current folder.
TEST(DataFiles, AnEmptyOrMissingFactorFileGivesSet1OfZerosAndStaysEmpty) {
  for (bool present : {false, true}) {
    Opening o;
    if (present) o.run.WriteFile("factor.fil", {});
    ASSERT_EQ(o.Open(3).kind, Outcome::Returned);
    EXPECT_EQ(o.st.FactorSetCount, 0);
    EXPECT_EQ(o.st.CurrentSetNumber, 1);
    EXPECT_EQ(o.st.CurrentFactorSet.raw, Bytes(184, 0));
    EXPECT_EQ(o.st.CurrentFactorSet.dataPath, std::string(29, '\0'));
    EXPECT_EQ(o.st.DataPathPrefix, "");
    EXPECT_EQ(o.run.ReadFile("factor.fil"), Bytes{});
    EXPECT_TRUE(o.run.FileExists("dog.dat"));
    EXPECT_TRUE(o.run.FileExists("dog.idx"));
  }
}

TEST(DataFiles, AFactorFileOfAnyBytesOpensUnchanged) {
  Opening o;
  Bytes odd = Sets({"", ""});
  // Set 2 of garbage: NaN, infinity, huge and negative numbers, a CR in the
  // path (no file name: the opening fails, message 99 with 19); then a
  // partial third record.
  for (std::size_t i = 184; i < odd.size(); ++i) odd[i] = static_cast<std::uint8_t>(i * 37);
  platform::PutSingle(odd, 184 + 0, std::numeric_limits<float>::quiet_NaN());
  platform::PutSingle(odd, 184 + 4, std::numeric_limits<float>::infinity());
  platform::PutSingle(odd, 184 + 114, 3.0e38f);
  platform::PutInt16(odd, 184 + 8, -32768);
  // Offset 150 lies inside the path, which runs from 145 to 173.
  odd[184 + 150] = '\r';
  odd.insert(odd.end(), 50, std::uint8_t{0xff});
  o.run.WriteFile("factor.fil", odd);
  o.run.Console().Keys({"x"});
  ASSERT_EQ(o.Open(2).kind, Outcome::Returned);
  EXPECT_TRUE(o.toMenu);
  EXPECT_EQ(o.Shown(), kMessage19);
  EXPECT_EQ(o.st.FactorSetCount, 2);
  // NaN is unequal even to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(o.st.CurrentFactorSet.earlySpeedFactor));
  EXPECT_EQ(o.st.CurrentFactorSet.racesForAnalysis, -32768);
  EXPECT_EQ(o.st.CurrentFactorSet.raw, Bytes(odd.begin() + 184, odd.begin() + 368));
  EXPECT_EQ(o.run.ReadFile("factor.fil"), odd);
}

// 32768 sets are one more than a signed 16-bit number can hold. The opening fails although set 1,
// the one asked for, is there, and factor.fil keeps its size.
TEST(DataFiles, MoreSetsThanA16BitCountHoldsFailsWith19) {
  Opening o;
  o.run.WriteFile("factor.fil", Sets({""}));
  // Growing the file this way fills it with zeros, which saves building some 6 MB of records in
  // memory.
  fs::resize_file(o.run.Dir() / "factor.fil", 184u * 32768u);
  o.run.Console().Keys({"x"});
  ASSERT_EQ(o.Open(1).kind, Outcome::Returned);
  EXPECT_TRUE(o.toMenu);
  EXPECT_EQ(o.Shown(), kMessage19);
  EXPECT_TRUE(o.IsOpen(3));
  EXPECT_FALSE(o.IsOpen(1));
  EXPECT_EQ(fs::file_size(o.run.Dir() / "factor.fil"), 184u * 32768u);
}

TEST(DataFiles, TheOpeningRunsTheTitleProgramFirst) {
  Opening o;
  ASSERT_EQ(o.Open(1).kind, Outcome::Returned);
  // The whole list is compared, so starting the title program twice, or any other program, fails
  // too.
  EXPECT_EQ(o.run.P().shell.Recorded(), std::vector<std::string>{"kstitle.com"});
}

TEST(DataFiles, ReopensDogFilesUnderThePrefix) {
  Opening o;
  fs::create_directory(o.run.Dir() / "data");
  o.run.WriteFile("factor.fil", Sets({"DATA\\"}));
  ASSERT_EQ(o.Open(1).kind, Outcome::Returned);
  ASSERT_TRUE(o.run.P().files.Put(1, 2, Bytes(124, 'r')));
  ASSERT_TRUE(o.run.P().files.Put(2, 1, Bytes(22, 'i')));
  bool dat = false, idx = false;
  o.run.Run([&] {
    dat = data::ReopenDogDat(o.run.P().files, o.st.DataPathPrefix);
    idx = data::ReopenDogIdx(o.run.P().files, o.st.DataPathPrefix);
  });
  EXPECT_TRUE(dat);
  EXPECT_TRUE(idx);
  EXPECT_EQ(o.run.P().files.RecordCount(1), 2);
  EXPECT_EQ(o.run.P().files.RecordCount(2), 1);
  EXPECT_EQ(fs::file_size(o.run.Dir() / "data" / "dog.dat"), 248u);
}

}  // namespace
