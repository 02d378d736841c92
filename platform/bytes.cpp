/*
 * Moves fixed-width fields in and out of byte records. Integers pass through one pair of
 * shift-based helpers, so the stored layout does not depend on the host's byte order; floats
 * travel the same path as integers of equal size. Getters and putters never grow a buffer: a field
 * that runs past its end throws std::out_of_range.
 */
#include "platform/bytes.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {
// Starts at the highest byte: 34 12 (hex) gives 0x12, then 0x1234. The result is not
// sign-extended; the callers' narrowing casts restore the sign, so FF FF is 65535 here and -1 from
// GetInt16.
std::uint64_t GetLE(const Bytes& b, std::size_t offset, std::size_t width) {
  std::uint64_t v = 0;
  for (std::size_t i = width; i-- > 0;) v = (v << 8) | b.at(offset + i);
  return v;
}
void PutLE(Bytes& b, std::size_t offset, std::size_t width, std::uint64_t v) {
  for (std::size_t i = 0; i < width; ++i) {
    b.at(offset + i) = static_cast<std::uint8_t>(v & 0xff);
    v >>= 8;
  }
}
}  // namespace

std::int16_t GetInt16(const Bytes& b, std::size_t o) { return static_cast<std::int16_t>(GetLE(b, o, 2)); }
std::int32_t GetInt32(const Bytes& b, std::size_t o) { return static_cast<std::int32_t>(GetLE(b, o, 4)); }
std::int64_t GetInt64(const Bytes& b, std::size_t o) { return static_cast<std::int64_t>(GetLE(b, o, 8)); }
float GetSingle(const Bytes& b, std::size_t o) {
  std::uint32_t bits = static_cast<std::uint32_t>(GetLE(b, o, 4));
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}
double GetDouble(const Bytes& b, std::size_t o) {
  std::uint64_t bits = GetLE(b, o, 8);
  double d;
  std::memcpy(&d, &bits, 8);
  return d;
}
std::string GetText(const Bytes& b, std::size_t o, std::size_t w) {
  std::string s;
  GetTextInto(b, o, w, s);
  return s;
}

void GetTextInto(const Bytes& b, std::size_t o, std::size_t w, std::string& into) {
  // Subtracting avoids a sum that could wrap, and the first test keeps the subtraction from going
  // below zero. With 10 bytes, offset 8 and width 3, 3 > 2 throws.
  if (o > b.size() || w > b.size() - o) throw std::out_of_range("GetText: field outside the record");
  into.assign(reinterpret_cast<const char*>(b.data()) + o, w);
}

void PutInt16(Bytes& b, std::size_t o, std::int16_t v) { PutLE(b, o, 2, static_cast<std::uint16_t>(v)); }
void PutInt32(Bytes& b, std::size_t o, std::int32_t v) { PutLE(b, o, 4, static_cast<std::uint32_t>(v)); }
void PutInt64(Bytes& b, std::size_t o, std::int64_t v) { PutLE(b, o, 8, static_cast<std::uint64_t>(v)); }
void PutSingle(Bytes& b, std::size_t o, float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, 4);
  PutLE(b, o, 4, bits);
}
void PutDouble(Bytes& b, std::size_t o, double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, 8);
  PutLE(b, o, 8, bits);
}
void PutText(Bytes& b, std::size_t o, std::size_t w, std::string_view text) {
  // Exactly `w` characters come back, so t[i] stays in range for short texts too.
  std::string t = FitText(text, w);
  for (std::size_t i = 0; i < w; ++i) b.at(o + i) = static_cast<std::uint8_t>(t[i]);
}

std::string FitText(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, width));
  s.resize(width, ' ');
  return s;
}

Bytes FitRecord(const Bytes& bytes, std::size_t length) {
  Bytes out;
  FitRecordInto(bytes, length, out);
  return out;
}

void FitRecordInto(const Bytes& bytes, std::size_t length, Bytes& into) {
  // A vector must not be assigned from its own iterators, so an in-place call relies on the resize
  // alone to cut or pad.
  if (&bytes != &into)
    into.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), length)));
  into.resize(length, 0);
}

std::int64_t GetCurrency(const Bytes& b, std::size_t o) { return GetInt64(b, o); }
void PutCurrency(Bytes& b, std::size_t o, std::int64_t tenThousandths) { PutInt64(b, o, tenThousandths); }

}  // namespace platform
