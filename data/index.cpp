#include "data/index.h"

#include <bit>
#include <cstring>

#include "platform/text.h"

// The name search compares 32 bytes at a time; on x86-64 it is built twice,
// for AVX2 and for the baseline, and the loader picks the one the processor
// runs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VUZO_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VUZO_VECTOR_CLONES
#endif

namespace data {
namespace {

constexpr std::size_t kNameLength = 18;
constexpr std::size_t kEntryLength = kIndexEntryLength;

using Bytes32 = std::uint8_t __attribute__((vector_size(32)));
using Mask32 = std::int8_t __attribute__((vector_size(32)));

}  // namespace

VUZO_VECTOR_CLONES
std::int64_t FindNameInEntries(std::span<const std::uint8_t> entries, std::string_view text) {
  const std::size_t size = entries.size() / kEntryLength * kEntryLength;
  const std::size_t m = text.size();
  if (size == 0 || m > kNameLength) return 0;
  if (m == 0) return 1;
  const std::uint8_t* bytes = entries.data();
  const auto* want = reinterpret_cast<const std::uint8_t*>(text.data());
  // The text stands at byte `at` of the entries, inside one name.
  const auto foundAt = [&](std::size_t at) {
    return at % kEntryLength + m <= kNameLength && std::memcmp(bytes + at, want, m) == 0;
  };
  // Two bytes of the text tell where it may stand: its first and last but
  // blanks (which fill most names) where it has others.
  const std::size_t mark = text.find_first_not_of(' ');
  const std::size_t left = mark == std::string_view::npos ? 0 : mark;
  const std::size_t right = mark == std::string_view::npos ? m - 1 : text.find_last_not_of(' ');
  const Bytes32 lefts = Bytes32{} + want[left], rights = Bytes32{} + want[right];
  // One pass over the bytes in blocks of 32 places where the text may begin,
  // two blocks at a time: only the places where both bytes stand right are
  // looked at one by one. Places go in byte order, so the first place found
  // lies in the first entry, in order, that holds the text.
  std::size_t at = 0;
  for (; at + 64 + m - 1 <= size; at += 64) {
    Bytes32 a0, b0, a1, b1;
    std::memcpy(&a0, bytes + at + left, 32);
    std::memcpy(&b0, bytes + at + right, 32);
    std::memcpy(&a1, bytes + at + 32 + left, 32);
    std::memcpy(&b1, bytes + at + 32 + right, 32);
    const Mask32 likely0 = (a0 == lefts) & (b0 == rights), likely1 = (a1 == lefts) & (b1 == rights);
    std::uint64_t words[8];  // a byte of all ones at each likely place
    std::memcpy(words, &likely0, 32);
    std::memcpy(words + 4, &likely1, 32);
    if ((words[0] | words[1] | words[2] | words[3] | words[4] | words[5] | words[6] | words[7]) == 0)
      continue;
    for (std::size_t w = 0; w < 8; ++w) {
      // One bit per likely place, the lowest of its byte.
      for (std::uint64_t bits = words[w] & 0x0101010101010101; bits != 0; bits &= bits - 1) {
        const std::size_t p = at + w * 8 + static_cast<std::size_t>(std::countr_zero(bits)) / 8;
        if (foundAt(p)) return static_cast<std::int64_t>(p / kEntryLength) + 1;
      }
    }
  }
  for (; at + m <= size; ++at) {
    if (foundAt(at)) return static_cast<std::int64_t>(at / kEntryLength) + 1;
  }
  return 0;
}

std::int64_t ScanIndex(platform::FileTable& files, IndexEntry& buffer,
                       const std::function<bool(std::int64_t record, std::string_view name)>& visit,
                       int idxFile) {
  platform::Bytes last;
  const std::int64_t found = ScanRecords(
      files, idxFile, kIndexEntryLength, 1,
      [&](std::int64_t record, std::string_view bytes) { return visit(record, bytes.substr(0, 18)); }, &last);
  if (!last.empty()) buffer = IndexEntry::Decode(last);
  return found;
}

std::int64_t FindGreyhound(platform::FileTable& files, std::string_view text, IndexEntry& buffer,
                           int idxFile) {
  const std::string needle = platform::UpperCase(text);
  platform::Bytes last;
  const std::int64_t found = ScanRuns(
      files, idxFile, kIndexEntryLength, 1,
      [&](std::int64_t, std::span<const std::uint8_t> run) { return FindNameInEntries(run, needle); }, &last);
  if (!last.empty()) buffer = IndexEntry::Decode(last);
  return found;
}

std::int64_t AppendIndexEntry(platform::FileTable& files, IndexEntry& buffer, std::string_view name,
                              std::int32_t firstLine, int idxFile) {
  const std::int64_t record = WholeRecords(files, idxFile) + 1;
  buffer.name = platform::FitText(name, 18);
  buffer.firstLine = firstLine;
  return WriteIndexEntry(files, buffer, record, idxFile) ? record : 0;
}

bool WriteIndexEntry(platform::FileTable& files, const IndexEntry& entry, std::int64_t record, int idxFile) {
  return files.Put(idxFile, record, entry.Encode());
}

}  // namespace data
