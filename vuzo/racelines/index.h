#pragma once
// dog.dat and dog.idx as the whole system reads and writes them: record
// counts, the greyhound lookup, walking a chain (with the guards that keep a
// damaged chain from looping or leaving the file), and appending lines and
// index entries. Every reader and writer of these records goes through here.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/platform.h"
#include "vuzo/frame/data_files.h"
#include "vuzo/racelines/race_line.h"
#include "vuzo/racelines/walk_state.h"

namespace vuzo {

// Whole records of an open random file: its length divided by the record
// length, rounded down, so a partial last record is never read or counted.
std::int64_t WholeRecords(platform::Platform& pf, int file);

// Reads the index entries from record 1 upwards, in large runs (one read
// per run), calling `visit` with each record number and 18-character name
// until it answers true. `buffer` then holds the entry it stopped at, or the
// last entry read. Returns that record number, 0 when `visit` never stopped
// (or a read failed).
std::int64_t ScanIndex(platform::Platform& pf, IndexEntry& buffer,
                       const std::function<bool(std::int64_t record, std::string_view name)>& visit,
                       int idxFile = kDogIdxFile);

// The greyhound lookup: the first index entry, in record order, whose
// 18-character name (trailing blanks included) contains `text` upper-cased.
// The entries are read once each through `buffer`, which holds the entry
// found (or the last one read). Returns its record number, 0 when none.
std::int64_t FindGreyhound(platform::Platform& pf, std::string_view text, IndexEntry& buffer,
                           int idxFile = kDogIdxFile);

// A link can be followed when it names a record of dog.dat that can hold a
// line: 2 up to the whole records of the file (record 1 is reserved).
bool LinkInFile(std::int64_t link, std::int64_t wholeRecords);

using LineSlots = std::array<std::int32_t, kMaxLines + 1>;  // slots 1..90

// How a chain walk ended, at the line read last.
enum class WalkEnd {
  LastLine,    // its nextLine is 0
  Stopped,     // the visitor ended the walk there
  BadLink,     // its link (or the first line) names record 1 or below, or lies past the end
  Circle,      // its link names a line already walked
  Full,        // maxLines lines were walked and it links on
  ReadFailed,  // a read failed and the error handler went on
};

struct WalkResult {
  int lines = 0;  // lines read: slots 1..lines
  WalkEnd end = WalkEnd::LastLine;
};

// Walks a chain oldest line first from `firstLine`: each line is read once
// into `buffer`, its record number goes into slots[k], and visit(k) is called
// with the line in `buffer`; visit answers whether the walk may go past it.
// At most maxLines (1..90) lines. A bad or circular link ends the walk at the
// line that holds it, without reading anything for it, so `buffer` always
// holds the walk's last line (and is untouched when no line was read).
WalkResult WalkChain(platform::Platform& pf, RaceLine& buffer, std::int32_t firstLine,
                     LineSlots& slots, int maxLines, const std::function<bool(int k)>& visit,
                     int datFile = kDogDatFile);

// The record number of a chain's last line, following nextLine with the
// same guards as WalkChain but without the 90-line limit; the last line is
// in `buffer`. 0 when the first line cannot be reached.
std::int32_t FindLastLine(platform::Platform& pf, RaceLine& buffer, std::int32_t firstLine,
                          int datFile = kDogDatFile);

// The record number that the next appended line takes: whole records + 1.
// An empty dog.dat first gets its reserved record 1 (124 zero bytes), so the
// first line is record 2. 0 when that write failed (nothing else is written).
std::int32_t ReserveNewLineRecord(platform::Platform& pf, int datFile = kDogDatFile);

// Writes `buffer` as record `record`; false when the write failed.
bool WriteRaceLine(platform::Platform& pf, const RaceLine& buffer, std::int32_t record,
                   int datFile = kDogDatFile);

// Relinks one line: reads record `record` into `buffer`, sets its nextLine to
// `next` and writes it back at the same record. False when the read or the
// write failed (then nothing is written).
bool LinkLine(platform::Platform& pf, RaceLine& buffer, std::int32_t record, std::int32_t next,
              int datFile = kDogDatFile);

// Appends an index entry with `name` and `firstLine` (set in `buffer`, whose
// other bytes stay as they are) at whole records + 1. Returns its record
// number, 0 when the write failed.
std::int64_t AppendIndexEntry(platform::Platform& pf, IndexEntry& buffer, std::string_view name,
                              std::int32_t firstLine, int idxFile = kDogIdxFile);

}  // namespace vuzo
