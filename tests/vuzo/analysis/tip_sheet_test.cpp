// Entry J, the tip sheet: the dialogue on the scripted console, "tipsheet"
// byte for byte, and the failures that abandon it, run whole through vuzo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_console.h"
#include "platform/slot.h"
#include "platform/text.h"
#include "support/screen_picture.h"
#include "tests/vuzo/analysis/posting_fixture.h"
#include "vuzo/analysis/tip_sheet.h"

namespace {

namespace keys = platform::keys;
using posting_test::CrLf;
using posting_test::Tip;
using testing_support::ExpectText;
using testing_support::Outcome;

const std::string kMessage53 = "File does not exist  ............  re-enter";
const std::string kMessage99For19 = "Un-identified error  19  has occured, press a key";

std::string Nuls(std::size_t n) { return std::string(n, '\0'); }

class TipSheetTest : public posting_test::VuzoRunTest {
 protected:
  // The meeting of 05/02/93: race 3 on course 5, race 4 on course 1, the
  // masks DOUBLE and WIN PLACE.
  void WorkedExampleMeeting() {
    WriteTipFile("05-02", {Tip(3, 1, 4, "BLUE COMET"), Tip(3, 2, 7, "RED ARROW"), Tip(3, 3, 1, "GREY GHOST"),
                           Tip(4, 1, 2, "FAST FRED", "1"), Tip(4, 2, 6, "SLOW SAM", "1")});
    SetMask(1, "DOUBLE", "1+1,1+2");
    SetMask(2, "WIN PLACE", "1,2,3");
  }
  void SetMask(int k, const std::string& label, const std::string& pattern) {
    st.MaskTable[platform::Slot(k)].label = platform::FitText(label, 15);
    st.MaskTable[platform::Slot(k)].pattern = platform::FitText(pattern, 50);
  }
  void Template(const std::string& text) { run.WriteFile("form.txt", posting_test::Bytes(text)); }
  std::string TipSheet() const { return posting_test::Text(run.ReadFile("tipsheet")); }
  Outcome PrintTipSheet() { return Call(vuzo::PrintTipSheet); }

