#include "platform/text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 10^0 to 10^15 as doubles, each exact: what numeric values and pictures of
// decimals scale by.
constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The numeric beginning of `text` at `pos`: sign, digits, point, digits and
// an exponent (E or D) that has digits. `length` is how many characters it
// takes, `digits` whether the mantissa had any.
struct NumberScan {
  double value = 0;
  std::size_t length = 0;
  bool digits = false;
};

// Where the parts of a numeric beginning lie: the digits and point of the
// mantissa from `start`, the exponent's letter at `marker` (from `start`)
// when it has one, up to `end`.
struct NumberParts {
  bool negative = false;
  std::size_t start = 0;
  std::size_t mantissa = 0;  // its digits
  std::size_t marker = std::string_view::npos;
  std::size_t end = 0;
};

// The end of the exponent whose letter is at `i`, or `i` when there is no
// exponent with digits there.
std::size_t ExponentEnd(std::string_view text, std::size_t i) {
  if (i >= text.size() || !(text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) return i;
  std::size_t j = i + 1;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
  if (j >= text.size() || !IsDigit(text[j])) return i;
  while (j < text.size() && IsDigit(text[j])) ++j;
  return j;
}

// The parts of `text`'s numeric beginning; no exponent is looked for after
// a mantissa without digits.
NumberParts FindNumberParts(std::string_view text) {
  NumberParts parts;
  std::size_t i = 0;
  const bool sign = i < text.size() && (text[i] == '+' || text[i] == '-');
  parts.negative = sign && text[i] == '-';
  if (sign) ++i;
  parts.start = i;
  while (i < text.size() && IsDigit(text[i])) ++i, ++parts.mantissa;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++parts.mantissa;
  }
  if (parts.mantissa == 0) return parts;
  const std::size_t exponentEnd = ExponentEnd(text, i);
  if (exponentEnd != i) parts.marker = i - parts.start;
  parts.end = exponentEnd;
  return parts;
}

// The value of digits and a point (no exponent, at most 15 digits): digits
// of fewer than 2^53 and a power of ten that are both exact, so one
// correctly rounded division is the value from_chars would read.
double ExactDecimalValue(std::string_view body) {
  std::uint64_t digits = 0;
  int places = -1;  // after the point, once it is passed
  for (const char c : body) {
    if (c == '.') {
      places = 0;
      continue;
    }
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (places >= 0) ++places;
  }
  return static_cast<double>(digits) / kTens[places < 0 ? 0 : places];
}

// The value of an unsigned mantissa and its exponent, whose letter is at
// `marker`. from_chars takes no sign of the mantissa, no "D" and keeps to
// the C locale; the text's own characters are read where they can be.
double ReadDecimalValue(std::string_view body, std::size_t marker) {
  std::string copy;
  if (marker != std::string_view::npos && (body[marker] == 'D' || body[marker] == 'd')) {
    copy.assign(body);
    copy[marker] = 'e';
    body = copy;
  }
  double v = 0;
  auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Too large becomes infinite (an overflow for whoever stores it); too
    // small becomes 0.
    const bool bigExponent = marker != std::string_view::npos && body[marker + 1] != '-';
    v = bigExponent ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return v;
}

NumberScan ScanNumber(std::string_view text) {
  const NumberParts parts = FindNumberParts(text);
  NumberScan scan;
  if (parts.mantissa == 0) return scan;
  scan.digits = true;
  scan.length = parts.end;
  const std::string_view body = text.substr(parts.start, parts.end - parts.start);
  const double v = parts.marker == std::string_view::npos && parts.mantissa <= 15
                       ? ExactDecimalValue(body)
                       : ReadDecimalValue(body, parts.marker);
  scan.value = parts.negative ? -v : v;
  return scan;
}

std::size_t SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  return i;
}

// A number's significant decimal digits (no trailing zeros) and the count
// of digits before the point (value = 0.DIGITS * 10^point).
struct Decimal {
  std::string digits;
  int point = 0;
};

