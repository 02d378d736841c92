/*
 * Turns a set number into open data files. The number picks a record of factor.fil, that record
 * gives the data path, and the path locates the dog files, so the steps depend on each other in
 * this order. Results are kept in UtilityState.
 */
#include "utilities/common/utility_files.h"

#include <optional>

#include "data/default_set.h"
#include "data/record_files.h"
#include "data/set_choice.h"

namespace utilities {

std::int16_t ReadStartingSet(platform::Platform& pf, std::string_view commandLine) {
  return data::TakeCommandLineSet(commandLine, data::ReadDefaultSetNumber(pf.files));
}

void LoadUtilitySet(platform::Platform& pf, UtilityState& st) {
  platform::FileTable& files = pf.files;
  if (!data::OpenFactorFile(files, data::kUtilityFactorFile)) return;
  const std::int64_t sets = data::WholeRecords(files, data::kUtilityFactorFile);
  // Tested before the narrowing cast below: 32767 sets pass, 32768 raise the overflow error.
  if (sets > INT16_MAX) {
    // The count is a 16-bit integer.
    pf.errors.Raise(platform::err::kOverflow);
    return;
  }
  st.FactorSetCount = static_cast<std::int16_t>(sets);
  st.CurrentSetNumber = data::SetInRange(st.CurrentSetNumber, st.FactorSetCount);
  // A negative number (default.fac can hold one) names no record: set 1, as
  // for 0, rather than a failed read.
  if (st.CurrentSetNumber < 0) st.CurrentSetNumber = 1;
  // Cleared before the read, so a failed one leaves the current folder, not the path of a set
  // loaded earlier.
  st.DataPathPrefix = "";
  std::optional<platform::Bytes> record = files.Get(data::kUtilityFactorFile, st.CurrentSetNumber);
  if (!record) return;
  st.CurrentFactorSet = data::FactorSet::Decode(*record);
  st.DataPathPrefix = data::DerivePathPrefix(st.CurrentFactorSet.dataPath);
}

void OpenUtilityFiles(platform::Platform& pf, UtilityState& st) {
  LoadUtilitySet(pf, st);
  if (!data::OpenDogDat(pf.files, st.DataPathPrefix)) return;
  data::OpenDogIdx(pf.files, st.DataPathPrefix);
}

void StartVuzo(platform::Platform& pf) {
  pf.files.CloseAll();
  pf.launcher.Start("vuzo");
}

}  // namespace utilities
