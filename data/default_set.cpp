/*
 * Keeps the default factor set number as a 2-byte integer in record 1 of default.fac, opening the
 * file anew for each read or write.
 */
#include "data/default_set.h"

#include <optional>

#include "platform/bytes.h"

namespace data {
namespace {

constexpr int kRecordLength = 2;

}  // namespace

std::int16_t ReadDefaultSetNumber(platform::FileTable& files) {
  const int number = files.FreeFile();
  if (!files.OpenRandom(number, kDefaultSetFileName, kRecordLength)) return 0;
  // Takes over the number only after the open succeeded, so the early return has nothing to close.
  platform::OwnedFile file(files, number);
  std::optional<platform::Bytes> record = files.Get(number, 1);
  // An empty file has no record 1 and gives 0, the same answer as a failed open.
  return record ? platform::GetInt16(*record, 0) : 0;
}

void WriteDefaultSetNumber(platform::FileTable& files, std::int16_t setNumber) {
  const int number = files.FreeFile();
  if (!files.OpenRandom(number, kDefaultSetFileName, kRecordLength)) return;
  platform::OwnedFile file(files, number);
  platform::Bytes record(kRecordLength, 0);
  platform::PutInt16(record, 0, setNumber);
  files.Put(number, 1, record);
}

}  // namespace data
