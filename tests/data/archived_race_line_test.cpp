// The archived race line: its fields at their offsets, byte for byte.
#include "data/archived_race_line.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/bytes.h"

namespace {

using platform::Bytes;

// The record's fields at their offsets; the bytes between them (60 to 69)
// are written as 0.
TEST(ArchivedRaceLine, DecodesAndEncodesTheFieldsAtTheirOffsets) {
  Bytes bytes(data::kArchivedLineLength, 0xEE);
  platform::PutText(bytes, 0, 18, "BOB");
  platform::PutText(bytes, 20, 9, "01/16/95 ");
  platform::PutText(bytes, 36, 5, "3045 ");
  platform::PutInt16(bytes, 52, 14);
  platform::PutInt16(bytes, 58, 1);
  platform::PutInt32(bytes, 70, 77);
  const data::ArchivedRaceLine a = data::ArchivedRaceLine::Decode(bytes);
  EXPECT_EQ(a.line.name, "BOB               ");
  EXPECT_EQ(a.line.raceDate, "01/16/95 ");
  EXPECT_EQ(a.line.runningTime, "3045 ");
  EXPECT_EQ(a.line.starts, 14);
  EXPECT_EQ(a.line.shows, 1);
  EXPECT_EQ(a.nextLine, 77);
  Bytes expected = bytes;
  std::fill(expected.begin() + 60, expected.begin() + 70, 0);
  EXPECT_EQ(a.Encode(), expected);
}

}  // namespace
