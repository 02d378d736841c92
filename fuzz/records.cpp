// The record decoders, and the chain walks and lookups over dog.dat and
// dog.idx as they stand.
//
// Input: sections (support/fuzz_input.h) 1, the bytes of one record (each
// record kind decodes them); 2, dog.dat; 3, dog.idx; 4, a typed name.
//
// Properties: every record written back from its decoding gives the bytes it
// was read from (an archived line those of its fields); a walk ends within its guards (at most 90 lines, each
// a line of the file, none twice); the chain followed without the limit reads each record once at most; the
// lookup through the file and the one over the index held in memory find the same entry, and the scan of
// dog.dat stops at the first line whose name holds the text.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/archived_race_line.h"
#include "data/auto_pick_mask.h"
#include "data/career_totals.h"
#include "data/chain.h"
#include "data/factor_set.h"
#include "data/index.h"
#include "data/index_entry.h"
#include "data/index_search.h"
#include "data/race_line.h"
#include "data/race_line_format.h"
#include "data/record_files.h"
#include "data/result_record.h"
#include "data/tip_record.h"
#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/program_run.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/slot.h"
#include "platform/text.h"

namespace {

using fuzzing::Fail;

// `unread` bytes of the record are neither read nor kept (written as 0).
template <typename Record>
void RoundTrip(const std::string& in, int length, const char* kind, std::size_t unreadFrom = 0,
               std::size_t unreadTo = 0) {
  platform::Bytes bytes = platform::FitRecord(fuzzing::AsBytes(in), static_cast<std::size_t>(length));
  std::fill(bytes.begin() + static_cast<long>(unreadFrom), bytes.begin() + static_cast<long>(unreadTo), 0);
  if (Record::Decode(bytes).Encode() != bytes)
    Fail(std::string(kind) + " does not write back as it was read");
}

// The greyhound's chain as WalkChain and FollowChain see it.
void WalkOne(platform::FileTable& files, std::int32_t firstLine, std::int64_t records) {
  data::RaceLine buffer;
  data::LineSlots slots{};
  const data::WalkResult walk = data::WalkChain(files, buffer, firstLine, slots, data::kMaxLines, [&](int k) {
    (void)data::PrintedRaceLine(buffer, k);
    (void)data::TotalsOf(buffer);
    return true;
  });
  if (walk.lines < 0 || walk.lines > data::kMaxLines)
    Fail("a walk of " + std::to_string(walk.lines) + " lines");
  std::set<std::int32_t> seen;
  for (int k = 1; k <= walk.lines; ++k) {
    if (!data::LinkInFile(slots[platform::Slot(k)], records)) Fail("a walk took a record outside dog.dat");
    if (!seen.insert(slots[platform::Slot(k)]).second) Fail("a walk took a line twice");
  }
  if (walk.lines == 0 && walk.end != data::WalkEnd::BadLink)
    Fail("a walk of no line that did not end at a bad link");

  std::int64_t visits = 0;
  const std::int32_t last = data::FollowChain(files, buffer, firstLine, [&](std::int32_t record, bool) {
    if (!data::LinkInFile(record, records)) Fail("a followed chain took a record outside dog.dat");
    return ++visits <= records;
  });
  if (visits > records) Fail("a followed chain read a record twice");
  if (last != 0 && !data::LinkInFile(last, records)) Fail("a chain's last line outside dog.dat");
  if (data::FindLastLine(files, buffer, firstLine) != last)
    Fail("FindLastLine differs from the chain followed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> s = fuzzing::Sections(data, size, 4);
  RoundTrip<data::RaceLine>(s[0], data::kRaceLineLength, "a race line");
  RoundTrip<data::IndexEntry>(s[0], data::kIndexEntryLength, "an index entry");
  RoundTrip<data::FactorSet>(s[0], data::kFactorSetLength, "a factor set");
  RoundTrip<data::AutoPickMask>(s[0], data::kAutoPickMaskLength, "a mask");
  RoundTrip<data::TipRecord>(s[0], data::kTipRecordLength, "a tip record");
  RoundTrip<data::ResultRecord>(s[0], data::kResultRecordLength, "a results record");
  // The archive is written outside the system; its bytes 60 to 69 lie
  // between the fields.
  RoundTrip<data::ArchivedRaceLine>(s[0], data::kArchivedLineLength, "an archived line", 60, 70);

  fuzzing::ProgramRun run({});
  fuzzing::WriteFolderFile("dog.dat", s[1]);
  fuzzing::WriteFolderFile("dog.idx", s[2]);
  platform::FileTable& files = run.P().files;
  if (!data::OpenDogDat(files, "") || !data::OpenDogIdx(files, "")) Fail("the dog files did not open");
  const std::int64_t records = data::WholeRecords(files, data::kDogDatFile);
  const std::int64_t entries = data::WholeRecords(files, data::kDogIdxFile);

  for (std::int64_t e = 1; e <= std::min<std::int64_t>(entries, 64); ++e) {
    const std::optional<platform::Bytes> bytes = files.Get(data::kDogIdxFile, e);
    if (!bytes) Fail("an index entry could not be read");
    WalkOne(files, data::IndexEntry::Decode(*bytes).firstLine, records);
  }
  data::IndexEntry entry;
  std::int64_t scanned = 0;
  data::ScanIndex(files, entry, [&](std::int64_t, std::string_view) { return ++scanned > entries; });
  if (scanned != entries)
    Fail("the index scan saw " + std::to_string(scanned) + " of " + std::to_string(entries) + " entries");

  const std::string& name = s[3];
  const std::int64_t found = data::FindGreyhound(files, name, entry);
  const std::optional<data::IndexSearch> held = data::IndexSearch::Read(files);
  if (!held || held->Find(name) != found) Fail("the lookups through the file and in memory differ");
  if (found != 0 && !platform::Contains(entry.name, platform::UpperCase(name)))
    Fail("a lookup found a name without the text");

  const std::string text = platform::UpperCase(name);
  std::int64_t first = 0;
  const std::int64_t stop =
      data::ScanRaceLines(files, 2, [&](std::int64_t record, std::string_view lineName) {
        if (first == 0 && platform::Contains(lineName, text)) first = record;
        return platform::Contains(lineName, text);
      });
  if (stop != first) Fail("the scan of dog.dat stopped elsewhere than at the first name holding the text");
  return 0;
}
