#include "data/index_search.h"

#include <string>

#include "platform/text.h"

namespace data {
namespace {

constexpr std::size_t kNameWidth = 18;

std::uint64_t PairBit(unsigned char a, unsigned char b) {
  const std::uint32_t h = (static_cast<std::uint32_t>(a) << 8 | b) * 2654435761u;
  return std::uint64_t{1} << (h >> 26);
}

std::uint64_t PairSketch(std::string_view text) {
  std::uint64_t sketch = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    sketch |= PairBit(static_cast<unsigned char>(text[i - 1]), static_cast<unsigned char>(text[i]));
  }
  return sketch;
}

}  // namespace

IndexSearch::IndexSearch(platform::Bytes entries) : entries_(std::move(entries)) {
  const std::size_t count = entries_.size() / kIndexEntryLength;
  entries_.resize(count * kIndexEntryLength);
  pairs_.reserve(count);
  for (std::size_t e = 0; e < count; ++e) pairs_.push_back(PairSketch(Name(e)));
}

std::optional<IndexSearch> IndexSearch::Read(platform::FileTable& files, int idxFile) {
  const std::int64_t count = WholeRecords(files, idxFile);
  if (count == 0) return IndexSearch(platform::Bytes{});
  std::optional<platform::Bytes> bytes = files.GetRecords(idxFile, 1, count);
  if (!bytes) return std::nullopt;
  return IndexSearch(std::move(*bytes));
}

std::string_view IndexSearch::Name(std::size_t entry) const {
  return std::string_view(reinterpret_cast<const char*>(entries_.data()) + entry * kIndexEntryLength, kNameWidth);
}

std::int64_t IndexSearch::Find(std::string_view text) const {
  const std::string needle = platform::UpperCase(text);
  if (needle.size() > kNameWidth) return 0;
  const std::uint64_t want = PairSketch(needle);
  const std::size_t n = pairs_.size();
  for (std::size_t e = 0; e < n; ++e) {
    if ((pairs_[e] & want) == want && platform::Contains(Name(e), needle)) {
      return static_cast<std::int64_t>(e) + 1;
    }
  }
  return 0;
}

IndexEntry IndexSearch::Entry(std::int64_t record) const {
  const auto at = entries_.begin() + static_cast<std::ptrdiff_t>((record - 1) * kIndexEntryLength);
  return IndexEntry::Decode(platform::Bytes(at, at + kIndexEntryLength));
}

}  // namespace data
