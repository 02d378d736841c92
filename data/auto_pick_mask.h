#pragma once
// The record of autopick.msk: one auto-pick mask (101 bytes).
#include <string>

#include "platform/bytes.h"

namespace data {

inline constexpr int kAutoPickMaskLength = 101;
// The masks a program keeps: records 1 to 15 of autopick.msk.
inline constexpr int kMaxMasks = 15;

struct AutoPickMask {
  platform::Bytes raw = platform::Bytes(kAutoPickMaskLength, 0);
  std::string label = std::string(15, '\0');    // 0, 15
  std::string pattern = std::string(50, '\0');  // 15, 50

  static AutoPickMask Decode(const platform::Bytes& bytes);
  platform::Bytes Encode() const;
};

}  // namespace data
