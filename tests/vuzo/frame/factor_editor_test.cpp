// The factor-set editor of entry F, driven through whole runs of vuzo with
// scripted keys; checked on the screen's cells and on factor.fil's bytes.
#include <gtest/gtest.h>

#include <cerrno>

#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "support/record_bytes.h"
#include "support/scripted_run.h"
#include "support/vuzo_run.h"

namespace {

using platform::Bytes;
namespace keys = platform::keys;
using testing_support::I16;
using testing_support::Outcome;
using testing_support::Row;

const char kCommandLine[] = " [ESC]=Cancel..[F10]=Save..[F9]=Modify.. [F2]=Add New Path ";

// A factor set whose unused and reserved bytes hold a pattern, so that a
// write that loses them shows.
Bytes SetRecord(int seed) {
  Bytes b(184, 0);
  for (std::size_t i = 82; i < 102; ++i) b[i] = static_cast<std::uint8_t>(0xA0 + seed);
  for (int i = 118; i < 140; ++i)
    b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xB0 + seed + i % 7);
  for (std::size_t i = 174; i < 184; ++i) b[i] = static_cast<std::uint8_t>(0xC0 + seed);
  platform::PutSingle(b, 0, 1.5f + static_cast<float>(seed));
  platform::PutSingle(b, 4, 2.5f);
  platform::PutInt16(b, 8, static_cast<std::int16_t>(4 + seed));
  for (std::size_t g = 0; g < 6; ++g) platform::PutSingle(b, 10 + 4 * g, 10.0f + static_cast<float>(g));
  for (std::size_t c = 0; c < 8; ++c) {
    platform::PutText(b, 34 + 2 * c, 2, std::string(1, static_cast<char>('P' + c)));
    platform::PutSingle(b, 50 + 4 * c, 20.0f + static_cast<float>(c));
  }
  platform::PutSingle(b, 102, 3.0f);
  platform::PutSingle(b, 106, 4.0f);
  platform::PutSingle(b, 110, 5.0f);
  platform::PutSingle(b, 114, 6.0f);
  platform::PutText(b, 140, 5, "YNYNY");
  platform::PutText(b, 145, 29, "");  // blanks: the current folder
  return b;
}

Bytes Concat(const std::vector<Bytes>& records) {
  Bytes all;
  for (const Bytes& r : records) all.insert(all.end(), r.begin(), r.end());
  return all;
}

