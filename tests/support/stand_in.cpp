/*
 * Writes a one-line shell script, executable by its owner, into the run's configured program
 * folder, and throws if no such file exists afterwards.
 */
#include "support/stand_in.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testing_support {

void AddStandIn(ScriptedRun& run, const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(run.Config().programDir) / name;
  std::ofstream(path) << "#!/bin/sh\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  if (!std::filesystem::exists(path)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace testing_support
