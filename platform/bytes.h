#pragma once
// Byte buffers and the field codecs that records use: little-endian integers,
// IEEE floats, 64-bit currency and blank-padded texts, each at its offset.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

std::int16_t GetInt16(const Bytes& b, std::size_t offset);
std::int32_t GetInt32(const Bytes& b, std::size_t offset);
std::int64_t GetInt64(const Bytes& b, std::size_t offset);
float GetSingle(const Bytes& b, std::size_t offset);
double GetDouble(const Bytes& b, std::size_t offset);
// The text of `width` bytes at `offset`, as stored (padding and NULs included).
std::string GetText(const Bytes& b, std::size_t offset, std::size_t width);
// The same into `into`, whose room is reused.
void GetTextInto(const Bytes& b, std::size_t offset, std::size_t width, std::string& into);

void PutInt16(Bytes& b, std::size_t offset, std::int16_t v);
void PutInt32(Bytes& b, std::size_t offset, std::int32_t v);
void PutInt64(Bytes& b, std::size_t offset, std::int64_t v);
void PutSingle(Bytes& b, std::size_t offset, float v);
void PutDouble(Bytes& b, std::size_t offset, double v);
// Writes `text` cut or blank-padded to `width` bytes.
void PutText(Bytes& b, std::size_t offset, std::size_t width, std::string_view text);

// `text` cut or blank-padded to `width` characters.
std::string FitText(std::string_view text, std::size_t width);

// `bytes` as a record of exactly `length` bytes: cut, or padded with zero
// bytes (a short record read at the end of a file).
Bytes FitRecord(const Bytes& bytes, std::size_t length);
void FitRecordInto(const Bytes& bytes, std::size_t length, Bytes& into);

// Currency fields: a signed 64-bit little-endian count of ten-thousandths of
// the amount, so an amount of 12 is stored as 120000.
inline constexpr std::int64_t kCurrencyScale = 10000;
// The amount of `whole` money units in ten-thousandths.
constexpr std::int64_t CurrencyOf(std::int64_t whole) { return whole * kCurrencyScale; }
// The stored count of ten-thousandths / written as it stands.
std::int64_t GetCurrency(const Bytes& b, std::size_t offset);
void PutCurrency(Bytes& b, std::size_t offset, std::int64_t tenThousandths);

}  // namespace platform
