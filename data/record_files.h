#pragma once
// The record files by name and by file number, as every program opens them
// (dog.dat and dog.idx under the data path of the set in use, factor.fil in
// the current folder), and the scans of their whole records.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace data {

inline constexpr int kDogDatFile = 1;
inline constexpr int kDogIdxFile = 2;
// factor.fil is file 3 in vuzo and file 4 in the utilities.
inline constexpr int kVuzoFactorFile = 3;
inline constexpr int kUtilityFactorFile = 4;
// autopick.msk while the masks are read or written.
inline constexpr int kMaskFile = 9;

inline constexpr char kDogDatName[] = "dog.dat";
inline constexpr char kDogIdxName[] = "dog.idx";
inline constexpr char kFactorFileName[] = "factor.fil";
inline constexpr char kMaskFileName[] = "autopick.msk";

// Whole records of an open random file: its length divided by the record
// length, rounded down, so a partial last record is never read or counted.
std::int64_t WholeRecords(platform::FileTable& files, int file);

// Reads the records of an open random file from record `first` up to its
// last whole record in large runs, one read per run into one buffer that
// every run reuses, and calls `inRun` with each run's first record number
// and bytes; it answers the record of the run (counted from 1) at which the
// scan stops, or 0 to go on. Returns the record number stopped at, 0 when
// the scan never stopped (or a read failed). `lastRead`, when given,
// receives the bytes of the record stopped at, or of the last record read.
std::int64_t ScanRuns(
    platform::FileTable& files, int file, int recordLength, std::int64_t first,
    const std::function<std::int64_t(std::int64_t from, std::span<const std::uint8_t> run)>& inRun,
    platform::Bytes* lastRead = nullptr);

// The same record by record: `visit` is called with each record number and
// the record's bytes until it answers true.
std::int64_t ScanRecords(platform::FileTable& files, int file, int recordLength, std::int64_t first,
                         const std::function<bool(std::int64_t record, std::string_view bytes)>& visit,
                         platform::Bytes* lastRead = nullptr);

// factor.fil (current folder, 184-byte records) as file `factorFile`.
bool OpenFactorFile(platform::FileTable& files, int factorFile);
// dog.dat as file 1 (124-byte records) / dog.idx as file 2 (22-byte records)
// under `dataPathPrefix`. dog.dat is held exclusively, and with it the data
// folder, since dog.idx is always opened right after it: while one program
// holds it, another's open is refused with 70.
bool OpenDogDat(platform::FileTable& files, const std::string& dataPathPrefix);
bool OpenDogIdx(platform::FileTable& files, const std::string& dataPathPrefix);
// The same after closing the file first, as the writers of race lines do
// after their writes; dog.dat stays held across (no other program can take
// the folder between a write and the relink after it).
bool ReopenDogDat(platform::FileTable& files, const std::string& dataPathPrefix);
bool ReopenDogIdx(platform::FileTable& files, const std::string& dataPathPrefix);
// autopick.msk (current folder, 101-byte records) as file 9.
bool OpenMaskFile(platform::FileTable& files);

}  // namespace data
