#pragma once
// Race lines and index entries for tests, and dog.dat and dog.idx of a test
// folder laid out and read back record by record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/index_entry.h"
#include "data/race_line.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "support/folder_files.h"
#include "support/temp_folder.h"

namespace testing_support {

// A race line with every field set; `next` links it on.
data::RaceLine Line(const std::string& name, std::int32_t next = 0, const std::string& date = "03/01/95 ");
data::IndexEntry Entry(const std::string& name, std::int32_t firstLine);

// The records' bytes one after another, as a file of them holds them.
template <typename Record>
platform::Bytes Concat(const std::vector<Record>& records) {
  platform::Bytes all;
  for (const Record& r : records) {
    const platform::Bytes b = r.Encode();
    all.insert(all.end(), b.begin(), b.end());
  }
  return all;
}

// dog.dat / dog.idx of `folder` as the records given (record 1 first); an
// empty list is an empty file.
void WriteDat(const TempFolder& folder, const std::vector<data::RaceLine>& records);
void WriteIdx(const TempFolder& folder, const std::vector<data::IndexEntry>& entries);
// Record r (from 1) of dog.dat / dog.idx as the file holds it now.
data::RaceLine DatRecord(const TempFolder& folder, int r);
data::IndexEntry IdxRecord(const TempFolder& folder, int r);
// Whole records of dog.dat / dog.idx.
std::size_t DatRecords(const TempFolder& folder);
std::size_t IdxRecords(const TempFolder& folder);

// Opens dog.dat as file 1 and dog.idx as file 2 of the folder's current
// directory, as the programs find them; each failure is a test failure.
void OpenDogFiles(platform::FileTable& files);

// A test on dog.dat and dog.idx of a fresh folder, through the file layer
// alone.
class DogFilesTest : public ::testing::Test {
 protected:
  platform::FileTable& files() { return ff_.Files(); }
  platform::Errors& errors() { return ff_.Errors(); }
  const TempFolder& folder() const { return ff_.Folder(); }

  void WriteDat(const std::vector<data::RaceLine>& records) { testing_support::WriteDat(folder(), records); }
  void WriteIdx(const std::vector<data::IndexEntry>& entries) {
    testing_support::WriteIdx(folder(), entries);
  }
  void WriteFile(const std::string& name, const platform::Bytes& b) { folder().WriteFile(name, b); }
  platform::Bytes ReadFile(const std::string& name) const { return folder().ReadFile(name); }
  void OpenFiles() { OpenDogFiles(files()); }
  data::RaceLine DatRecord(int r) const { return testing_support::DatRecord(folder(), r); }
  data::IndexEntry IdxRecord(int r) const { return testing_support::IdxRecord(folder(), r); }

 private:
  FolderFiles ff_;
};

}  // namespace testing_support
