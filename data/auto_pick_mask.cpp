/*
 * Converts a 101-byte mask record into its label and pattern and back, keeping the undecoded bytes
 * from 65 on in `raw` so that a rewrite preserves them.
 */
#include "data/auto_pick_mask.h"

namespace data {

AutoPickMask AutoPickMask::Decode(const platform::Bytes& bytes) {
  AutoPickMask m;
  m.raw = platform::FitRecord(bytes, kAutoPickMaskLength);
  m.label = platform::GetText(m.raw, 0, 15);
  m.pattern = platform::GetText(m.raw, 15, 50);
  return m;
}

platform::Bytes AutoPickMask::Encode() const {
  platform::Bytes b = platform::FitRecord(raw, kAutoPickMaskLength);
  platform::PutText(b, 0, 15, label);
  platform::PutText(b, 15, 50, pattern);
  return b;
}

}  // namespace data