Bytes F32(float v) {
  Bytes b(4);
  platform::PutSingle(b, 0, v);
  return b;
}
Bytes Txt(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes Slice(const Bytes& b, std::ptrdiff_t offset, std::ptrdiff_t width) {
  return Bytes(b.begin() + offset, b.begin() + offset + width);
}

// vuzo on a folder with factor.fil of `sets` sets and, when `defaultSet`
// >= 0, default.fac naming it.
struct Editor : testing_support::Vuzo {
  std::vector<Bytes> records;

  explicit Editor(int sets = 1, int defaultSet = -1) {
    for (int k = 1; k <= sets; ++k) records.push_back(SetRecord(k));
    run.WriteFile("factor.fil", Concat(records));
    if (defaultSet >= 0) run.WriteFile("default.fac", I16(static_cast<std::int16_t>(defaultSet)));
  }
  Bytes File() const { return run.ReadFile("factor.fil"); }
};

std::vector<std::string> Repeat(const std::string& key, int n) {
  return std::vector<std::string>(static_cast<std::size_t>(n), key);
}

// One typed value at one field: where it lands in the record and how the
// field shows it again.
struct EditCase {
  const char* name;
  int field;
  std::vector<std::string> typed;  // keys, Enter included
  std::ptrdiff_t offset;
  Bytes stored;
  int row, col;
  std::string shown;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> TypeText(const std::string& text) {
  std::vector<std::string> ks;
  for (char c : text) ks.push_back(std::string(1, c));
  ks.push_back(keys::kEnter);
  return ks;
}

std::string Pad(const std::string& s, std::size_t n) { return s + std::string(n - s.size(), ' '); }

const std::vector<EditCase>& EditCases() {
  static const std::vector<EditCase> cases = {
      {"RacesRoundsHalfDown", 1, TypeText("2.5"), 8, I16(2), 3, 31, " 2 "},
      {"RacesRoundsHalfUp", 1, TypeText("3.5"), 8, I16(4), 3, 31, " 4 "},
      {"RacesErasedIsZero", 1, {"7", keys::kBackspace, keys::kEnter}, 8, I16(0), 3, 31, " 0 "},
      {"EarlySpeedNoNumberIsZero", 2, TypeText("ABC"), 0, F32(0), 4, 31, " 0 "},
      {"EarlySpeedFunctionKeyIsZero", 2, {keys::F(1)}, 0, F32(0), 4, 31, " 0 "},
      {"LateSpeed", 3, TypeText("1.25"), 4, F32(1.25f), 5, 31, " 1.25 "},
      {"Attitude", 4, TypeText(".5"), 102, F32(0.5f), 6, 31, " .5 "},
      {"PostPosition", 5, TypeText("-2"), 106, F32(-2), 4, 66, "-2 "},
      {"Propensity", 6, TypeText("3e2"), 110, F32(300), 5, 66, " 300 "},
      {"SpeedTooWideForPicture", 7, TypeText("123.456"), 114, F32(123.456f), 6, 66, "%123.456"},
      {"SpeedRoundedOnlyOnScreen", 7, TypeText("1.23456"), 114, F32(1.23456f), 6, 66, " 1.235     "},
      {"GradeA", 8, TypeText("7"), 10, F32(7), 8, 31, " 7 "},
      {"GradeM", 13, TypeText("2.25"), 30, F32(2.25f), 13, 31, " 2.25 "},
      {"CodeCutToTwoUpperCase", 14, TypeText("xyz"), 34, Txt("XY"), 8, 56, "XY"},
      {"CodePaddedToTwo", 16, TypeText("q"), 36, Txt("Q "), 9, 56, "Q "},
      {"CodeErasedIsBlank", 14, {"a", keys::kBackspace, keys::kEnter}, 34, Txt("  "), 8, 56, "  "},
      {"CodeFunctionKeyIsItsCode",
       28,
       {keys::F(1)},
       48,
       Txt(std::string("\0;", 2)),
       15,
       56,
       std::string("\0;", 2)},
      {"CodeInsIsItsCode", 16, {keys::kIns}, 36, Txt(std::string("\0R", 2)), 9, 56, std::string("\0R", 2)},
      {"CodeCaretIsAValue", 18, {"^"}, 38, Txt("^ "), 10, 56, "^ "},
      {"ValueStarIsZero", 17, {"*"}, 54, F32(0), 9, 66, " 0 "},
      {"FirstCustomValue", 15, TypeText("1.5"), 50, F32(1.5f), 8, 66, " 1.5 "},
      {"EighthCustomValue", 29, TypeText("7.5"), 78, F32(7.5f), 15, 66, " 7.5 "},
      {"OptionFirstCharUpper", 30, TypeText("yes"), 140, Txt("Y"), 17, 48, "Y "},
      {"OptionNo", 31, TypeText("n"), 141, Txt("N"), 18, 48, "N "},
      {"OptionErasedIsBlank", 32, {"y", keys::kBackspace, keys::kEnter}, 142, Txt(" "), 19, 48, "  "},
      {"OptionThreeBlanks", 34, TypeText("abc"), 144, Txt("A"), 21, 48, "A  "},
      {"PathGetsBackslash", 35, TypeText("c:\\vuzo\\data"), 145, Txt(Pad("C:\\VUZO\\DATA\\", 29)), 22, 48,
       Pad("C:\\VUZO\\DATA\\", 29)},
      {"PathOf28GetsBackslash", 35, TypeText("abcdefghijklmnopqrstuvwxyz12"), 145,
       Txt("ABCDEFGHIJKLMNOPQRSTUVWXYZ12\\"), 22, 48, "ABCDEFGHIJKLMNOPQRSTUVWXYZ12\\"},
      {"PathOf30IsCut", 35, TypeText("abcdefghijklmnopqrstuvwxyz1234"), 145,
       Txt("ABCDEFGHIJKLMNOPQRSTUVWXYZ123"), 22, 48, "ABCDEFGHIJKLMNOPQRSTUVWXYZ123"},
      {"PathErasedIsBackslash",
       35,
       {"a", keys::kBackspace, keys::kEnter},
       145,
       Txt(Pad("\\", 29)),
       22,
       48,
       Pad("\\", 29)},
  };
  return cases;
}

class FactorFieldEdit : public ::testing::TestWithParam<EditCase> {};

// Each value is stored in the record at its offset and written by F10; the
// rest of the record, unused bytes included, stays as it was.
TEST_P(FactorFieldEdit, StoresTheValueAndSavesIt) {
  const EditCase& c = GetParam();
  Editor v;
  v.Keys({"F"});
  v.Keys(Repeat(keys::kDown, c.field - 1));
  v.Keys(c.typed);
  // A value stored at the last field leads to the command line by itself.
  if (c.field < 35) v.Keys({keys::kEsc});
  v.Keys({keys::F(10), keys::kEsc});
  ASSERT_EQ(v.Start().kind, Outcome::Ended);

  Bytes expected = v.records[0];
  std::copy(c.stored.begin(), c.stored.end(), expected.begin() + c.offset);
  EXPECT_EQ(v.File(), expected);
}

// The field is blanked and shows the stored value again in 14 on 3.
TEST_P(FactorFieldEdit, ShowsTheStoredValue) {
  const EditCase& c = GetParam();
  Editor v;
  v.Keys({"F"});
  v.Keys(Repeat(keys::kDown, c.field - 1));
  v.Keys(c.typed);
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);

  EXPECT_EQ(Row(v.Screen(), c.row, c.col, c.col + static_cast<int>(c.shown.size()) - 1), c.shown);
  EXPECT_EQ(v.Screen().At(c.row, c.col).fg, 14);
  EXPECT_EQ(v.Screen().At(c.row, c.col).bg, 3);
  EXPECT_EQ(v.run.Console().Beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, FactorFieldEdit, ::testing::ValuesIn(EditCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// Movement keys, then "5" typed: the field that receives it.
struct MoveCase {
  const char* name;
  std::vector<std::string> moves;
  std::ptrdiff_t offset;
  Bytes stored;
  bool lastField = false;  // the store then leads to the command line
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class FactorMovement : public ::testing::TestWithParam<MoveCase> {};

TEST_P(FactorMovement, LandsOnTheField) {
  const MoveCase& c = GetParam();
  Editor v;
  v.Keys({"F"});
  v.Keys(c.moves);
  v.Keys(TypeText("5"));
  if (!c.lastField) v.Keys({keys::kEsc});
  v.Keys({keys::F(10), keys::kEsc});
  ASSERT_EQ(v.Start().kind, Outcome::Ended);

  Bytes expected = v.records[0];
  std::copy(c.stored.begin(), c.stored.end(), expected.begin() + c.offset);
  EXPECT_EQ(v.File(), expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, FactorMovement,
                         ::testing::ValuesIn(std::vector<MoveCase>{
                             {"UpAtFirstStays", {keys::kUp}, 8, I16(5)},
                             {"LeftAtFirstStays", {keys::kLeft}, 8, I16(5)},
                             {"LessThanAtFirstStays", {"<"}, 8, I16(5)},
                             {"PgUpFromThirdGivesFirst", {keys::kDown, keys::kDown, keys::kPgUp}, 8, I16(5)},
                             {"PgDnGoesFiveOn", {keys::kPgDn}, 110, F32(5)},
                             {"EnterAndRightGoOn", {keys::kEnter, keys::kRight}, 4, F32(5)},
                             {"UpGoesBack", {keys::kDown, keys::kDown, keys::kUp}, 0, F32(5)},
                             {"EndGoesToPath", {keys::kEnd}, 145, Txt(Pad("5\\", 29)), true},
                             {"HomeGoesToFirst", {keys::kEnd, keys::kHome}, 8, I16(5)},
                             {"TypedThenCursorKeyStoresNothing", {"9", "9", keys::kDown}, 0, F32(5)},
                         }),
                         [](const auto& test) { return std::string(test.param.name); });

// The field under the cursor is asked with the cursor shown there, in the
// colours that the stored value is shown in.
TEST(FactorEditor, AsksAtTheFieldWithTheCursorShown) {
  Editor v;
  v.Keys({"F", keys::kDown, keys::kDown, keys::kDown, keys::kDown});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(v.Screen().Row(), 4);
  EXPECT_EQ(v.Screen().Col(), 66);
  EXPECT_TRUE(v.Screen().CursorVisible());
  EXPECT_EQ(v.Screen().Foreground(), 14);
  EXPECT_EQ(v.Screen().Background(), 3);
}

// PgDn from field 33 reaches the command line, where "A" saves.
TEST(FactorEditor, PgDnPastTheFieldsReachesTheCommandLine) {
  Editor v;
  v.Keys({"F"});
  v.Keys(TypeText("8"));
  v.Keys({keys::kEnd, keys::kUp, keys::kUp, keys::kPgDn});
  Editor shown;
  shown.Keys({"F", keys::kEnd, keys::kUp, keys::kUp, keys::kPgDn});
  ASSERT_EQ(shown.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(shown.Screen(), 24, 8, 66), kCommandLine);
  EXPECT_EQ(shown.Screen().At(24, 8).fg, 11);
  EXPECT_EQ(shown.Screen().At(24, 8).bg, 0);
  EXPECT_EQ(shown.Screen().Col(), 67);

  v.Keys(TypeText("A"));
  v.Keys({keys::kEsc});
  ASSERT_EQ(v.Start().kind, Outcome::Ended);
  Bytes expected = v.records[0];
  platform::PutInt16(expected, 8, 8);
  EXPECT_EQ(v.File(), expected);
}

// Every way of saving writes record CurrentSetNumber only; the other records
// and the unused bytes stay as they were.
class FactorSave : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(FactorSave, WritesExactlyTheSetInUse) {
  Editor v(3, 2);
  v.Keys({"F"});
  v.Keys(TypeText("9"));
  v.Keys({keys::kEsc});
  v.Keys(GetParam());
  v.Keys({keys::kEsc});
  ASSERT_EQ(v.Start().kind, Outcome::Ended);

  std::vector<Bytes> expected = v.records;
  platform::PutInt16(expected[1], 8, 9);
  EXPECT_EQ(v.File(), Concat(expected));
  EXPECT_EQ(v.run.ReadFile("default.fac"), I16(2));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FactorSave,
    ::testing::Values(TypeText("A"), TypeText("a"), std::vector<std::string>{keys::F(10)},
                      // Any other answer shows the command line again.
                      std::vector<std::string>{"x", keys::kEnter, keys::kUp, keys::F(10)}));

// F2 appends the set as it stands and makes it the set in use; record 2 and
// default.fac are not touched.
TEST(FactorEditor, F2AppendsTheSetAsANewSet) {
  Editor v(3, 2);
  v.Keys({"F"});
  v.Keys(TypeText("9"));
  v.Keys({keys::kEsc, keys::F(2), keys::kEsc, keys::kEsc});
  ASSERT_EQ(v.Start().kind, Outcome::Ended);

  std::vector<Bytes> expected = v.records;
  expected.push_back(v.records[1]);
  platform::PutInt16(expected[3], 8, 9);
  EXPECT_EQ(v.File(), Concat(expected));
  EXPECT_EQ(v.run.ReadFile("default.fac"), I16(2));
}

TEST(FactorEditor, F2ShowsTheNewNumberInTitleAndMainMenu) {
  Editor v(3, 2);
  v.Keys({"F", keys::kEsc, keys::F(2)});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(v.Screen(), 2, 23, 53), " [ Factoring Parameters # 4  ] ");
  EXPECT_EQ(Row(v.Screen(), 24, 8, 66), kCommandLine);

  Editor menu(3, 2);
  menu.Keys({"F", keys::kEsc, keys::F(2), keys::kEsc});
  ASSERT_EQ(menu.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(menu.Screen(), 21, 27, 49), " [ESC] Ends program  4 ");
  EXPECT_EQ(menu.st.CurrentSetNumber, 4);
  EXPECT_EQ(menu.st.FactorSetCount, 4);
}

// Each F2 appends one more record; a later save writes the newest.
TEST(FactorEditor, F2TwiceThenSaveWritesTheLastNewSet) {
  Editor v(1);
  v.Keys({"F", keys::kEsc, keys::F(2), keys::F(2), keys::F(9)});
  v.Keys(TypeText("7"));
  v.Keys({keys::kEsc, keys::F(10), keys::kEsc});
  ASSERT_EQ(v.Start().kind, Outcome::Ended);

  Bytes changed = v.records[0];
  platform::PutInt16(changed, 8, 7);
  EXPECT_EQ(v.File(), Concat({v.records[0], v.records[0], changed}));
}

// An F2 whose write fails (a full disk: message 61) appends nothing and
// leaves the set in use as it was; the next F2 appends at the next record,
// leaving no gap of zero bytes.
TEST(FactorEditor, F2ThatCannotWriteKeepsTheSetInUse) {
  Editor v(2);
  v.run.KeepScreens();
  // F, Esc, F2, a key to close the message box, F2 (key 4), Esc, Esc.
  v.Keys({"F", keys::kEsc, keys::F(2), " ", keys::F(2), keys::kEsc, keys::kEsc});
  v.run.P().files.FailWrite(1, ENOSPC);
  ASSERT_EQ(v.Start().kind, Outcome::Ended);
  EXPECT_EQ(v.run.Messages(),
            std::vector<std::string>{"This floppy diskette is FULL, replace and press a key"});
  EXPECT_EQ(Row(v.run.ShownAt(4), 2, 23, 53), " [ Factoring Parameters # 1  ] ");
  EXPECT_EQ(v.File(), Concat({v.records[0], v.records[1], v.records[0]}));
  EXPECT_EQ(v.st.CurrentSetNumber, 3);
  EXPECT_EQ(v.st.FactorSetCount, 3);
}

// Esc at the command line keeps the edits in memory; the file is unchanged
// until a later save.
TEST(FactorEditor, EscKeepsEditsInMemoryOnly) {
  Editor v(2);
  v.Keys({"F"});
  v.Keys(TypeText("9"));
  v.Keys({keys::kEsc, keys::kEsc, "F"});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(v.Screen(), 3, 31, 33), " 9 ");
  EXPECT_EQ(v.File(), Concat(v.records));

  Editor later(2);
  later.Keys({"F"});
  later.Keys(TypeText("9"));
  later.Keys({keys::kEsc, keys::kEsc, "F", keys::kEsc, keys::F(10), keys::kEsc});
  ASSERT_EQ(later.Start().kind, Outcome::Ended);
  Bytes expected = later.records[0];
  platform::PutInt16(expected, 8, 9);
  EXPECT_EQ(later.File(), Concat({expected, later.records[1]}));
}

// F9 wipes the command line and starts again at field 1.
TEST(FactorEditor, F9GoesBackToTheFirstField) {
  Editor shown;
  shown.Keys({"F", keys::kEsc, keys::F(9)});
  ASSERT_EQ(shown.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(shown.Screen(), 24, 8, 66), std::string(59, ' '));
  EXPECT_EQ(shown.Screen().At(24, 66).bg, 0);
  EXPECT_EQ(shown.Screen().Row(), 3);
  EXPECT_EQ(shown.Screen().Col(), 31);

  Editor v;
  v.Keys({"F", keys::kEsc, keys::F(9)});
  v.Keys(TypeText("6"));
  v.Keys({keys::kEsc, keys::F(10), keys::kEsc});
  ASSERT_EQ(v.Start().kind, Outcome::Ended);
  Bytes expected = v.records[0];
  platform::PutInt16(expected, 8, 6);
  EXPECT_EQ(v.File(), expected);
}

// Leaving the path field by a movement key puts the stored path back over
// what was typed there.
TEST(FactorEditor, LeavingThePathShowsTheStoredPathAgain) {
  Editor v;
  v.Keys({"F", keys::kEnd, "q", "q", keys::kDown});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(v.Screen(), 22, 48, 76), std::string(29, ' '));
  EXPECT_EQ(Row(v.Screen(), 24, 8, 66), kCommandLine);
}

// A number too large for its field is refused with a beep and the same
// field is asked again; it keeps and shows its old value.
struct TooLargeCase {
  const char* name;
  int field;
  std::string typed;
  int row, col;
  std::string shownOld;
  std::ptrdiff_t offset;
  Bytes next;  // what the "3" typed next stores there
};
void PrintTo(const TooLargeCase& c, std::ostream* os) { *os << c.name; }

class FactorTooLarge : public ::testing::TestWithParam<TooLargeCase> {};

TEST_P(FactorTooLarge, IsRefusedAndAskedAgain) {
  const TooLargeCase& c = GetParam();
  Editor shown;
  shown.Keys({"F"});
  shown.Keys(Repeat(keys::kDown, c.field - 1));
  shown.Keys(TypeText(c.typed));
  ASSERT_EQ(shown.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(shown.run.Console().Beeps(), 1);
  EXPECT_EQ(Row(shown.Screen(), c.row, c.col, c.col + static_cast<int>(c.shownOld.size()) - 1), c.shownOld);
  EXPECT_EQ(shown.Screen().Row(), c.row);
  EXPECT_EQ(shown.Screen().Col(), c.col);

  Editor v;
  v.Keys({"F"});
  v.Keys(Repeat(keys::kDown, c.field - 1));
  v.Keys(TypeText(c.typed));
  v.Keys(TypeText("3"));
  v.Keys({keys::kEsc, keys::F(10), keys::kEsc});
  ASSERT_EQ(v.Start().kind, Outcome::Ended);
  Bytes expected = v.records[0];
  std::copy(c.next.begin(), c.next.end(), expected.begin() + c.offset);
  EXPECT_EQ(v.File(), expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, FactorTooLarge,
                         ::testing::ValuesIn(std::vector<TooLargeCase>{
                             {"RacesAbove16Bits", 1, "32768", 3, 31, " 5 ", 8, I16(3)},
                             {"RacesBelow16Bits", 1, "-32768.6", 3, 31, " 5 ", 8, I16(3)},
                             {"FactorBeyondSingle", 2, "1E39", 4, 31, " 2.5 ", 0, F32(3)},
                             {"CustomValueBeyondSingle", 15, "-1D300", 8, 66, " 20 ", 50, F32(3)},
                         }),
                         [](const auto& test) { return std::string(test.param.name); });

// The set count is a 16-bit number: F2 on a file of 32767 sets is an
// overflow (message 99 with 6), and nothing is appended.
TEST(FactorEditor, F2BeyondTheLastSetNumberIsAnOverflow) {
  Editor v;
  Bytes full(static_cast<std::size_t>(32767) * 184, 0);
  v.run.WriteFile("factor.fil", full);
  v.Keys({"F", keys::kEsc, keys::F(2)});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(v.Screen(), 23, 10, 58), "Un-identified error  6  has occured, press a key ");
  EXPECT_EQ(v.st.FactorSetCount, 32767);
  EXPECT_EQ(v.run.ReadFile("factor.fil").size(), full.size());
}

// A file of more sets than the count holds leaves the count unset at the
// start (message 99 with 19): F2 is an overflow then too, and set 1 is not
// overwritten by the new set.
TEST(FactorEditor, F2OnMoreSetsThanTheCountHoldsWritesNothing) {
  Editor v;
  Bytes file = SetRecord(1);
  file.resize(static_cast<std::size_t>(32768) * 184, 0);
  v.run.WriteFile("factor.fil", file);
  v.Keys({keys::kEnter, "F", keys::kEsc, keys::F(2)});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(v.Screen(), 23, 10, 58), "Un-identified error  6  has occured, press a key ");
  const Bytes after = v.run.ReadFile("factor.fil");
  ASSERT_EQ(after.size(), file.size());
  EXPECT_EQ(Slice(after, 0, 184), SetRecord(1));
}

// The largest values that fit are taken.
TEST(FactorEditor, LargestFittingNumbersAreStored) {
  Editor v;
  v.Keys({"F"});
  v.Keys(TypeText("32767"));
  v.Keys(TypeText("-32768"));  // field 2: a float
  v.Keys({keys::kUp, keys::kUp});
  v.Keys(TypeText("-32768.4"));
  v.Keys({keys::kEsc, keys::F(10), keys::kEsc});
  ASSERT_EQ(v.Start().kind, Outcome::Ended);
  EXPECT_EQ(v.run.Console().Beeps(), 0);
  Bytes file = v.File();
  EXPECT_EQ(Slice(file, 8, 2), I16(-32768));
  EXPECT_EQ(Slice(file, 0, 4), F32(-32768));
}

}  // namespace
