#pragma once
// dog.idx as the whole system reads and writes it: the search of its names,
// the scan of its entries, the greyhound lookup, the appending and the
// writing of an entry.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "data/index_entry.h"
#include "data/record_files.h"
#include "platform/files.h"

namespace data {

// The one search of index names, over whole 22-byte entries one after
// another (a partial tail is left out): the first entry, in their order,
// whose 18-character name contains `text` as it stands, trailing blanks
// included (the empty text is in every name, a text of more than 18
// characters in none). Returns its number counted from 1, 0 when none. The
// lookup through the file runs it on each run of entries it reads; an index
// held in memory (IndexSearch) on the whole index.
std::int64_t FindNameInEntries(std::span<const std::uint8_t> entries, std::string_view text);

// Reads the index entries from record 1 upwards, in large runs (one read
// per run), calling `visit` with each record number and 18-character name
// until it answers true. `buffer` then holds the entry it stopped at, or the
// last entry read. Returns that record number, 0 when `visit` never stopped
// (or a read failed).
std::int64_t ScanIndex(platform::FileTable& files, IndexEntry& buffer,
                       const std::function<bool(std::int64_t record, std::string_view name)>& visit,
                       int idxFile = kDogIdxFile);

// The greyhound lookup: the first index entry, in record order, whose
// 18-character name (trailing blanks included) contains `text` upper-cased.
// The entries are read once each, run by run, through `buffer`, which holds
// the entry found (or the last one read). Returns its record number, 0 when
// none.
std::int64_t FindGreyhound(platform::FileTable& files, std::string_view text, IndexEntry& buffer,
                           int idxFile = kDogIdxFile);

// Appends an index entry with `name` and `firstLine` (set in `buffer`, whose
// other bytes stay as they are) at whole records + 1. Returns its record
// number, 0 when the write failed.
std::int64_t AppendIndexEntry(platform::FileTable& files, IndexEntry& buffer, std::string_view name,
                              std::int32_t firstLine, int idxFile = kDogIdxFile);

// Writes `entry` as record `record`; false when the write failed.
bool WriteIndexEntry(platform::FileTable& files, const IndexEntry& entry, std::int64_t record,
                     int idxFile = kDogIdxFile);

}  // namespace data
