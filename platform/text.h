#pragma once
// The text and number rules of the PC runtime that the programs rely on.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// The numeric value of a text: leading blanks skipped, the longest numeric
// beginning taken (sign, digits, point, exponent with E or D), 0 when none.
double NumericValue(std::string_view text);
// The value of a text that is one number and nothing else (blanks around it
// allowed, at least one digit); nullopt otherwise. What number input takes.
std::optional<double> WholeNumber(std::string_view text);

// Rounds halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double v);
// The 16-bit integer of a value rounded halves to even; nullopt when it lies
// outside -32768..32767 (the PC's error 6, Overflow).
std::optional<std::int16_t> ToInt16(double v);
std::optional<std::int32_t> ToInt32(double v);

// Free-form print of a number: a blank or "-", the digits, one blank.
std::string FormatInteger(std::int64_t v);  // " 5 ", "-12 "
std::string FormatSingle(float v);          // " .5 ", " 1.234568E+07 "
std::string FormatDouble(double v);         // " 1D+16 "
// The text of an integer without the trailing blank: a blank or "-", then
// the digits.
std::string IntegerText(std::int64_t v);  // STR$: " 5", "-5"

// A picture ("##.##", "###", "\   \", "## \  \ ####.#") filled with values in
// order. "#" digit places, "." the point; a number too wide gets "%" in front;
// a text field runs from one backslash to the next, both included.
using PictureValue = std::variant<double, std::string>;
std::string FormatPicture(std::string_view picture, const std::vector<PictureValue>& values);
// The same with one number (what most pictures take), without the list.
std::string FormatPicture(std::string_view picture, double value);

// ASCII upper case (only a-z change), as the PC runtime does.
std::string UpperCase(std::string_view text);
// Contains: the substring test; an empty needle is in every text.
bool Contains(std::string_view haystack, std::string_view needle);
// Leading blanks removed.
std::string TrimLeft(std::string_view text);
// Trailing blanks removed.
std::string TrimRight(std::string_view text);

}  // namespace platform
