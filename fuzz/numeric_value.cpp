// The numeric value of a text, and the rules that take it on: the whole
// number of the number input, rounding halves to even, the 16- and 32-bit
// integers, and the free-form print of the value (which reads back).
//
// Input: the text.
//
// Properties: a whole number is the text's numeric value; a rounded value is
// an integer at most a half away, an even one at a half; the integers are
// the rounded value when it fits; the free-form print of a finite value
// reads back as that value to its 16 digits (7 for a 32-bit float).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/support/fuzz_input.h"
#include "platform/text.h"

namespace {

using fuzzing::Fail;

void CheckRounding(double v) {
  if (!std::isfinite(v)) return;
  const double r = platform::RoundHalfEven(v);
  if (r != std::floor(r) || std::fabs(r - v) > 0.5) Fail("RoundHalfEven is no nearest integer");
  if (std::fabs(r - v) == 0.5 && std::fmod(r, 2.0) != 0) Fail("RoundHalfEven rounded a half to odd");
  const std::optional<std::int16_t> i16 = platform::ToInt16(v);
  if (i16.has_value() != (r >= -32768 && r <= 32767) || (i16 && *i16 != r))
    Fail("ToInt16 disagrees with rounding");
  const std::optional<std::int32_t> i32 = platform::ToInt32(v);
  if (i32.has_value() != (r >= -2147483648.0 && r <= 2147483647.0) || (i32 && *i32 != r))
    Fail("ToInt32 disagrees with rounding");
}

// The free-form print reads back within `digits` significant digits.
void CheckReadsBack(const std::string& printed, double v, int digits) {
  if (printed.size() < 3 || printed.back() != ' ' || (printed[0] != ' ' && printed[0] != '-'))
    Fail("free-form print \"" + printed + "\" is no sign, digits and a blank");
  const double back = platform::NumericValue(printed);
  if (std::fabs(back - v) > std::fabs(v) * std::pow(10.0, 1 - digits))
    Fail("free-form print \"" + printed + "\" does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double v = platform::NumericValue(text);
  if (std::isnan(v)) Fail("a numeric value is NaN");
  const std::optional<double> whole = platform::WholeNumber(text);
  if (whole && *whole != v) Fail("the whole number differs from the numeric value");
  CheckRounding(v);
  // Within the largest double by more than the last digit's rounding.
  if (std::fabs(v) < 1e308) {
    CheckReadsBack(platform::FormatDouble(v), v, 16);
    const auto f = static_cast<float>(v);
    if (std::isfinite(f)) CheckReadsBack(platform::FormatSingle(f), f, 7);
    platform::FormatInteger(static_cast<std::int64_t>(std::clamp(v, -9.2e18, 9.2e18)));
  }
  return 0;
}
