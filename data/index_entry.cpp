/*
 * Splits a 22-byte index record into the name and the 32-bit number of the first line, which
 * Encode writes back over a copy of `raw`.
 */
#include "data/index_entry.h"

namespace data {

IndexEntry IndexEntry::Decode(const platform::Bytes& bytes) {
  IndexEntry e;
  e.raw = platform::FitRecord(bytes, kIndexEntryLength);
  e.name = platform::GetText(e.raw, 0, 18);
  e.firstLine = platform::GetInt32(e.raw, 18);
  return e;
}

platform::Bytes IndexEntry::Encode() const {
  platform::Bytes b = platform::FitRecord(raw, kIndexEntryLength);
  platform::PutText(b, 0, 18, name);
  platform::PutInt32(b, 18, firstLine);
  return b;
}

}  // namespace data
