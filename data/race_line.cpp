#include "data/race_line.h"

namespace data {

using platform::Bytes;

RaceLine RaceLine::Decode(const Bytes& bytes) {
  RaceLine r;
  r.DecodeFrom(bytes);
  return r;
}

void RaceLine::DecodeFrom(const Bytes& bytes) {
  // A record as read may be short (a partial last record): every field still
  // has its bytes.
  platform::FitRecordInto(bytes, kRaceLineLength, raw);
  const Bytes& b = raw;
  platform::GetTextInto(b, 0, 18, name);
  platform::GetTextInto(b, 18, 2, year);
  platform::GetTextInto(b, 20, 9, raceDate);
  platform::GetTextInto(b, 29, 2, raceNumber);
  platform::GetTextInto(b, 31, 5, postToFinish);
  platform::GetTextInto(b, 36, 5, runningTime);
  platform::GetTextInto(b, 41, 4, lengthWonBy);
  platform::GetTextInto(b, 45, 2, grade);
  platform::GetTextInto(b, 47, 5, odds);
  starts = platform::GetInt16(b, 52);
  wins = platform::GetInt16(b, 54);
  places = platform::GetInt16(b, 56);
  shows = platform::GetInt16(b, 58);
  platform::GetTextInto(b, 60, 1, tag);
  platform::GetTextInto(b, 61, 1, trackPref);
  platform::GetTextInto(b, 62, 1, course);
  platform::GetTextInto(b, 63, 1, performance);
  platform::GetTextInto(b, 64, 22, comments);
  kennelNumber = platform::GetInt16(b, 106);
  nextLine = platform::GetInt32(b, 112);
  priorFirstLine = platform::GetInt32(b, 116);
}

Bytes RaceLine::Encode() const {
  Bytes b = platform::FitRecord(raw, kRaceLineLength);
  platform::PutText(b, 0, 18, name);
  platform::PutText(b, 18, 2, year);
  platform::PutText(b, 20, 9, raceDate);
  platform::PutText(b, 29, 2, raceNumber);
  platform::PutText(b, 31, 5, postToFinish);
  platform::PutText(b, 36, 5, runningTime);
  platform::PutText(b, 41, 4, lengthWonBy);
  platform::PutText(b, 45, 2, grade);
  platform::PutText(b, 47, 5, odds);
  platform::PutInt16(b, 52, starts);
  platform::PutInt16(b, 54, wins);
  platform::PutInt16(b, 56, places);
  platform::PutInt16(b, 58, shows);
  platform::PutText(b, 60, 1, tag);
  platform::PutText(b, 61, 1, trackPref);
  platform::PutText(b, 62, 1, course);
  platform::PutText(b, 63, 1, performance);
  platform::PutText(b, 64, 22, comments);
  platform::PutInt16(b, 106, kennelNumber);
  platform::PutInt32(b, 112, nextLine);
  platform::PutInt32(b, 116, priorFirstLine);
  return b;
}

}  // namespace data
