#pragma once
// The links of the dog files of a folder tree, judged as a run of the system
// found them and as it left them. A run may leave the damage it found (a
// link past the end of dog.dat, a chain in a circle, a cross-link) but must
// never make any:
// - no link names a record past the end of dog.dat that did not before;
// - no chain of an index entry runs in a circle that did not before;
// - no link the run wrote (an entry's firstLine or a line's nextLine that
//   changed, or one of a line it appended) joins two greyhounds: it leads
//   to a line of another name than its own line's (or entry's), unless one
//   of the two lines is a deleted one (a deleted line is nobody's; lines
//   are added behind one) or its own is the other's name with the removal
//   mark in its 18th place (a removed greyhound's first line).
// A line appended at the end may bring a link that named a record past the
// end to life; what that link then reaches is the damage found, so such a
// link still ends its chain when the files are judged after the run.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace fuzzing {

// The chains of one folder's dog.idx over its dog.dat.
struct FolderChains {
  std::vector<std::int64_t> firstLine;           // entry e at [e - 1]
  std::vector<std::int64_t> nextLine;            // record r at [r - 1]
  std::vector<std::string> entryName, lineName;  // 18 characters each, likewise
  std::set<std::int64_t> circles;                // the entries whose chain runs in a circle
};

struct DogFiles {
  // (folder, "dat" or "idx", record, link) of every link past the end.
  std::set<std::tuple<std::string, std::string, std::int64_t, std::int64_t>> pastEnd;
  // The size of each dog file found, by its path.
  std::set<std::pair<std::string, std::uintmax_t>> sizes;
  std::map<std::string, FolderChains> chains;  // by folder
};

// Every dog.dat and dog.idx below `root` (names in any case) but those of
// the back-up drive `root`/drive_a, each dog.idx judged against the dog.dat
// beside it (none: no records). With `before`, the files as the run found
// them: their links past the end end a chain still.
DogFiles ReadDogFiles(const std::filesystem::path& root, const DogFiles* before = nullptr);

// Aborts when `after` holds a fault above that `before` did not, a dog file
// that has shrunk, or one that has grown (or is new) and ends in part of a
// record.
void CheckNoNewLinkFaults(const DogFiles& before, const DogFiles& after);

}  // namespace fuzzing
