#include "support/dog_links.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <vector>

#include "data/index_entry.h"
#include "data/race_line.h"
#include "platform/bytes.h"
#include "support/fuzz_input.h"

namespace fuzzing {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

platform::Bytes Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return platform::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Folder {
  platform::Bytes dat, idx;
};

}  // namespace

DogFiles ReadDogFiles(const fs::path& root) {
  std::map<std::string, Folder> folders;
  DogFiles out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // Drive A: holds the back-ups, copies of data files as they were.
    if (it->is_directory(ec) && it->path() == root / "drive_a") {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec)) continue;
    const std::string name = Lower(it->path().filename().string());
    if (name != "dog.dat" && name != "dog.idx") continue;
    Folder& f = folders[it->path().parent_path().string()];
    platform::Bytes bytes = Read(it->path());
    out.sizes.emplace(it->path().string(), bytes.size());
    (name == "dog.dat" ? f.dat : f.idx) = std::move(bytes);
  }
  for (const auto& [dir, f] : folders) {
    const std::int64_t records = static_cast<std::int64_t>(f.dat.size() / data::kRaceLineLength);
    for (std::int64_t r = 1; r <= records; ++r) {
      const std::size_t at = static_cast<std::size_t>(r - 1) * data::kRaceLineLength;
      const std::int32_t next = platform::GetInt32(f.dat, at + 112);
      if (next > records) out.pastEnd.emplace(dir, "dat", r, next);
    }
    const std::size_t entries = f.idx.size() / data::kIndexEntryLength;
    for (std::size_t e = 0; e < entries; ++e) {
      const std::int32_t first = platform::GetInt32(f.idx, e * data::kIndexEntryLength + 18);
      if (first > records) out.pastEnd.emplace(dir, "idx", static_cast<std::int64_t>(e + 1), first);
    }
  }
  return out;
}

void CheckNoNewLinksPastEnd(const DogFiles& before, const DogFiles& after) {
  for (const auto& link : after.pastEnd) {
    if (!before.pastEnd.count(link)) {
      const auto& [dir, file, record, value] = link;
      Fail("record " + std::to_string(record) + " of dog." + file + " in " + dir + " now links to record " +
           std::to_string(value) + ", past the end of dog.dat");
    }
  }
  for (const auto& file : after.sizes) {
    const std::string& path = file.first;
    const std::uintmax_t size = file.second;
    const bool dat = Lower(fs::path(path).filename().string()) == "dog.dat";
    const std::uintmax_t length = dat ? data::kRaceLineLength : data::kIndexEntryLength;
    auto was = std::find_if(before.sizes.begin(), before.sizes.end(), [&](const auto& s) { return s.first == path; });
    if (was != before.sizes.end() && size < was->second) Fail(path + " has lost bytes");
    const bool grown = was == before.sizes.end() || was->second != size;
    if (grown && size % length != 0) Fail(path + " was written and now ends in part of a record");
  }
}

}  // namespace fuzzing
