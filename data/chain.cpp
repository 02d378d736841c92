/*
 * Walks, scans and extends chains of race lines, in which each line holds the record number of the
 * next and 0 ends the chain. A walk tests a link against the record count taken at its start, and
 * against the lines already walked, before reading it. Appending works from the far end: the new
 * line is written first, and only then is the old last line relinked to it. The caller's `buffer`
 * is shared by these steps and is overwritten by each line read.
 */
#include "data/chain.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_set>

#include "platform/slot.h"

namespace data {
namespace {

// ReadRaceLine through `bytes`, whose room a walk reuses from line to line.
bool ReadRaceLineVia(platform::FileTable& files, RaceLine& buffer, std::int64_t record, int datFile,
                     platform::Bytes& bytes) {
  // Decoding waits until the read has succeeded, so a failed read leaves the former line in
  // `buffer`.
  if (!files.GetRecordsInto(datFile, record, 1, bytes)) return false;
  buffer.DecodeFrom(bytes);
  return true;
}

}  // namespace

bool LinkInFile(std::int64_t link, std::int64_t wholeRecords) { return link >= 2 && link <= wholeRecords; }

bool MayLinkTo(const RaceLine& line, std::string_view name) {
  return line.name == name || line.name == kDeletedLineMark;
}

WalkResult WalkChain(platform::FileTable& files, RaceLine& buffer, std::int32_t firstLine, LineSlots& slots,
                     int maxLines, const std::function<bool(int k)>& visit, int datFile) {
  WalkResult result;
  maxLines = std::clamp(maxLines, 1, kMaxLines);
  const std::int64_t count = WholeRecords(files, datFile);
  if (!LinkInFile(firstLine, count)) {
    result.end = WalkEnd::BadLink;
    return result;
  }
  std::int32_t link = firstLine;
  platform::Bytes bytes;
  for (int k = 1;; ++k) {
    if (!ReadRaceLineVia(files, buffer, link, datFile, bytes)) {
      result.end = WalkEnd::ReadFailed;
      return result;
    }
    slots[platform::Slot(k)] = link;
    result.lines = k;
    // Copied before visit runs, so a visitor that reads another line through `buffer` does not
    // change where the walk goes next.
    const std::int32_t next = buffer.nextLine;
    if (!visit(k)) {
      result.end = WalkEnd::Stopped;
    } else if (next == 0) {
      result.end = WalkEnd::LastLine;
    } else if (!LinkInFile(next, count)) {
      result.end = WalkEnd::BadLink;
    } else if (std::find(slots.begin() + 1, slots.begin() + k + 1, next) != slots.begin() + k + 1) {
      // The search covered slots 1 to k, slot k included, so a line linking to itself ends here
      // too. It comes before the limit test: a 90th line that links back to the first gives
      // Circle, not Full.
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

std::int32_t FollowChain(platform::FileTable& files, RaceLine& buffer, std::int32_t firstLine,
                         const std::function<bool(std::int32_t record, bool linksOn)>& visit, int datFile) {
  const std::int64_t count = WholeRecords(files, datFile);
  std::unordered_set<std::int32_t> walked;
  std::int32_t last = 0;  // the line in `buffer`
  platform::Bytes bytes;
  for (std::int32_t link = firstLine; LinkInFile(link, count) && !walked.count(link);) {
    if (!ReadRaceLineVia(files, buffer, link, datFile, bytes)) break;
    last = link;
    walked.insert(link);
    const std::int32_t next = buffer.nextLine;
    // The current line is already in `walked`, so a link to itself gives false, and the visitor
    // knows that nothing more will follow.
    const bool linksOn = next != 0 && LinkInFile(next, count) && !walked.count(next);
    if (!visit(link, linksOn) || !linksOn) break;
    link = next;
  }
  return last;
}

std::int32_t FindLastLine(platform::FileTable& files, RaceLine& buffer, std::int32_t firstLine, int datFile) {
  return FollowChain(
      files, buffer, firstLine, [](std::int32_t, bool) { return true; }, datFile);
}

std::int64_t ScanRaceLines(platform::FileTable& files, std::int64_t first,
                           const std::function<bool(std::int64_t record, std::string_view name)>& visit,
                           int datFile) {
  return ScanRecords(
      files, datFile, kRaceLineLength, first,
      [&](std::int64_t record, std::string_view bytes) { return visit(record, bytes.substr(0, 18)); });
}

bool ReadRaceLine(platform::FileTable& files, RaceLine& buffer, std::int64_t record, int datFile) {
  platform::Bytes bytes;
  return ReadRaceLineVia(files, buffer, record, datFile, bytes);
}

std::int32_t ReserveNewLineRecord(platform::FileTable& files, int datFile) {
  std::int64_t count = WholeRecords(files, datFile);
  if (count == 0) {
    if (!files.Put(datFile, 1, platform::Bytes(kRaceLineLength, 0))) return 0;
    count = 1;
  }
  // Links are 32-bit: with 2147483646 records the last possible number is handed out, and with one
  // more there is none left.
  if (count >= std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(count + 1);
}

bool WriteRaceLine(platform::FileTable& files, const RaceLine& line, std::int32_t record, int datFile) {
  return files.Put(datFile, record, line.Encode());
}

bool LinkLine(platform::FileTable& files, RaceLine& buffer, std::int32_t record, std::int32_t next,
              int datFile) {
  if (!ReadRaceLine(files, buffer, record, datFile)) return false;
  buffer.nextLine = next;
  return WriteRaceLine(files, buffer, record, datFile);
}

bool RelinkChain(platform::FileTable& files, RaceLine& buffer, const LineSlots& slots, int from, int to,
                 int datFile) {
  // With from 3 and to 5, slot 3 is linked to slot 4 and slot 4 to slot 5. The second bound keeps
  // k + 1 from passing kMaxLines.
  for (int k = std::max(from, 1); k < to && k < kMaxLines; ++k) {
    if (!LinkLine(files, buffer, slots[platform::Slot(k)], slots[platform::Slot(k + 1)], datFile))
      return false;
  }
  return true;
}

Appended AppendToChain(platform::FileTable& files, const RaceLine& line, std::int32_t lastLine,
                       RaceLine& buffer, int datFile) {
  Appended result;
  const std::int32_t record = ReserveNewLineRecord(files, datFile);
  if (record == 0) return result;
  // The copy drops whatever link `line` brought along, because a new last line has to end its
  // chain.
  RaceLine written = line;
  written.nextLine = 0;
  if (!WriteRaceLine(files, written, record, datFile)) return result;
  result.record = record;
  // When the relink fails, `record` stays set and `linked` is false, which tells the caller that
  // the line was written but not joined to the chain.
  result.linked = lastLine == 0 || LinkLine(files, buffer, lastLine, record, datFile);
  return result;
}

}  // namespace data
