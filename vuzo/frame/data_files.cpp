#include "vuzo/frame/data_files.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "screenlib/windows.h"
#include "vuzo/frame/error_handler.h"
#include "vuzo/frame/factor_set.h"
#include "vuzo/racelines/race_line.h"

namespace vuzo {
namespace {

constexpr std::size_t kDataPathWidth = 29;

// The steps of the opening; any failure leaves them at once.
void OpenSteps(platform::Platform& pf, VuzoState& st) {
  screenlib::ShowTitle(pf);

  if (!pf.files.OpenRandom(kFactorFile, "factor.fil", kFactorSetLength)) return;
  const std::int64_t sets = pf.files.RecordCount(kFactorFile);
  if (sets > INT16_MAX) {
    // The count is a 16-bit integer.
    pf.errors.Raise(platform::err::kOverflow);
    return;
  }
  st.FactorSetCount = static_cast<std::int16_t>(sets);

  // A number beyond the last set, or 0, stands for set 1; a negative one is
  // left to fail on its read.
  if (st.CurrentSetNumber > st.FactorSetCount) st.CurrentSetNumber = 1;
  if (st.CurrentSetNumber == 0) st.CurrentSetNumber = 1;

  st.DataPathPrefix = "";
  std::optional<platform::Bytes> record = pf.files.Get(kFactorFile, st.CurrentSetNumber);
  if (!record) return;
  st.CurrentFactorSet = FactorSet::Decode(*record);
  st.DataPathPrefix = DerivePathPrefix(st.CurrentFactorSet.dataPath);

  if (!pf.files.OpenRandom(kDogDatFile, st.DataPathPrefix + "dog.dat", kRaceLineLength)) return;
  if (!pf.files.OpenRandom(kDogIdxFile, st.DataPathPrefix + "dog.idx", kIndexEntryLength)) return;

  if (!pf.files.OpenRandom(kMaskFile, "autopick.msk", kAutoPickMaskLength)) return;
  platform::OwnedFile masks(pf.files, kMaskFile);
  const std::int64_t count = std::min<std::int64_t>(pf.files.RecordCount(kMaskFile), kMaxMasks);
  st.MaskCount = static_cast<std::int16_t>(count);
  for (int k = 1; k <= count; ++k) {
    std::optional<platform::Bytes> mask = pf.files.Get(kMaskFile, k);
    if (!mask) return;
    st.MaskTable[k] = AutoPickMask::Decode(*mask);
  }
}

// The opening's own handler: it answers nothing, so every failure ends the
// opening and is passed on.
std::optional<platform::Answer> HandleOpenError(int) { return std::nullopt; }

}  // namespace

void OpenDataFiles(platform::Platform& pf, VuzoState& st) {
  RunWithOwnHandler(pf, HandleOpenError, [&] { OpenSteps(pf, st); });
}

std::string DerivePathPrefix(const std::string& dataPath) {
  std::size_t p = std::min(dataPath.size(), kDataPathWidth);
  while (p >= 1 && (dataPath[p - 1] == ' ' || dataPath[p - 1] == '\0')) --p;
  if (p > 2) return dataPath.substr(0, p);
  return "";
}

bool ReopenDogDat(platform::Platform& pf, VuzoState& st) {
  pf.files.Close(kDogDatFile);
  return pf.files.OpenRandom(kDogDatFile, st.DataPathPrefix + "dog.dat", kRaceLineLength);
}

bool ReopenDogIdx(platform::Platform& pf, VuzoState& st) {
  pf.files.Close(kDogIdxFile);
  return pf.files.OpenRandom(kDogIdxFile, st.DataPathPrefix + "dog.idx", kIndexEntryLength);
}

}  // namespace vuzo
