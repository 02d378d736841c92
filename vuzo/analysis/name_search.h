#pragma once
// The greyhound lookup over an index held in memory, for an operation that
// looks up many names while dog.idx does not change: the first entry in
// record order whose 18-character name contains the text, as the lookup
// through the file finds it, without reading the whole index per name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vuzo {

class NameSearch {
 public:
  static constexpr std::size_t kNameWidth = 18;

  NameSearch() = default;
  // `names`: the entries' names one after another, 18 bytes each, record 1
  // first (a partial tail is left out).
  explicit NameSearch(std::string names);

  // The record number of the first entry whose name contains `text` (taken
  // as it stands, blanks included), 0 when none does.
  std::int64_t Find(std::string_view text) const;
  std::int64_t Entries() const { return static_cast<std::int64_t>(pairs_.size()); }
  // The 18-character name of entry `record` (1-based).
  std::string_view Name(std::int64_t record) const;

 private:
  std::string names_;
  // Per entry, a 64-bit sketch of the byte pairs that stand side by side in
  // its name: an entry can contain a text only when its sketch holds every
  // bit of the text's sketch, so most entries are passed over by one test.
  std::vector<std::uint64_t> pairs_;
};

}  // namespace vuzo
