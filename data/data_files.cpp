#include "data/data_files.h"

#include "data/auto_pick_mask.h"
#include "data/factor_set.h"
#include "data/index_entry.h"
#include "data/race_line.h"

namespace data {

std::int64_t WholeRecords(platform::FileTable& files, int file) { return files.RecordCount(file); }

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
