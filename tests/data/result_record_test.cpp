// The ResultRecord of results.fil, field by field at its offsets.
#include "data/result_record.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bytes.h"
#include "support/record_bytes.h"

namespace {

using data::ResultRecord;
using platform::Bytes;

// The little-endian bytes of a currency amount of `whole` units.
std::string C(std::int64_t whole) {
  Bytes b(8);
  platform::PutCurrency(b, 0, platform::CurrencyOf(whole));
  return std::string(b.begin(), b.end());
}

// The name may have at most 18 characters: a longer one would wrap the unsigned subtraction and
// make the string constructor throw.
std::string Name(const std::string& name) { return name + std::string(18 - name.size(), ' '); }

TEST(ResultRecord, ANewRecordIs294ZeroBytes) { EXPECT_EQ(ResultRecord().Encode(), Bytes(294, 0)); }

TEST(ResultRecord, APostedRaceIsByteExact) {
  ResultRecord r;
  r.raceDate = "03/15/95";  // blank-padded to 9
  r.grade = "B";
  r.finishOrder = "52314";
  r.finisherName[1] = Name("BOBBY DAZZLER");
  r.finisherName[2] = Name("ARROW KING");
  r.finisherName[4] = Name("LUCKY PENNY");  // place 3 got no line
  r.quinellaPays = platform::CurrencyOf(12);
  r.trifectaPays = platform::CurrencyOf(250);
  r.winPays = platform::CurrencyOf(6);
  r.placePays = {platform::CurrencyOf(4), platform::CurrencyOf(3)};
  r.showPays = {platform::CurrencyOf(3), platform::CurrencyOf(2), platform::CurrencyOf(-1)};
  // Runs of zero bytes are built by count, because a plain literal would end at its first zero
  // byte. Places that were never set stay zero bytes, while names that were set are padded with
  // blanks.
  const std::string expected = std::string("03/15/95 ")     //   0 raceDate
                               + std::string(2, '\0')       //   9 unused
                               + "B "                       //  11 grade
                               + "52314"                    //  13 finishOrder
                               + std::string(18, '\0')      //  18 place 0
                               + Name("BOBBY DAZZLER")      //  36 place 1
                               + Name("ARROW KING")         //  54 place 2
                               + std::string(18, '\0')      //  72 place 3: no line
                               + Name("LUCKY PENNY")        //  90 place 4
                               + std::string(18 * 5, '\0')  // 108 places 5 to 9
                               + C(12) + C(250) + C(6) + C(4) + C(3) + C(3) + C(2) + C(-1)  // 198
                               + std::string(32, '\0');                                     // 262 unused
  // The parts add up to 9 + 2 + 2 + 5 + 10 * 18 + 8 * 8 + 32 = 294. Checking this first keeps a
  // slip in the expected text from passing for an encoding error.
  ASSERT_EQ(expected.size(), 294u);
  EXPECT_EQ(r.Encode(), Bytes(expected.begin(), expected.end()));
  // C builds its bytes with PutCurrency, so one amount is also checked against literal bytes: 12 *
  // 10000 = 120000 = 0x1D4C0, lowest byte first.
  EXPECT_EQ(C(12), std::string("\xC0\xD4\x01\x00\x00\x00\x00\x00", 8));  // 120000

  const ResultRecord back = ResultRecord::Decode(r.Encode());
  EXPECT_EQ(back.finisherName[4], Name("LUCKY PENNY"));
  // A place without a line comes back as 18 zero bytes, not as blanks or an empty string.
  EXPECT_EQ(back.finisherName[3], std::string(18, '\0'));
  EXPECT_EQ(back.showPays[2], -10000);
  EXPECT_EQ(back.trifectaPays, 2500000);
}

TEST(ResultRecord, UnusedBytesAndPlaceZeroGoBackAsRead) {
  // Distinct bytes make a lost or shifted byte visible, even in the ranges that no field covers.
  const Bytes read = testing_support::DistinctBytes(294);
  ResultRecord r = ResultRecord::Decode(read);
  EXPECT_EQ(r.Encode(), read);
  // The expected bytes get no change for this assignment: Encode keeps the place 0 bytes that were
  // read and ignores the new name.
  r.finisherName[0] = Name("NEVER WRITTEN");
  r.winPays = 0;
  Bytes expected = read;
  // The win amount follows two 8-byte amounts that start at 198, so it lies at 198 + 2 * 8 = 214.
  platform::PutInt64(expected, 214, 0);
  EXPECT_EQ(r.Encode(), expected);
}

}  // namespace
