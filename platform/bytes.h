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

void PutInt16(Bytes& b, std::size_t offset, std::int16_t v);
void PutInt32(Bytes& b, std::size_t offset, std::int32_t v);
void PutInt64(Bytes& b, std::size_t offset, std::int64_t v);
void PutSingle(Bytes& b, std::size_t offset, float v);
void PutDouble(Bytes& b, std::size_t offset, double v);
// Writes `text` cut or blank-padded to `width` bytes.
void PutText(Bytes& b, std::size_t offset, std::size_t width, std::string_view text);

// `text` cut or blank-padded to `width` characters.
std::string FitText(std::string_view text, std::size_t width);

}  // namespace platform
