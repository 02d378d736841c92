/*
 * Checks how numbers, texts and currency amounts are laid out in a byte buffer, and how texts and
 * records are fitted to a length. The layout tests compare the raw bytes as well as the value read
 * back, so an error made alike in writing and reading still shows. Each test works on its own
 * local buffers, so their order does not matter.
 */
#include "platform/bytes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

TEST(BytesTest, IntegersAreLittleEndianAtTheirOffset) {
  // The three fields fill bytes 1 to 14 without a gap (1 + 2 = 3, 3 + 4 = 7, 7 + 8 = 15), so bytes
  // 0 and 15 must keep the filler.
  Bytes b(16, 0xEE);
  PutInt16(b, 1, -2);
  PutInt32(b, 3, 0x12345678);
  PutInt64(b, 7, -1234567890123LL);
  EXPECT_EQ(b[0], 0xEE);
  EXPECT_EQ(b[1], 0xFE);
  EXPECT_EQ(b[2], 0xFF);
  EXPECT_EQ((Bytes{b[3], b[4], b[5], b[6]}), (Bytes{0x78, 0x56, 0x34, 0x12}));
  EXPECT_EQ(b[15], 0xEE);
  EXPECT_EQ(GetInt16(b, 1), -2);
  EXPECT_EQ(GetInt32(b, 3), 0x12345678);
  EXPECT_EQ(GetInt64(b, 7), -1234567890123LL);
  EXPECT_EQ(GetInt16(Bytes{0x00, 0x80}, 0), -32768);
  EXPECT_EQ(GetInt16(Bytes{0xFF, 0x7F}, 0), 32767);
}

TEST(BytesTest, FloatsAreIeeeLittleEndian) {
  Bytes b(12, 0);
  PutSingle(b, 0, 1.5f);
  EXPECT_EQ((Bytes{b[0], b[1], b[2], b[3]}), (Bytes{0x00, 0x00, 0xC0, 0x3F}));
  PutDouble(b, 4, -2.0);
  EXPECT_EQ(b[11], 0xC0);
  EXPECT_EQ(b[10], 0x00);
  EXPECT_EQ(GetSingle(b, 0), 1.5f);
  EXPECT_EQ(GetDouble(b, 4), -2.0);
}

TEST(BytesTest, TextsAreCutOrBlankPaddedAndReadAsStored) {
  Bytes b(10, 0);
  PutText(b, 2, 5, "AB");
  EXPECT_EQ(GetText(b, 0, 10), std::string("\0\0AB   \0\0\0", 10));
  PutText(b, 2, 5, "ABCDEFGH");
  EXPECT_EQ(GetText(b, 2, 5), "ABCDE");
  EXPECT_EQ(b[7], 0);  // nothing written past the field
  EXPECT_EQ(FitText("xy", 4), "xy  ");
  EXPECT_EQ(FitText("xyz", 2), "xy");
  EXPECT_EQ(FitText("", 0), "");
}

TEST(BytesTest, AFieldPastTheBufferIsRefusedNotOverrun) {
  Bytes b(4, 0);
  // Each access here ends one byte too far: 1 + 4, 3 + 2 and 2 + 3 all give 5 in a buffer of 4.
  EXPECT_THROW(GetInt32(b, 1), std::out_of_range);
  EXPECT_THROW(PutInt16(b, 3, 1), std::out_of_range);
  EXPECT_THROW(GetText(b, 2, 3), std::out_of_range);
}

TEST(BytesTest, CurrencyIsASixtyFourBitCountOfTenThousandths) {
  Bytes b(10, 0xEE);
  PutCurrency(b, 1, CurrencyOf(12));
  EXPECT_EQ(Bytes(b.begin() + 1, b.begin() + 9), (Bytes{0xC0, 0xD4, 0x01, 0, 0, 0, 0, 0}));  // 120000
  EXPECT_EQ(b[0], 0xEE);
  EXPECT_EQ(b[9], 0xEE);
  EXPECT_EQ(GetCurrency(b, 1), 120000);
  // The fraction is added in ten-thousandths: -30000 + 2500 = -27500. Byte 8 is the highest of the
  // field and carries the sign as 0xFF.
  PutCurrency(b, 1, CurrencyOf(-3) + 2500);  // -2.75
  EXPECT_EQ(GetCurrency(b, 1), -27500);
  EXPECT_EQ(b[8], 0xFF);
  EXPECT_EQ(CurrencyOf(32767), 327670000);
}

TEST(BytesTest, ARecordIsFittedToItsLength) {
  // Records are filled up with zero bytes, unlike texts, which are filled up with blanks.
  EXPECT_EQ(FitRecord(Bytes{1, 2, 3}, 5), (Bytes{1, 2, 3, 0, 0}));
  EXPECT_EQ(FitRecord(Bytes{1, 2, 3}, 2), (Bytes{1, 2}));
  EXPECT_EQ(FitRecord(Bytes{}, 3), Bytes(3, 0));
  EXPECT_EQ(FitRecord(Bytes{1}, 0), Bytes{});
}

}  // namespace
}  // namespace platform
