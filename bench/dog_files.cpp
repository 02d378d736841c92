#include "dog_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "data/data_files.h"
#include "data/index_entry.h"
#include "data/race_line.h"
#include "paired.h"
#include "platform/text.h"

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

data::RaceLine Line(const std::string& name, std::int32_t next) {
  data::RaceLine r;
  const auto set = [](std::string& field, const char* text) {
    field = platform::FitText(text, field.size());
  };
  set(r.name, name.c_str());
  set(r.year, "95");
  set(r.raceDate, "03/01/95");
  set(r.raceNumber, " 7");
  set(r.postToFinish, "21331");
  set(r.runningTime, "30.45");
  set(r.lengthWonBy, "-2");
  set(r.grade, "B");
  set(r.odds, "4.50");
  set(r.tag, " ");
  set(r.trackPref, "M");
  set(r.course, "3");
  set(r.performance, "E");
  set(r.comments, "BUMPED AT THE TURN");
  r.kennelNumber = 7;
  r.nextLine = next;
  return r;
}

}  // namespace

DogFiles::DogFiles(int greyhounds)
    : greyhounds_(greyhounds), paths_(settings_, folder_.Path().string()), files_(errors_, paths_) {
  lastName_ = std::string(kWords[kWordCount - 2]) + " " + kWords[kWordCount - 1];
  // dog.dat: record 1 reserved, one line for each greyhound but the last, and
  // the last one's ten lines spread evenly among them.
  const std::int32_t records = 1 + (greyhounds - 1) + kChainLines;
  const std::int32_t step = (records - 1) / kChainLines;
  for (int k = 0; k < kChainLines; ++k) chain_.push_back(2 + k * step);
  platform::Bytes dat(data::kRaceLineLength, 0), idx;
  int next = 0, greyhound = 1;
  for (std::int32_t record = 2; record <= records; ++record) {
    if (next < kChainLines && record == chain_[static_cast<std::size_t>(next)]) {
      ++next;
      const std::int32_t link = next < kChainLines ? chain_[static_cast<std::size_t>(next)] : 0;
      Append(dat, Line(lastName_, link).Encode());
      continue;
    }
    const int a = greyhound % kWordCount, b = (greyhound / kWordCount) % kWordCount;
    std::string name = std::string(kWords[a]) + " " + kWords[b];
    if (name == lastName_) name = std::string(kWords[a]) + " " + kWords[0];
    data::IndexEntry entry;
    entry.name = platform::FitText(name, 18);
    entry.firstLine = record;
    Append(idx, entry.Encode());
    Append(dat, Line(name, 0).Encode());
    ++greyhound;
  }
  data::IndexEntry last;
  last.name = platform::FitText(lastName_, 18);
  last.firstLine = chain_.front();
  Append(idx, last.Encode());
  folder_.WriteFile(data::kDogDatName, dat);
  folder_.WriteFile(data::kDogIdxName, idx);
  if (!data::OpenDogDat(files_, "") || !data::OpenDogIdx(files_, ""))
    throw std::runtime_error("cannot open the dog files");
}

double ReadWholeFile(const std::string& path, std::size_t runBytes) {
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
