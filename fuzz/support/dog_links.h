#pragma once
// The links of the dog files of a folder tree that name a record past the
// end of their dog.dat: the firstLine of each dog.idx entry and the nextLine
// of each dog.dat record. A run of the system may leave such links as it
// found them but must never make one: a line or an entry it writes links
// only to a record that exists.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

namespace fuzzing {

struct DogFiles {
  // (folder, "dat" or "idx", record, link) of every link past the end.
  std::set<std::tuple<std::string, std::string, std::int64_t, std::int64_t>> pastEnd;
  // The size of each dog file found, by its path.
  std::set<std::pair<std::string, std::uintmax_t>> sizes;
};

// Every dog.dat and dog.idx below `root` (names in any case) but those of
// the back-up drive `root`/drive_a, each dog.idx judged against the dog.dat
// beside it (none: no records).
DogFiles ReadDogFiles(const std::filesystem::path& root);

// Aborts when `after` holds a link past the end that `before` did not, a dog
// file that has shrunk, or one that has grown (or is new) and ends in part of
// a record.
void CheckNoNewLinksPastEnd(const DogFiles& before, const DogFiles& after);

}  // namespace fuzzing
