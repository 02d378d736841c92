// The AutoPickMask record, field by field at its offsets.
#include <gtest/gtest.h>

#include "data/auto_pick_mask.h"
#include "platform/bytes.h"
#include "support/record_bytes.h"

namespace {

using data::AutoPickMask;
using platform::Bytes;
using testing_support::DistinctBytes;

// The label takes bytes 0 to 14 and the pattern 15 to 64; bytes 65 to 100 belong to neither and
// must survive decoding and encoding, even after the label changes.
TEST(AutoPickMask, DecodesLabelAndPatternAndKeepsTheRest) {
  Bytes b = DistinctBytes(101);
  platform::PutText(b, 0, 15, "TRIFECTA");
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

// A new mask's label and pattern therefore encode as zero bytes, not as blanks.
TEST(AutoPickMask, ANewMaskIsAllZeroBytes) { EXPECT_EQ(AutoPickMask().Encode(), Bytes(101, 0)); }

}  // namespace
