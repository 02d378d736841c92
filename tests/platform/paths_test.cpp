#include "platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace fs = std::filesystem;
using platform::Paths;
using platform::ResolvedPath;
using platform::Settings;

namespace {

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "drive_c" / "Racing" / "TipSht");
    fs::create_directories(root_ / "work");
    std::ofstream(root_ / "drive_c" / "Racing" / "Dog.Dat") << "x";
    std::ofstream(root_ / "work" / "factor.fil") << "x";
    settings_.values["VUZO_DRIVE_C"] = (root_ / "drive_c").string();
  }

  ResolvedPath Resolve(const std::string& pc) {
    Paths paths(settings_, (root_ / "work").string());
    return paths.Resolve(pc);
  }
  std::string Host(const std::string& relative) const { return (root_ / relative).string(); }

  testing_support::TempFolder folder_;
  const fs::path& root_ = folder_.Path();
  Settings settings_;
};

struct Case {
  const char* pc;
  const char* host;  // relative to the test folder
  bool exists;
  bool isDir = false;
};

TEST_F(PathsTest, MapsDrivesSeparatorsCaseAndTrailingBlanks) {
  const Case cases[] = {
      {"C:\\RACING\\DOG.DAT", "drive_c/Racing/Dog.Dat", true},
      {"c:\\racing\\dog.dat", "drive_c/Racing/Dog.Dat", true},
      {"c:/Racing/Dog.Dat", "drive_c/Racing/Dog.Dat", true},
      {"C:\\RACING\\dog.dat ", "drive_c/Racing/Dog.Dat", true},
      {"C:\\RACING   \\dog.dat", "drive_c/Racing/Dog.Dat", true},
      {"C:\\RACING\\tipsht\\tip03-15.dat", "drive_c/Racing/TipSht/tip03-15.dat", false},
      {"C:\\RACING\\", "drive_c/Racing", true, true},
      {"C:\\", "drive_c", true, true},
      {"C:\\racing\\TIPSHT", "drive_c/Racing/TipSht", true, true},
      {"FACTOR.FIL", "work/factor.fil", true},
      {"new.txt", "work/new.txt", false},
      {".\\factor.fil", "work/factor.fil", true},
      {"..\\drive_c\\racing\\DOG.dat", "drive_c/Racing/Dog.Dat", true},
      {"C:\\racing\\tipsht\\..\\.\\dog.dat", "drive_c/Racing/Dog.Dat", true},
      {"\\RACING\\Dog.Dat", "drive_c/Racing/Dog.Dat", true},
  };
  for (const Case& c : cases) {
    ResolvedPath r = Resolve(c.pc);
    EXPECT_EQ(r.error, 0) << c.pc;
    EXPECT_EQ(r.host, Host(c.host)) << c.pc;
    EXPECT_EQ(r.exists, c.exists) << c.pc;
    EXPECT_EQ(r.isDir, c.isDir) << c.pc;
  }
}

TEST_F(PathsTest, ExactCaseIsPreferredOverAnotherCase) {
  // SetUp already made factor.fil, so two files now differ only in case, which needs a
  // case-sensitive file system.
  std::ofstream(root_ / "work" / "FACTOR.FIL") << "y";
  EXPECT_EQ(Resolve("FACTOR.FIL").host, Host("work/FACTOR.FIL"));
  EXPECT_EQ(Resolve("factor.fil").host, Host("work/factor.fil"));
  // Neither case given exactly: the first in byte order.
  EXPECT_EQ(Resolve("Factor.Fil").host, Host("work/FACTOR.FIL"));
}

TEST_F(PathsTest, NewLastPartKeepsTheNameAsGiven) {
  // The existing folder takes its spelling from the disk, racing becoming Racing, while the new
  // file name only loses its trailing blanks.
  ResolvedPath r = Resolve("C:\\racing\\TipSht\\Tip03-15.Mat  ");
  EXPECT_EQ(r.error, 0);
  EXPECT_FALSE(r.exists);
  EXPECT_EQ(r.host, Host("drive_c/Racing/TipSht/Tip03-15.Mat"));
}

TEST_F(PathsTest, ErrorsOfBadPaths) {
  const std::pair<const char*, int> cases[] = {
      {"D:\\RACING\\dog.dat", 76},     // unmapped drive
      {"C:\\NOSUCH\\dog.dat", 76},     // missing folder before the last part
      {"C:\\RACING\\Dog.Dat\\x", 76},  // a file used as a folder
      {"C:\\..\\x", 76},               // above the drive's root
      {"", 64},
      {"   ", 64},
      {"C:\\RACING\\  \\dog.dat", 64},
  };
  for (const auto& [pc, error] : cases) EXPECT_EQ(Resolve(pc).error, error) << '"' << pc << '"';
}

