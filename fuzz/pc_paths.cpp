// The PC path mapping: a PC path resolved against a folder tree on two
// mapped drives, from a current folder on one of them; also the existence
// tests and the wildcard match of the file table, which stand on it.
//
// Input: sections (support/fuzz_input.h) 1, the set-up (byte 1 the current
// folder, byte 2 which drives are mapped); 2, the PC path.
//
// Properties: a path that resolves lies on a mapped drive (".." never leads
// above a drive's root) and names no host file with a control byte (the PC
// refused them), and a failure is path not found (76) or bad file name (64).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/program_run.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace {

namespace fs = std::filesystem;
using fuzzing::Fail;

// The tree, made once: drive C with folders in two cases and a few files,
// drive A empty, and a folder beside the drives that no path may reach.
const fs::path& Tree() {
  static const fs::path root = [] {
    const fs::path r = fuzzing::FuzzFolder() / "tree";
    for (const char* d : {"c/RACING/tipsht", "c/racing", "c/dadodo", "a", "outside"})
      fs::create_directories(r / d);
    for (const char* f :
         {"c/RACING/dog.dat", "c/RACING/DOG.IDX", "c/dadodo/raceline.old", "c/factor.fil", "outside/secret"})
      fuzzing::WriteFolderFile(("tree/" + std::string(f)), "x");
    return r;
  }();
  return root;
}

bool Within(const std::string& path, const fs::path& root) {
  const std::string r = root.string();
  return path == r || (path.size() > r.size() && path.compare(0, r.size(), r) == 0 && path[r.size()] == '/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> s = fuzzing::Sections(data, size, 2);
  const fs::path& tree = Tree();
  auto byte = [&](std::size_t i) { return i < s[0].size() ? static_cast<std::uint8_t>(s[0][i]) : 0; };
  const char* currents[] = {"c", "c/RACING", "c/RACING/tipsht", "a"};
  const fs::path current = tree / currents[byte(0) % 4];
  platform::Settings settings;
  const fs::path driveC = tree / "c", driveA = tree / "a";
  const bool mapA = byte(1) & 1;
  settings.values["VUZO_DRIVE_C"] = driveC.string() + (byte(1) & 2 ? "/" : "");
  if (mapA) settings.values["VUZO_DRIVE_A"] = driveA.string();
  // A current folder on drive A with drive A unmapped lies on no drive.
  if (!mapA && Within(current.string(), driveA)) return 0;

  platform::Paths paths(settings, current.string());
  const std::string& pcPath = s[1];
  const platform::ResolvedPath r = paths.Resolve(pcPath);
  if (r.error == 0) {
    for (char c : r.host)
      if (static_cast<unsigned char>(c) < 32)
        Fail("\"" + pcPath + "\" resolved to a host name with a control byte");
    if (!Within(r.host, driveC) && !(mapA && Within(r.host, driveA)))
      Fail("\"" + pcPath + "\" resolved to " + r.host + ", on no mapped drive");
  } else if (r.error != platform::err::kPathNotFound && r.error != platform::err::kBadFileName) {
    Fail("\"" + pcPath + "\" failed with error " + std::to_string(r.error));
  } else if (!r.host.empty()) {
    Fail("a failure with a host path");
  }

  platform::Errors errors;
  platform::FileTable files(errors, paths);
  (void)files.Exists(pcPath);
  (void)files.FolderExists(pcPath);
  (void)files.Matching(pcPath);
  return 0;
}
