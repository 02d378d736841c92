/*
 * Reads the dog files of a folder tree into a DogFiles value and compares two such values, taken
 * before and after a run, calling Fail at the first new fault it meets. ReadDogFiles gathers the
 * bytes by folder before it judges them, since an index can be checked only against the dog.dat
 * beside it. The read after the run takes the earlier value, which JudgeChains needs to stop at
 * links that were past the end. Links, sets and messages count records and entries from 1, the
 * vectors from 0.
 */
#include "fuzz/support/dog_links.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <vector>

#include "data/index_entry.h"
#include "data/race_line.h"
#include "fuzz/support/fuzz_input.h"
#include "platform/bytes.h"

namespace fuzzing {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

platform::Bytes Read(const fs::path& p) {
  // A file that cannot be opened reads as no bytes, and so as one without records.
  std::ifstream in(p, std::ios::binary);
  return platform::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Folder {
  platform::Bytes dat, idx;
};

// The links of a folder's files; a link counts from 1 for its source.
void ReadLinks(const Folder& f, FolderChains& c) {
  // Part of a record at the end adds nothing, so nextLine.size() is the count of whole records,
  // the bound JudgeChains puts on links.
  for (std::size_t at = 0; at + data::kRaceLineLength <= f.dat.size(); at += data::kRaceLineLength) {
    c.nextLine.push_back(platform::GetInt32(f.dat, at + 112));
    c.lineName.push_back(platform::GetText(f.dat, at, 18));
  }
  for (std::size_t at = 0; at + data::kIndexEntryLength <= f.idx.size(); at += data::kIndexEntryLength) {
    c.firstLine.push_back(platform::GetInt32(f.idx, at + 18));
    c.entryName.push_back(platform::GetText(f.idx, at, 18));
  }
}

// Walks each entry's chain over the lines of dog.dat (records 2 to the
// last) until a link leaves them, is one of `cut`'s links past the end, or
// names a line walked already: a circle.
void JudgeChains(const std::string& dir, const DogFiles* cut, FolderChains& c) {
  const auto records = static_cast<std::int64_t>(c.nextLine.size());
  auto follows = [&](const char* file, std::int64_t from, std::int64_t link) {
    // All four values must match. If entry 4 linked to record 12 when dog.dat had 10, that link
    // stays unfollowed after the file grows to 12, but a link rewritten to 11 is followed.
    return link >= 2 && link <= records && !(cut && cut->pastEnd.count({dir, file, from, link}));
  };
  for (std::int64_t e = 1; e <= static_cast<std::int64_t>(c.firstLine.size()); ++e) {
    std::int64_t r = c.firstLine[static_cast<std::size_t>(e - 1)];
    std::set<std::int64_t> walked;
    if (!follows("idx", e, r)) continue;
    for (;;) {
      if (!walked.insert(r).second) {
        c.circles.insert(e);
        break;
      }
      const std::int64_t next = c.nextLine[static_cast<std::size_t>(r - 1)];
      if (!follows("dat", r, next)) break;
      r = next;
    }
  }
}

// Whether a link from a line (or entry) named `from` to a line named `to`
// keeps to one greyhound.
bool OneGreyhound(const std::string& from, const std::string& to) {
  // This works one way only: `from` may be the marked form of `to`, not the reverse.
  const bool removed = from == data::WithRemovalMark(to);
  return from == to || removed || from == data::kDeletedLineMark || to == data::kDeletedLineMark;
}

// Compares links by position, entries first and then lines, and judges them by the names both ends
// have after the run.
void CheckNoNewJoins(const std::string& dir, const FolderChains& before, const FolderChains& after) {
  for (bool entry : {true, false}) {
    const std::vector<std::int64_t>& was = entry ? before.firstLine : before.nextLine;
    const std::vector<std::int64_t>& links = entry ? after.firstLine : after.nextLine;
    const std::vector<std::string>& names = entry ? after.entryName : after.lineName;
    for (std::size_t at = 0; at < links.size(); ++at) {
      const std::int64_t link = links[at];
      // A position beyond the old vector has no earlier link and is judged like a changed one.
      // Links past the end are left to the pastEnd comparison, which also keeps the index link - 1
      // below in range.
      if ((at < was.size() && was[at] == link) || link < 2 ||
          link > static_cast<std::int64_t>(after.lineName.size()))
        continue;
      const std::string& to = after.lineName[static_cast<std::size_t>(link - 1)];
      if (!OneGreyhound(names[at], to))
        Fail(std::string(entry ? "entry " : "record ") + std::to_string(at + 1) + " of dog." +
             (entry ? "idx" : "dat") + " in " + dir + " (" + names[at] + ") now links to record " +
             std::to_string(link) + " (" + to + ")");
    }
  }
}

}  // namespace

DogFiles ReadDogFiles(const fs::path& root, const DogFiles* before) {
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
    // The size must be taken here, before the next statement moves the bytes away.
    out.sizes.emplace(it->path().string(), bytes.size());
    (name == "dog.dat" ? f.dat : f.idx) = std::move(bytes);
  }
  for (const auto& [dir, f] : folders) {
    // Without a dog.dat this is 0, and every positive link of the index goes into pastEnd.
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
    FolderChains& c = out.chains[dir];
    ReadLinks(f, c);
    JudgeChains(dir, before, c);
  }
  return out;
}

void CheckNoNewLinkFaults(const DogFiles& before, const DogFiles& after) {
  for (const auto& link : after.pastEnd) {
    // The whole tuple is compared: a link changed from 12 to 13, both past the end, is a new
    // fault, and so is an unchanged link whose record a shorter dog.dat no longer holds.
    if (before.pastEnd.count(link)) continue;
    const auto& [dir, file, record, value] = link;
    Fail("record " + std::to_string(record) + " of dog." + file + " in " + dir + " now links to record " +
         std::to_string(value) + ", past the end of dog.dat");
  }
  // Stands for a folder that had no dog files before the run, so every circle there counts as new.
  static const FolderChains kNone;
  for (const auto& [dir, chains] : after.chains) {
    const auto found = before.chains.find(dir);
    const FolderChains& was = found == before.chains.end() ? kNone : found->second;
    for (std::int64_t e : chains.circles)
      if (!was.circles.count(e))
        Fail("the chain of entry " + std::to_string(e) + " of dog.idx in " + dir + " now runs in a circle");
    CheckNoNewJoins(dir, was, chains);
  }
  for (const auto& file : after.sizes) {
    const std::string& path = file.first;
    const std::uintmax_t size = file.second;
    const bool dat = Lower(fs::path(path).filename().string()) == "dog.dat";
    const std::uintmax_t length = dat ? data::kRaceLineLength : data::kIndexEntryLength;
    // The set is ordered by path and size together and the old size is not known yet, hence a
    // search by path alone.
    auto was = std::find_if(before.sizes.begin(), before.sizes.end(),
                            [&](const auto& s) { return s.first == path; });
    if (was != before.sizes.end() && size < was->second) Fail(path + " has lost bytes");
    const bool grown = was == before.sizes.end() || was->second != size;
    // Fail does not return, so a differing size here means a larger one. A file of unchanged size
    // may keep the part of a record it was found with.
    if (grown && size % length != 0) Fail(path + " was written and now ends in part of a record");
  }
}

}  // namespace fuzzing
