// Building a new line from the entry items, and the name check.
#include "vuzo/racelines/fill.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "support/racelines_fixture.h"

namespace racelines_test {
namespace {

// Works on the state and files of RaceLinesTest. FillRaceLine is tested without opening any files;
// the name check needs an index, so its tests write both files and then call OpenFiles.
class FillTest : public RaceLinesTest {
 protected:
  // Fills in a complete entry. Item 1 is a decoy: the name in the line must come from
  // Walk.CurrentName. Items 11, 12 and 13 are longer than their places in the record, to show the
  // cutting.
  void TypeItems() {
    auto& f = st.EntryField;
    f[1] = "ignored";
    f[2] = "12";
    f[3] = "03/15/95";
    f[4] = "5";
    f[5] = "21331";
    f[6] = "-2";
    f[7] = "30.45";
    f[8] = "B";
    f[9] = "4.50";
    f[10] = "M";
    f[11] = "357";
    f[12] = "NE";
    f[13] = "A COMMENT OF THIRTY CHARACTERS";
    f[20] = "*";
    st.Walk.CurrentName = platform::FitText("RAPID ROBIN", 18);
    st.Walk.CareerStarts = 10;
    st.Walk.CareerWins = 3;
    st.Walk.CareerPlaces = -32768;
    st.Walk.CareerShows = 1;
  }
};

TEST_F(FillTest, BuildsTheLineFromTheItemsAndKeepsTheBytesItDoesNotSet) {
  TypeItems();
  st.RaceLineBuffer.raw.assign(124, 0xEE);  // what the buffer last held
  st.RaceLineBuffer.priorFirstLine = 77;
  st.RaceLineBuffer.nextLine = 99;
  ASSERT_TRUE(vuzo::FillRaceLine(pf(), st));
  platform::Bytes b = st.RaceLineBuffer.Encode();
  std::string text(b.begin(), b.begin() + 86);
  // The record does not follow the order of the items: 30.45 (item 7) stands before -2 (item 6).
  EXPECT_EQ(text.substr(0, 52), "RAPID ROBIN       9503/15/95 5 2133130.45-2  B 4.50 ");
  EXPECT_EQ(platform::GetInt16(b, 52), 10);
  EXPECT_EQ(platform::GetInt16(b, 56), -32768);
  // "357" is cut to 3, "NE" to N, and the comment to its first 22 characters.
  EXPECT_EQ(text.substr(60), "*M3NA COMMENT OF THIRTY CH");
  EXPECT_EQ(platform::GetInt16(b, 106), 12);
  // The planted 99 gives way to 0, while the 77 in priorFirstLine is kept.
  EXPECT_EQ(platform::GetInt32(b, 112), 0);
  EXPECT_EQ(platform::GetInt32(b, 116), 77);
  for (const std::size_t o : std::initializer_list<std::size_t>{86, 105, 108, 109, 110, 111, 120, 123})
    EXPECT_EQ(b[o], 0xEE) << o;
}

TEST_F(FillTest, KennelNumberIsRoundedHalvesToEven) {
  struct Case {
    const char* typed;
    std::int16_t stored;
  } cases[] = {{"12.5", 12}, {"13.5", 14}, {"", 0}, {"abc", 0}, {"7x", 7}, {"\r", 0}};
  for (const Case& c : cases) {
    TypeItems();
    st.EntryField[2] = c.typed;
    ASSERT_TRUE(vuzo::FillRaceLine(pf(), st));
    EXPECT_EQ(st.RaceLineBuffer.kennelNumber, c.stored) << c.typed;
  }
}

// The check works one way: BOB is part of BOBBY DAZZLER and is refused, but BOBBY DAZZLER II
// merely contains it and passes. The typed name is also put into capitals.
TEST_F(FillTest, CheckNameInIndexRefusesPartsOfExistingNames) {
  WriteIdx({Entry("BOBBY DAZZLER", 2)});
  WriteDat({});
  OpenFiles();
  struct Case {
    const char* typed;
    const char* after;
    int status;
  } cases[] = {{"bob", "BOB", -1}, {"BOBBY DAZZLER II", "BOBBY DAZZLER II", 0}, {"Rapid", "RAPID", 0}};
  for (const Case& c : cases) {
    st.EntryField[1] = c.typed;
    // Neither result is 5, so a call that left the status alone would be noticed.
    st.StatusCode = 5;
    vuzo::CheckNameInIndex(pf(), st);
    EXPECT_EQ(st.StatusCode, c.status) << c.typed;
    EXPECT_EQ(st.EntryField[1], c.after);
  }
}

TEST_F(FillTest, EmptyIndexAcceptsEveryName) {
  WriteIdx({});
  WriteDat({});
  OpenFiles();
  for (const char* name : {"", "bob", "******************"}) {
    st.EntryField[1] = name;
    st.StatusCode = 5;
    vuzo::CheckNameInIndex(pf(), st);
    EXPECT_EQ(st.StatusCode, 0) << name;
  }
}

}  // namespace
}  // namespace racelines_test
