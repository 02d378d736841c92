/*
 * Opens the record files under their fixed names and record lengths, and scans their whole
 * records. ScanRecords is built on ScanRuns: it wraps its visitor in a run callback, so reading,
 * the stop number and `lastRead` are handled in one place. The record length given to a scan must
 * be the one the file was opened with, since runs are cut up by it.
 */
#include "data/record_files.h"

#include <algorithm>

#include "data/auto_pick_mask.h"
#include "data/factor_set.h"
#include "data/index_entry.h"
#include "data/race_line.h"

namespace data {

std::int64_t WholeRecords(platform::FileTable& files, int file) { return files.RecordCount(file); }

std::int64_t ScanRuns(
    platform::FileTable& files, int file, int recordLength, std::int64_t first,
    const std::function<std::int64_t(std::int64_t from, std::span<const std::uint8_t> run)>& inRun,
    platform::Bytes* lastRead) {
  // Counted in records, not bytes: a full run of dog.dat takes 4096 * 124 = 507,904 bytes.
  constexpr std::int64_t kRun = 4096;
  // Taken once, so records appended during the scan are not visited.
  const std::int64_t count = WholeRecords(files, file);
  platform::Bytes run;
  for (std::int64_t from = std::max<std::int64_t>(first, 1); from <= count; from += kRun) {
    // The last run is cut to what is left: with 5000 records, the run from 4097 has 904.
    const std::int64_t n = std::min(kRun, count - from + 1);
    if (!files.GetRecordsInto(file, from, n, run)) return 0;
    const std::int64_t stop = inRun(from, run);
    if (lastRead) {
      // `stop` counts from 1, so a stop at 3 in 22-byte records copies bytes 44 to 65. Without a
      // stop the run's last record is copied, and the next run replaces it. When no run is read,
      // `lastRead` keeps what it held.
      const auto at = run.begin() + ((stop ? stop : n) - 1) * recordLength;
      lastRead->assign(at, at + recordLength);
    }
    // A stop at 3 in the run from 4097 gives record 4099.
    if (stop) return from + stop - 1;
  }
  return 0;
}

std::int64_t ScanRecords(platform::FileTable& files, int file, int recordLength, std::int64_t first,
                         const std::function<bool(std::int64_t record, std::string_view bytes)>& visit,
                         platform::Bytes* lastRead) {
  return ScanRuns(
      files, file, recordLength, first,
      [&](std::int64_t from, std::span<const std::uint8_t> run) -> std::int64_t {
        const auto* bytes = reinterpret_cast<const char*>(run.data());
        const std::int64_t n = static_cast<std::int64_t>(run.size()) / recordLength;
        for (std::int64_t i = 0; i < n; ++i) {
          const std::string_view record(bytes + i * recordLength, static_cast<std::size_t>(recordLength));
          // Counted from 1 because 0 tells ScanRuns to go on.
          if (visit(from + i, record)) return i + 1;
        }
        return 0;
      },
      lastRead);
}

bool OpenFactorFile(platform::FileTable& files, int factorFile) {
  return files.OpenRandom(factorFile, kFactorFileName, kFactorSetLength);
}

bool OpenDogDat(platform::FileTable& files, const std::string& dataPathPrefix) {
  return files.OpenRandom(kDogDatFile, dataPathPrefix + kDogDatName, kRaceLineLength,
                          platform::FileTable::Hold::Exclusive);
}

bool OpenDogIdx(platform::FileTable& files, const std::string& dataPathPrefix) {
  return files.OpenRandom(kDogIdxFile, dataPathPrefix + kDogIdxName, kIndexEntryLength);
}

bool ReopenDogDat(platform::FileTable& files, const std::string& dataPathPrefix) {
  return files.ReopenRandom(kDogDatFile, dataPathPrefix + kDogDatName, kRaceLineLength,
                            platform::FileTable::Hold::Exclusive);
}

bool ReopenDogIdx(platform::FileTable& files, const std::string& dataPathPrefix) {
  files.Close(kDogIdxFile);
  return OpenDogIdx(files, dataPathPrefix);
}

bool OpenMaskFile(platform::FileTable& files) {
  return files.OpenRandom(kMaskFile, kMaskFileName, kAutoPickMaskLength);
}

}  // namespace data
