// The data files by name and number: factor.fil under the number each
// program gives it, dog.dat and dog.idx under the data path.
#include "data/record_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/folder_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FolderFiles;

TEST(RecordFiles, FactorFileUnderTheProgramsNumberInTheCurrentFolder) {
  for (int number : {data::kVuzoFactorFile, data::kUtilityFactorFile}) {
    FolderFiles ff;
    // Two records of 184 bytes and a 100-byte tail make 468 bytes; the incomplete tail is not
    // counted, which leaves 2.
    ff.Folder().WriteFile("factor.fil", platform::Bytes(184 * 2 + 100, 1));
    ASSERT_TRUE(data::OpenFactorFile(ff.Files(), number));
    EXPECT_TRUE(ff.Files().IsOpen(number));
    EXPECT_EQ(data::WholeRecords(ff.Files(), number), 2);
  }
  EXPECT_EQ(data::kVuzoFactorFile, 3);
  EXPECT_EQ(data::kUtilityFactorFile, 4);
}

TEST(RecordFiles, DogFilesOpenAndReopenUnderThePrefix) {
  FolderFiles ff;
  // The folder must exist before the opens, which create a missing file but not a missing folder.
  // Its lower-case name also makes the DATA prefix match without regard to case.
  fs::create_directory(ff.Folder() / "data");
  ASSERT_TRUE(data::OpenDogDat(ff.Files(), "DATA\\"));
  ASSERT_TRUE(data::OpenDogIdx(ff.Files(), "DATA\\"));
  // Putting record 2 into the empty file leaves record 1 as zero bytes, so two records are counted
  // and the size is 2 * 124 = 248.
  ASSERT_TRUE(ff.Files().Put(data::kDogDatFile, 2, platform::Bytes(124, 'r')));
  ASSERT_TRUE(ff.Files().Put(data::kDogIdxFile, 1, platform::Bytes(22, 'i')));
  // A reopen that emptied the file would show in the counts and sizes below.
  EXPECT_TRUE(data::ReopenDogDat(ff.Files(), "DATA\\"));
  EXPECT_TRUE(data::ReopenDogIdx(ff.Files(), "DATA\\"));
  EXPECT_EQ(data::WholeRecords(ff.Files(), 1), 2);
  EXPECT_EQ(data::WholeRecords(ff.Files(), 2), 1);
  EXPECT_EQ(fs::file_size(ff.Folder() / "data" / "dog.dat"), 248u);
  EXPECT_EQ(fs::file_size(ff.Folder() / "data" / "dog.idx"), 22u);
  EXPECT_FALSE(ff.Folder().FileExists("dog.dat"));
  // The mask file takes no prefix, so it lands in the current folder itself.
  ASSERT_TRUE(data::OpenMaskFile(ff.Files()));
  EXPECT_TRUE(ff.Files().IsOpen(9));
  EXPECT_TRUE(ff.Folder().FileExists("autopick.msk"));
}

}  // namespace
