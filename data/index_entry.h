#pragma once
// The record of dog.idx: one greyhound, its name and its first race line.
#include <cstdint>
#include <string>

#include "platform/bytes.h"

namespace data {

inline constexpr int kIndexEntryLength = 22;
// A removed greyhound's index name: 18 asterisks.
inline const std::string kDeletedNameMark = "******************";

// One greyhound of the index (dog.idx, 22 bytes).
struct IndexEntry {
  platform::Bytes raw = platform::Bytes(kIndexEntryLength, 0);
  std::string name = std::string(18, '\0');  // 0, 18
  std::int32_t firstLine = 0;                // 18

  static IndexEntry Decode(const platform::Bytes& bytes);
  platform::Bytes Encode() const;
};

}  // namespace data
