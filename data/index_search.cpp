#include "data/index_search.h"

#include "data/index.h"
#include "platform/text.h"

namespace data {

IndexSearch::IndexSearch(platform::Bytes entries) : entries_(std::move(entries)) {
  entries_.resize(entries_.size() / kIndexEntryLength * kIndexEntryLength);
}

std::optional<IndexSearch> IndexSearch::Read(platform::FileTable& files, int idxFile) {
  const std::int64_t count = WholeRecords(files, idxFile);
  if (count == 0) return IndexSearch(platform::Bytes{});
  std::optional<platform::Bytes> bytes = files.GetRecords(idxFile, 1, count);
  if (!bytes) return std::nullopt;
  return IndexSearch(std::move(*bytes));
}

std::int64_t IndexSearch::Find(std::string_view text) const {
  return FindNameInEntries(entries_, platform::UpperCase(text));
}

IndexEntry IndexSearch::Entry(std::int64_t record) const {
  const auto at = entries_.begin() + static_cast<std::ptrdiff_t>((record - 1) * kIndexEntryLength);
  return IndexEntry::Decode(platform::Bytes(at, at + kIndexEntryLength));
}

}  // namespace data
