// Token replacement over one template line and the pick strings of the
// auto-pick masks, on tables filled by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/slot.h"
#include "vuzo/analysis/pick_string.h"
#include "vuzo/analysis/tip_sheet_tables.h"
#include "vuzo/analysis/tip_tokens.h"

namespace {

using vuzo::PickMasks;
using vuzo::TipSheetTables;

// Table slots that were never filled hold code-0 characters, not blanks, so expectations need both
// kinds. The count constructor is needed because a literal "\0" passed as a C string would end at
// its first character.
std::string Nuls(std::size_t n) { return std::string(n, '\0'); }
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// Brings both texts to the fixed widths of a mask, 15 and 50, by padding with blanks or cutting.
// It writes the slot directly without a range check, so k must be a valid slot.
void SetMask(PickMasks& masks, int k, std::string label, std::string pattern) {
  label.resize(15, ' ');
  pattern.resize(50, ' ');
  masks[platform::Slot(k)].label = label;
  masks[platform::Slot(k)].pattern = pattern;
}

// The meeting of the worked example: race 3 on course 5, race 4 on course 1,
// the masks DOUBLE and WIN PLACE, a comment for race 3.
struct Meeting {
  TipSheetTables tables;
  PickMasks masks;
  // The posts are what the pick strings show: 4, 7, 1 for standings 1 to 3 of race 3, and 2, 6 for
  // race 4. With "1+1,1+2" race 3 therefore gives "4+2 4+6": the digit after a + is looked up in
  // race 4 and the comma becomes a blank.
  Meeting() {
    tables.StoreTip(3, 1, 4, "BLUE COMET", "5");
    tables.StoreTip(3, 2, 7, "RED ARROW", "5");
    tables.StoreTip(3, 3, 1, "GREY GHOST", "5");
    tables.StoreTip(4, 1, 2, "FAST FRED", "1");
    tables.StoreTip(4, 2, 6, "SLOW SAM", "1");
    tables.StoreComment(3, "SPEED ON THE RAIL");
    SetMask(masks, 1, "DOUBLE", "1+1,1+2");
    SetMask(masks, 2, "WIN PLACE", "1,2,3");
  }
  std::string Replace(const std::string& line) const {
    return vuzo::ReplaceTokens(line, "05/02/93", tables, masks);
  }
};

struct LineCase {
  std::string in, out, why;
};

// Values are written over the line in place, so its length must not change. The size check also
// catches a case whose expected text was typed with the wrong width.
void ExpectLines(const Meeting& m, const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) {
    const std::string out = m.Replace(c.in);
    EXPECT_EQ(out, c.out) << c.why << ": " << c.in;
    EXPECT_EQ(out.size(), c.in.size()) << c.why;
  }
}

TEST(TipTokens, WorkedExampleLineByLine) {
  // A value covers its full width, not just its token. !N03.01 has 7 characters but the name has
  // 15, so 8 more columns are overwritten; the 30 characters of !C03 likewise swallow the dots
  // behind it, up to the last six and the X.
  ExpectLines(Meeting(),
              {
                  {"!D       RACE 3  COURSE !T03", "05/02/93 RACE 3  COURSE 5   ", "date and course"},
                  {"TOP: !N03.01         2ND: !N03.02           END",
                   "TOP: BLUE COMET      2ND: RED ARROW         END", "names"},
                  {"!S02           : !P03.02", "WIN PLACE      : 4 7 1  ", "label and picks"},
                  {"!S01           : !P03.01", "DOUBLE         : 4+2 4+6", "mask 1 reads race 4 after +"},
                  {"NOTE: !C03 ...............................X",
                   "NOTE: SPEED ON THE RAIL             ......X", "comment"},
                  {"SHORT !N03.01", "SHORT BLUE CO", "a name cut at the line's end"},
              });
}

