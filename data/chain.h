#pragma once
// The chains of dog.dat: walking a greyhound's lines (with the guards that
// keep a damaged chain from looping or leaving the file), and appending a
// line at the end of dog.dat and of its chain. Every reader and writer of
// race lines goes through here.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/race_line.h"
#include "data/record_files.h"
#include "data/walk_state.h"
#include "platform/files.h"

namespace data {

// A link can be followed when it names a record of dog.dat that can hold a
// line: 2 up to the whole records of the file (record 1 is reserved).
bool LinkInFile(std::int64_t link, std::int64_t wholeRecords);

// Whether a line may be linked to as the last line of the chain of the
// greyhound named `name` (18 characters): only when the line's own
// 18-character name is `name`, or the deleted-line mark that correction
// leaves on the greyhound's lines. Any other line is another greyhound's (a
// cross-linked dog.dat, a firstLine naming another greyhound's line) or
// nobody's, and relinking it would cut that chain: it is never written.
bool MayLinkTo(const RaceLine& line, std::string_view name);

// Which lines of a chain walk, taken in walk order, are the greyhound's:
// lines it may be linked to (MayLinkTo), so long as no line of another
// greyhound came before them. Once the walk has met another greyhound's
// line it has run into that greyhound's chain, whose deleted lines are no
// more this greyhound's than its others: no later line is offered, linked
// to, marked or rewritten for this greyhound.
class ChainOwner {
 public:
  explicit ChainOwner(std::string_view name) : name_(name) {}
  // The walk's next line: whether it is the greyhound's.
  bool Owns(const RaceLine& line) {
    if (!metForeign_ && !MayLinkTo(line, name_)) metForeign_ = true;
    return !metForeign_;
  }

 private:
  std::string name_;
  bool metForeign_ = false;
};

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
WalkResult WalkChain(platform::FileTable& files, RaceLine& buffer, std::int32_t firstLine, LineSlots& slots,
                     int maxLines, const std::function<bool(int k)>& visit, int datFile = kDogDatFile);

// Follows a chain from `firstLine` with the same guards as WalkChain but
// without the 90-line limit: each line is read once into `buffer` and
// visit(record, linksOn) is called with it, linksOn telling whether its
// nextLine leads to a line that the walk can follow (not 0, in the file, not
// walked yet); visit answers whether the walk may go past it. Returns the
// record number of the line read last, 0 when the first line cannot be
// reached.
std::int32_t FollowChain(platform::FileTable& files, RaceLine& buffer, std::int32_t firstLine,
                         const std::function<bool(std::int32_t record, bool linksOn)>& visit,
                         int datFile = kDogDatFile);

// The record number of a chain's last line (FollowChain to its end); the
// last line is in `buffer`. 0 when the first line cannot be reached.
std::int32_t FindLastLine(platform::FileTable& files, RaceLine& buffer, std::int32_t firstLine,
                          int datFile = kDogDatFile);

// Reads the race lines of dog.dat in record order from record `first` to the
// last, in large runs, calling `visit` with each record number and the
// line's 18-character name until it answers true. Returns that record
// number, 0 when `visit` never stopped (or a read failed).
std::int64_t ScanRaceLines(platform::FileTable& files, std::int64_t first,
                           const std::function<bool(std::int64_t record, std::string_view name)>& visit,
                           int datFile = kDogDatFile);

// Reads record `record` into `buffer`; false when the read failed (then
// `buffer` is untouched).
bool ReadRaceLine(platform::FileTable& files, RaceLine& buffer, std::int64_t record,
                  int datFile = kDogDatFile);

// The record number that the next appended line takes: whole records + 1.
// An empty dog.dat first gets its reserved record 1 (124 zero bytes), so the
// first line is record 2. 0 when that write failed (nothing else is written).
std::int32_t ReserveNewLineRecord(platform::FileTable& files, int datFile = kDogDatFile);

// Writes `line` as record `record`; false when the write failed.
bool WriteRaceLine(platform::FileTable& files, const RaceLine& line, std::int32_t record,
                   int datFile = kDogDatFile);

// Relinks one line: reads record `record` into `buffer`, sets its nextLine to
// `next` and writes it back at the same record. False when the read or the
// write failed (then nothing is written).
bool LinkLine(platform::FileTable& files, RaceLine& buffer, std::int32_t record, std::int32_t next,
              int datFile = kDogDatFile);

// Relinks the lines of slots from..to-1 each to the line of the next slot,
// in that order, through `buffer`. Stops at the first link that fails
// (false); nothing after it is written.
bool RelinkChain(platform::FileTable& files, RaceLine& buffer, const LineSlots& slots, int from, int to,
                 int datFile = kDogDatFile);

// Appends `line` to a chain: writes it, with nextLine 0, at the next free
// record first (ReserveNewLineRecord), then relinks the chain's last line,
// record `lastLine`, to it through `buffer` (a new chain has lastLine 0 and
// no relink). Stops at the first write that fails, so no line ever links to
// a record that was not written. Returns the new line's record number and
// whether the relink was done.
struct Appended {
  std::int32_t record = 0;  // 0: the line was not written
  bool linked = false;      // true also for a new chain
};
Appended AppendToChain(platform::FileTable& files, const RaceLine& line, std::int32_t lastLine,
                       RaceLine& buffer, int datFile = kDogDatFile);

}  // namespace data
