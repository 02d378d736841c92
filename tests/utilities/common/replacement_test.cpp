// A file put in its place whole: the temporary beside the target, the target
// untouched until the temporary is put in place, and no temporary left on
// any way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "support/scripted_run.h"
#include "utilities/common/replacement.h"

namespace {

namespace fs = std::filesystem;
using platform::Bytes;
using testing_support::Outcome;
using testing_support::ScriptedRun;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The files of a folder (the programs' folder "bin" aside).
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Replacement, TheTargetChangesOnlyWhenTheTemporaryIsPutInPlace) {
  ScriptedRun run;
  run.WriteFile("MASKS.DAT", Text("old masks"));
  {
    utilities::Replacement file(run.P().files, "masks.dat");
    EXPECT_EQ(file.Temporary(), "masks.dat.tmp");
    ASSERT_TRUE(file.Write(Text("new masks, longer")));
    EXPECT_EQ(run.ReadFile("MASKS.DAT"), Text("old masks"));
    EXPECT_EQ(run.ReadFile("masks.dat.tmp"), Text("new masks, longer"));
    ASSERT_TRUE(file.PutInPlace());
  }
  EXPECT_EQ(run.ReadFile("MASKS.DAT"), Text("new masks, longer"));
  EXPECT_EQ(Names(run.Dir()), std::vector<std::string>{"MASKS.DAT"});
  EXPECT_FALSE(run.P().files.IsOpen(1));
}

// Dropped before it is put in place, also by a failure that ends the
// program: the temporary goes and the target stays as it was.
TEST(Replacement, ATemporaryNotPutInPlaceIsRemoved) {
  ScriptedRun run;
  run.WriteFile("masks.dat", Text("old masks"));
  run.WriteFile("masks.dat.tmp", Text("left by a kill"));
  const Outcome out = run.Run([&] {
    utilities::Replacement file(run.P().files, "masks.dat");
    run.P().files.FailWrite(1, ENOSPC);
    file.Write(Text("new masks"));
  });
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(out.message, "Disk full");
  EXPECT_EQ(run.ReadFile("masks.dat"), Text("old masks"));
  EXPECT_EQ(Names(run.Dir()), std::vector<std::string>{"masks.dat"});
  { utilities::Replacement never(run.P().files, "other.dat"); }
  EXPECT_EQ(Names(run.Dir()), std::vector<std::string>{"masks.dat"});
}

}  // namespace
