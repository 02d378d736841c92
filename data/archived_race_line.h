#pragma once
// The record of c:\dadodo\raceline.old: one archived race line (74 bytes).
#include <cstdint>

#include "data/race_line.h"
#include "platform/bytes.h"

namespace data {

inline constexpr int kArchivedLineLength = 74;
inline constexpr char kArchivePath[] = "c:\\dadodo\\raceline.old";

// Bytes 0 to 59 at the offsets of a race line (the running time in
// hundredths of a second), and at 70 the link: 0 on a greyhound's last
// archived line, any other value only says that more lines follow.
struct ArchivedRaceLine {
  RaceLine line;
  std::int32_t nextLine = 0;

  static ArchivedRaceLine Decode(const platform::Bytes& bytes);
  // The 74 bytes; those between the fields (60 to 69) are 0.
  platform::Bytes Encode() const;
};

}  // namespace data
