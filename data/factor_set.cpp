/*
 * Translates a 184-byte factor set record to typed fields and back at fixed offsets. Decode keeps
 * the whole record in `raw`, and Encode lays the fields over a copy of it, so the gaps at 82 to
 * 101, 118 to 139 and 174 to 183 survive a rewrite.
 */
#include "data/factor_set.h"

namespace data {

// Brings the codes to their record width of two characters; the array alone would start with empty
// strings.
FactorSet::FactorSet() { customGradeCode.fill(std::string(2, '\0')); }

FactorSet FactorSet::Decode(const platform::Bytes& bytes) {
  using namespace platform;
  FactorSet fs;
  fs.raw = FitRecord(bytes, kFactorSetLength);
  const Bytes& b = fs.raw;
  fs.earlySpeedFactor = GetSingle(b, 0);
  fs.lateSpeedFactor = GetSingle(b, 4);
  fs.racesForAnalysis = GetInt16(b, 8);
  for (std::size_t k = 0; k < 6; ++k) fs.gradeFactor[k] = GetSingle(b, 10 + 4 * k);
  // Codes and values stand in two separate runs, not in pairs: for k = 3 the code is at 40 and the
  // value at 62.
  for (std::size_t k = 0; k < 8; ++k) {
    fs.customGradeCode[k] = GetText(b, 34 + 2 * k, 2);
    fs.customGradeValue[k] = GetSingle(b, 50 + 4 * k);
  }
  fs.attitudeFactor = GetSingle(b, 102);
  fs.postPositionFactor = GetSingle(b, 106);
  fs.propensityFactor = GetSingle(b, 110);
  fs.speedFactor = GetSingle(b, 114);
  fs.showCalculatedTotals = GetText(b, 140, 1);
  fs.allowTipsheetComment = GetText(b, 141, 1);
  fs.option24 = GetText(b, 142, 1);
  fs.option25 = GetText(b, 143, 1);
  fs.option26 = GetText(b, 144, 1);
  fs.dataPath = GetText(b, 145, 29);
  return fs;
}

platform::Bytes FactorSet::Encode() const {
  using namespace platform;
  // The bytes the record was read with: unused and reserved bytes go back
  // as they were.
  Bytes b = FitRecord(raw, kFactorSetLength);
  // Offsets and widths from here on must match those in Decode, or a saved set reads back changed.
  PutSingle(b, 0, earlySpeedFactor);
  PutSingle(b, 4, lateSpeedFactor);
  PutInt16(b, 8, racesForAnalysis);
  for (std::size_t k = 0; k < 6; ++k) PutSingle(b, 10 + 4 * k, gradeFactor[k]);
  for (std::size_t k = 0; k < 8; ++k) {
    PutText(b, 34 + 2 * k, 2, customGradeCode[k]);
    PutSingle(b, 50 + 4 * k, customGradeValue[k]);
  }
  PutSingle(b, 102, attitudeFactor);
  PutSingle(b, 106, postPositionFactor);
  PutSingle(b, 110, propensityFactor);
  PutSingle(b, 114, speedFactor);
  PutText(b, 140, 1, showCalculatedTotals);
  PutText(b, 141, 1, allowTipsheetComment);
  PutText(b, 142, 1, option24);
  PutText(b, 143, 1, option25);
  PutText(b, 144, 1, option26);
  PutText(b, 145, 29, dataPath);
  return b;
}

}  // namespace data
