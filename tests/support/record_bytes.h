#pragma once
// Bytes for record tests.
#include <cstddef>
#include <cstdint>

#include "platform/bytes.h"

namespace testing_support {

// A record of distinct bytes, so that a field read or written at a wrong
// offset shows.
inline platform::Bytes DistinctBytes(std::size_t length) {
  platform::Bytes b(length);
  for (std::size_t i = 0; i < length; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return b;
}

// A 16-bit integer as a file holds it (a set number of default.fac, a
// field of a record).
inline platform::Bytes I16(std::int16_t v) {
  platform::Bytes b(2);
  platform::PutInt16(b, 0, v);
  return b;
}

}  // namespace testing_support
