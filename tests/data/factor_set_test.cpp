// The FactorSet record, field by field at its offsets.
#include <gtest/gtest.h>

#include <string>

#include "data/factor_set.h"
#include "platform/bytes.h"
#include "support/record_bytes.h"

namespace {

using data::FactorSet;
using platform::Bytes;
using testing_support::DistinctBytes;

// Builds the expected record straight from offsets, without FactorSet, so that a wrong offset in
// Decode cannot be hidden by the same mistake in Encode. Bytes no field covers keep 0xEE, which
// makes a lost or cleared gap visible when the whole record is compared.
Bytes KnownSet() {
  Bytes b(184, 0xEE);  // unused and reserved bytes: 0xEE
  platform::PutSingle(b, 0, 1.5f);
  platform::PutSingle(b, 4, 2.25f);
  platform::PutInt16(b, 8, 4);
  for (std::size_t k = 0; k < 6; ++k) platform::PutSingle(b, 10 + 4 * k, 10.0f + static_cast<float>(k));
  for (std::size_t k = 0; k < 8; ++k) {
    // The eight codes stand together at 34-49 and their values follow at 50-81; they are not
    // interleaved. For k = 7 the code is "WX" at 48 and the value -8 at 78.
    platform::PutText(b, 34 + 2 * k, 2, std::string(1, static_cast<char>('P' + k)) + "X");
    platform::PutSingle(b, 50 + 4 * k, -1.0f - static_cast<float>(k));
  }
  platform::PutSingle(b, 102, 3.5f);
  platform::PutSingle(b, 106, 4.5f);
  platform::PutSingle(b, 110, 5.5f);
  platform::PutSingle(b, 114, 6.5f);
  // Five one-character options at 140-144. The blank at 143 must come back as a blank, not as an
  // empty text.
  platform::PutText(b, 140, 5, "YNY N");
  platform::PutText(b, 145, 29, "C:\\RACING\\");
  return b;
}

TEST(FactorSet, DecodesEachFieldAtItsOffset) {
  FactorSet fs = FactorSet::Decode(KnownSet());
  EXPECT_EQ(fs.earlySpeedFactor, 1.5f);
  EXPECT_EQ(fs.lateSpeedFactor, 2.25f);
  EXPECT_EQ(fs.racesForAnalysis, 4);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(fs.gradeFactor[k], 10.0f + static_cast<float>(k)) << k;
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(fs.customGradeCode[k], std::string(1, static_cast<char>('P' + k)) + "X") << k;
    EXPECT_EQ(fs.customGradeValue[k], -1.0f - static_cast<float>(k)) << k;
  }
  EXPECT_EQ(fs.attitudeFactor, 3.5f);
  EXPECT_EQ(fs.postPositionFactor, 4.5f);
  EXPECT_EQ(fs.propensityFactor, 5.5f);
  EXPECT_EQ(fs.speedFactor, 6.5f);
  EXPECT_EQ(fs.showCalculatedTotals, "Y");
  EXPECT_EQ(fs.allowTipsheetComment, "N");
  EXPECT_EQ(fs.option24, "Y");
  EXPECT_EQ(fs.option25, " ");
  EXPECT_EQ(fs.option26, "N");
  // Decoded text keeps its full width: the path has 10 characters, followed by 19 blanks.
  EXPECT_EQ(fs.dataPath, platform::FitText("C:\\RACING\\", 29));
  EXPECT_EQ(fs.Encode(), KnownSet());
}

TEST(FactorSet, WritesBackUnusedAndReservedBytesAsRead) {
  const Bytes read = DistinctBytes(184);
  FactorSet fs = FactorSet::Decode(read);
  EXPECT_EQ(fs.Encode(), read);
  fs.racesForAnalysis = 6;
  fs.dataPath = "D:\\";
  // Only the two edited fields are laid over the bytes read, so comparing whole records shows a
  // change anywhere else.
  Bytes expected = read;
  platform::PutInt16(expected, 8, 6);
  platform::PutText(expected, 145, 29, "D:\\");
  EXPECT_EQ(fs.Encode(), expected);
  // 82-101, 118-139 and 174-183 never change.
  const Bytes out = fs.Encode();
  // Mostly the first and last bytes of each range, where a field one byte too wide or misplaced
  // would show first.
  for (std::size_t i : {82u, 101u, 118u, 122u, 123u, 132u, 135u, 139u, 174u, 183u})
    EXPECT_EQ(out[i], read[i]) << i;
}

TEST(FactorSet, TextsAreCutOrBlankPadded) {
  FactorSet fs;
  fs.customGradeCode[0] = "X";
  // The width applies on Encode, not on assignment. Code 7 stands at 34 + 2 * 7 = 48, so without
  // the cut "NG" would run into the first custom value at 50.
  fs.customGradeCode[7] = "LONG";
  fs.showCalculatedTotals = "";
  fs.dataPath = std::string(40, 'P');
  const Bytes b = fs.Encode();
  EXPECT_EQ(platform::GetText(b, 34, 2), "X ");
  EXPECT_EQ(platform::GetText(b, 48, 2), "LO");
  EXPECT_EQ(b[140], ' ');
  EXPECT_EQ(platform::GetText(b, 145, 29), std::string(29, 'P'));
  // The path ends at 173, so its 40 characters must not reach this byte, which is zero in a new
  // set.
  EXPECT_EQ(b[174], 0);
  EXPECT_EQ(b.size(), 184u);
}

// The texts of a new set hold zero characters at full width. If they started empty, Encode would
// pad them with blanks and the record would no longer be all zeros.
TEST(FactorSet, ANewSetIsAllZeroBytes) {
  FactorSet fs;
  EXPECT_EQ(fs.Encode(), Bytes(184, 0));
  EXPECT_EQ(fs.customGradeCode[3], std::string(2, '\0'));
  EXPECT_EQ(fs.dataPath, std::string(29, '\0'));
}

TEST(FactorSet, AShortRecordReadsAsZeroPadded) {
  // Ten bytes end just behind racesForAnalysis at 8-9, so that field is whole and every later one
  // comes from the padding.
  Bytes part(10, 0);
  platform::PutInt16(part, 8, 3);
  FactorSet fs = FactorSet::Decode(part);
  EXPECT_EQ(fs.racesForAnalysis, 3);
  EXPECT_EQ(fs.raw.size(), 184u);
  EXPECT_EQ(fs.speedFactor, 0.0f);
  EXPECT_EQ(fs.dataPath, std::string(29, '\0'));
}

}  // namespace
