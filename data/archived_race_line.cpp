/*
 * Converts archived records by lending their first 60 bytes to RaceLine's own coding and handling
 * the link separately at offset 70.
 */
#include "data/archived_race_line.h"

#include <algorithm>

namespace data {
namespace {

constexpr std::size_t kSharedBytes = 60;  // the race line's fields 0 to 59
constexpr std::size_t kNextLineOffset = 70;

}  // namespace

ArchivedRaceLine ArchivedRaceLine::Decode(const platform::Bytes& bytes) {
  platform::Bytes asLine(kRaceLineLength, 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), kSharedBytes), asLine.begin());
  ArchivedRaceLine a;
  a.line = RaceLine::Decode(asLine);
  // A record shorter than 74 bytes has no whole link and gets 0.
  a.nextLine = bytes.size() >= kNextLineOffset + 4 ? platform::GetInt32(bytes, kNextLineOffset) : 0;
  return a;
}

platform::Bytes ArchivedRaceLine::Encode() const {
  const platform::Bytes asLine = line.Encode();
  platform::Bytes bytes(kArchivedLineLength, 0);
  std::copy_n(asLine.begin(), kSharedBytes, bytes.begin());
  // Bytes 60 to 69 stay zero.
  platform::PutInt32(bytes, kNextLineOffset, nextLine);
  return bytes;
}

}  // namespace data
