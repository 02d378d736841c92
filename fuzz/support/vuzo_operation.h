#pragma once
// What vuzo's start-up leaves for an operation run on its own (the test
// support's StartUpDefaults), and dog.dat and dog.idx of the current folder
// open as files 1 and 2. Header only: it stands on vuzo's layers, which only
// the targets that run vuzo's operations link.
#include "data/record_files.h"
#include "platform/platform.h"
#include "support/vuzo_start_up.h"

namespace fuzzing {

using testing_support::StartUpDefaults;

inline void OpenDogFiles(platform::Platform& pf) {
  data::OpenDogDat(pf.files, "");
  data::OpenDogIdx(pf.files, "");
}

}  // namespace fuzzing
