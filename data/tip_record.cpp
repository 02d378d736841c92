/*
 * Converts a tip record between its fixed byte layout and typed fields, and builds the tip file's
 * name from a racing date. Decoding and encoding must use the same offsets and widths, or a record
 * read and written back would change.
 */
#include "data/tip_record.h"

namespace data {

using platform::Bytes;

TipRecord TipRecord::Decode(const Bytes& bytes) {
  using namespace platform;
  TipRecord t;
  t.raw = FitRecord(bytes, kTipRecordLength);
  const Bytes& b = t.raw;
  t.raceNumber = GetInt16(b, 0);
  t.analysisDate = GetText(b, 2, 9);
  t.grade = GetText(b, 11, 1);
  t.post = GetInt16(b, 12);
  t.standing = GetInt16(b, 14);
  t.name = GetText(b, 16, 15);
  // Eight 8-byte doubles run unpadded from offset 31 to 94, so the text fields resume at 95.
  t.esp = GetDouble(b, 31);
  t.lsp = GetDouble(b, 39);
  t.gradeValue = GetDouble(b, 47);
  t.speed = GetDouble(b, 55);
  t.attde = GetDouble(b, 63);
  t.postValue = GetDouble(b, 71);
  t.propW = GetDouble(b, 79);
  t.total = GetDouble(b, 87);
  t.posted = GetText(b, 95, 1);
  t.course = GetText(b, 96, 1);
  t.performance = GetText(b, 97, 1);
  return t;
}

Bytes TipRecord::Encode() const {
  using namespace platform;
  // Starting from the kept bytes carries 98 to 114, which no field covers, through a rewrite.
  Bytes b = FitRecord(raw, kTipRecordLength);
  PutInt16(b, 0, raceNumber);
  PutText(b, 2, 9, analysisDate);
  PutText(b, 11, 1, grade);
  PutInt16(b, 12, post);
  PutInt16(b, 14, standing);
  PutText(b, 16, 15, name);
  PutDouble(b, 31, esp);
  PutDouble(b, 39, lsp);
  PutDouble(b, 47, gradeValue);
  PutDouble(b, 55, speed);
  PutDouble(b, 63, attde);
  PutDouble(b, 71, postValue);
  PutDouble(b, 79, propW);
  PutDouble(b, 87, total);
  PutText(b, 95, 1, posted);
  PutText(b, 96, 1, course);
  PutText(b, 97, 1, performance);
  return b;
}

std::string TipFileName(std::string_view dataPathPrefix, std::string_view racingDate,
                        std::string_view extension) {
  const std::string_view month = racingDate.substr(0, 2);
  // substr throws when its start lies past the end, so a date under three characters needs this
  // guard; "03" gives "tip03-".
  const std::string_view day = racingDate.size() > 3 ? racingDate.substr(3, 2) : std::string_view();
  // No separator is added after the prefix, so a folder prefix must bring its own.
  std::string name(dataPathPrefix);
  name += kTipFolder;
  name += "\\tip";
  name += month;
  name += '-';
  name += day;
  name += extension;
  return name;
}

}  // namespace data
