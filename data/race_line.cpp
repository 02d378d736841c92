#include "data/race_line.h"

namespace data {

using platform::Bytes;

RaceLine RaceLine::Decode(const Bytes& bytes) {
  RaceLine r;
  // A record as read may be short (a partial last record): every field still
  // has its bytes.
  r.raw = platform::FitRecord(bytes, kRaceLineLength);
  const Bytes& b = r.raw;
  r.name = platform::GetText(b, 0, 18);
  r.year = platform::GetText(b, 18, 2);
  r.raceDate = platform::GetText(b, 20, 9);
  r.raceNumber = platform::GetText(b, 29, 2);
  r.postToFinish = platform::GetText(b, 31, 5);
  r.runningTime = platform::GetText(b, 36, 5);
  r.lengthWonBy = platform::GetText(b, 41, 4);
  r.grade = platform::GetText(b, 45, 2);
  r.odds = platform::GetText(b, 47, 5);
  r.starts = platform::GetInt16(b, 52);
  r.wins = platform::GetInt16(b, 54);
  r.places = platform::GetInt16(b, 56);
  r.shows = platform::GetInt16(b, 58);
  r.tag = platform::GetText(b, 60, 1);
  r.trackPref = platform::GetText(b, 61, 1);
  r.course = platform::GetText(b, 62, 1);
  r.performance = platform::GetText(b, 63, 1);
  r.comments = platform::GetText(b, 64, 22);
  r.kennelNumber = platform::GetInt16(b, 106);
  r.nextLine = platform::GetInt32(b, 112);
  r.priorFirstLine = platform::GetInt32(b, 116);
  return r;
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