TEST(TipTokens, TokenRules) {
  Meeting m;
  // With the next record this pins rounding to the even neighbour: 3.5 gives race 4 and 2.5 gives
  // race 2. Rounding 2.5 up would look for standing 5 of race 3, which has no record, and show
  // code-0 characters.
  m.tables.StoreTip(4, 5, 3, "FIFTH OF FOUR", "1");
  m.tables.StoreTip(2, 5, 8, "TWO FIVE", "3");
  // Makes a wrong reading visible in the "!S0301" case: if the number were taken from the blanks
  // in the line, this text of race 0 would appear instead of race 3's comment.
  m.tables.StoreComment(0, "RACE NOUGHT");
  SetMask(m.masks, 3, "!C", "");  // a label that holds a token
  // A search that started again at the same place after writing would find this !C05 every time.
  m.tables.StoreComment(5, "!C05 KEEPS ITS TOKEN");
  ExpectLines(
      m, {
             {"COURSE !T", "COURSE " + Nuls(2), "a token at the line's end names race 0, which has none"},
             {"AT END !T03", "AT END 5   ", "course and blank, then the blanked rest"},
             {"X !N03.01", "X BLUE CO", "a name token ending a line writes 7 characters"},
             {"[!T07]", "[" + Nuls(2) + "  ]", "a race without records: two code-0 characters"},
             {"[!N07.01        ]", "[" + Nuls(15) + "]", "no name: fifteen code-0 characters"},
             {"[!N03.04        ]", "[" + Nuls(15) + "]", "a standing without a record"},
             {"[!C07" + std::string(26, '.') + "]", "[" + Nuls(30) + "]",
              "no comment: thirty code-0 characters"},
             {"[!S09" + std::string(11, '.') + "]", "[" + Nuls(15) + "]", "a mask not loaded: its label"},
             {"[!S00" + std::string(11, '.') + "]", "[" + Nuls(15) + "]", "mask 0 is never loaded"},
             {"[!P03.09" + std::string(50, '.') + "]", "[" + Nuls(50) + std::string(7, '.') + "]",
              "a mask not loaded: fifty code-0 characters of pattern"},
             {"!S0301" + Blanks(14), "SPEED ON THE RAIL   ",
              "!C written by a label takes its number from the template (03), not the line (blanks)"},
             {"!C05" + Blanks(26), "!C05 KEEPS ITS TOKEN" + Blanks(10),
              "a comment holding its own token is written as it stands"},
             {"!d !t03 !s01 !p03.01 !n03.01 !c03", "!d !t03 !s01 !p03.01 !n03.01 !c03",
              "lower case is no token"},
             {"!N3.5          .", "FIFTH OF FOUR  .", "rr of 3.5 is race 4, kk 5"},
             {"!N2.5          .", "TWO FIVE       .", "rr of 2.5 is race 2"},
             {"!T 3", "5   ", "nn with a leading blank"},
             {"!T3 ", "5   ", "nn with a trailing blank"},
             {"!N03 01        .", Nuls(15) + ".", "no point among seven characters: standing 0"},
             {"!T03 !D", "5    05", "!D goes first, then the rest"},
         });
}

// A number outside the tables leaves blanks where the token stood, whereas a valid but unfilled
// slot writes code-0 characters. Only the token's own width is blanked: !N99999999.01 loses its
// first 7 characters and "999.01" stays.
TEST(TipTokens, SlotsOutsideTheTablesAreOnlyBlanked) {
  ExpectLines(Meeting(), {
                             {"[!T16]", "[    ]", "race 16"},
                             {"[!T-1]", "[    ]", "race -1"},
                             {"[!S16]", "[    ]", "mask 16"},
                             {"[!N16.01]", "[       ]", "race 16"},
                             {"[!N03.10]", "[       ]", "standing 10"},
                             {"[!N-1.01]", "[       ]", "race -1"},
                             {"[!N99999999.01]", "[       999.01]", "a race too large for 16 bits"},
                             {"[!N1E300]", "[       ]", "a race far too large for 16 bits"},
                             {"[!P03.16]", "[       ]", "mask 16"},
                             {"[!P16.01]", "[       ]", "race 16"},
                         });
}