  // The keys of the sheet's questions: the meeting's date (it ends by
  // itself) and performance, a race's comment, the end of the comments, the
  // form's file.
  static std::string Meeting(const std::string& date6, const std::string& performance) {
    return date6 + performance + "\r";
  }
  static std::string Comment(const std::string& race, const std::string& text) {
    return race + "\r" + text + "\r";
  }
  static constexpr char kNoMoreComments[] = "\r";
  static std::string Form(const std::string& file) { return file + "\r"; }
};

const std::vector<std::string> kExampleTemplate = {
    "!D       RACE 3  COURSE !T03",
    "TOP: !N03.01         2ND: !N03.02           END",
    "!S02           : !P03.02",
    "!S01           : !P03.01",
    "NOTE: !C03 ...............................X",
    "SHORT !N03.01",
};
const std::vector<std::string> kExampleSheet = {
    "05/02/93 RACE 3  COURSE 5   ",
    "TOP: BLUE COMET      2ND: RED ARROW         END",
    "WIN PLACE      : 4 7 1  ",
    "DOUBLE         : 4+2 4+6",
    "NOTE: SPEED ON THE RAIL             ......X",
    "SHORT BLUE CO",
};

TEST_F(TipSheetTest, WorkedExampleLineByLineOnFileAndScreen) {
  WorkedExampleMeeting();
  st.CurrentFactorSet.allowTipsheetComment = "Y";
  Template(CrLf(kExampleTemplate));
  Type(Meeting("050293", "E") + Comment("3", "SPEED ON THE RAIL") + kNoMoreComments + Form("form.txt"));
  ASSERT_EQ(PrintTipSheet().kind, Outcome::Returned);

  EXPECT_EQ(TipSheet(), CrLf(kExampleSheet));
  for (int i = 0; i < 6; ++i) {
    const std::string& line = kExampleSheet[static_cast<std::size_t>(i)];
    ExpectText(Screen(), i + 1, 1, line + std::string(80 - line.size(), ' '), 7, 0);
  }
  EXPECT_EQ(Screen().Row(), 7);
  EXPECT_EQ(st.RacingDate, "05/02/93");
  EXPECT_EQ(st.StatusCode, 0);
  EXPECT_EQ(run.Console().KeysLeft(), 0u) << "no pause at the end";
  for (int f : {5, 10, 11}) EXPECT_FALSE(P().files.IsOpen(f)) << f;

  // The dialogue as it stood when the template's name was asked (29 keys
  // typed before it).
  // The title row in 13 on 4, then the windows of the date (on 7), the
  // comments (on 3) and the form (on 4), each with its frame in 0 and 15,
  // its texts in 15 and its shadow, on a screen cleared in 7 on 3.
  EXPECT_TRUE(testing_support::ShowsPicture(
      run.ShownAt(29), 1, 1,
      {
          {"Printing a TIP SHEET Master                                                     ",
           "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"},
          {"    ┌────────────────────────────────────────────────────────────────────┐      ",
           "----uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu------"},
          {"    │  Enter Racing Date         : 05/02/93                              │      ",
           "ccccuwwWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWs-----"},
          {"    │  Enter Performance ( E/M ) : E                                     │      ",
           "----uwwWWWWWWWWWWWWWWWWWWWWWWWWWWWWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWs-----"},
          {"    │  Loading TIP tip sheet data ...  please wait                       │      ",
           "----uwwWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWwwwwwwwwwwwwwwwwwwwwwwWs-----"},
          {"    └────────────────────────────────────────────────────────────────────┘      ",
           "----WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWs-----"},
          {"                                                                                ",
           "-----ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss-----"},
          {"         ┌──────────────────────────────────────────────────────────┐           ",
           "---------cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc-----------"},
          {"         │ Enter RACE # to comment on :                             │           ",
           "---------cyYYYYYYYYYYYYYYYYYYYYYYYYYYYYYyyyyyyyyyyyyyyyyyyyyyyyyyyyyYs----------"},
          {"         │                                                          │           ",
           "---------cyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyYs----------"},
          {"         │                                                          │           ",
           "---------cyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyYs----------"},
          {"         └──────────────────────────────────────────────────────────┘           ",
           "---------YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYs----------"},
          {"                                                                                ",
           "----------ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss----------"},
          {"                                                                                ",
           "--------------------------------------------------------------------------------"},
          {"         ┌──────────────────────────────────────────────────────────┐           ",
           "---------ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff-----------"},
          {"         │    Enter TipSheet Form :                                 │           ",
           "---------frrrrRRRRRRRRRRRRRRRRRRRRRRrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrRs----------"},
          {"         └──────────────────────────────────────────────────────────┘           ",
           "---------RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRs----------"},
          {"                                                                                ",
           "----------ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss----------"},
          {"                                                                                ",
           "--------------------------------------------------------------------------------"},
          {"                                                                                ",
           "--------------------------------------------------------------------------------"},
          {"                                                                                ",
           "--------------------------------------------------------------------------------"},
          {"                                                                                ",
           "--------------------------------------------------------------------------------"},
          {"                                                                                ",
           "--------------------------------------------------------------------------------"},
          {"                                                                                ",
           "--------------------------------------------------------------------------------"},
          {"                                                                                ",
           "--------------------------------------------------------------------------------"},
      },
      {{'T', {13, 4}},
       {'-', {7, 3}},
       {'u', {0, 7}},
       {'w', {14, 7}},
       {'W', {15, 7}},
       {'c', {0, 3}},
       {'y', {14, 3}},
       {'Y', {15, 3}},
       {'f', {0, 4}},
       {'r', {14, 4}},
       {'R', {15, 4}},
       {'s', {8, 0}}}));
  // The comment asked before it: its field of 30 on black, the answer in
  // yellow.
  const platform::Screen& comment = run.ShownAt(10);
  ExpectText(comment, 10, 12, "Comment : ", 15, 3);
  ExpectText(comment, 10, 22, std::string(30, ' '), 15, 0);
  ExpectText(run.ShownAt(11), 10, 22, "S", 14, 0);
}

TEST_F(TipSheetTest, TokenRulesThatMatterInATemplate) {
  WorkedExampleMeeting();
  WriteTipFile("05-02", {Tip(3, 1, 4, "BLUE COMET"), Tip(4, 5, 3, "FIFTH OF FOUR", "1")});
  SetMask(3, "!C", "");  // a label holding a token
  st.CurrentFactorSet.allowTipsheetComment = "Y";
  Template(
      "COURSE !T\r\n"                // a token at the line's end: race 0
      "[!T07][!N07.01        ]\r\n"  // a race without records
      "[!S09" +
      std::string(11, '.') +
      "]\r\n"  // a mask not loaded
      "!S0301" +
      std::string(14, ' ') +
      "\r\n"  // !C written by the label: 03 from the template
      "!C05" +
      std::string(26, ' ') +
      "\r\n"                 // a comment holding its own token
      "!d !t03 !n03.01\r\n"  // lower case
      "!N3.5          .");   // rr of 3.5: race 4; the last line has no line end
  Type(Meeting("050293", "E") + Comment("3", "SPEED ON THE RAIL") + Comment("5", "!C05 KEEPS ITS TOKEN") +
       kNoMoreComments + Form("form.txt"));
  ASSERT_EQ(PrintTipSheet().kind, Outcome::Returned);
  EXPECT_EQ(TipSheet(), CrLf({
                            "COURSE " + Nuls(2),
                            "[" + Nuls(2) + "  ][" + Nuls(15) + "]",
                            "[" + Nuls(15) + "]",
                            "SPEED ON THE RAIL   ",
                            "!C05 KEEPS ITS TOKEN" + std::string(10, ' '),
                            "!d !t03 !n03.01",
                            "FIFTH OF FOUR  .",
                        }));
}

// Races analysed twice: the later record of each race and standing wins,
// so a ninth runner of the first analysis stays. Races above 15 and
// standings above 9 have no slot and are skipped.
TEST_F(TipSheetTest, TwoAnalysesOfOneRaceAndRacesAboveFifteen) {
  std::vector<data::TipRecord> tips;
  for (int k = 1; k <= 9; ++k) tips.push_back(Tip(3, k, k, "FIRST " + std::to_string(k)));
  tips.push_back(Tip(16, 1, 1, "SIXTEEN", "7"));
  tips.push_back(Tip(20, 1, 2, "TWENTY", "7"));
  tips.push_back(Tip(3, 12, 9, "STANDING TWELVE"));
  for (int k = 1; k <= 8; ++k) tips.push_back(Tip(3, k, 9 - k, "SECOND " + std::to_string(k), "3"));
  WriteTipFile("05-02", tips);
  const std::string room(8, ' ');
  Template(CrLf({"!N03.01" + room, "!N03.08" + room, "!N03.09" + room, "!T03",
                 "[!N16.01][!T16][!N15.01" + room + "]"}));
  Type(Meeting("050293", "E") + Form("form.txt"));
  ASSERT_EQ(PrintTipSheet().kind, Outcome::Returned);
  EXPECT_EQ(TipSheet(), CrLf({"SECOND 1       ", "SECOND 8       ", "FIRST 9        ", "3   ",
                              "[       ][    ][" + Nuls(15) + "]"}));
}

// Comments: race 0.4 is race 0 (!C00), 15.5 ends them; a key left at the
// comment stores a blank comment; without "Y" no comment is asked.
TEST_F(TipSheetTest, CommentsOfNoughtPointFourAndFifteenPointFive) {
  WorkedExampleMeeting();
  st.CurrentFactorSet.allowTipsheetComment = "Y";
  const std::string room(26, ' ');
  Template(CrLf({"[!C00" + room + "]", "[!C02" + room + "]", "[!C03" + room + "]"}));
  Type(Meeting("050293", "E") + Comment("0.4", "FOR RACE NOUGHT"));
  Type("2\r");  // race 2: Esc at its comment
  Keys({keys::kEsc});
  Type("3\r");  // race 3: F1 at its comment
  Keys({keys::F(1)});
  Type("15.5\r");  // ends the comments
  Type(Form("form.txt"));
  ASSERT_EQ(PrintTipSheet().kind, Outcome::Returned);
  EXPECT_EQ(TipSheet(), CrLf({"[" + platform::FitText("FOR RACE NOUGHT", 30) + "]",
                              "[" + std::string(30, ' ') + "]", "[" + std::string(30, ' ') + "]"}));

  for (const std::string option : {"y", "N"}) {
    st.CurrentFactorSet.allowTipsheetComment = option;
    Type(Meeting("050293", "E") + Form("form.txt"));
    ASSERT_EQ(PrintTipSheet().kind, Outcome::Returned) << option;
    EXPECT_EQ(TipSheet(), CrLf({"[" + Nuls(30) + "]", "[" + Nuls(30) + "]", "[" + Nuls(30) + "]"}))
        << "comments are asked only for exactly Y, and each run starts cleared";
  }
}

// Races up to 15 take a comment; a number of 0 or below ends the comments,
// as do Esc and Enter at the race question. A race given no comment shows
// bytes of 0.
TEST_F(TipSheetTest, CommentsRunToRaceFifteen) {
  WorkedExampleMeeting();
  st.CurrentFactorSet.allowTipsheetComment = "Y";
  const std::string room(26, ' ');
  Template(CrLf({"[!C15" + room + "]", "[!C01" + room + "]"}));
  Type(Meeting("050293", "E") + Comment("15", "LAST RACE"));
  Type("-1\r");  // ends the comments
  Type(Form("form.txt"));
  ASSERT_EQ(PrintTipSheet().kind, Outcome::Returned);
  EXPECT_EQ(TipSheet(), CrLf({"[" + platform::FitText("LAST RACE", 30) + "]", "[" + Nuls(30) + "]"}));

  for (const std::string& end : {keys::kEsc, keys::kEnter}) {
    Type(Meeting("050293", "E"));
    Keys({end});
    Type(Form("form.txt"));
    ASSERT_EQ(PrintTipSheet().kind, Outcome::Returned);
    EXPECT_EQ(TipSheet(), CrLf({"[" + Nuls(30) + "]", "[" + Nuls(30) + "]"})) << "each run starts cleared";
  }
  EXPECT_EQ(run.Console().KeysLeft(), 0u);
}

// A tip file that is missing: message 53 and the date again; nothing is
// created. "m" names the matinee file, in any case of its name.
TEST_F(TipSheetTest, MissingTipFileAsksForTheDateAgain) {
  run.WriteFile("tipsht/tip05-02.MAT", testing_support::Concat(std::vector{Tip(3, 1, 4, "MATINEE DOG")}));
  Template(CrLf({"!N03.01        "}));
  Type(Meeting("050293", "E") + " ");  // the evening file is missing; a key closes the box
  Type("\r");                          // Enter at the date asks it again
  Type(Meeting("050293", "m") + Form("form.txt"));
  ASSERT_EQ(PrintTipSheet().kind, Outcome::Returned);
  EXPECT_EQ(run.Messages(), std::vector<std::string>{kMessage53});
  EXPECT_FALSE(run.FileExists("tipsht/tip05-02.dat"));
  EXPECT_EQ(TipSheet(), CrLf({"MATINEE DOG    "}));
  EXPECT_EQ(st.StatusCode, 0);

  // The date left with Esc: nothing opened, the date holds Esc's code.
  Type("0502");
  Keys({keys::kEsc});
  ASSERT_EQ(PrintTipSheet().kind, Outcome::Returned);
  EXPECT_EQ(st.RacingDate, keys::kEsc);
  EXPECT_EQ(run.Console().KeysLeft(), 0u);
}

// vuzo run whole: each failure reaches the program-wide handler as error 19
// (message 99), the main menu comes back, and J works again at once.
class TipSheetFailureTest : public TipSheetTest {
 protected:
  void J(const std::string& form) { Type("j" + Meeting("050293", "E") + Form(form)); }
};

TEST_F(TipSheetFailureTest, MissingEmptyAndSelfNamedTemplatesAreErrorNineteen) {
  WorkedExampleMeeting();
  run.WriteFile("empty.txt", {});
  Template(CrLf(kExampleTemplate));
  J("missing.txt");
  Type(" ");
  J("empty.txt");
  Type(" ");
  J("tipsheet");
  Type(" ");
  J("form.txt");
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(run.Messages(), std::vector<std::string>(3, kMessage99For19));
  // Set 1 of an empty factor.fil asks no comments: race 3's is code 0.
  std::vector<std::string> sheet = kExampleSheet;
  sheet[4] = "NOTE: " + Nuls(30) + "......X";
  EXPECT_EQ(TipSheet(), CrLf(sheet));
  EXPECT_EQ(posting_test::Text(run.ReadFile("form.txt")), CrLf(kExampleTemplate));
  for (int f : {5, 10, 11}) EXPECT_FALSE(P().files.IsOpen(f)) << f;
  for (int f : {1, 2, 3}) EXPECT_TRUE(P().files.IsOpen(f)) << "dog.dat, dog.idx, factor.fil stay open";
}

TEST_F(TipSheetFailureTest, TemplateNamedTipsheetIsKeptIntact) {
  WorkedExampleMeeting();
  const std::string form = CrLf({"!D", "!N03.01"});
  run.WriteFile("tipsheet", posting_test::Bytes(form));
  J("TIPSHEET");
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(run.Messages(), std::vector<std::string>{kMessage99For19});
  EXPECT_EQ(TipSheet(), form);
}

TEST_F(TipSheetFailureTest, MissingTipshtFolderIsErrorNineteenAndNoFolderIsMade) {
  Template(CrLf({"!D"}));
  J("form.txt");
  Type(" ");
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(run.Messages(), std::vector<std::string>{kMessage99For19});
  EXPECT_FALSE(run.FileExists("tipsht"));
  EXPECT_FALSE(run.FileExists("tipsheet"));
}

// A tip sheet begun keeps the lines written before a failure: a disk full
// at the second line.
TEST_F(TipSheetFailureTest, ATipSheetBegunKeepsItsLines) {
  WorkedExampleMeeting();
  Template(CrLf(kExampleTemplate));
  P().files.FailWrite(2, ENOSPC);
  J("form.txt");
  Type(" ");
  ASSERT_EQ(Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(run.Messages(), std::vector<std::string>{kMessage99For19});
  EXPECT_EQ(TipSheet(), CrLf({kExampleSheet[0]}));
}

}  // namespace
