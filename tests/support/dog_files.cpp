/*
 * Builds race lines and index entries with known values, writes them to a test folder as record
 * files and reads them back by number. Writing goes through Concat and reading through RecordOf
 * and Decode, both on the folder's files directly. Only OpenDogFiles uses the file table, so the
 * files have to be written before it is called.
 */
#include "support/dog_files.h"

#include <gtest/gtest.h>

#include "data/record_files.h"
#include "platform/text.h"

namespace testing_support {

data::RaceLine Line(const std::string& name, std::int32_t next, const std::string& date) {
  data::RaceLine r;
  r.name = platform::FitText(name, 18);
  r.year = "95";
  r.raceDate = platform::FitText(date, 9);
  r.raceNumber = " 7";
  r.postToFinish = "21331";
  r.runningTime = "30.45";
  r.lengthWonBy = "-2  ";
  r.grade = "B ";
  r.odds = "4.50 ";
  r.starts = 12;
  r.wins = 3;
  r.places = 2;
  r.shows = 1;
  r.tag = " ";
  r.trackPref = "M";
  r.course = "3";
  r.performance = "E";
  r.comments = platform::FitText("BUMPED AT THE TURN", 22);
  r.kennelNumber = 7;
  r.nextLine = next;
  return r;
}

data::IndexEntry Entry(const std::string& name, std::int32_t firstLine) {
  data::IndexEntry e;
  e.name = platform::FitText(name, 18);
  e.firstLine = firstLine;
  return e;
}

void WriteDat(const TempFolder& folder, const std::vector<data::RaceLine>& records) {
  folder.WriteFile(data::kDogDatName, Concat(records));
}

void WriteIdx(const TempFolder& folder, const std::vector<data::IndexEntry>& entries) {
  folder.WriteFile(data::kDogIdxName, Concat(entries));
}

namespace {
platform::Bytes RecordOf(const platform::Bytes& file, int r, std::size_t length) {
  const std::size_t from = static_cast<std::size_t>(r - 1) * length;
  // r < 1 has to be tested by itself: for r = 0 the offset wraps round, and from + length comes
  // back to 0, which the size test would let through.
  if (r < 1 || from + length > file.size()) {
    ADD_FAILURE() << "record " << r << " lies beyond the file";
    return {};
  }
  const auto first = file.begin() + static_cast<std::ptrdiff_t>(from);
  return platform::Bytes(first, first + static_cast<std::ptrdiff_t>(length));
}
}  // namespace

data::RaceLine DatRecord(const TempFolder& folder, int r) {
  return data::RaceLine::Decode(RecordOf(folder.ReadFile(data::kDogDatName), r, data::kRaceLineLength));
}

data::IndexEntry IdxRecord(const TempFolder& folder, int r) {
  return data::IndexEntry::Decode(RecordOf(folder.ReadFile(data::kDogIdxName), r, data::kIndexEntryLength));
}

std::size_t DatRecords(const TempFolder& folder) {
  // A part record at the end is not counted, as the division drops the rest.
  return folder.ReadFile(data::kDogDatName).size() / data::kRaceLineLength;
}

std::size_t IdxRecords(const TempFolder& folder) {
  return folder.ReadFile(data::kDogIdxName).size() / data::kIndexEntryLength;
}

void OpenDogFiles(platform::FileTable& files) {
  // ASSERT_TRUE leaves this function at once, so dog.idx is not tried if dog.dat fails; the caller
  // itself goes on.
  ASSERT_TRUE(data::OpenDogDat(files, ""));
  ASSERT_TRUE(data::OpenDogIdx(files, ""));
}

}  // namespace testing_support