// `v` (positive, finite) rounded to `significant` digits.
Decimal ToDecimal(double v, int significant) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, v);
  Decimal d;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (IsDigit(*p)) d.digits += *p;
  d.point = std::atoi(p + 1) + 1;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The shortest decimal digits that read back as `v` (as a float when `v` is
// one), so that 2.675 is rounded as the 2.675 it was typed as.
Decimal ShortestDecimal(double v) {
  char buf[64];
  std::to_chars_result r;
  const auto f = static_cast<float>(v);
  if (static_cast<double>(f) == v) r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
  else r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  Decimal d;
  const char* p = buf;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (IsDigit(*p)) d.digits += *p;
  d.point = std::atoi(std::string(p + 1, static_cast<const char*>(r.ptr)).c_str()) + 1;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Free-form print with at most `significant` digits; `expChar` E or D.
std::string FreeForm(double v, int significant, char expChar, double largest) {
  if (std::isnan(v)) v = 0;
  if (std::isinf(v)) v = v < 0 ? -largest : largest;
  std::string out = v < 0 ? "-" : " ";
  const double a = std::fabs(v);
  if (a == 0) return out + "0 ";
  const Decimal d = ToDecimal(a, significant);
  const int n = static_cast<int>(d.digits.size());
  const int exponent = d.point - 1;  // of the first digit
  const int placesAfter = std::max(0, n - d.point);
  if (exponent >= significant || placesAfter > significant) {
    out += d.digits[0];
    if (n > 1) out += "." + d.digits.substr(1);
    out += expChar;
    out += exponent < 0 ? '-' : '+';
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) e = "0" + e;
    out += e;
  } else if (d.point <= 0) {
    out += "." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
  } else if (d.point >= n) {
    out += d.digits + std::string(static_cast<std::size_t>(d.point - n), '0');
  } else {
    out += d.digits.substr(0, static_cast<std::size_t>(d.point)) + "." +
           d.digits.substr(static_cast<std::size_t>(d.point));
  }
  return out + " ";
}

// round(a * 10^places) when `a`, in the precision ShortestDecimal reads it
// in, is a decimal of at most `places` places, which then is its shortest
// decimal: the candidate u read back as u / 10^places (one correctly rounded
// division of exact values) gives `a` again, and a * 10^places is small
// enough that no other decimal of as many places reads back as `a`. 0 when
// that cannot be shown, and for 0.
std::uint64_t ExactUnits(double a, int places) {
  if (places < 0 || places > 10) return 0;
  const double ten = kTens[places];
  const auto f = static_cast<float>(a);
  if (static_cast<double>(f) == a) {
    const double scaled = a * ten;
    if (!(scaled < 0x1p23)) return 0;
    const double u = std::nearbyint(scaled);
    return static_cast<float>(u) / static_cast<float>(ten) == f ? static_cast<std::uint64_t>(u) : 0;
  }
  const double scaled = a * ten;
  if (!(scaled < 0x1p52)) return 0;
  const double u = std::nearbyint(scaled);
  return u / ten == a ? static_cast<std::uint64_t>(u) : 0;
}

// round(|v| * 10^places), half away from zero, as decimal digits.
std::string RoundedUnits(double a, int places) {
  if (a == 0) return "0";
  if (const std::uint64_t u = ExactUnits(a, places)) return std::to_string(u);
  const Decimal d = ShortestDecimal(a);
  const int count = d.point + places;  // digits kept
  const int n = static_cast<int>(d.digits.size());
  if (count < 0) return "0";
  if (count == 0) return d.digits[0] >= '5' ? "1" : "0";
  std::string units = d.digits.substr(0, static_cast<std::size_t>(std::min(count, n)));
  if (count > n) units += std::string(static_cast<std::size_t>(count - n), '0');
  if (count < n && d.digits[static_cast<std::size_t>(count)] >= '5') {
    int i = static_cast<int>(units.size()) - 1;
    while (i >= 0 && units[static_cast<std::size_t>(i)] == '9') units[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) units.insert(units.begin(), '1');
    else ++units[static_cast<std::size_t>(i)];
  }
  return units;
}

// Appends to `out` a number in a field of `before` digit places, a point
// when `point`, and `after` places behind it.
void AppendNumberField(std::string& out, double v, int before, bool point, int after) {
  if (std::isnan(v)) v = 0;
  if (std::isinf(v)) v = v < 0 ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
  std::string units = RoundedUnits(std::fabs(v), after);
  const bool zero = units.find_first_not_of('0') == std::string::npos;
  const bool negative = v < 0 && !zero;
  if (units.size() < static_cast<std::size_t>(after) + 1)
    units.insert(units.begin(), static_cast<std::size_t>(after) + 1 - units.size(), '0');
  const std::string_view all(units);
  const std::size_t wholeEnd = all.size() - static_cast<std::size_t>(after);
  const std::size_t lead = std::min(all.find_first_not_of('0'), wholeEnd);  // zeros before the point go
  const std::string_view whole = all.substr(lead, wholeEnd - lead), fraction = all.substr(wholeEnd);
  const int needed = static_cast<int>(whole.size()) + (negative ? 1 : 0);
  if (needed > before) {
    out += '%';
    if (negative) out += '-';
    if (whole.empty()) out += '0';
    out += whole;
  } else {
    const bool zeroPlace = whole.empty() && needed < before;  // a place is left for it
    const std::size_t shown = zeroPlace ? 1 : whole.size();
    out.append(static_cast<std::size_t>(before) - (negative ? 1 : 0) - shown, ' ');
    if (negative) out += '-';
    if (zeroPlace) out += '0';
    out += whole;
  }
  if (point) {
    out += '.';
    out += fraction;
  }
}

// The picture filled with values[0 .. count - 1] (FormatPicture).
std::string FillPicture(std::string_view picture, const PictureValue* values, std::size_t count) {
  std::string out;
  std::size_t next = 0;
  for (;;) {
    bool fieldSeen = false;
    for (std::size_t i = 0; i < picture.size();) {
      const char c = picture[i];
      const bool numberField = c == '#' || (c == '.' && i + 1 < picture.size() && picture[i + 1] == '#');
      std::size_t close = c == '\\' ? picture.find('\\', i + 1) : std::string_view::npos;
      if (!numberField && close == std::string_view::npos) {
        out += c;
        ++i;
        continue;
      }
      if (next >= count) return out;  // output stops at a field without a value
      fieldSeen = true;
      const PictureValue& value = values[next++];
      if (numberField) {
        int before = 0, after = 0;
        bool point = false;
        while (i < picture.size() && picture[i] == '#') ++before, ++i;
        if (i < picture.size() && picture[i] == '.') {
          point = true;
          ++i;
          while (i < picture.size() && picture[i] == '#') ++after, ++i;
        }
        // A text given for a number is taken by its numeric value.
        const double v = std::holds_alternative<double>(value) ? std::get<double>(value)
                                                               : NumericValue(std::get<std::string>(value));
        AppendNumberField(out, v, before, point, after);
      } else {
        const std::size_t width = close - i + 1;
        // A number given for a text is taken in its free form.
        const std::string freeForm = std::holds_alternative<std::string>(value)
                                         ? std::string()
                                         : FormatDouble(std::get<double>(value));
        const std::string_view text = std::holds_alternative<std::string>(value)
                                          ? std::string_view(std::get<std::string>(value))
                                          : freeForm;
        out += text.substr(0, width);
        if (text.size() < width) out.append(width - text.size(), ' ');
        i = close + 1;
      }
    }
    // Values left over go round the picture again.
    if (!fieldSeen || next >= count) return out;
  }
}

}  // namespace

