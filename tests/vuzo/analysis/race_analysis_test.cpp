// Whole runs of the race analysis on the scripted console: the typed race,
// its table and tip records, the adjustment, and the tip file's name.
#include <gtest/gtest.h>

#include "analysis_fixture.h"
#include "platform/bytes.h"
#include "platform/slot.h"
#include "support/screen_picture.h"

namespace analysis_test {
namespace {

using testing_support::Outcome;

// The typed race 5 of ALPHA, BRAVO and CHARLIE with posts 4 to 8 scratched:
// their empty names are not found, and Enter at RE-ENTER scratches them.
class TypedRaceTest : public AnalysisTest {
 protected:
  void TypeRace() {
    ThreeGreyhounds();
    TypeCard("5");
    TypeRunners({"alpha", "bravo", "charlie"});
    Type("\r\r\r\r\r");  // RE-ENTER, posts 4 to 8
  }
};

TEST_F(TypedRaceTest, TableRowsAndEveryRecordByte) {
  TypeRace();
  Type("n");   // no adjustment
  Type("\r");  // no next race
  ASSERT_EQ(Analyse().kind, Outcome::Returned);

  // The table as it stood at the adjustment question.
  const platform::Screen& table = ShownAt(Queued() - 2);
  EXPECT_EQ(testing_support::Row(table, 1, 1, 26), "Parameter Factored Totals ");
  EXPECT_EQ(testing_support::Row(table, 3, 1, 76),
            "Post Greyhound      PropW   ESP    LSP   GRADE  SPEED  ATTDE  POST    TOTAL ");
  const char* const rows[] = {
      " 1 ALPHA               0.0    0.0    0.0   18.0    0.0    6.0   -4.0    20.0",
      " 2 BRAVO               5.0    0.0   10.0    8.0    1.0    8.0   -2.0    30.0",
      " 3 CHARLIE             0.0    0.0   14.0    6.0  697.0    6.0  -10.0   713.0",
      // Scratched runners score post + 100; their totals of 999 and more
      // rank after all others, lowest post first.
      " 4                   104.0   50.0    7.0  104.0  737.0    0.0  104.0  1106.0",
      " 5                   105.0   51.0    6.0  105.0  747.0    0.0  105.0  1119.0",
      " 6                   106.0   52.0    5.0  106.0  757.0    0.0  106.0  1132.0",
      " 7                   107.0   52.0    6.0  107.0  767.0    0.0  107.0  1146.0",
      " 8                   108.0   52.0    7.0  108.0  777.0    0.0  108.0  1160.0",
  };
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(testing_support::Row(table, 4 + i, 1, 76), rows[i]) << "row " << 4 + i;
  EXPECT_TRUE(testing_support::ShowsPicture(table, 1, 1,
                                            {
                                                {"Parameter Factored Totals ", "TTTTTTTTTTTTTTTTTTTTTTTTTT"},
                                                {"", ""},
                                                {"Post Greyhound", "HHHHHHHHHHHHHH"},
                                                {" 1 ALPHA      ", "RRRRRRRRRRRRRR"},
                                            },
                                            {{'T', {12, 1}}, {'H', {10, 1}}, {'R', {3, 1}}}));
  EXPECT_EQ(testing_support::Row(table, 22, 1, 40), "Do you wish to adjust any total  .. Y/N ");
  EXPECT_EQ(table.At(22, 1).fg, 14);

  // The tip file was made in the "tipsht" folder made on demand.
  const platform::Bytes file = ReadFile("tipsht/tip03-15.dat");
  ASSERT_EQ(file.size(), 8u * 115);
  platform::Bytes first(115, 0);
  platform::PutInt16(first, 0, 5);
  platform::PutText(first, 2, 9, "03-15-199");
  platform::PutText(first, 11, 1, "B");
  platform::PutInt16(first, 12, 1);
  platform::PutInt16(first, 14, 1);
  platform::PutText(first, 16, 15, "ALPHA");
  platform::PutDouble(first, 31, 0);
  platform::PutDouble(first, 39, 0);
  platform::PutDouble(first, 47, 18);
  platform::PutDouble(first, 55, 0);
  platform::PutDouble(first, 63, 6);
  platform::PutDouble(first, 71, -4);
  platform::PutDouble(first, 79, 0);
  platform::PutDouble(first, 87, 20);
  // 95 posted: a zero byte; 98..114 zero.
  platform::PutText(first, 96, 1, "3");
  platform::PutText(first, 97, 1, "E");
  EXPECT_EQ(platform::Bytes(file.begin(), file.begin() + 115), first);

  const std::vector<data::TipRecord> records = TipRecords();
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(records[platform::Slot(k)].post, k + 1);
    EXPECT_EQ(records[platform::Slot(k)].standing, k + 1);
  }
  EXPECT_EQ(records[2].name, "CHARLIE        ");
  EXPECT_EQ(records[2].speed, 697);
  EXPECT_EQ(records[3].name, std::string(15, ' '));  // the name typed for the scratched runner
  EXPECT_EQ(records[7].total, 1160);
  EXPECT_FALSE(pf().files.IsOpen(4));
}

TEST_F(TypedRaceTest, AdjustmentsRewriteTheRaceInPlace) {
  // A tip file with one whole record and a partial tail: the race starts
  // after the whole record, over the tail.
  platform::Bytes earlier(115 + 40, 0x55);
  WriteFile("tipsht/tip03-15.dat", earlier);
  TypeRace();
  Type("y3\r10\r");     // post 3 by 10 ...
  Type("y3\r4\r");      // ... then by 4: the 4 replaces the 10
  Type("y99999\r7\r");  // no post: nothing changes
  Type("n\r");
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  const platform::Bytes file = ReadFile("tipsht/tip03-15.dat");
  ASSERT_EQ(file.size(), 9u * 115);
  EXPECT_EQ(platform::Bytes(file.begin(), file.begin() + 115), platform::Bytes(115, 0x55));
  const std::vector<data::TipRecord> records = TipRecords();
  EXPECT_EQ(records[3].post, 3);
  EXPECT_EQ(records[3].total, 717);  // 713 + 4
  EXPECT_EQ(records[1].post, 1);
  EXPECT_EQ(records[1].total, 20);
}

TEST_F(TypedRaceTest, EveningIsAskedAtEveryRaceMatineeNamesTheMatFile) {
  ThreeGreyhounds();
  TypeCard("1", "evening");
  TypeRunners({"alpha", "bravo", "charlie", "alpha", "bravo", "charlie", "alpha", "bravo"});
  Type("n");
  // Race 2: EVENING is no one-letter code, so the performance is asked again.
  Type("2\rb\r3\rmatinee\r\r");
  TypeRunners({"alpha", "bravo", "charlie", "alpha", "bravo", "charlie", "alpha", "bravo"});
  Type("n");
  // Race 3: MATINEE is asked again too; an empty answer is never asked again.
  Type("3\rb\r3\r\r\r");
  TypeRunners({"alpha", "bravo", "charlie", "alpha", "bravo", "charlie", "alpha", "bravo"});
  Type("n");
  Type("4\rb\r3\r\r");  // no performance question
  TypeRunners({"alpha", "bravo", "charlie", "alpha", "bravo", "charlie", "alpha", "bravo"});
  Type("n\r");
  ASSERT_EQ(Analyse().kind, Outcome::Returned);
  EXPECT_EQ(ReadFile("tipsht/tip03-15.dat").size(), 3u * 8 * 115);
  const std::vector<data::TipRecord> evening = TipRecords();
  EXPECT_EQ(evening[0].performance, "E");
  EXPECT_EQ(evening[8].performance, " ");  // race 3, empty
  EXPECT_EQ(evening[8].raceNumber, 3);
  const std::vector<data::TipRecord> matinee = TipRecords("tipsht/tip03-15.MAT");
  ASSERT_EQ(matinee.size(), 8u);
  EXPECT_EQ(matinee[0].performance, "M");
  EXPECT_EQ(matinee[0].raceNumber, 2);
}

}  // namespace
}  // namespace analysis_test
