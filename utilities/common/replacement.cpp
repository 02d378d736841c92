#include "utilities/common/replacement.h"

#include <string_view>
#include <utility>

namespace utilities {

Replacement::Replacement(platform::FileTable& files, std::string target)
    : files_(files), target_(std::move(target)), temporary_(target_ + ".tmp") {}

Replacement::~Replacement() {
  // Nothing to report on the way out: a temporary never made is no fault.
  if (!placed_) files_.TryRemove(temporary_);
}

bool Replacement::Write(const platform::Bytes& bytes) {
  const int number = files_.FreeFile();
  if (!files_.OpenOutput(number, temporary_)) return false;
  platform::OwnedFile out(files_, number);
  return files_.Print(number, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Replacement::PutInPlace() {
  placed_ = files_.Replace(temporary_, target_);
  return placed_;
}

}  // namespace utilities