TEST(PickString, Rules) {
  Meeting m;
  // Race 15 is the last slot, so a + in mask 1 leads to race 16 and the pick is 0.
  m.tables.StoreTip(15, 1, 9, "LAST RACE", "7");
  m.tables.StoreTip(3, 4, 12, "WIDE POST", "5");
  // Gives "1+A" a post to find, since A counts as standing 0; without this record the pick would
  // be 0.
  m.tables.StoreTip(4, 0, 2, "STANDING NOUGHT", "1");
  const struct {
    int mask;
    std::string pattern;
    int race;
    std::string picks, why;
  } cases[] = {
      {1, "1+1,1+2", 3, "4+2 4+6", "the worked example"},
      {2, "1+2", 3, "4+7", "only mask 1 reads after a +"},
      {1, "1,2+", 3, "4 7+", "a + that ends mask 1's pattern stays"},
      {1, "1+1", 15, "9+0", "race rr + 1 outside the tables gives 0"},
      {1, "1+A", 3, "4+2", "a non-digit after + reads standing 0 of the next race"},
      {2, "1-2/3\\0X9", 3, "4-7/1\\0X0", "other characters stay; standing 9 without a record is 0"},
      {2, "4", 3, "1", "a post of two digits writes its first"},
      {2, "1 2   ", 3, "4 7", "trailing blanks go"},
      {2, "", 3, "", "an all-blank pattern"},
  };
  for (const auto& c : cases) {
    // Each case replaces its mask's whole pattern, so no case depends on the one before it.
    SetMask(m.masks, c.mask, "", c.pattern);
    EXPECT_EQ(vuzo::BuildPickString(m.tables, m.masks, c.mask, c.race), c.picks) << c.why;
  }
  // Code-0 characters of a pattern are kept, trailing blanks only go.
  m.masks[5].pattern = std::string("1\0 ", 3) + Blanks(47);
  // The digit becomes 4, the code-0 character stays and the 48 blanks behind it go. The explicit
  // length 2 keeps that last character in the expected string.
  EXPECT_EQ(vuzo::BuildPickString(m.tables, m.masks, 5, 3), std::string("4\0", 2));

  // A blank pattern differs from a mask never loaded: it trims to nothing, so X survives, while
  // fifty code-0 characters would overwrite it.
  SetMask(m.masks, 2, "", "");
  EXPECT_EQ(m.Replace("!P03.02 X"), Blanks(8) + "X") << "an empty pick string only blanks the token";
}

TEST(TipSheetTables, SlotsOutsideAreSkipped) {
  TipSheetTables t;
  EXPECT_FALSE(t.StoreTip(16, 1, 5, "SIXTEEN", "1"));
  EXPECT_FALSE(t.StoreTip(20, 1, 5, "TWENTY", "1"));
  EXPECT_FALSE(t.StoreTip(3, 10, 5, "TENTH", "1"));
  EXPECT_FALSE(t.StoreTip(-1, 1, 5, "MINUS", "1"));
  EXPECT_FALSE(t.StoreComment(16, "X"));
  // The last valid slots lie next to the refused ones and must still hold their initial code-0
  // characters.
  EXPECT_EQ(t.TipName[15][9], Nuls(15));
  EXPECT_EQ(t.RaceCourse[15], Nuls(2));

  // The name is cut to 15 characters, and the course keeps one character followed by a blank.
  ASSERT_TRUE(t.StoreTip(3, 1, 4, "A NAME LONGER THAN FIFTEEN", "57"));
  EXPECT_EQ(t.TipName[3][1], "A NAME LONGER T");
  EXPECT_EQ(t.RaceCourse[3], "5 ");
  // The course belongs to the race, not to the standing, so this later store with an empty course
  // replaces the "5 " set above.
  ASSERT_TRUE(t.StoreTip(3, 2, 7, "SHORT", ""));
  EXPECT_EQ(t.TipName[3][2], "SHORT          ");
  EXPECT_EQ(t.RaceCourse[3], "  ");
}

}  // namespace