double NumericValue(std::string_view text) { return ScanNumber(text.substr(SkipBlanks(text))).value; }

std::optional<double> WholeNumber(std::string_view text) {
  std::string_view rest = text.substr(SkipBlanks(text));
  NumberScan scan = ScanNumber(rest);
  if (!scan.digits) return std::nullopt;
  rest.remove_prefix(scan.length);
  if (SkipBlanks(rest) != rest.size()) return std::nullopt;
  return scan.value;
}

double RoundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  const double low = std::floor(v);
  const double diff = v - low;
  if (diff > 0.5) return low + 1;
  if (diff < 0.5) return low;
  return std::fmod(low, 2.0) == 0 ? low : low + 1;
}

std::optional<std::int16_t> ToInt16(double v) {
  const double r = RoundHalfEven(v);
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> ToInt32(double v) {
  const double r = RoundHalfEven(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
  return static_cast<std::int32_t>(r);
}

std::string IntegerText(std::int64_t v) {
  if (v < 0) return "-" + std::to_string(v).substr(1);
  return " " + std::to_string(v);
}

std::string FormatInteger(std::int64_t v) { return IntegerText(v) + " "; }

std::string FormatSingle(float v) {
  return FreeForm(static_cast<double>(v), 7, 'E', static_cast<double>(std::numeric_limits<float>::max()));
}

std::string FormatDouble(double v) { return FreeForm(v, 16, 'D', std::numeric_limits<double>::max()); }

std::string FormatPicture(std::string_view picture, const std::vector<PictureValue>& values) {
  return FillPicture(picture, values.data(), values.size());
}

std::string FormatPicture(std::string_view picture, double value) {
  const PictureValue one = value;
  return FillPicture(picture, &one, 1);
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool Contains(std::string_view haystack, std::string_view needle) {
  return haystack.find(needle) != std::string_view::npos;
}

std::string TrimLeft(std::string_view text) {
  const auto i = text.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(text.substr(i));
}

std::string TrimRight(std::string_view text) {
  const auto i = text.find_last_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(text.substr(0, i + 1));
}

}  // namespace platform
