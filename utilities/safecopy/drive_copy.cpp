#include "utilities/safecopy/drive_copy.h"

#include <cstdint>
#include <deque>

#include "utilities/common/replacement.h"

namespace safecopy {
namespace {

// `name` in the folder `drive` names ("A:", "C:\BACKUP").
std::string Target(const std::string& drive, const std::string& name) {
  const char last = drive.back();
  return last == ':' || last == '\\' || last == '/' ? drive + name : drive + "\\" + name;
}

// The bytes of the file `name` of the current folder; nullopt when the read
// had no effect.
std::optional<platform::Bytes> ReadWhole(platform::Platform& pf, const std::string& name) {
  const int in = pf.files.FreeFile();
  if (!pf.files.OpenRandom(in, name, 1)) return std::nullopt;
  platform::OwnedFile source(pf.files, in);
  const std::int64_t length = pf.files.Length(in);
  if (length <= 0) return platform::Bytes();
  return pf.files.GetRecords(in, 1, length);
}

}  // namespace

std::optional<CopyFailure> CopyToDrive(platform::Platform& pf, const std::vector<std::string>& names,
                                       const std::string& drive) {
  int error = 0;
  platform::ScopedHandler taken(pf.errors, [&error](int e) {
    if (error == 0) error = e;
    return platform::Answer::NextStep;
  });
  // A deque: each Replacement stays where it was made. Those not put in
  // place remove their temporaries on the way out.
  std::deque<utilities::Replacement> copies;
  for (const std::string& name : names) {
    const std::string target = Target(drive, name);
    // A folder in the copy's place could not be replaced: found before
    // anything on the drive changes.
    if (pf.files.FolderExists(target)) return CopyFailure{platform::err::kPathFileAccessError, name};
    copies.emplace_back(pf.files, target);
    const std::optional<platform::Bytes> bytes = ReadWhole(pf, name);
    if (!bytes || error || !copies.back().Write(*bytes)) return CopyFailure{error, name};
  }
  for (std::size_t i = 0; i < copies.size(); ++i)
    if (!copies[i].PutInPlace()) return CopyFailure{error, names[i], i == 0};
  return std::nullopt;
}

}  // namespace safecopy
