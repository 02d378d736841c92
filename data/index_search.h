#pragma once
// The greyhound lookup over dog.idx held in memory, for an operation that
// looks up many names while the index does not change (the race analysis):
// the first entry in record order whose 18-character name contains the text
// upper-cased, as FindGreyhound finds it (both run FindNameInEntries),
// without reading the index again for every name.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/index_entry.h"
#include "data/record_files.h"
#include "platform/bytes.h"
#include "platform/files.h"

namespace data {

class IndexSearch {
 public:
  // `entries`: the whole 22-byte entries of dog.idx, record 1 first (a
  // partial tail is left out).
  explicit IndexSearch(platform::Bytes entries);
  // dog.idx read once, in one run; nullopt when the read failed.
  static std::optional<IndexSearch> Read(platform::FileTable& files, int idxFile = kDogIdxFile);

  // The record number of the first entry whose name contains `text`
  // upper-cased, 0 when none does.
  std::int64_t Find(std::string_view text) const;
  std::int64_t Entries() const { return static_cast<std::int64_t>(entries_.size() / kIndexEntryLength); }
  // Entry `record` (1-based) as the file holds it.
  IndexEntry Entry(std::int64_t record) const;

 private:
  platform::Bytes entries_;
  // The prefilter in front of FindNameInEntries: the pairs of adjacent bytes
  // fall into 64 classes, and row c holds one bit per entry (entry e at bit
  // e % 64 of word e / 64), set when the entry's name holds a pair of class
  // c. A name that contains the text holds every pair of it, so only the
  // entries whose bits are set in all the text's rows are searched.
  static constexpr std::size_t kPairClasses = 64;
  std::size_t words_ = 0;  // per row
  std::vector<std::uint64_t> pairRows_;
};

}  // namespace data
