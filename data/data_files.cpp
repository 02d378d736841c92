/*
 * Opens the record files under their fixed file numbers, each with the length of its record type,
 * and scans a file's records in runs. The two dog files take a path prefix, which is joined as it
 * stands, with no separator added; the factor and mask files take none.
 */
#include "data/data_files.h"

#include <algorithm>

#include "data/auto_pick_mask.h"
#include "data/factor_set.h"
#include "data/index_entry.h"
#include "data/race_line.h"

namespace data {

std::int64_t WholeRecords(platform::FileTable& files, int file) { return files.RecordCount(file); }

std::int64_t ScanRecords(platform::FileTable& files, int file, int recordLength, std::int64_t first,
                         const std::function<bool(std::int64_t record, std::string_view bytes)>& visit,
                         platform::Bytes* lastRead) {
  constexpr std::int64_t kRun = 4096;
  const std::int64_t count = WholeRecords(files, file);
  for (std::int64_t from = std::max<std::int64_t>(first, 1); from <= count; from += kRun) {
    // The last run is cut to what is left: 5000 records from record 1 are read as 4096 and then
    // 904.
    const std::int64_t n = std::min(kRun, count - from + 1);
    const std::optional<platform::Bytes> run = files.GetRecords(file, from, n);
    if (!run) return 0;
    for (std::int64_t i = 0; i < n; ++i) {
      // `recordLength` has to be the length the file was opened with, or the steps through the run
      // miss the record starts. The view given to visit points into `run` and ends with it.
      const auto at = run->begin() + i * recordLength;
      const bool stop = visit(from + i, std::string_view(reinterpret_cast<const char*>(&*at),
                                                         static_cast<std::size_t>(recordLength)));
      // Copied at the stop or at the end of a run, so a read that fails later still leaves the
      // last record visited; with no record read it stays untouched.
      if (lastRead && (stop || i == n - 1)) lastRead->assign(at, at + recordLength);
      if (stop) return from + i;
    }
  }
  return 0;
}

bool OpenFactorFile(platform::FileTable& files, int factorFile) {
  return files.OpenRandom(factorFile, kFactorFileName, kFactorSetLength);
}

bool OpenDogDat(platform::FileTable& files, const std::string& dataPathPrefix) {
  return files.OpenRandom(kDogDatFile, dataPathPrefix + kDogDatName, kRaceLineLength);
}

bool OpenDogIdx(platform::FileTable& files, const std::string& dataPathPrefix) {
  return files.OpenRandom(kDogIdxFile, dataPathPrefix + kDogIdxName, kIndexEntryLength);
}

bool ReopenDogDat(platform::FileTable& files, const std::string& dataPathPrefix) {
  files.Close(kDogDatFile);
  return OpenDogDat(files, dataPathPrefix);
}

bool ReopenDogIdx(platform::FileTable& files, const std::string& dataPathPrefix) {
  files.Close(kDogIdxFile);
  return OpenDogIdx(files, dataPathPrefix);
}

bool OpenMaskFile(platform::FileTable& files) {
  return files.OpenRandom(kMaskFile, kMaskFileName, kAutoPickMaskLength);
}

}  // namespace data
