/*
 * Numbers are read from text, rounded, and written back as free-form or picture text, with a few
 * plain string helpers at the end. Most tests are tables of input and exact output, blanks
 * included, because the blanks are part of the format. The parts build on each other: a picture
 * field given the wrong type of value falls back on the numeric reading or on the free form. Two
 * rounding rules meet here: halves go to even when converting to integers, but away from zero in
 * picture fields.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

struct ValueCase {
  const char* text;
  double value;
};

// Reading stops at the first character that cannot continue the number, and a text without a
// number gives 0. "1D2" is 100 because D marks an exponent as E does. In "1e+" the exponent has no
// digits, so it is left out and 1 remains. In "- 5" the blank after the sign ends the reading
// before any digit.
TEST(NumericValueTest, TakesTheLongestNumericBeginning) {
  const ValueCase cases[] = {
      {"", 0},          {"abc", 0},     {"3a", 3},        {"   42", 42},      {"-1.5E2", -150},
      {"1D2", 100},     {"1e", 1},      {"1e+", 1},       {"1,000", 1},       {".5", 0.5},
      {"-.25x", -0.25}, {"+7", 7},      {"2.5e-1", 0.25}, {"12.34.5", 12.34}, {"- 5", 0},
      {".", 0},         {"1d-2", 0.01}, {"  -0", 0},      {"x12", 0},         {"\t 8", 8},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
}

// Overflow keeps its sign and gives infinity instead of an error, while underflow gives 0.
TEST(NumericValueTest, AHugeExponentIsInfiniteAndATinyOneIsZero) {
  EXPECT_TRUE(std::isinf(NumericValue("1E999")));
  EXPECT_LT(NumericValue("-1E999"), 0);
  EXPECT_EQ(NumericValue("1E-999"), 0);
}

// Whole describes the text and not the value: 2.5 is accepted, with blanks around it. "3a", which
// NumericValue reads as 3, is refused here because something is left over.
TEST(WholeNumberTest, AcceptsOnlyATextThatIsOneNumber) {
  EXPECT_EQ(WholeNumber(" 2.5 "), 2.5);
  EXPECT_EQ(WholeNumber("-12"), -12);
  EXPECT_EQ(WholeNumber("1E3"), 1000);
  EXPECT_FALSE(WholeNumber("abc"));
  EXPECT_FALSE(WholeNumber("3a"));
  EXPECT_FALSE(WholeNumber(""));
  EXPECT_FALSE(WholeNumber("-"));
  EXPECT_FALSE(WholeNumber("."));
  EXPECT_FALSE(WholeNumber("1 2"));
}

// A tie goes to the even neighbour, so 2.5 and 1.5 both give 2. The values 2.4999 and 2.5001 show
// that just exact halves are treated this way.
TEST(RoundingTest, HalvesGoToEven) {
  const std::pair<double, double> cases[] = {
      {0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},  {-2.5, -2},
      {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7, 7},
  };
  for (auto [in, out] : cases) EXPECT_EQ(RoundHalfEven(in), out) << in;
}

// The range is judged after rounding. 32767.5 lies between 32767 and 32768, goes to the even 32768
// and is refused; -32768.5 goes to -32768 and is accepted, though the unrounded value is below the
// range.
TEST(RoundingTest, SixteenBitIntegersOverflowOutsideTheirRange) {
  EXPECT_EQ(ToInt16(32767.4), 32767);
  EXPECT_EQ(ToInt16(-32768.5), -32768);  // half to even stays in range
  EXPECT_FALSE(ToInt16(32767.5));
  EXPECT_FALSE(ToInt16(-32769));
  EXPECT_FALSE(ToInt16(40000));
  // NaN compares false with both limits, so a check for too small or too large alone would let it
  // through.
  EXPECT_FALSE(ToInt16(std::nan("")));
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
  EXPECT_FALSE(ToInt32(2147483648.0));
  EXPECT_EQ(ToInt32(-40000.5), -40000);
}

TEST(FreeFormTest, IntegersHaveASignPlaceAndATrailingBlank) {
  EXPECT_EQ(FormatInteger(5), " 5 ");
  EXPECT_EQ(FormatInteger(-12), "-12 ");
  EXPECT_EQ(FormatInteger(0), " 0 ");
  EXPECT_EQ(IntegerText(5), " 5");
  EXPECT_EQ(IntegerText(-5), "-5");
  // This value has no positive counterpart in 64 bits, so writing the minus sign and then negating
  // the number would overflow.
  EXPECT_EQ(IntegerText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

struct SingleCase {
  float value;
  const char* text;
};

// Plain digits are used while seven are enough, otherwise the exponent form. 9999999 has seven and
// stays plain, 1e7 would need eight and becomes 1E+07. Below one, .0000001 fits in seven places,
// but 1.5e-7 would need eight. A zero before the point is left out, and positive numbers have a
// blank where the minus sign would stand.
TEST(FreeFormTest, SinglesShowSevenDigitsWithoutZerosThatSayNothing) {
  const SingleCase cases[] = {
      {1e7f, " 1E+07 "},
      {12345678.0f, " 1.234568E+07 "},
      {1.5e-7f, " 1.5E-07 "},
      {1e-5f, " .00001 "},
      {1.0f / 3, " .3333333 "},
      {-0.5f, "-.5 "},
      {0.5f, " .5 "},
      {0.0f, " 0 "},
      {2.5f, " 2.5 "},
      {100.0f, " 100 "},
      {1234567.0f, " 1234567 "},
      {9999999.0f, " 9999999 "},
      {-3.25f, "-3.25 "},
      {0.1f, " .1 "},
      {1e-7f, " .0000001 "},
      {6.02e23f, " 6.02E+23 "},
      {-1e-10f, "-1E-10 "},
      {123.456f, " 123.456 "},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatSingle(c.value), c.text) << c.value;
  // Eight places after the point are too many: exponent form.
  EXPECT_EQ(FormatSingle(1.25e-6f), " 1.25E-06 ");
}

// The same rules with a limit of sixteen digits and D as the exponent letter: 1e16 would need
// seventeen digits and becomes 1D+16. The exponent has at least two digits and grows to three in
// 2D+300.
TEST(FreeFormTest, DoublesShowSixteenDigitsAndUseD) {
  EXPECT_EQ(FormatDouble(1e16), " 1D+16 ");
  EXPECT_EQ(FormatDouble(1.0 / 3), " .3333333333333333 ");
  EXPECT_EQ(FormatDouble(-0.5), "-.5 ");
  EXPECT_EQ(FormatDouble(123456789012.5), " 123456789012.5 ");
  EXPECT_EQ(FormatDouble(0.1), " .1 ");
  EXPECT_EQ(FormatDouble(1.5e-20), " 1.5D-20 ");
  EXPECT_EQ(FormatDouble(2e300), " 2D+300 ");
}

struct PictureCase {
  const char* picture;
  std::vector<PictureValue> values;
  const char* text;
};

// Halves go away from zero here: 2.5 gives 3 and -2.25 gives -2.3. A number too wide for its field
// is written in full behind a percent sign, and the width is judged after rounding, so 99.999 in
// five places becomes %100.00. The cases 2.675 and 0.35f are stored slightly below the half, yet
// must round up as their decimal text does. A result of zero loses its minus sign, as -0.4 shows.
TEST(PictureTest, NumbersAreRoundedAndRightAligned) {
  const PictureCase cases[] = {
      {"##.##", {3.14159}, " 3.14"},
      {"##.#", {0.25}, " 0.3"},
      {"#", {2.5}, "3"},
      {"#", {3.5}, "4"},
      {"##", {12345.0}, "%12345"},
      {"###.#", {-2.25}, " -2.3"},
      {"##.##", {-0.5}, "-0.50"},
      {"#.#", {-0.5}, "-.5"},
      {".##", {0.256}, ".26"},
      {"###", {0.0}, "  0"},
      {"###", {-12.0}, "-12"},
      {"##", {-12.0}, "%-12"},
      {"##.##", {99.999}, "%100.00"},
      {"##.##", {12.5}, "12.50"},
      {"##.##", {2.675}, " 2.68"},
      {"##.##", {static_cast<double>(2.675f)}, " 2.68"},
      {"##.##", {static_cast<double>(31.15f)}, "31.15"},
      {"#####", {1e9}, "%1000000000"},
      {"#.#", {0.04}, "0.0"},
      {"###", {-0.4}, "  0"},
      {"######.##", {1234.56}, "  1234.56"},
      {"###.#", {static_cast<double>(0.35f)}, "  0.4"},
      {"##.##", {0.125}, " 0.13"},
      {"################", {4503599627370497.0}, "4503599627370497"},
      {"#########", {static_cast<double>(16777217.0f)}, " 16777216"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPicture(c.picture, c.values), c.text) << c.picture;
}

// A text field runs from one backslash to the next, both counted: two backslashes with two blanks
// between are four places, and two alone are two. A backslash without a partner is an ordinary
// character, as in a\b.
TEST(PictureTest, TextFieldsAreCutOrPaddedAndOtherCharactersStay) {
  const PictureCase cases[] = {
      {"\\  \\", {std::string("ABCDEFG")}, "ABCD"},
      {"\\  \\", {std::string("AB")}, "AB  "},
      {"\\\\", {std::string("XYZ")}, "XY"},
      {"## \\              \\ ####.#",
       {1.0, std::string("BLUE ROCKET"), 30.46},
       " 1 BLUE ROCKET        30.5"},
      {"Race ## of ##", {3.0, 12.0}, "Race  3 of 12"},
      {"a\\b", {}, "a\\b"},
      {"(##)", {7.0}, "( 7)"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPicture(c.picture, c.values), c.text) << c.picture;
}

// The text " 12.34x" is read as 12.34 and rounded to 12.3. The number 5 becomes the free-form " 5
// " and is then padded to the six places of the text field.
TEST(PictureTest, AValueOfTheOtherTypeIsTakenByItsNumericValueOrFreeForm) {
  EXPECT_EQ(FormatPicture("###.#", {std::string(" 12.34x")}), " 12.3");
  EXPECT_EQ(FormatPicture("##", {std::string("abc")}), " 0");
  EXPECT_EQ(FormatPicture("\\    \\", {5.0}), " 5    ");
  EXPECT_EQ(FormatPicture("\\  \\", {-0.5}), "-.5 ");
}

// With one value for two fields, the characters up to the second field are still written. Three
// values for one field write the picture three times. A picture without fields is written once;
// repeating it until the value is used up would not end.
TEST(PictureTest, OutputStopsAtAFieldWithoutValueAndExtraValuesRepeatThePicture) {
  EXPECT_EQ(FormatPicture("## and ##", {1.0}), " 1 and ");
  EXPECT_EQ(FormatPicture("##,", {1.0, 2.0, 3.0}), " 1, 2, 3,");
  EXPECT_EQ(FormatPicture("no fields", {1.0}), "no fields");
}

// The bytes 0x81 and 0xA4 are small letters in code page 437 and must stay as they are, whatever
// the locale says about them.
TEST(TextTest, UpperCaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(UpperCase("Blue rocket 7\x81\xa4"), "BLUE ROCKET 7\x81\xa4");
}

TEST(TextTest, ContainsIsTheSubstringTest) {
  EXPECT_TRUE(Contains("Yy", ""));
  EXPECT_TRUE(Contains("Yy", "y"));
  EXPECT_FALSE(Contains("Yy", "n"));
  EXPECT_FALSE(Contains("Yy", "Yyy"));
  EXPECT_TRUE(Contains("BLUE ROCKET", "ROCK"));
}

// The length is passed for the last case because the literal alone would end at character 0. That
// character is not a blank, so trimming leaves it.
TEST(TextTest, TrimmingRemovesBlanksOnly) {
  EXPECT_EQ(TrimLeft("  a b  "), "a b  ");
  EXPECT_EQ(TrimRight("  a b  "), "  a b");
  EXPECT_EQ(TrimLeft("    "), "");
  EXPECT_EQ(TrimRight(""), "");
  EXPECT_EQ(TrimRight(std::string("x\0", 2)), std::string("x\0", 2));
}

}  // namespace
}  // namespace platform
