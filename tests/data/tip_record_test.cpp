// The TipRecord of the tip files, field by field at its offsets, and the
// tip file's name.
#include "data/tip_record.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bytes.h"
#include "support/record_bytes.h"

namespace {

using data::TipRecord;
using platform::Bytes;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The little-endian bytes of a double.
std::string D(double v) {
  Bytes b(8);
  platform::PutDouble(b, 0, v);
  return std::string(b.begin(), b.end());
}

// One runner as the analysis writes it, byte for byte.
const std::string kTipBytes = std::string("\x07\x00", 2)    //   0 raceNumber 7
                              + "03-15-199"                 //   2 analysisDate
                              + "B"                         //  11 grade
                              + std::string("\x05\x00", 2)  //  12 post 5
                              + std::string("\x02\x00", 2)  //  14 standing 2
                              + "BOBBY DAZZLER  "           //  16 name, 15
                              + D(12) + D(7) + D(3) + D(1.25) + D(-4) + D(2) + D(30) + D(51.25)  // 31-94
                              + std::string(1, '\0')    //  95 posted: a zero byte
                              + "5"                     //  96 course
                              + "E"                     //  97 performance
                              + std::string(17, '\0');  //  98 unused

TipRecord AnalysedRunner() {
  TipRecord t;
  t.raceNumber = 7;
  t.analysisDate = "03-15-1995";  // cut to 9: the last digit of the year is lost
  t.grade = "B";
  t.post = 5;
  t.standing = 2;
  t.name = "BOBBY DAZZLER";  // blank-padded to 15
  t.esp = 12;
  t.lsp = 7;
  t.gradeValue = 3;
  t.speed = 1.25;
  t.attde = -4;
  t.postValue = 2;
  t.propW = 30;
  t.total = 51.25;
  t.course = "5";
  t.performance = "E";
  return t;
}

TEST(TipRecord, ARecordFilledByTheAnalysisIsByteExact) {
  ASSERT_EQ(kTipBytes.size(), 115u);
  EXPECT_EQ(AnalysedRunner().Encode(), B(kTipBytes));
  EXPECT_EQ(TipRecord().Encode(), Bytes(115, 0));
}

TEST(TipRecord, DecodesEveryFieldAtItsOffset) {
  const TipRecord t = TipRecord::Decode(B(kTipBytes));
  EXPECT_EQ(t.raceNumber, 7);
  EXPECT_EQ(t.analysisDate, "03-15-199");
  EXPECT_EQ(t.grade, "B");
  EXPECT_EQ(t.post, 5);
  EXPECT_EQ(t.standing, 2);
  EXPECT_EQ(t.name, "BOBBY DAZZLER  ");
  EXPECT_EQ(t.esp, 12);
  EXPECT_EQ(t.lsp, 7);
  EXPECT_EQ(t.gradeValue, 3);
  EXPECT_EQ(t.speed, 1.25);
  EXPECT_EQ(t.attde, -4);
  EXPECT_EQ(t.postValue, 2);
  EXPECT_EQ(t.propW, 30);
  EXPECT_EQ(t.total, 51.25);
  EXPECT_EQ(t.posted, std::string(1, '\0'));
  EXPECT_EQ(t.course, "5");
  EXPECT_EQ(t.performance, "E");
}

TEST(TipRecord, MarkingARecordPostedChangesByte95Only) {
  const Bytes read = testing_support::DistinctBytes(115);
  TipRecord t = TipRecord::Decode(read);
  EXPECT_EQ(t.Encode(), read);
  t.posted = "Y";
  Bytes expected = read;
  expected[95] = 'Y';
  EXPECT_EQ(t.Encode(), expected);
  // A short record reads as zero-padded.
  EXPECT_EQ(TipRecord::Decode(Bytes{0x03}).raceNumber, 3);
  EXPECT_EQ(TipRecord::Decode(Bytes{0x03}).Encode().size(), 115u);
}

TEST(TipFileName, MonthAndDayOfTheRacingDateUnderTheDataPath) {
  struct Case {
    const char* prefix;
    const char* date;
    std::string_view extension;
    const char* name;
  } cases[] = {
      {"", "03/15/95", data::kEveningTipExtension, "tipsht\\tip03-15.dat"},
      {"", "03/15/96", data::kEveningTipExtension, "tipsht\\tip03-15.dat"},  // the year is not in it
      {"C:\\RACING\\", "12/01/95", data::kMatineeTipExtension, "C:\\RACING\\tipsht\\tip12-01.MAT"},
      {"D:\\", "07/04/95", data::kMatineeTipExtensionAsTyped, "D:\\tipsht\\tip07-04.Mat"},
      // What a racing date lacks is left out.
      {"", "03/1", data::kEveningTipExtension, "tipsht\\tip03-1.dat"},
      {"", "", data::kEveningTipExtension, "tipsht\\tip-.dat"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(data::TipFileName(c.prefix, c.date, c.extension), c.name) << c.prefix << c.date;
  }
}

}  // namespace
