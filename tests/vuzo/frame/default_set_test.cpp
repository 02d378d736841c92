// default.fac: record 1, the default set number, read and written with the
// next free file number and closed at once.
#include <gtest/gtest.h>

#include <string>

#include "platform/bytes.h"
#include "support/scripted_run.h"
#include "vuzo/frame/default_set.h"

namespace {

using platform::Bytes;
using testing_support::ScriptedRun;

struct ReadCase {
  Bytes file;
  bool present;
  std::int16_t value;
};

class DefaultSetRead : public ::testing::TestWithParam<ReadCase> {};

// One parameterised body covers an absent, an empty, a short and an over-long file; file number 1
// is held by another file throughout.
TEST_P(DefaultSetRead, ReadsRecord1AndLeavesTheFileAsItWas) {
  const ReadCase& c = GetParam();
  ScriptedRun run;
  if (c.present) run.WriteFile("default.fac", c.file);
  run.P().files.OpenRandom(1, "dog.dat", 124);  // 1 taken: default.fac gets 2
  // 99 is no expected value, so the cases expecting 0 prove that the read really returned a zero.
  std::int16_t value = 99;
  run.Run([&] { value = vuzo::ReadDefaultSetNumber(run.P()); });
  EXPECT_EQ(value, c.value);
  EXPECT_TRUE(run.FileExists("default.fac"));
  EXPECT_EQ(run.ReadFile("default.fac"), c.present ? c.file : Bytes{});
  EXPECT_FALSE(run.P().files.IsOpen(2));
  EXPECT_TRUE(run.P().files.IsOpen(1));
}

// The number is 16 bits, low byte first: FE FF is 0xFFFE, or -2. The lone 07 reads as 7, its
// missing high byte counting as zero, and bytes after the first two are ignored.
INSTANTIATE_TEST_SUITE_P(DefaultSet, DefaultSetRead,
                         ::testing::Values(ReadCase{{}, false, 0},                  // created empty
                                           ReadCase{{}, true, 0},                   // empty
                                           ReadCase{{0x05, 0x00}, true, 5},
                                           ReadCase{{0xFE, 0xFF}, true, -2},        // negative
                                           ReadCase{{0xFF, 0x7F}, true, 32767},
                                           ReadCase{{0x07}, true, 7},               // a partial record
                                           ReadCase{{0x03, 0x00, 0x09, 0x00, 0x00}, true, 3}));

TEST(DefaultSet, WritesRecord1Only) {
  ScriptedRun run;
  // AA and BB lie beyond record 1; a write that truncated the file would lose them.
  run.WriteFile("default.fac", {0x01, 0x00, 0xAA, 0xBB});
  run.Run([&] { vuzo::WriteDefaultSetNumber(run.P(), 258); });
  // 258 is 0x0102, stored as 02 01.
  EXPECT_EQ(run.ReadFile("default.fac"), (Bytes{0x02, 0x01, 0xAA, 0xBB}));
  EXPECT_EQ(run.P().files.FreeFile(), 1);

  // With no default.fac to start from, the write has to create it.
  ScriptedRun fresh;
  fresh.Run([&] { vuzo::WriteDefaultSetNumber(fresh.P(), -1); });
  EXPECT_EQ(fresh.ReadFile("default.fac"), (Bytes{0xFF, 0xFF}));
  std::int16_t back = 0;
  fresh.Run([&] { back = vuzo::ReadDefaultSetNumber(fresh.P()); });
  EXPECT_EQ(back, -1);
}

}  // namespace
