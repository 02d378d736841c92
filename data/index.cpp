#include "data/index.h"

#include <algorithm>

#include "platform/text.h"

namespace data {

std::int64_t ScanIndex(platform::FileTable& files, IndexEntry& buffer,
                       const std::function<bool(std::int64_t record, std::string_view name)>& visit,
                       int idxFile) {
  // Runs of entries rather than one read per entry; only the entry stopped
  // at and the last of each run are decoded.
  constexpr std::int64_t kRun = 4096;
  const std::int64_t count = WholeRecords(files, idxFile);
  for (std::int64_t first = 1; first <= count; first += kRun) {
    const std::int64_t n = std::min(kRun, count - first + 1);
    auto bytes = files.GetRecords(idxFile, first, n);
    if (!bytes) return 0;
    for (std::int64_t i = 0; i < n; ++i) {
      const auto at = bytes->begin() + i * kIndexEntryLength;
      const bool stop = visit(first + i, std::string_view(reinterpret_cast<const char*>(&*at), 18));
      if (stop || i == n - 1) {
        buffer = IndexEntry::Decode(platform::Bytes(at, at + kIndexEntryLength));
        if (stop) return first + i;
      }
    }
  }
  return 0;
}

std::int64_t FindGreyhound(platform::FileTable& files, std::string_view text, IndexEntry& buffer,
                           int idxFile) {
  const std::string needle = platform::UpperCase(text);
  return ScanIndex(
      files, buffer, [&](std::int64_t, std::string_view name) { return platform::Contains(name, needle); },
      idxFile);
}

std::int64_t AppendIndexEntry(platform::FileTable& files, IndexEntry& buffer, std::string_view name,
                              std::int32_t firstLine, int idxFile) {
  const std::int64_t record = WholeRecords(files, idxFile) + 1;
  buffer.name = platform::FitText(name, 18);
  buffer.firstLine = firstLine;
  return files.Put(idxFile, record, buffer.Encode()) ? record : 0;
}

}  // namespace data
