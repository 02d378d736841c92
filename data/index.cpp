#include "data/index.h"

#include "platform/text.h"

namespace data {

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
  return ScanIndex(
      files, buffer, [&](std::int64_t, std::string_view name) { return platform::Contains(name, needle); },
      idxFile);
}

std::int64_t AppendIndexEntry(platform::FileTable& files, IndexEntry& buffer, std::string_view name,
                              std::int32_t firstLine, int idxFile) {
  const std::int64_t record = WholeRecords(files, idxFile) + 1;
  buffer.name = platform::FitText(name, 18);
  buffer.firstLine = firstLine;
  return WriteIndexEntry(files, buffer, record, idxFile) ? record : 0;
}

bool WriteIndexEntry(platform::FileTable& files, const IndexEntry& entry, std::int64_t record,
                     int idxFile) {
  return files.Put(idxFile, record, entry.Encode());
}

}  // namespace data
