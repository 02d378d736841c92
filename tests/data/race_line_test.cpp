// The records of dog.dat and dog.idx, field by field at their offsets.
#include <gtest/gtest.h>

#include <string>

#include "data/index_entry.h"
#include "data/race_line.h"

namespace {

using data::IndexEntry;
using data::RaceLine;
using platform::Bytes;

// Copies by the string's length, so zero bytes inside it are kept. A literal containing \x00 must
// therefore be made into a string with an explicit length, as in kLineBytes, or it would end at
// the first zero.
Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// One race line as stored, byte for byte, every field and gap distinct.
const std::string kLineBytes = std::string("BOBBY DAZZLER     ")  //   0 name
                               + "95"                             //  18 year
                               + "03/15/95 "                      //  20 raceDate
                               + "12"                             //  29 raceNumber
                               + "21331"                          //  31 postToFinish
                               + "30.45"                          //  36 runningTime
                               + "-2  "                           //  41 lengthWonBy
                               + "B "                             //  45 grade
                               + "4.50 "                          //  47 odds
                               + std::string("\x0c\x00", 2)       //  52 starts 12
                               + std::string("\x03\x00", 2)       //  54 wins 3
                               + std::string("\x00\x80", 2)       //  56 places -32768
                               + std::string("\xff\x7f", 2)       //  58 shows 32767
                               + "*MUE"                           //  60 tag, trackPref, course, performance
                               + "BUMPED AT THE 1/8 LATE"         //  64 comments
                               + "unused-twenty-bytes!"           //  86 unused
                               + std::string("\x07\x01", 2)       // 106 kennelNumber 263
                               + "RS"                             // 108 reserved
                               + "uu"                             // 110 unused
                               + std::string("\x34\x12\x01\x00", 4)  // 112 nextLine 0x11234
                               + std::string("\xfe\xff\xff\xff", 4)  // 116 priorFirstLine -2
                               + "\xde\xad\xbe\xef";                 // 120 unused

TEST(RaceLineRecord, DecodesEveryFieldAtItsOffset) {
  // Checked before decoding, because one character too many or too few in the literal would shift
  // every later field and make the failures below misleading.
  ASSERT_EQ(kLineBytes.size(), 124u);
  RaceLine r = RaceLine::Decode(B(kLineBytes));
  EXPECT_EQ(r.name, "BOBBY DAZZLER     ");
  EXPECT_EQ(r.year, "95");
  EXPECT_EQ(r.raceDate, "03/15/95 ");
  EXPECT_EQ(r.raceNumber, "12");
  EXPECT_EQ(r.postToFinish, "21331");
  EXPECT_EQ(r.runningTime, "30.45");
  EXPECT_EQ(r.lengthWonBy, "-2  ");
  EXPECT_EQ(r.grade, "B ");
  EXPECT_EQ(r.odds, "4.50 ");
  EXPECT_EQ(r.starts, 12);
  EXPECT_EQ(r.wins, 3);
  // The two-byte counts are signed and stored low byte first: 00 80 is 0x8000, hence -32768, and
  // FF 7F is 32767. Together they cover both ends of the range.
  EXPECT_EQ(r.places, -32768);
  EXPECT_EQ(r.shows, 32767);
  EXPECT_EQ(r.tag, "*");
  EXPECT_EQ(r.trackPref, "M");
  EXPECT_EQ(r.course, "U");
  EXPECT_EQ(r.performance, "E");
  EXPECT_EQ(r.comments, "BUMPED AT THE 1/8 LATE");
  EXPECT_EQ(r.kennelNumber, 263);
  // The value needs more than 16 bits: reading only the first two bytes, 34 12, would give 0x1234.
  EXPECT_EQ(r.nextLine, 0x11234);
  EXPECT_EQ(r.priorFirstLine, -2);
}

TEST(RaceLineRecord, EncodesBackByteForByteKeepingUnusedAndReservedBytes) {
  // This also covers the bytes without a named field, at 86-105, 108-111 and 120-123, which Decode
  // must carry along for Encode to write back.
  EXPECT_EQ(RaceLine::Decode(B(kLineBytes)).Encode(), B(kLineBytes));
}

TEST(RaceLineRecord, ChangedFieldsLandAtTheirOffsetsOnly) {
  RaceLine r = RaceLine::Decode(B(kLineBytes));
  // The comments end at 85, so without the cut the last eight characters would overwrite the
  // unused bytes from 86 on.
  r.comments = "A COMMENT OF THIRTY CHARACTERS";  // cut to 22
  r.odds = "9";                                   // blank-padded to 5
  r.nextLine = -1;
  r.kennelNumber = -2;
  std::string expected = kLineBytes;
  // Each replacement is exactly as long as the field it covers, which keeps the expected record at
  // 124 bytes and all later offsets valid.
  expected.replace(64, 22, "A COMMENT OF THIRTY CH");
  expected.replace(47, 5, "9    ");
  expected.replace(112, 4, std::string("\xff\xff\xff\xff", 4));
  expected.replace(106, 2, std::string("\xfe\xff", 2));
  EXPECT_EQ(r.Encode(), B(expected));
}

TEST(RaceLineRecord, ShortOrEmptyInputReadsAsZeroBytes) {
  // The cut at 50 falls inside the odds at 47-51, so the name is whole while starts, at 52, lies
  // wholly in the missing part and reads as 0.
  RaceLine r = RaceLine::Decode(B(kLineBytes.substr(0, 50)));
  EXPECT_EQ(r.name, "BOBBY DAZZLER     ");
  EXPECT_EQ(r.starts, 0);
  EXPECT_EQ(r.nextLine, 0);
  EXPECT_EQ(r.Encode().size(), 124u);
  EXPECT_EQ(RaceLine::Decode(Bytes{}).Encode(), Bytes(124, 0));
  // A new line has zero characters in its texts, not blanks, and so equals a line decoded from no
  // bytes.
  EXPECT_EQ(RaceLine{}.Encode(), Bytes(124, 0));
}

TEST(IndexEntryRecord, NameAndThirtyTwoBitFirstLine) {
  // 02 80 00 00 is 0x8002 = 32770, just above the signed 16-bit maximum. A two-byte signed read
  // would give -32766.
  const std::string bytes = std::string("ARROW KING        ") + std::string("\x02\x80\x00\x00", 4);
  IndexEntry e = IndexEntry::Decode(B(bytes));
  EXPECT_EQ(e.name, "ARROW KING        ");
  EXPECT_EQ(e.firstLine, 32770);
  EXPECT_EQ(e.Encode(), B(bytes));
  // The shorter name is padded with blanks to 18 again, so the first-line number stays at offset
  // 18 and nothing of "ARROW KING" remains.
  e.name = "KING";
  e.firstLine = 2;
  EXPECT_EQ(e.Encode(), B(std::string("KING              ") + std::string("\x02\x00\x00\x00", 4)));
}

}  // namespace
