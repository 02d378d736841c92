// The columns of a "SETUP.TXT" line.
#include "vuzo/analysis/setup_card.h"

#include <gtest/gtest.h>

#include <string>

namespace vuzo {
namespace {

// A card line: nine 17-column names, 63 unread columns, then course, grade,
// performance, date and race number.
std::string CardLine(const std::array<std::string, 9>& names, const std::string& tail) {
  std::string line;
  for (const std::string& n : names) line += (n + std::string(17, ' ')).substr(0, 17);
  return line + std::string(63, 'x') + tail;
}

TEST(SetupCard, ColumnsOfARace) {
  const std::string line =
      CardLine({"fast eddie", "Arrow King", "", "", "", "", "", "", "DOG NINE"}, "3B 103/15/95 7");
  ASSERT_EQ(line.size(), 230u);
  const SetupRace race = ReadSetupColumns(line);
  EXPECT_EQ(race.postNames[1], "FAST EDDIE       ");  // 17 columns, trailing blanks kept
  EXPECT_EQ(race.postNames[2], "ARROW KING       ");
  EXPECT_EQ(race.postNames[3], std::string(17, ' '));
  EXPECT_EQ(race.postNames[9], "DOG NINE         ");
  EXPECT_EQ(race.course, "3");
  EXPECT_EQ(race.grade, "B ");
  EXPECT_EQ(race.performance, "M");  // "1" is read as "M"
  EXPECT_EQ(race.raceNumber, 7);
  EXPECT_TRUE(IsSetupRaceOf(line, "03/15/95", 7));
  EXPECT_FALSE(IsSetupRaceOf(line, "03/15/95", 8));
  EXPECT_FALSE(IsSetupRaceOf(line, "03/15/96", 7));
}

TEST(SetupCard, PostNineBlankOrShortLines) {
  SetupRace race = ReadSetupColumns(CardLine({"A", "B", "C", "D", "E", "F", "G", "H", " NINE"}, "1AAE"));
  EXPECT_EQ(race.postNames[9], "");  // first column blank: no runner
  EXPECT_EQ(race.performance, "E");
  EXPECT_EQ(race.raceNumber, 0);
  race = ReadSetupColumns("SHORT");
  EXPECT_EQ(race.postNames[1], "SHORT");
  EXPECT_EQ(race.postNames[2], "");
  EXPECT_EQ(race.course, "");
  EXPECT_FALSE(IsSetupRaceOf("SHORT", "03/15/95", 0));
  // A date shorter than 8 characters is compared as it stands.
  EXPECT_TRUE(IsSetupRaceOf(CardLine({}, "3B 103/15/9"), "03/15/9", 0));
}

}  // namespace
}  // namespace vuzo
