/*
 * Builds dog.dat and dog.idx in memory in one pass over the record numbers, then writes them to a
 * temporary folder and opens them through the data library. A record either continues the last
 * greyhound's chain, which adds only a race line, or belongs to a new greyhound, which adds a race
 * line and an index entry. The chain's places must therefore be known before the pass starts.
 */
#include "dog_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "data/index_entry.h"
#include "data/race_line.h"
#include "data/record_files.h"
#include "paired.h"
#include "support/dog_files.h"

namespace bench {
namespace {

constexpr int kChainLines = 10;

// Words of the generated names; the last greyhound's pair of them is given
// to no other.
const char* const kWords[] = {"ARROW", "KING",    "BOBBY",    "DAZZLER", "FAST",   "EDDIE", "LADY",   "SPEED",
                              "RED",   "ROVER",   "MIDNIGHT", "RUNNER",  "GOLDEN", "FLASH", "SILVER", "STAR",
                              "BLUE",  "MOON",    "LUCKY",    "CHARM",   "WILD",   "STORM", "DUSTY",  "TRAIL",
                              "BOLD",  "VENTURE", "JET",      "STREAM",  "MAGIC",  "MIKE",  "SUNNY",  "BOY"};
constexpr int kWordCount = sizeof kWords / sizeof kWords[0];

void Append(platform::Bytes& file, const platform::Bytes& record) {
  file.insert(file.end(), record.begin(), record.end());
}

}  // namespace

DogFiles::DogFiles(int greyhounds) : greyhounds_(greyhounds) {
  using testing_support::Entry;
  using testing_support::Line;
  lastName_ = std::string(kWords[kWordCount - 2]) + " " + kWords[kWordCount - 1];
  // dog.dat: record 1 reserved, one line for each greyhound but the last, and
  // the last one's ten lines spread evenly among them.
  const std::int32_t records = 1 + (greyhounds - 1) + kChainLines;
  // For 30000 greyhounds there are 30010 records, so the step is 3000 and the chain takes records
  // 2, 3002 and so on to 27002.
  const std::int32_t step = (records - 1) / kChainLines;
  for (int k = 0; k < kChainLines; ++k) chain_.push_back(2 + k * step);
  platform::Bytes dat(data::kRaceLineLength, 0), idx;
  int next = 0, greyhound = 1;
  for (std::int32_t record = 2; record <= records; ++record) {
    if (next < kChainLines && record == chain_[static_cast<std::size_t>(next)]) {
      ++next;
      // Each chain line links forward to the next; the tenth links to 0, which ends the chain.
      const std::int32_t link = next < kChainLines ? chain_[static_cast<std::size_t>(next)] : 0;
      Append(dat, Line(lastName_, link).Encode());
      continue;
    }
    // The first word changes with each greyhound and the second after every 32: number 33 gives 1
    // and 1, "KING KING".
    const int a = greyhound % kWordCount, b = (greyhound / kWordCount) % kWordCount;
    std::string name = std::string(kWords[a]) + " " + kWords[b];
    if (name == lastName_) name = std::string(kWords[a]) + " " + kWords[0];
    Append(idx, Entry(name, record).Encode());
    Append(dat, Line(name).Encode());
    ++greyhound;
  }
  // Appended after the pass, so its entry number equals the greyhound count, which the lookup
  // figure checks.
  Append(idx, Entry(lastName_, chain_.front()).Encode());
  files_.Folder().WriteFile(data::kDogDatName, dat);
  files_.Folder().WriteFile(data::kDogIdxName, idx);
  if (!data::OpenDogDat(Files(), "") || !data::OpenDogIdx(Files(), ""))
    throw std::runtime_error("cannot open the dog files");
}

double ReadWholeFile(const std::string& path, std::size_t runBytes) {
  // Kept between calls, so repeated samples with the same run size reuse its memory.
  static std::vector<unsigned char> buffer;
  buffer.resize(runBytes);
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return -1;
  const double seconds = Seconds([&] {
    off_t at = 0;
    ssize_t n;
    while ((n = ::pread(fd, buffer.data(), runBytes, at)) > 0) at += n;
  });
  ::close(fd);
  return seconds;
}

}  // namespace bench
