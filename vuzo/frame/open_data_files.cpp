#include "vuzo/frame/open_data_files.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "data/auto_pick_mask.h"
#include "data/factor_set.h"
#include "data/record_files.h"
#include "data/set_choice.h"
#include "platform/slot.h"
#include "screenlib/windows.h"
#include "vuzo/state/error_handler.h"

namespace vuzo {
namespace {

// The steps of the opening; any failure leaves them at once.
void OpenSteps(platform::Platform& pf, VuzoState& st) {
  screenlib::ShowTitle(pf);

  if (!data::OpenFactorFile(pf.files, data::kVuzoFactorFile)) return;
  const std::int64_t sets = data::WholeRecords(pf.files, data::kVuzoFactorFile);
  if (sets > INT16_MAX) {
    // The count is a 16-bit integer.
    pf.errors.Raise(platform::err::kOverflow);
    return;
  }
  st.FactorSetCount = static_cast<std::int16_t>(sets);

  st.CurrentSetNumber = data::SetInRange(st.CurrentSetNumber, st.FactorSetCount);

  st.DataPathPrefix = "";
  std::optional<platform::Bytes> record = pf.files.Get(data::kVuzoFactorFile, st.CurrentSetNumber);
  if (!record) return;
  st.CurrentFactorSet = data::FactorSet::Decode(*record);
  st.DataPathPrefix = data::DerivePathPrefix(st.CurrentFactorSet.dataPath);

  if (!data::OpenDogDat(pf.files, st.DataPathPrefix)) return;
  if (!data::OpenDogIdx(pf.files, st.DataPathPrefix)) return;

  if (!data::OpenMaskFile(pf.files)) return;
  platform::OwnedFile masks(pf.files, data::kMaskFile);
  const std::int64_t count =
      std::min<std::int64_t>(data::WholeRecords(pf.files, data::kMaskFile), data::kMaxMasks);
  st.MaskCount = static_cast<std::int16_t>(count);
  for (int k = 1; k <= count; ++k) {
    std::optional<platform::Bytes> mask = pf.files.Get(data::kMaskFile, k);
    if (!mask) return;
    st.MaskTable[platform::Slot(k)] = data::AutoPickMask::Decode(*mask);
  }
}

// The opening's own handler: data files that another program holds are
// answered as the program-wide handler answers them (the message, then a
// retry, or Esc back to the main menu), so that the opening goes on once
// that program has ended; every other failure ends the opening and is
// passed on.
std::optional<platform::Answer> HandleOpenError(platform::Platform& pf, VuzoState& st, int error) {
  if (DataFilesInUse(pf, error)) return HandleRuntimeError(pf, st, error);
  return std::nullopt;
}

}  // namespace

void OpenDataFiles(platform::Platform& pf, VuzoState& st) {
  RunWithOwnHandler(
      pf, [&](int error) { return HandleOpenError(pf, st, error); }, [&] { OpenSteps(pf, st); });
}

}  // namespace vuzo
