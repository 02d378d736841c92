/*
 * Converts a dog.dat record between its 124 bytes and the fields of a RaceLine. Three tables pair
 * offsets with member pointers, and decoding and encoding both loop over them, so a field's place
 * is stated once here. Decoding keeps the whole record in `raw`; encoding lays the fields over a
 * copy of it, which is how bytes 86 to 105, 108 to 111 and 120 to 123, named in no table, survive
 * a rewrite.
 */
#include "data/race_line.h"

namespace data {

using platform::Bytes;

namespace {

// Where each field of a line stands in its record: one table for decoding
// and encoding.
struct TextField {
  std::size_t offset, width;
  std::string RaceLine::*text;
};
// Rows must not overlap: Encode writes them in table order, so the later one would win.
const TextField kTextFields[] = {
    {0, 18, &RaceLine::name},        {18, 2, &RaceLine::year},         {20, 9, &RaceLine::raceDate},
    {29, 2, &RaceLine::raceNumber},  {31, 5, &RaceLine::postToFinish}, {36, 5, &RaceLine::runningTime},
    {41, 4, &RaceLine::lengthWonBy}, {45, 2, &RaceLine::grade},        {47, 5, &RaceLine::odds},
    {60, 1, &RaceLine::tag},         {61, 1, &RaceLine::trackPref},    {62, 1, &RaceLine::course},
    {63, 1, &RaceLine::performance}, {64, 22, &RaceLine::comments},
};
struct Int16Field {
  std::size_t offset;
  std::int16_t RaceLine::*value;
};
const Int16Field kInt16Fields[] = {
    {52, &RaceLine::starts}, {54, &RaceLine::wins},          {56, &RaceLine::places},
    {58, &RaceLine::shows},  {106, &RaceLine::kennelNumber},
};
struct Int32Field {
  std::size_t offset;
  std::int32_t RaceLine::*value;
};
const Int32Field kInt32Fields[] = {{112, &RaceLine::nextLine}, {116, &RaceLine::priorFirstLine}};

}  // namespace

RaceLine RaceLine::Decode(const Bytes& bytes) {
  RaceLine r;
  r.DecodeFrom(bytes);
  return r;
}

void RaceLine::DecodeFrom(const Bytes& bytes) {
  // A record as read may be short (a partial last record): every field still
  // has its bytes.
  platform::FitRecordInto(bytes, kRaceLineLength, raw);
  // The fields come from the fitted `raw`, not from `bytes`, so even the last one, four bytes at
  // 116, lies inside the record.
  for (const TextField& f : kTextFields) platform::GetTextInto(raw, f.offset, f.width, this->*f.text);
  for (const Int16Field& f : kInt16Fields) this->*f.value = platform::GetInt16(raw, f.offset);
  for (const Int32Field& f : kInt32Fields) this->*f.value = platform::GetInt32(raw, f.offset);
}

// `raw` itself is not updated: after a field changes, only the returned bytes hold the new value.
Bytes RaceLine::Encode() const {
  Bytes b = platform::FitRecord(raw, kRaceLineLength);
  for (const TextField& f : kTextFields) platform::PutText(b, f.offset, f.width, this->*f.text);
  for (const Int16Field& f : kInt16Fields) platform::PutInt16(b, f.offset, this->*f.value);
  for (const Int32Field& f : kInt32Fields) platform::PutInt32(b, f.offset, this->*f.value);
  return b;
}

}  // namespace data
