/*
 * Converts a results.fil record between its 294 bytes and a ResultRecord. Decode and Encode each
 * spell out the offsets, so a change in one needs the same in the other. Encode writes over a copy
 * of `raw`, which keeps the bytes that no field covers.
 */
#include "data/result_record.h"

namespace data {

using platform::Bytes;

namespace {
// Place 1 starts at 36 and place 9 at 180, ending at 198, where the payouts begin.
std::size_t NameOffset(std::size_t place) { return 18 + 18 * place; }
}  // namespace

ResultRecord::ResultRecord() { finisherName.fill(std::string(18, '\0')); }

ResultRecord ResultRecord::Decode(const Bytes& bytes) {
  using namespace platform;
  ResultRecord r;
  r.raw = FitRecord(bytes, kResultRecordLength);
  const Bytes& b = r.raw;
  r.raceDate = GetText(b, 0, 9);
  r.grade = GetText(b, 11, 2);
  r.finishOrder = GetText(b, 13, 5);
  // Slot 0 is read as well, but Encode starts at 1, so a change to that slot is never written.
  for (std::size_t k = 0; k <= kResultPlaces; ++k) r.finisherName[k] = GetText(b, NameOffset(k), 18);
  r.quinellaPays = GetCurrency(b, 198);
  r.trifectaPays = GetCurrency(b, 206);
  r.winPays = GetCurrency(b, 214);
  for (std::size_t k = 0; k < 2; ++k) r.placePays[k] = GetCurrency(b, 222 + 8 * k);
  for (std::size_t k = 0; k < 3; ++k) r.showPays[k] = GetCurrency(b, 238 + 8 * k);
  return r;
}

Bytes ResultRecord::Encode() const {
  using namespace platform;
  Bytes b = FitRecord(raw, kResultRecordLength);
  PutText(b, 0, 9, raceDate);
  PutText(b, 11, 2, grade);
  PutText(b, 13, 5, finishOrder);
  for (std::size_t k = 1; k <= kResultPlaces; ++k) PutText(b, NameOffset(k), 18, finisherName[k]);
  PutCurrency(b, 198, quinellaPays);
  PutCurrency(b, 206, trifectaPays);
  PutCurrency(b, 214, winPays);
  for (std::size_t k = 0; k < 2; ++k) PutCurrency(b, 222 + 8 * k, placePays[k]);
  for (std::size_t k = 0; k < 3; ++k) PutCurrency(b, 238 + 8 * k, showPays[k]);
  return b;
}

}  // namespace data
