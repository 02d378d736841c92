/*
 * Looks greyhounds up in the index and follows, extends and relinks their chains of race lines. An
 * index entry's firstLine starts a chain, and each nextLine leads on until it is 0 or a guard
 * refuses it. Records are decoded into a buffer the caller owns, so a later call can replace what
 * an earlier one left there. To append, a caller takes a number from ReserveNewLineRecord, writes
 * the line there and then links the line before it.
 */
#include "vuzo/racelines/index.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "platform/text.h"

namespace vuzo {

std::int64_t WholeRecords(platform::Platform& pf, int file) { return pf.files.RecordCount(file); }

std::int64_t ScanIndex(platform::Platform& pf, IndexEntry& buffer,
                       const std::function<bool(std::int64_t record, std::string_view name)>& visit,
                       int idxFile) {
  // Runs of entries rather than one read per entry; only the entry stopped
  // at and the last of each run are decoded.
  constexpr std::int64_t kRun = 4096;
  const std::int64_t count = WholeRecords(pf, idxFile);
  // Records count from 1. With 5000 entries the runs start at 1 and 4097, and the second holds
  // 5000 - 4097 + 1 = 904.
  for (std::int64_t first = 1; first <= count; first += kRun) {
    const std::int64_t n = std::min(kRun, count - first + 1);
    auto bytes = pf.files.GetRecords(idxFile, first, n);
    if (!bytes) return 0;
    for (std::int64_t i = 0; i < n; ++i) {
      const auto at = bytes->begin() + i * kIndexEntryLength;
      // The name is a view into this run's bytes, so a visitor that keeps it must copy it.
      const bool stop = visit(first + i, std::string_view(reinterpret_cast<const char*>(&*at), 18));
      if (stop || i == n - 1) {
        buffer = IndexEntry::Decode(platform::Bytes(at, at + kIndexEntryLength));
        if (stop) return first + i;
      }
    }
  }
  return 0;
}

std::int64_t FindGreyhound(platform::Platform& pf, std::string_view text, IndexEntry& buffer,
                           int idxFile) {
  const std::string needle = platform::UpperCase(text);
  return ScanIndex(
      pf, buffer, [&](std::int64_t, std::string_view name) { return platform::Contains(name, needle); },
      idxFile);
}

bool LinkInFile(std::int64_t link, std::int64_t wholeRecords) {
  return link >= 2 && link <= wholeRecords;
}

WalkResult WalkChain(platform::Platform& pf, RaceLine& buffer, std::int32_t firstLine,
                     LineSlots& slots, int maxLines, const std::function<bool(int k)>& visit,
                     int datFile) {
  WalkResult result;
  // Slot 0 is unused and the array has kMaxLines + 1 places, so the clamp keeps slots[k] inside
  // it; a limit of 0 becomes 1.
  maxLines = std::clamp(maxLines, 1, kMaxLines);
  const std::int64_t count = WholeRecords(pf, datFile);
  if (!LinkInFile(firstLine, count)) {
    result.end = WalkEnd::BadLink;
    return result;
  }
  std::int32_t link = firstLine;
  for (int k = 1;; ++k) {
    auto bytes = pf.files.Get(datFile, link);
    if (!bytes) {
      result.end = WalkEnd::ReadFailed;
      return result;
    }
    buffer = RaceLine::Decode(*bytes);
    slots[k] = link;
    result.lines = k;
    // Taken before visit runs, so a visitor that alters the buffer cannot change where the walk
    // goes.
    const std::int32_t next = buffer.nextLine;
    if (!visit(k)) {
      result.end = WalkEnd::Stopped;
    } else if (next == 0) {
      result.end = WalkEnd::LastLine;
    } else if (!LinkInFile(next, count)) {
      // Slots past k may hold numbers from an earlier walk, so the search stops at k. With slots
      // 5, 9, 12 and next 9 the walk ends as Circle at k = 3. Testing this before the limit makes
      // a last allowed line that links back a Circle, not Full.
      result.end = WalkEnd::BadLink;
    } else if (std::find(slots.begin() + 1, slots.begin() + k + 1, next) != slots.begin() + k + 1) {
      result.end = WalkEnd::Circle;
    } else if (k == maxLines) {
      result.end = WalkEnd::Full;
    } else {
      link = next;
      continue;
    }
    return result;
  }
}

std::int32_t FindLastLine(platform::Platform& pf, RaceLine& buffer, std::int32_t firstLine,
                          int datFile) {
  const std::int64_t count = WholeRecords(pf, datFile);
  if (!LinkInFile(firstLine, count)) return 0;
  std::unordered_set<std::int32_t> walked;
  std::int32_t link = firstLine;
  std::int32_t last = 0;  // the line in `buffer`
  for (;;) {
    auto bytes = pf.files.Get(datFile, link);
    if (!bytes) return last;
    buffer = RaceLine::Decode(*bytes);
    last = link;
    walked.insert(link);
    const std::int32_t next = buffer.nextLine;
    // In a chain 5, 9, 5 the walk stops at 9, because 5 is already in the set.
    if (next == 0 || !LinkInFile(next, count) || walked.count(next)) return link;
    link = next;
  }
}

// Nothing is claimed in the file for the new line: until the caller writes it, another call gives
// the same number.
std::int32_t ReserveNewLineRecord(platform::Platform& pf, int datFile) {
  std::int64_t count = WholeRecords(pf, datFile);
  if (count == 0) {
    if (!pf.files.Put(datFile, 1, platform::Bytes(kRaceLineLength, 0))) return 0;
    count = 1;
  }
  // Links are 32-bit, so count + 1 must still fit in one.
  if (count >= std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(count + 1);
}

bool WriteRaceLine(platform::Platform& pf, const RaceLine& buffer, std::int32_t record,
                   int datFile) {
  return pf.files.Put(datFile, record, buffer.Encode());
}

// The buffer is overwritten here, so a line still waiting in it must be written first.
bool LinkLine(platform::Platform& pf, RaceLine& buffer, std::int32_t record, std::int32_t next,
              int datFile) {
  auto bytes = pf.files.Get(datFile, record);
  if (!bytes) return false;
  buffer = RaceLine::Decode(*bytes);
  buffer.nextLine = next;
  return WriteRaceLine(pf, buffer, record, datFile);
}

std::int64_t AppendIndexEntry(platform::Platform& pf, IndexEntry& buffer, std::string_view name,
                              std::int32_t firstLine, int idxFile) {
  const std::int64_t record = WholeRecords(pf, idxFile) + 1;
  buffer.name = platform::FitText(name, 18);
  buffer.firstLine = firstLine;
  return pf.files.Put(idxFile, record, buffer.Encode()) ? record : 0;
}

}  // namespace vuzo
