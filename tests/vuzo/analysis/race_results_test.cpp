// The rules that fill a race's finisher tables: where each runner finished,
// how many places are listed, and the calls and lengths as stored.
#include <gtest/gtest.h>

#include <string>

#include "vuzo/analysis/race_results.h"

namespace {

using vuzo::PlaceOfPost;
using vuzo::RaceResults;

// Places count from 1, and 0 means the post has none. Only the first nine characters are searched:
// in 1234567809 the 9 stands tenth, so post 9 gets 0.
TEST(RaceResults, PlaceOfAPost) {
  const struct {
    std::string order;
    int post, place;
    std::string why;
  } cases[] = {
      {"52318467", 5, 1, "the first character"},
      {"52318467", 7, 8, "the last character"},
      {"52318467", 9, 0, "a post not in the order"},
      {"55231846", 5, 1, "a post typed twice takes its first place"},
      {"523184679", 9, 9, "the ninth character"},
      {"1234567809", 9, 0, "after the ninth character: no place"},
      {"52318467", 14, 6, "a post of two digits is looked up by its last"},
      {"52318467", 0, 0, "no post"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlaceOfPost(c.order, static_cast<std::int16_t>(c.post)), c.place) << c.why;
}

TEST(RaceResults, RunnersAndFinisherCount) {
  RaceResults r;
  // Names are stored by place, not by post: post 2 is the second character here, so its name goes
  // to FinName[2].
  r.PostFinishOrder = "523184679";
  r.TakeRunner(5, "BLUE COMET");
  r.TakeRunner(2, "RED ARROW");
  r.TakeRunner(2, "LATER RECORD");  // the later record of a post wins
  EXPECT_EQ(r.FinName[1], "BLUE COMET     ");
  EXPECT_EQ(r.FinName[2], "LATER RECORD   ");
  // A place no runner took keeps its zero bytes; it is not blank-filled like a stored name.
  EXPECT_EQ(r.FinName[3], std::string(15, '\0'));

  // Places 3 to 8 are unnamed yet still count; here only the ninth name moves the count from 8 to
  // 9.
  r.CountFinishers();
  EXPECT_EQ(r.FinisherCount, 8) << "no ninth runner";
  r.TakeRunner(9, "9TH IS A DIGIT");
  r.CountFinishers();
  EXPECT_EQ(r.FinisherCount, 8) << "a name below A is not counted";
  r.TakeRunner(9, "ALPHA");
  r.CountFinishers();
  EXPECT_EQ(r.FinisherCount, 9);

  r.quinellaPays = 12;
  r.showPays[2] = 3;
  r.Clear();
  EXPECT_EQ(r.FinName[1], std::string(15, '\0'));
  EXPECT_EQ(r.FinComment[9], std::string(22, '\0'));
  EXPECT_EQ(r.quinellaPays, 0);
  EXPECT_EQ(r.showPays[2], 0);
}

TEST(RaceResults, CallsChangeCharacterByCharacter) {
  std::string calls(5, '\0');
  // Character 1 is the row's post, 2 to 4 the typed calls, 5 the place: row 1 gives 5, 432, 1.
  vuzo::TakeCalls(calls, "52318467", 1, "432");
  EXPECT_EQ(calls, "54321");
  calls.assign(5, '\0');
  vuzo::TakeCalls(calls, "52318467", 4, "6");
  // The literal is split so that \0 and the 4 are not read as one octal escape, and the length 5
  // keeps the embedded zeros.
  EXPECT_EQ(calls, std::string("16\0\0"
                               "4",
                               5))
      << "one call leaves characters 3 and 4 zero";
  vuzo::TakeCalls(calls, "52318467", 4, "7777");
  EXPECT_EQ(calls, "17774") << "only three calls are taken";
  calls.assign(5, '\0');
  // The order has eight characters, so row 9 has no post to store.
  vuzo::TakeCalls(calls, "52318467", 9, "12");
  EXPECT_EQ(calls, std::string("\0"
                               "12\0"
                               "9",
                               5))
      << "a row beyond the order keeps character 1";
}

TEST(RaceResults, LengthsWonBy) {
  // The winner's lengths get a leading minus, even when empty, and the result is blank-filled to
  // five characters.
  EXPECT_EQ(vuzo::LengthsWonBy("3", 1), "-3   ");
  EXPECT_EQ(vuzo::LengthsWonBy("", 1), "-    ");
  EXPECT_EQ(vuzo::LengthsWonBy("12.5", 1), "-12.5");
  EXPECT_EQ(vuzo::LengthsWonBy("", 2), "     ");
  EXPECT_EQ(vuzo::LengthsWonBy("-1.5", 3), "-1.5 ");
}

}  // namespace
