// Pictures: a picture filled with values, numbers and texts in any order.
//
// Input: sections (support/fuzz_input.h) 1, the picture; 2, the values, one
// after another: "n" and 8 bytes of a double, or "s", a length byte and the
// text.
//
// Properties: a picture without fields comes back as it is; a picture of one
// number field shows a finite number in the field's width (or "%" and the
// whole number when it is too wide) and the shown number is the value
// rounded to the field's places (from its float digits when it is a 32-bit
// float's).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_input.h"
#include "platform/text.h"

namespace {

using fuzzing::Fail;

std::vector<platform::PictureValue> Values(std::string_view in) {
  std::vector<platform::PictureValue> values;
  while (!in.empty()) {
    const char tag = in[0];
    in.remove_prefix(1);
    if (tag == 'n' && in.size() >= 8) {
      double v;
      std::memcpy(&v, in.data(), 8);
      values.emplace_back(v);
      in.remove_prefix(8);
    } else if (tag == 's' && !in.empty()) {
      const std::size_t n = std::min<std::size_t>(static_cast<std::uint8_t>(in[0]), in.size() - 1);
      values.emplace_back(std::string(in.substr(1, n)));
      in.remove_prefix(1 + n);
    }
  }
  return values;
}

bool HasField(std::string_view picture) {
  for (std::size_t i = 0; i < picture.size(); ++i) {
    if (picture[i] == '#' || (picture[i] == '.' && i + 1 < picture.size() && picture[i + 1] == '#'))
      return true;
    if (picture[i] == '\\' && picture.find('\\', i + 1) != std::string_view::npos) return true;
  }
  return false;
}

// "##.##": the places before and after the point; false for any other picture.
bool OneNumberField(std::string_view picture, int& before, int& after) {
  before = after = 0;
  std::size_t i = 0;
  while (i < picture.size() && picture[i] == '#') ++before, ++i;
  if (i < picture.size() && picture[i] == '.') {
    ++i;
    while (i < picture.size() && picture[i] == '#') ++after, ++i;
  }
  return i == picture.size() && before + after > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> s = fuzzing::Sections(data, size, 2);
  const std::string& picture = s[0];
  const std::vector<platform::PictureValue> values = Values(s[1]);
  const std::string out = platform::FormatPicture(picture, values);
  if (!HasField(picture) && out != picture) Fail("a picture without fields changed");

  int before = 0, after = 0;
  if (values.size() == 1 && std::holds_alternative<double>(values[0]) &&
      OneNumberField(picture, before, after)) {
    const double v = std::get<double>(values[0]);
    if (!std::isfinite(v) || std::fabs(v) > 1e300) return 0;
    const bool tooWide = !out.empty() && out[0] == '%';
    if (!tooWide && out.size() != picture.size()) Fail("\"" + out + "\" does not fill \"" + picture + "\"");
    const double shown =
        platform::NumericValue(tooWide ? std::string_view(out).substr(1) : std::string_view(out));
    const double place = std::pow(10.0, -after);
    // A value that a 32-bit float holds is rounded from the float's own
    // digits (7 or so), as a number typed into one was typed.
    const bool single = static_cast<double>(static_cast<float>(v)) == v;
    if (std::fabs(shown - v) > place / 2 + std::fabs(v) * (single ? 1e-7 : 1e-15) + 1e-300)
      Fail("\"" + out + "\" is not the value rounded to the places of \"" + picture + "\"");
  }
  return 0;
}
