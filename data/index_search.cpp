#include "data/index_search.h"

#include <array>
#include <bit>
#include <cstring>

#include "data/index.h"
#include "platform/text.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace data {
namespace {

constexpr std::size_t kNameLength = 18;

// The classes (one bit each) of the pairs of adjacent bytes of `bytes`.
std::uint64_t PairClasses(const std::uint8_t* bytes, std::size_t size) {
  std::uint64_t classes = 0;
  for (std::size_t i = 1; i < size; ++i) {
    std::uint16_t pair;
    std::memcpy(&pair, bytes + i - 1, 2);
    classes |= std::uint64_t{1} << ((pair * 2654435761u) >> 26);
  }
  return classes;
}

// The classes of the 17 pairs of an 18-byte name, as PairClasses gives them:
// eight pairs to a vector on processors that have AVX2.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx2"))) std::uint64_t NamePairClassesAvx2(const std::uint8_t* name) {
  const __m256i factor = _mm256_set1_epi32(static_cast<int>(2654435761u));
  const __m256i one = _mm256_set1_epi64x(1);
  __m256i classes = _mm256_setzero_si256();
  for (int half = 0; half < 2; ++half) {
    const auto* at = name + 8 * half;
    const __m256i first = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)));
    const __m256i second = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + 1)));
    const __m256i pairs = _mm256_or_si256(first, _mm256_slli_epi32(second, 8));
    const __m256i bits = _mm256_srli_epi32(_mm256_mullo_epi32(pairs, factor), 26);
    classes =
        _mm256_or_si256(classes, _mm256_sllv_epi64(one, _mm256_cvtepu32_epi64(_mm256_castsi256_si128(bits))));
    classes = _mm256_or_si256(
        classes, _mm256_sllv_epi64(one, _mm256_cvtepu32_epi64(_mm256_extracti128_si256(bits, 1))));
  }
  const __m128i two = _mm_or_si128(_mm256_castsi256_si128(classes), _mm256_extracti128_si256(classes, 1));
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(two) | _mm_extract_epi64(two, 1)) |
         PairClasses(name + 16, 2);
}
#endif

std::uint64_t NamePairClasses(const std::uint8_t* name) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return NamePairClassesAvx2(name);
#endif
  return PairClasses(name, kNameLength);
}

// One round of TransposeBits: swaps the off-diagonal J x J blocks of each
// 2J x 2J block on the diagonal.
template <std::size_t J>
void SwapBlocks(std::array<std::uint64_t, 64>& m, std::uint64_t mask) {
  for (std::size_t b = 0; b < 64; b += 2 * J) {
    for (std::size_t k = b; k < b + J; ++k) {
      const std::uint64_t t = ((m[k] >> J) ^ m[k + J]) & mask;
      m[k + J] ^= t;
      m[k] ^= t << J;
    }
  }
}

// Transposes a 64 x 64 matrix of bits: bit j of m[i] goes to bit i of m[j].
void TransposeBits(std::array<std::uint64_t, 64>& m) {
  SwapBlocks<32>(m, 0x00000000FFFFFFFF);
  SwapBlocks<16>(m, 0x0000FFFF0000FFFF);
  SwapBlocks<8>(m, 0x00FF00FF00FF00FF);
  SwapBlocks<4>(m, 0x0F0F0F0F0F0F0F0F);
  SwapBlocks<2>(m, 0x3333333333333333);
  SwapBlocks<1>(m, 0x5555555555555555);
}

}  // namespace

IndexSearch::IndexSearch(platform::Bytes entries) : entries_(std::move(entries)) {
  entries_.resize(entries_.size() / kIndexEntryLength * kIndexEntryLength);
  const std::size_t count = entries_.size() / kIndexEntryLength;
  words_ = (count + 63) / 64;
  pairRows_.assign(words_ * kPairClasses, 0);
  // The classes of 64 entries at a time, turned into one word of each row.
  std::array<std::uint64_t, 64> block;
  for (std::size_t w = 0; w < words_; ++w) {
    for (std::size_t i = 0; i < 64; ++i) {
      const std::size_t e = w * 64 + i;
      block[i] = e < count ? NamePairClasses(entries_.data() + e * kIndexEntryLength) : 0;
    }
    TransposeBits(block);
    for (std::size_t c = 0; c < kPairClasses; ++c) pairRows_[c * words_ + w] = block[c];
  }
}

std::optional<IndexSearch> IndexSearch::Read(platform::FileTable& files, int idxFile) {
  const std::int64_t count = WholeRecords(files, idxFile);
  if (count == 0) return IndexSearch(platform::Bytes{});
  std::optional<platform::Bytes> bytes = files.GetRecords(idxFile, 1, count);
  if (!bytes) return std::nullopt;
  return IndexSearch(std::move(*bytes));
}

std::int64_t IndexSearch::Find(std::string_view text) const {
  const std::string needle = platform::UpperCase(text);
  const std::uint64_t classes =
      needle.size() <= kNameLength
          ? PairClasses(reinterpret_cast<const std::uint8_t*>(needle.data()), needle.size())
          : 0;
  // A text of fewer than two bytes (or too long for a name) has no pairs to
  // pass over entries by: the search runs on the whole index.
  if (classes == 0) return FindNameInEntries(entries_, needle);
  const std::uint64_t* rows[kPairClasses];
  std::size_t n = 0;
  for (std::uint64_t c = classes; c != 0; c &= c - 1)
    rows[n++] = pairRows_.data() + static_cast<std::size_t>(std::countr_zero(c)) * words_;
  // Words in order and bits from the lowest: the entries in record order.
  for (std::size_t w = 0; w < words_; ++w) {
    std::uint64_t candidates = rows[0][w];
    for (std::size_t r = 1; r < n && candidates != 0; ++r) candidates &= rows[r][w];
    for (; candidates != 0; candidates &= candidates - 1) {
      const std::size_t e = w * 64 + static_cast<std::size_t>(std::countr_zero(candidates));
      const std::span<const std::uint8_t> entry(entries_.data() + e * kIndexEntryLength, kIndexEntryLength);
      if (FindNameInEntries(entry, needle) != 0) return static_cast<std::int64_t>(e) + 1;
    }
  }
  return 0;
}

IndexEntry IndexSearch::Entry(std::int64_t record) const {
  const auto at = entries_.begin() + static_cast<std::ptrdiff_t>((record - 1) * kIndexEntryLength);
  return IndexEntry::Decode(platform::Bytes(at, at + kIndexEntryLength));
}

}  // namespace data
