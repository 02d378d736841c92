/*
 * Finds the first fixed-width name containing a text, using a 64-bit sketch per name to avoid most
 * substring searches. The constructor builds the sketches once; Find compares them with the text's
 * sketch and confirms candidates in the names themselves.
 */
#include "vuzo/analysis/name_search.h"

namespace vuzo {
namespace {

std::uint64_t PairBit(unsigned char a, unsigned char b) {
  const std::uint32_t h = (static_cast<std::uint32_t>(a) << 8 | b) * 2654435761u;
  // The shift leaves the top six bits, 0 to 63, so exactly one valid bit is set.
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

NameSearch::NameSearch(std::string names) : names_(std::move(names)) {
  names_.resize(names_.size() / kNameWidth * kNameWidth);
  pairs_.reserve(names_.size() / kNameWidth);
  for (std::size_t at = 0; at < names_.size(); at += kNameWidth) {
    pairs_.push_back(PairSketch(std::string_view(names_).substr(at, kNameWidth)));
  }
}

std::int64_t NameSearch::Find(std::string_view text) const {
  if (text.size() > kNameWidth) return 0;
  const std::uint64_t want = PairSketch(text);
  const std::size_t n = pairs_.size();
  for (std::size_t e = 0; e < n; ++e) {
    // Different pairs can share a bit, so passing proves nothing yet. A text under two characters
    // has sketch 0 and passes everywhere.
    if ((pairs_[e] & want) != want) continue;
    if (std::string_view(names_).substr(e * kNameWidth, kNameWidth).find(text) != std::string_view::npos) {
      return static_cast<std::int64_t>(e) + 1;
    }
  }
  return 0;
}

std::string_view NameSearch::Name(std::int64_t record) const {
  return std::string_view(names_).substr(static_cast<std::size_t>(record - 1) * kNameWidth, kNameWidth);
}

}  // namespace vuzo
