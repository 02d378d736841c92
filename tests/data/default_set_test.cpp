// default.fac: record 1, the default set number, read and written with the
// next free file number and closed at once.
#include <gtest/gtest.h>

#include <string>

#include "data/default_set.h"
#include "platform/bytes.h"
#include "support/folder_files.h"

namespace {

using platform::Bytes;
using testing_support::FolderFiles;

// A case is what default.fac holds before the read and the number the read must return. With
// `present` false the test creates no file, which differs from a file of no bytes even though both
// read as 0.
struct ReadCase {
  Bytes file;
  bool present;
  std::int16_t value;
};

class DefaultSetRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DefaultSetRead, ReadsRecord1AndLeavesTheFileAsItWas) {
  const ReadCase& c = GetParam();
  FolderFiles ff;
  if (c.present) ff.Folder().WriteFile("default.fac", c.file);
  ff.Files().OpenRandom(1, "dog.dat", 124);  // 1 taken: default.fac gets 2
  const std::int16_t value = data::ReadDefaultSetNumber(ff.Files());
  EXPECT_EQ(value, c.value);
  EXPECT_TRUE(ff.Folder().FileExists("default.fac"));
  // A missing file ends up as an empty one, and a partial record is not filled out: the single
  // byte 07 reads as 7 and stays one byte long.
  EXPECT_EQ(ff.Folder().ReadFile("default.fac"), c.present ? c.file : Bytes{});
  EXPECT_FALSE(ff.Files().IsOpen(2));
  EXPECT_TRUE(ff.Files().IsOpen(1));
}

INSTANTIATE_TEST_SUITE_P(DefaultSet, DefaultSetRead,
                         ::testing::Values(ReadCase{{}, false, 0},  // created empty
                                           ReadCase{{}, true, 0},   // empty
                                           ReadCase{{0x05, 0x00}, true, 5},
                                           ReadCase{{0xFE, 0xFF}, true, -2},  // negative
                                           ReadCase{{0xFF, 0x7F}, true, 32767},
                                           ReadCase{{0x07}, true, 7},  // a partial record
                                           ReadCase{{0x03, 0x00, 0x09, 0x00, 0x00}, true, 3}));

TEST(DefaultSet, WritesRecord1Only) {
  FolderFiles ff;
  // AA BB stand behind record 1 and must survive, so the write may neither shorten the file nor
  // replace it. 258 is 0x0102, stored low byte first as 02 01.
  ff.Folder().WriteFile("default.fac", {0x01, 0x00, 0xAA, 0xBB});
  data::WriteDefaultSetNumber(ff.Files(), 258);
  EXPECT_EQ(ff.Folder().ReadFile("default.fac"), (Bytes{0x02, 0x01, 0xAA, 0xBB}));
  EXPECT_EQ(ff.Files().FreeFile(), 1);

  // Nothing is placed in this folder first, so the write has to create the file, at exactly one
  // two-byte record.
  FolderFiles fresh;
  data::WriteDefaultSetNumber(fresh.Files(), -1);
  EXPECT_EQ(fresh.Folder().ReadFile("default.fac"), (Bytes{0xFF, 0xFF}));
  EXPECT_EQ(data::ReadDefaultSetNumber(fresh.Files()), -1);
}

}  // namespace
