#pragma once
// What vuzo's start-up leaves for an operation run on its own: the key
// codes, the year 95, no entry item skipped and the runtime error handler in
// force; and dog.dat and dog.idx of the current folder open as files 1 and
// 2. Header only: it stands on vuzo's layers, which only the targets that
// run vuzo's operations link.
#include <string>

#include "data/data_files.h"
#include "platform/platform.h"
#include "screenlib/keys.h"
#include "vuzo/state/error_handler.h"
#include "vuzo/state/vuzo_state.h"

namespace fuzzing {

inline void StartUpDefaults(platform::Platform& pf, vuzo::VuzoState& st) {
  screenlib::InitKeyCodes(st.KeyCodeTable);
  st.CurrentYear = "95";
  st.EntrySkipFlags = std::string(15, 'N');
  vuzo::InstallRuntimeErrorHandler(pf, st);
}

inline void OpenDogFiles(platform::Platform& pf) {
  data::OpenDogDat(pf.files, "");
  data::OpenDogIdx(pf.files, "");
}

}  // namespace fuzzing
