// The FactorSet and AutoPickMask records, field by field at their offsets.
#include <gtest/gtest.h>

#include <string>

#include "platform/bytes.h"
#include "vuzo/frame/factor_set.h"

namespace {

using platform::Bytes;
using vuzo::AutoPickMask;
using vuzo::FactorSet;

// A record of distinct bytes, so that a field read at a wrong offset shows.
Bytes Pattern(std::size_t length) {
  Bytes b(length);
  // 7 has no common factor with 256, so the values repeat only after 256 bytes, more than either
  // record length used here. For example, index 36 gives 255 and index 37 wraps to 6.
  for (std::size_t i = 0; i < length; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return b;
}

Bytes KnownSet() {
  Bytes b(184, 0xEE);  // unused and reserved bytes: 0xEE
  platform::PutSingle(b, 0, 1.5f);
  platform::PutSingle(b, 4, 2.25f);
  platform::PutInt16(b, 8, 4);
  // The three arrays lie back to back: grade factors in 10 to 33, codes in 34 to 49, values in 50
  // to 81. For k = 7 the code "WX" is at 48 and the value -8 at 78.
  for (int k = 0; k < 6; ++k) platform::PutSingle(b, 10 + 4 * k, 10.0f + k);
  for (int k = 0; k < 8; ++k) {
    platform::PutText(b, 34 + 2 * k, 2, std::string(1, static_cast<char>('P' + k)) + "X");
    platform::PutSingle(b, 50 + 4 * k, -1.0f - k);
  }
  platform::PutSingle(b, 102, 3.5f);
  platform::PutSingle(b, 106, 4.5f);
  platform::PutSingle(b, 110, 5.5f);
  platform::PutSingle(b, 114, 6.5f);
  // One text fills the five single-character options at 140 to 144; the blank in fourth place is
  // option25.
  platform::PutText(b, 140, 5, "YNY N");
  platform::PutText(b, 145, 29, "C:\\RACING\\");
  return b;
}

TEST(FactorSet, DecodesEachFieldAtItsOffset) {
  FactorSet fs = FactorSet::Decode(KnownSet());
  // Exact comparison works for the floats here because halves, quarters and small whole numbers
  // have exact binary forms.
  EXPECT_EQ(fs.earlySpeedFactor, 1.5f);
  EXPECT_EQ(fs.lateSpeedFactor, 2.25f);
  EXPECT_EQ(fs.racesForAnalysis, 4);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(fs.gradeFactor[k], 10.0f + k) << k;
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(fs.customGradeCode[k], std::string(1, static_cast<char>('P' + k)) + "X") << k;
    EXPECT_EQ(fs.customGradeValue[k], -1.0f - k) << k;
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
  EXPECT_EQ(fs.dataPath, platform::FitText("C:\\RACING\\", 29));
  // Holds only if Encode also returns the 0xEE bytes, which belong to no decoded field.
  EXPECT_EQ(fs.Encode(), KnownSet());
}

TEST(FactorSet, WritesBackUnusedAndReservedBytesAsRead) {
  const Bytes read = Pattern(184);
  FactorSet fs = FactorSet::Decode(read);
  EXPECT_EQ(fs.Encode(), read);
  fs.racesForAnalysis = 6;
  // Shorter than the path read before, so Encode must blank out the rest of the 29 bytes rather
  // than leave old ones behind.
  fs.dataPath = "D:\\";
  Bytes expected = read;
  platform::PutInt16(expected, 8, 6);
  platform::PutText(expected, 145, 29, "D:\\");
  EXPECT_EQ(fs.Encode(), expected);
  // 82-101, 118-139 and 174-183 never change.
  const Bytes out = fs.Encode();
  // Both ends of each range are sampled, to catch a neighbouring field that writes one byte too
  // far.
  for (std::size_t i : {82u, 101u, 118u, 122u, 123u, 132u, 135u, 139u, 174u, 183u}) EXPECT_EQ(out[i], read[i]) << i;
}

TEST(FactorSet, TextsAreCutOrBlankPadded) {
  FactorSet fs;
  fs.customGradeCode[0] = "X";
  fs.customGradeCode[7] = "LONG";
  // An empty option is written as a blank, unlike the zero byte of an option never set.
  fs.showCalculatedTotals = "";
  // Eleven characters too long: the cut must come at byte 173, and the zero checked at 174 shows
  // that nothing spilled over.
  fs.dataPath = std::string(40, 'P');
  const Bytes b = fs.Encode();
  EXPECT_EQ(platform::GetText(b, 34, 2), "X ");
  EXPECT_EQ(platform::GetText(b, 48, 2), "LO");
  EXPECT_EQ(b[140], ' ');
  EXPECT_EQ(platform::GetText(b, 145, 29), std::string(29, 'P'));
  EXPECT_EQ(b[174], 0);
  EXPECT_EQ(b.size(), 184u);
}

TEST(FactorSet, ANewSetIsAllZeroBytes) {
  FactorSet fs;
  EXPECT_EQ(fs.Encode(), Bytes(184, 0));
  EXPECT_EQ(fs.customGradeCode[3], std::string(2, '\0'));
  EXPECT_EQ(fs.dataPath, std::string(29, '\0'));
}

TEST(FactorSet, AShortRecordReadsAsZeroPadded) {
  // Ten bytes end exactly after racesForAnalysis, which occupies bytes 8 and 9, so every later
  // field has to come from the padding.
  Bytes part(10, 0);
  platform::PutInt16(part, 8, 3);
  FactorSet fs = FactorSet::Decode(part);
  EXPECT_EQ(fs.racesForAnalysis, 3);
  EXPECT_EQ(fs.raw.size(), 184u);
  EXPECT_EQ(fs.speedFactor, 0.0f);
  EXPECT_EQ(fs.dataPath, std::string(29, '\0'));
}

TEST(AutoPickMask, DecodesLabelAndPatternAndKeepsTheRest) {
  Bytes b = Pattern(101);
  platform::PutText(b, 0, 15, "TRIFECTA");
  // The label takes bytes 0 to 14 and the pattern 15 to 64; the 36 bytes from 65 on have no field
  // and must survive a change of label.
  platform::PutText(b, 15, 50, "1-2/1-2-3");
  AutoPickMask m = AutoPickMask::Decode(b);
  EXPECT_EQ(m.label, platform::FitText("TRIFECTA", 15));
  EXPECT_EQ(m.pattern, platform::FitText("1-2/1-2-3", 50));
  EXPECT_EQ(m.Encode(), b);
  m.label = "QUINELLA";
  Bytes expected = b;
  platform::PutText(expected, 0, 15, "QUINELLA");
  EXPECT_EQ(m.Encode(), expected);
  const Bytes out = m.Encode();
  EXPECT_EQ(Bytes(out.begin() + 65, out.end()), Bytes(b.begin() + 65, b.end()));
}

TEST(AutoPickMask, ANewMaskIsAllZeroBytes) { EXPECT_EQ(AutoPickMask().Encode(), Bytes(101, 0)); }

}  // namespace