// The PC refused a name holding a byte below 32: such a path is a bad file
// name (64) wherever it stands, never a host name made of control bytes.
TEST_F(PathsTest, ControlBytesMakeABadFileName) {
  const std::string cases[] = {
      std::string("dog.dat\0", 8),
      "\x01",
      "RACING\x07\\dog.dat",
      "C:\\RACING\\dog\x1f.dat",
      "C:\\RACING\\\tdog.dat",
      "dog.dat\r",
      "\x1b[2J",
      "C:\\RACING\\Dog.Dat\n",
  };
  for (const std::string& pc : cases) EXPECT_EQ(Resolve(pc).error, 64) << testing::PrintToString(pc);
  // Bytes from 32 up are names as they stand.
  EXPECT_EQ(Resolve("C:\\RACING\\dog\x7f\xe9.dat").error, 0);
}

TEST_F(PathsTest, DriveLetterIsMatchedWithoutRegardToCase) {
  settings_.values["VUZO_DRIVE_A"] = (root_ / "work").string();
  EXPECT_EQ(Resolve("a:FACTOR.FIL").host, Host("work/factor.fil"));
  EXPECT_EQ(Resolve("A:\\factor.fil").host, Host("work/factor.fil"));
}

TEST_F(PathsTest, RootWithoutADriveNeedsAMappedDrive) {
  settings_.values.clear();
  EXPECT_EQ(Resolve("\\RACING\\dog.dat").error, 76);
  EXPECT_EQ(Resolve("factor.fil").host, Host("work/factor.fil"));
}

TEST_F(PathsTest, CurrentDirectoryCanChange) {
  // One Paths is kept here because the Resolve helper would start again in the work folder on each
  // call.
  Paths paths(settings_, (root_ / "work").string());
  paths.SetCurrentDir((root_ / "drive_c" / "Racing").string());
  EXPECT_EQ(paths.Resolve("dog.dat").host, Host("drive_c/Racing/Dog.Dat"));
  // A drive-relative path starts in the current folder when it lies on that drive.
  EXPECT_EQ(paths.Resolve("C:dog.dat").host, Host("drive_c/Racing/Dog.Dat"));
}

// Of the mapped drives that hold the current folder the innermost is the
// current drive; a folder that no drive holds lies on drive C, from the
// current folder.
TEST_F(PathsTest, TheInnermostDriveHoldingTheCurrentFolderIsTheCurrentOne) {
  fs::create_directories(root_ / "work" / "inner");
  std::ofstream(root_ / "work" / "inner" / "dog.dat") << "x";
  settings_.values["VUZO_DRIVE_D"] = root_.string();
  settings_.values["VUZO_DRIVE_E"] = (root_ / "work").string() + "/";
  EXPECT_EQ(Resolve("\\inner\\dog.dat").host, Host("work/inner/dog.dat"));
  EXPECT_EQ(Resolve("\\factor.fil").host, Host("work/factor.fil"));
  EXPECT_EQ(Resolve("..\\x").error, 76) << "above drive E's root";
  // Names of another length than VUZO_DRIVE_ and one letter are no drives.
  settings_.values.clear();
  settings_.values["VUZO_DRIVE_C"] = (root_ / "drive_c").string();
  settings_.values["VUZO_DRIVE_WORK"] = (root_ / "work").string();
  EXPECT_EQ(Resolve("\\RACING\\dog.dat").host, Host("drive_c/Racing/Dog.Dat"));
  EXPECT_EQ(Resolve("..\\drive_c").host, Host("drive_c"));
}

// A drive letter whose setting is empty is no drive; a drive-relative path
// on a drive that does not hold the current folder starts at its root.
TEST_F(PathsTest, EmptyDriveSettingAndDriveRelativePathsElsewhere) {
  settings_.values["VUZO_DRIVE_D"] = "";
  EXPECT_EQ(Resolve("D:\\dog.dat").error, 76);
  EXPECT_EQ(Resolve("C:racing\\dog.dat").host, Host("drive_c/Racing/Dog.Dat"));
  ResolvedPath drive = Resolve("C:");
  EXPECT_EQ(drive.error, 0);
  EXPECT_EQ(drive.host, Host("drive_c"));
  EXPECT_TRUE(drive.isDir);
}

// The path names a folder: it must exist and be a folder.
TEST_F(PathsTest, APathNamingAFolderMustBeOne) {
  EXPECT_EQ(Resolve("C:\\RACING\\..").host, Host("drive_c"));
  EXPECT_EQ(Resolve("C:\\RACING\\.").host, Host("drive_c/Racing"));
  EXPECT_EQ(Resolve("C:\\RACING\\NOSUCH\\..").error, 76);
  EXPECT_EQ(Resolve("C:\\RACING\\DOG.DAT\\.").error, 76);
}

}  // namespace
