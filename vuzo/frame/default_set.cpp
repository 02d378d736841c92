/*
 * Keeps the default factor set's number as a 16-bit integer in record 1 of its own file; reading
 * and writing each borrow a free file number for the one call.
 */
#include "vuzo/frame/default_set.h"

#include <optional>

#include "platform/bytes.h"

namespace vuzo {
namespace {

constexpr int kRecordLength = 2;
const char kDefaultFile[] = "default.fac";

}  // namespace

std::int16_t ReadDefaultSetNumber(platform::Platform& pf) {
  const int number = pf.files.FreeFile();
  if (!pf.files.OpenRandom(number, kDefaultFile, kRecordLength)) return 0;
  platform::OwnedFile file(pf.files, number);
  std::optional<platform::Bytes> record = pf.files.Get(number, 1);
  // An absent record gives 0, which the opening of the data files turns into set 1.
  return record ? platform::GetInt16(*record, 0) : 0;
}

void WriteDefaultSetNumber(platform::Platform& pf, std::int16_t setNumber) {
  const int number = pf.files.FreeFile();
  if (!pf.files.OpenRandom(number, kDefaultFile, kRecordLength)) return;
  platform::OwnedFile file(pf.files, number);
  platform::Bytes record(kRecordLength, 0);
  platform::PutInt16(record, 0, setNumber);
  pf.files.Put(number, 1, record);
}

}  // namespace vuzo
