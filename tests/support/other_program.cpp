/*
 * Opens dog.dat and dog.idx through a file table of its own, with a handler that turns an error
 * into a test failure and carries on.
 */
#include "support/other_program.h"

#include <gtest/gtest.h>

#include "data/record_files.h"

namespace testing_support {

OtherProgram::OtherProgram(const std::filesystem::path& folder)
    : paths_(settings_, folder.string()), files_(errors_, paths_) {
  errors_.Install([](int error) {
    ADD_FAILURE() << "the other program could not open the dog files: error " << error;
    return platform::Answer::NextStep;
  });
  data::OpenDogDat(files_, "");
  data::OpenDogIdx(files_, "");
}

}  // namespace testing_support
