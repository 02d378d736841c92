#pragma once
// Entry I: choosing another factor set and the default set.
#include "platform/platform.h"
#include "vuzo/frame/vuzo_state.h"

namespace vuzo {

void ChangeDataPath(platform::Platform& pf, VuzoState& st);
void ListFactorSets(platform::Platform& pf, VuzoState& st);
// default.fac: record 1 read (0 for a missing or empty file) and written,
// each through the next free file number, opened and closed at once.
std::int16_t ReadDefaultSetNumber(platform::Platform& pf);
void WriteDefaultSetNumber(platform::Platform& pf, std::int16_t number);

}  // namespace vuzo
