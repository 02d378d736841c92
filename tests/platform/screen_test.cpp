/*
 * Checks an in-memory text screen of 25 rows and 80 columns, then the conversions between code
 * page 437, Unicode and UTF-8. Each screen test drives a fresh Screen through its cursor, colours
 * and text area, and reads the result back as cells, row bytes or cursor position. Rows and
 * columns count from 1. The cursor, the colours in force and the text area carry over from call to
 * call, so the order of calls within a test decides what is expected.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace platform {
namespace {

std::string Trimmed(const Screen& s, int row) {
  std::string t = RowText(s, row);
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

TEST(ScreenTest, StartsBlankLightGreyOnBlackWithTheCursorHome) {
  Screen s;
  EXPECT_EQ(s.At(1, 1), Cell{});
  EXPECT_EQ(s.At(25, 80), (Cell{' ', 7, 0, false}));
  EXPECT_EQ(s.Row(), 1);
  EXPECT_EQ(s.Col(), 1);
  EXPECT_EQ(s.AreaTop(), 1);
  EXPECT_EQ(s.AreaBottom(), 25);
}

TEST(ScreenTest, PrintsAtTheCursorInTheColoursInForce) {
  Screen s;
  s.Color(14, 1);
  ASSERT_TRUE(s.Locate(3, 10));
  s.Print("AB");
  EXPECT_EQ(s.At(3, 10), (Cell{'A', 14, 1, false}));
  EXPECT_EQ(s.At(3, 11), (Cell{'B', 14, 1, false}));
  EXPECT_EQ(s.At(3, 12), Cell{});
  EXPECT_EQ(s.Row(), 3);
  EXPECT_EQ(s.Col(), 12);
  s.Color(16 + 4, 9);  // blinking red on blue
  s.Print("C");
  EXPECT_EQ(s.At(3, 12), (Cell{'C', 4, 1, true}));
  // The foreground reads back as given, 20, though the cell holds it as colour 4 plus blink. The
  // background 9 reads back as 1, the same value the cell got.
  EXPECT_EQ(s.Foreground(), 20);
  EXPECT_EQ(s.Background(), 1);
}

TEST(ScreenTest, LocateOutsideTheScreenMovesNothing) {
  Screen s;
  s.Locate(5, 5);
  EXPECT_FALSE(s.Locate(0, 1));
  EXPECT_FALSE(s.Locate(26, 1));
  EXPECT_FALSE(s.Locate(1, 81));
  EXPECT_FALSE(s.Locate(1, 0));
  EXPECT_EQ(s.Row(), 5);
  EXPECT_EQ(s.Col(), 5);
  EXPECT_TRUE(s.Locate(25, 80));
}

TEST(ScreenTest, PrintAtPlacesThenPrintsAndPrintLineAtEndsTheLine) {
  Screen s;
  s.Color(14, 1);
  EXPECT_TRUE(s.PrintAt(3, 10, "AB"));
  EXPECT_EQ(RowText(s, 3, 10, 11), "AB");
  EXPECT_EQ(s.At(3, 10).fg, 14);
  EXPECT_EQ(s.Row(), 3);
  EXPECT_EQ(s.Col(), 12);
  EXPECT_TRUE(s.PrintLineAt(7, 5, "CD"));
  EXPECT_EQ(RowText(s, 7, 5, 6), "CD");
  EXPECT_EQ(s.Row(), 8);
  EXPECT_EQ(s.Col(), 1);
}

// As a Print after a Locate that failed: the text goes where the cursor
// stood.
TEST(ScreenTest, PrintAtOutsideTheScreenPrintsAtTheCursor) {
  Screen s;
  s.Locate(5, 5);
  // False reports the refused position only; the text is printed all the same.
  EXPECT_FALSE(s.PrintAt(0, 1, "x"));
  EXPECT_EQ(s.CharAt(5, 5), 'x');
  EXPECT_FALSE(s.PrintLineAt(5, 81, "y"));
  EXPECT_EQ(s.CharAt(5, 6), 'y');
  // The line end still takes effect after the refused position, moving from row 5 to row 6.
  EXPECT_EQ(s.Row(), 6);
  EXPECT_EQ(s.Col(), 1);
}

TEST(ScreenTest, WrapsAfterColumnEightyOnlyWhenTheNextCharacterComes) {
  Screen s;
  s.Locate(2, 79);
  s.Print("xy");
  EXPECT_EQ(s.Row(), 2);
  // The cursor stays on column 80 with the wrap pending, rather than moving to a column 81 or to
  // row 3.
  EXPECT_EQ(s.Col(), 80);
  EXPECT_TRUE(s.WrapPending());
  s.Print("z");
  EXPECT_EQ(s.CharAt(2, 79), 'x');
  EXPECT_EQ(s.CharAt(2, 80), 'y');
  EXPECT_EQ(s.CharAt(3, 1), 'z');
  EXPECT_EQ(s.Row(), 3);
  EXPECT_EQ(s.Col(), 2);
}

TEST(ScreenTest, AFullLineThenALineEndUsesOneLine) {
  Screen s;
  // The 80th dash leaves a wrap pending and the line end uses it up. Were both carried out, "next"
  // would land in row 3.
  s.PrintLine(std::string(80, '-'));
  s.Print("next");
  EXPECT_EQ(Trimmed(s, 1), std::string(80, '-'));
  EXPECT_EQ(Trimmed(s, 2), "next");
}

TEST(ScreenTest, WritingTheLastCellOfTheScreenDoesNotScroll) {
  Screen s;
  s.Locate(1, 1);
  s.Print("top");
  s.Locate(25, 1);
  // 79 + 1 characters fill row 25 exactly, leaving only a pending wrap.
  s.Print(std::string(79, '=') + "#");
  EXPECT_EQ(Trimmed(s, 1), "top");
  EXPECT_EQ(s.CharAt(25, 80), '#');
  EXPECT_EQ(s.Row(), 25);
  // The next character scrolls the whole screen up one row.
  s.Print("!");
  EXPECT_EQ(Trimmed(s, 1), "");
  EXPECT_EQ(s.CharAt(24, 80), '#');
  EXPECT_EQ(Trimmed(s, 25), "!");
}

TEST(ScreenTest, ScrollsOnlyInsideTheTextAreaFillingTheNewRowInTheColoursInForce) {
  Screen s;
  s.Locate(1, 1);
  s.Print("header");
  s.Locate(25, 1);
  s.Print("footer");
  // A successful call also moves the cursor to the first column of the area's top row.
  ASSERT_TRUE(s.SetTextArea(5, 7));
  EXPECT_EQ(s.Row(), 5);
  EXPECT_EQ(s.Col(), 1);
  s.PrintLine("one");
  s.PrintLine("two");
  s.Color(15, 4);
  // "three" stands in row 7, the last of the area, so its line end drops "one", moves "two" to row
  // 5 and "three" to row 6, and leaves row 7 blank for "four".
  s.PrintLine("three");  // at the bottom: the area scrolls
  s.Print("four");
  EXPECT_EQ(Trimmed(s, 1), "header");
  EXPECT_EQ(Trimmed(s, 4), "");
  EXPECT_EQ(Trimmed(s, 5), "two");
  EXPECT_EQ(Trimmed(s, 6), "three");
  EXPECT_EQ(Trimmed(s, 7), "four");
  EXPECT_EQ(Trimmed(s, 8), "");
  EXPECT_EQ(Trimmed(s, 25), "footer");
  // The row that scrolled in was blanked in white on red, then written.
  EXPECT_EQ(s.At(7, 80), (Cell{' ', 15, 4, false}));
  // This cell scrolled up from row 7 with the colours it had; the new colours apply only to the
  // row that came in.
  EXPECT_EQ(s.At(6, 80), Cell{});
}

TEST(ScreenTest, AnImpossibleTextAreaChangesNothing) {
  Screen s;
  s.Locate(3, 3);
  EXPECT_FALSE(s.SetTextArea(0, 5));
  // The top row may not lie below the bottom one.
  EXPECT_FALSE(s.SetTextArea(6, 5));
  EXPECT_FALSE(s.SetTextArea(1, 26));
  EXPECT_EQ(s.AreaTop(), 1);
  EXPECT_EQ(s.AreaBottom(), 25);
  // A refused area leaves the cursor alone, whereas an accepted one would have moved it.
  EXPECT_EQ(s.Row(), 3);
}

TEST(ScreenTest, ClearBlanksOnlyTheTextArea) {
  Screen s;
  for (int r = 1; r <= 25; ++r) {
    s.Locate(r, 1);
    s.Print("x");
  }
  s.SetTextArea(2, 3);
  s.Color(0, 7);
  s.Clear();
  EXPECT_EQ(s.CharAt(1, 1), 'x');
  EXPECT_EQ(s.At(2, 1), (Cell{' ', 0, 7, false}));
  EXPECT_EQ(s.At(3, 80), (Cell{' ', 0, 7, false}));
  EXPECT_EQ(s.CharAt(4, 1), 'x');
  // The cursor goes to the top of the text area, not of the screen.
  EXPECT_EQ(s.Row(), 2);
  EXPECT_EQ(s.Col(), 1);
  s.ResetTextArea();
  s.Clear();
  EXPECT_EQ(s.CharAt(25, 1), ' ');
  EXPECT_EQ(s.Row(), 1);
}

TEST(ScreenTest, PrintingAtAColumnFillsWithBlanksOrGoesToTheNextLine) {
  Screen s;
  s.Color(2, 0);
  s.Print("ab");
  // From column 3 this writes blanks in columns 3 to 9, in the colours in force, so "c" lands in
  // column 10.
  s.Tab(10);
  s.Print("c");
  EXPECT_EQ(Trimmed(s, 1), "ab       c");
  EXPECT_EQ(s.At(1, 5), (Cell{' ', 2, 0, false}));
  s.Tab(11);  // standing at it: nothing moves
  s.Print("d");
  // After "d" the cursor is at column 12, so column 5 is reached on row 2, behind four blanks.
  s.Tab(5);  // past it: the next line
  s.Print("e");
  EXPECT_EQ(Trimmed(s, 1), "ab       cd");
  EXPECT_EQ(Trimmed(s, 2), "    e");
}

TEST(ScreenTest, ControlBytesRingTabAndEndLines) {
  Screen s;
  // The literal is split because "b" is a hex digit and would otherwise become part of the \x07
  // escape.
  s.Print(
      "a\x07\x07"
      "b\tc");
  EXPECT_EQ(s.TakeBells(), 2);
  // Taking the bells resets their count.
  EXPECT_EQ(s.TakeBells(), 0);
  // The tab runs from column 3 to column 9, a stop eight columns after column 1.
  EXPECT_EQ(Trimmed(s, 1), "ab      c");
  s.Print("\rd\ne");
  // The carriage return ended row 1 just as a line feed does; it did not go back to overwrite
  // "ab".
  EXPECT_EQ(Trimmed(s, 2), "d");
  EXPECT_EQ(Trimmed(s, 3), "e");
  // Other control bytes are glyphs.
  s.Print("\x01\x0c\x1b");
  EXPECT_EQ(RowText(s, 3, 2, 4), "\x01\x0c\x1b");
}

TEST(ScreenTest, PrintingGlyphsShowsTheBytesThatMoveTheCursorAsBlanksAndWrapsAsPrinting) {
  Screen s;
  s.SetTextArea(1, 2);
  s.Color(20, 3);  // a blinking foreground
  s.Locate(1, 77);
  // From column 77 the first four bytes fill the row, with bell and tab as one blank each. Line
  // feed and carriage return then take columns 1 and 2 of row 2.
  s.PrintGlyphs("a\x07\tb\n\r\x01\x7f");
  EXPECT_EQ(RowText(s, 1, 77, 80), "a  b");
  EXPECT_EQ(RowText(s, 2, 1, 4), "  \x01\x7f");
  EXPECT_EQ(s.At(2, 2), (Cell{' ', 4, 3, true}));
  EXPECT_EQ(s.TakeBells(), 0);
  // The cursor is at column 5, so 76 characters reach column 80 exactly. "y" then needs a new row,
  // and row 2 is the bottom of the area.
  s.PrintGlyphs(std::string(76, 'x') + "yz");  // fills row 2, then scrolls the area
  EXPECT_EQ(RowText(s, 1, 79, 80), "xx");
  EXPECT_EQ(RowText(s, 2, 1, 3), "yz ");
  EXPECT_EQ(s.Row(), 2);
  EXPECT_EQ(s.Col(), 3);
}

TEST(ScreenTest, ATabAtTheLineEndWrapsToTheNextLine) {
  Screen s;
  s.Locate(1, 77);
  s.Print("\tx");
  // The next stop would lie past column 80, so the tab blanks columns 77 to 80 and "x" wraps.
  EXPECT_EQ(RowText(s, 1, 77, 80), "    ");
  EXPECT_EQ(s.CharAt(2, 1), 'x');
}

TEST(ScreenTest, PutWritesACellAndLeavesTheCursorAndOutsideWritesAreIgnored) {
  Screen s;
  s.Locate(4, 4);
  s.Put(10, 20, Cell{'Q', 12, 3, true});
  s.Put(26, 1, Cell{'Z', 1, 1, false});
  s.Put(1, 0, Cell{'Z', 1, 1, false});
  EXPECT_EQ(s.At(10, 20), (Cell{'Q', 12, 3, true}));
  // Reading outside the screen gives a blank.
  EXPECT_EQ(s.CharAt(0, 0), ' ');
  EXPECT_EQ(s.Row(), 4);
  EXPECT_EQ(s.Col(), 4);
}

TEST(ScreenTest, DumpsShowGlyphsAndRowsShowBytes) {
  Screen s;
  s.Locate(2, 1);
  s.Print("\xc9\xcd\xbb ok");
  EXPECT_EQ(RowText(s, 2, 1, 6), "\xc9\xcd\xbb ok");
  const std::string dump = ScreenText(s, 2, 2);
  // The dump is UTF-8 and keeps trailing blanks: 6 + 74 columns, then a line end.
  EXPECT_EQ(dump, "╔═╗ ok" + std::string(74, ' ') + "\n");
}

TEST(Cp437Test, GlyphsOfTheWholeCodePage) {
  const std::pair<int, char32_t> cases[] = {
      {0, U' '},        {1, U'\u263A'},   {2, U'\u263B'},   {7, U'\u2022'},   {13, U'\u266A'},
      {31, U'\u25BC'},  {32, U' '},       {65, U'A'},       {126, U'~'},      {127, U'\u2302'},
      {128, U'\u00C7'}, {130, U'\u00E9'}, {155, U'\u00A2'}, {158, U'\u20A7'}, {164, U'\u00F1'},
      {176, U'\u2591'}, {177, U'\u2592'}, {178, U'\u2593'}, {179, U'\u2502'}, {186, U'\u2551'},
      {187, U'\u2557'}, {196, U'\u2500'}, {197, U'\u253C'}, {201, U'\u2554'}, {205, U'\u2550'},
      {218, U'\u250C'}, {219, U'\u2588'}, {223, U'\u2580'}, {224, U'\u03B1'}, {225, U'\u00DF'},
      {227, U'\u03C0'}, {236, U'\u221E'}, {241, U'\u00B1'}, {248, U'\u00B0'}, {253, U'\u00B2'},
      {254, U'\u25A0'}, {255, U'\u00A0'},
  };
  for (auto [byte, cp] : cases) EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(byte)), cp) << byte;
}

TEST(Cp437Test, EveryGlyphMapsBackToItsByte) {
  // Starts at 1 because bytes 0 and 32 both show as a blank, and U+0020 maps back to 32 only.
  for (int b = 1; b < 256; ++b) {
    auto back = UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(b)));
    ASSERT_TRUE(back) << b;
    EXPECT_EQ(*back, b);
  }
  EXPECT_EQ(UnicodeToCp437(U' '), 32);
  EXPECT_FALSE(UnicodeToCp437(U'\u20AC'));  // the euro sign is not on the PC
  EXPECT_FALSE(UnicodeToCp437(0));
}

TEST(Cp437Test, Utf8Encoding) {
  EXPECT_EQ(Utf8(U'A'), "A");
  EXPECT_EQ(Utf8(U'\u00E9'), "\xC3\xA9");
  EXPECT_EQ(Utf8(U'\u2550'), "\xE2\x95\x90");
  EXPECT_EQ(Utf8(U'\U0001F600'), "\xF0\x9F\x98\x80");
  // A surrogate has no UTF-8 form, so U+FFFD, the replacement character, is encoded instead.
  EXPECT_EQ(Utf8(0xD800), "\xEF\xBF\xBD");
  EXPECT_EQ(Cp437ToUtf8("\xB0"
                        "a\x01"),
            "\xE2\x96\x91"
            "a\xE2\x98\xBA");
}

TEST(Cp437Test, Utf8Decoding) {
  struct Case {
    std::string bytes;
    Utf8Char::Status status;
    // The number of bytes the result covers. An invalid sequence stops before the foreign byte, so
    // E2 94 41 gives 2 and leaves the 41 to be decoded next; an overlong form, a surrogate or a
    // value past the limit is covered whole.
    std::size_t length;
    char32_t cp;
  };
  const Case cases[] = {
      {"A", Utf8Char::Valid, 1, U'A'},
      {"\xC3\xA9x", Utf8Char::Valid, 2, U'\u00E9'},
      {"\xE2\x94\x80", Utf8Char::Valid, 3, U'\u2500'},
      {"\xF0\x9F\x98\x80", Utf8Char::Valid, 4, U'\U0001F600'},
      {"\xE2\x94", Utf8Char::Incomplete, 2, 0},
      {"\xF0", Utf8Char::Incomplete, 1, 0},
      {"\x80", Utf8Char::Invalid, 1, 0},      // a continuation byte alone
      {"\xC0\x80", Utf8Char::Invalid, 1, 0},  // no lead byte
      {"\xF5\x80\x80\x80", Utf8Char::Invalid, 1, 0},
      {"\xE2\x41", Utf8Char::Invalid, 1, 0},  // broken by a foreign byte
      {"\xE2\x94\x41", Utf8Char::Invalid, 2, 0},
      {"\xE0\x80\x80", Utf8Char::Invalid, 3, 0},  // overlong
      {"\xF0\x80\x80\x80", Utf8Char::Invalid, 4, 0},
      {"\xED\xA0\x80", Utf8Char::Invalid, 3, 0},      // a surrogate
      {"\xF4\x90\x80\x80", Utf8Char::Invalid, 4, 0},  // past U+10FFFF
  };
  for (const Case& c : cases) {
    const Utf8Char ch = DecodeUtf8(c.bytes);
    EXPECT_EQ(ch.status, c.status) << testing::PrintToString(c.bytes);
    EXPECT_EQ(ch.length, c.length) << testing::PrintToString(c.bytes);
    // Only a valid sequence has a code point to compare; the 0 in the other rows is not checked.
    if (c.status == Utf8Char::Valid) {
      EXPECT_EQ(ch.cp, c.cp) << testing::PrintToString(c.bytes);
    }
  }
}

}  // namespace
}  // namespace platform
