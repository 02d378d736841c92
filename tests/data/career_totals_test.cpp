// Career totals counted up by a race's finish.
#include "data/career_totals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using data::CareerTotals;

TEST(CareerTotals, EachRaceIsAStartAndItsFinishPlaceIsCounted) {
  struct Case {
    const char* calls;
    CareerTotals after;
  } cases[] = {
      {"41121", {11, 6, 4, 2}},                             // a win
      {"31112", {11, 5, 5, 2}},                             // a place
      {"42213", {11, 5, 4, 3}},                             // a show
      {"12345", {11, 5, 4, 2}},                             // fifth: only a start
      {"4112", {11, 5, 4, 2}},                              // no fifth character
      {"", {11, 5, 4, 2}},      {"411211", {11, 6, 4, 2}},  // the fifth character counts
  };
  for (const Case& c : cases) {
    CareerTotals t{10, 5, 4, 2};
    EXPECT_TRUE(data::CountUpTotals(t, c.calls)) << c.calls;
    EXPECT_EQ(t, c.after) << c.calls;
  }
}

TEST(CareerTotals, ATotalAt32767CountsNothing) {
  CareerTotals starts{32767, 1, 1, 1};
  EXPECT_FALSE(data::CountUpTotals(starts, "11111"));
  EXPECT_EQ(starts, (CareerTotals{32767, 1, 1, 1}));
  CareerTotals wins{10, 32767, 1, 1};
  EXPECT_FALSE(data::CountUpTotals(wins, "11111"));
  EXPECT_EQ(wins, (CareerTotals{10, 32767, 1, 1}));
  // A full total that the race does not grow is no hindrance.
  EXPECT_TRUE(data::CountUpTotals(wins, "11112"));
  EXPECT_EQ(wins, (CareerTotals{11, 32767, 2, 1}));
}

TEST(CareerTotals, TakenFromAndPutIntoALine) {
  data::RaceLine line;
  data::PutTotals(line, {12, 3, 2, 1});
  EXPECT_EQ(line.starts, 12);
  EXPECT_EQ(line.wins, 3);
  EXPECT_EQ(line.places, 2);
  EXPECT_EQ(line.shows, 1);
  EXPECT_EQ(data::TotalsOf(line), (CareerTotals{12, 3, 2, 1}));
}

}  // namespace
