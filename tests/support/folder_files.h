#pragma once
// The file layer alone on a fresh temporary folder: a FileTable with its
// errors and paths and no console, as the data library stands on it. With
// no handler installed a failure ends the run with EndProgram.
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "support/temp_folder.h"

namespace testing_support {

class FolderFiles {
 public:
  FolderFiles() : paths_(settings_, folder_.Path().string()), files_(errors_, paths_) {}

  platform::FileTable& Files() { return files_; }
  platform::Errors& Errors() { return errors_; }
  const TempFolder& Folder() const { return folder_; }

 private:
  TempFolder folder_;
  platform::Settings settings_;
  platform::Errors errors_;
  platform::Paths paths_;
  platform::FileTable files_;
};

}  // namespace testing_support
