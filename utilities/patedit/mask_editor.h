#pragma once
// The auto-pick mask editor: shows the fifteen masks of autopick.msk, lets
// the user retype the label and pattern of any of them, and on Esc writes
// all fifteen back and starts vuzo.
#include <array>

#include "data/auto_pick_mask.h"
#include "platform/platform.h"
#include "screenlib/keys.h"

namespace patedit {

struct PateditState {
  screenlib::KeyCodeTable KeyCodeTable;
  // Slots 1 to 15; every byte 0 until read.
  std::array<data::AutoPickMask, data::kMaxMasks + 1> MaskTable{};
};

// The program's main routine.
int EditPickMasks(platform::Platform& pf, PateditState& st);

}  // namespace patedit
