#pragma once
// What vuzo's start-up leaves for an operation run on its own: the key
// codes, the year 95, no entry item skipped and the runtime error handler in
// force. Header only, and without GoogleTest: it stands on vuzo's layers,
// which only the tests and fuzz targets that run vuzo's operations link.
#include <string>

#include "platform/platform.h"
#include "screenlib/keys.h"
#include "vuzo/state/error_handler.h"
#include "vuzo/state/vuzo_state.h"

namespace testing_support {

inline void StartUpDefaults(platform::Platform& pf, vuzo::VuzoState& st) {
  screenlib::InitKeyCodes(st.KeyCodeTable);
  st.CurrentYear = "95";
  st.EntrySkipFlags = std::string(15, 'N');
  vuzo::InstallRuntimeErrorHandler(pf, st);
}

}  // namespace testing_support
