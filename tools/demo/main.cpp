// vuzo-demo <folder>: lays out a working folder with sample data, so that
// vuzo can be tried at once. Run again, it writes the same files anew.
//
// <folder>: factor.fil (set 1 on the current folder, set 2 on C:\RACING\),
//           default.fac, autopick.msk, dog.dat and dog.idx
// <folder>/drive_c/RACING: dog.dat and dog.idx of set 2 (drive C: of the
//           demo is <folder>/drive_c)
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "vuzo/frame/factor_set.h"
#include "vuzo/racelines/race_line.h"

namespace {

namespace fs = std::filesystem;
using platform::Bytes;

// The sample tables fill the members by position, so their order here must match the rows there.
// The date needs two digits in each part and postToFinish five characters, because WriteDogFiles
// reads both at fixed offsets.
struct Race {
  const char* date;  // "MM/DD/YY"
  const char* raceNumber;
  const char* postToFinish;  // post, break, 1/8, stretch, finish
  const char* runningTime;
  const char* lengthWonBy;  // a winner's begins with "-"
  const char* grade;
  const char* odds;
  const char* trackPref;
  const char* course;
  const char* performance;
  const char* comments;
};

struct Greyhound {
  const char* name;
  std::int16_t kennelNumber;
  // Must hold at least one race: the index entry takes front() of the dog's record list, which is
  // undefined for an empty vector. The dates must not decrease, or line positions and sorted
  // record numbers would no longer correspond.
  std::vector<Race> races;  // oldest first
};

// Writes `bytes` as the whole file, replacing what it held.
bool WriteWhole(const fs::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test flushes the buffered bytes, so a late write failure is reported too; a
  // file that could not be opened fails the same test.
  out.close();
  if (!out) std::cerr << "vuzo-demo: cannot write " << file.string() << "\n";
  return static_cast<bool>(out);
}

void Append(Bytes& to, const Bytes& record) { to.insert(to.end(), record.begin(), record.end()); }

// dog.dat and dog.idx of `dogs`. The lines go into dog.dat in the order of
// their race dates, as they would have been entered over the weeks, so the
// chains interleave; record 1 of dog.dat is the reserved record.
bool WriteDogFiles(const fs::path& dir, const std::vector<Greyhound>& dogs) {
  struct Placed {
    std::size_t dog, line;
  };
  std::vector<Placed> order;
  for (std::size_t dog = 0; dog < dogs.size(); ++dog)
    for (std::size_t line = 0; line < dogs[dog].races.size(); ++line) order.push_back({dog, line});
  // "MM/DD/YY" as YYMMDD; each greyhound's own lines are already oldest first.
  auto when = [&](const Placed& p) {
    // For example, "10/04/25" becomes "251004", which compares as text in date order as long as
    // the years share a century.
    const std::string d = dogs[p.dog].races[p.line].date;
    return d.substr(6, 2) + d.substr(0, 2) + d.substr(3, 2);
  };
  // Stability keeps races of one date in the order of the dogs. Of the home dogs, SANDY'S GIRL's
  // race of 09/27/25 comes first, then those of 10/04/25: BLUE COMET, RED ARROW, SANDY'S GIRL.
  std::stable_sort(order.begin(), order.end(),
                   [&](const Placed& a, const Placed& b) { return when(a) < when(b); });

  // Record number of each dog's each line.
  std::vector<std::vector<std::int32_t>> recordOf(dogs.size());
  // Numbers are fixed before anything is encoded, because a line links forward to a record that
  // comes later. Index 0 becomes record 2, since records count from 1 and the first is reserved.
  // BLUE COMET thus gets records 3, 6, 10 and 13.
  for (std::size_t i = 0; i < order.size(); ++i)
    recordOf[order[i].dog].push_back(static_cast<std::int32_t>(i + 2));

  Bytes dat(vuzo::kRaceLineLength, 0);
  std::vector<std::int16_t> starts(dogs.size()), wins(dogs.size()), places(dogs.size()),
      shows(dogs.size());
  // Same order as the numbering above, so the line appended at step i lands in record i + 2.
  for (const auto& [dog, line] : order) {
    const Greyhound& g = dogs[dog];
    const Race& r = g.races[line];
    vuzo::RaceLine rl;
    rl.name = platform::FitText(g.name, 18);
    rl.year = std::string(r.date + 6, 2);
    rl.raceDate = platform::FitText(r.date, 9);
    rl.raceNumber = platform::FitText(r.raceNumber, 2);
    rl.postToFinish = platform::FitText(r.postToFinish, 5);
    rl.runningTime = platform::FitText(r.runningTime, 5);
    rl.lengthWonBy = platform::FitText(r.lengthWonBy, 4);
    rl.grade = platform::FitText(r.grade, 2);
    rl.odds = platform::FitText(r.odds, 5);
    // Career totals as of this race: finish place is the fifth call.
    const char finish = r.postToFinish[4];
    // Counted before the copy into the record, so the totals include this race. BLUE COMET
    // finishes 2, 1, 3, 1 and ends with 4 starts, 2 wins, 1 place and 1 show; a finish of fourth
    // or worse adds a start alone.
    ++starts[dog];
    if (finish == '1') ++wins[dog];
    if (finish == '2') ++places[dog];
    if (finish == '3') ++shows[dog];
    rl.starts = starts[dog];
    rl.wins = wins[dog];
    rl.places = places[dog];
    rl.shows = shows[dog];
    rl.tag = " ";
    rl.trackPref = r.trackPref;
    rl.course = r.course;
    rl.performance = r.performance;
    rl.comments = platform::FitText(r.comments, 22);
    rl.kennelNumber = g.kennelNumber;
    // Links to the dog's next race, with 0 ending the chain: BLUE COMET's record 3 holds 6, and
    // its record 13 holds 0.
    rl.nextLine = line + 1 < g.races.size() ? recordOf[dog][line + 1] : 0;
    Append(dat, rl.Encode());
  }

  Bytes idx;
  for (std::size_t dog = 0; dog < dogs.size(); ++dog) {
    vuzo::IndexEntry e;
    e.name = platform::FitText(dogs[dog].name, 18);
    // Head of the chain, the oldest race; from here nextLine leads through the later ones.
    e.firstLine = recordOf[dog].front();
    Append(idx, e.Encode());
  }
  // A failure on dog.dat leaves dog.idx untouched.
  return WriteWhole(dir / "dog.dat", dat) && WriteWhole(dir / "dog.idx", idx);
}

vuzo::FactorSet Set(const std::string& dataPath, float earlySpeed, float lateSpeed) {
  vuzo::FactorSet s;
  s.racesForAnalysis = 4;
  s.earlySpeedFactor = earlySpeed;
  s.lateSpeedFactor = lateSpeed;
  s.attitudeFactor = 1;
  s.postPositionFactor = 0;
  s.propensityFactor = 1;
  s.speedFactor = 1.25f;
  s.gradeFactor = {1, 2, 3, 4, 5, 6};  // A B C D E M
  const char* codes[8] = {"T", "J", "S", "", "", "", "", ""};
  // Paired with the codes by index: grade T gets 2.5, between the 2 of B and the 3 of C.
  const float values[8] = {2.5f, 3.5f, 4.5f, 0, 0, 0, 0, 0};
  for (std::size_t k = 0; k < 8; ++k) {
    s.customGradeCode[k] = platform::FitText(codes[k], 2);
    s.customGradeValue[k] = values[k];
  }
  s.showCalculatedTotals = "Y";
  s.allowTipsheetComment = "Y";
  s.option24 = "N";
  s.option25 = "N";
  s.option26 = "N";
  s.dataPath = platform::FitText(dataPath, 29);
  return s;
}

Bytes Masks() {
  struct Mask {
    const char* label;
    const char* pattern;
  };
  const Mask masks[] = {
      {"DOUBLE", "1+1,1+2"},
      {"WIN PLACE", "1,2,3"},
      {"QUINIELA", "1-2,1-3,2-3"},
      {"TRIFECTA", "1/2/3,1/3/2"},
  };
  // The mask editor always keeps fifteen records; unused ones are zero.
  Bytes all;
  for (const auto& m : masks) {
    vuzo::AutoPickMask mask;
    mask.label = platform::FitText(m.label, 15);
    mask.pattern = platform::FitText(m.pattern, 50);
    Append(all, mask.Encode());
  }
  // The added bytes are zero, so four patterns leave eleven zero records out of the fifteen. A
  // list longer than kMaxMasks would be cut here.
  all.resize(static_cast<std::size_t>(vuzo::kAutoPickMaskLength) * vuzo::kMaxMasks, 0);
  return all;
}

const std::vector<Greyhound> kHomeDogs = {
    {"BLUE COMET", 12,
     {{"10/04/25", "3", "42112", "30.85", "1", "C", "3.20", "M", "5", "E", "EARLY FOOT"},
      {"10/11/25", "5", "31111", "30.62", "-4", "B", "2.10", "M", "5", "E", "WIRE TO WIRE"},
      {"10/18/25", "2", "12223", "30.91", "3", "B", "1.80", "M", "3", "M", "BUMPED FIRST TURN"},
      {"10/25/25", "7", "41121", "30.70", "-1", "B", "2.50", "M", "5", "E", "HELD ON LATE"}}},
    {"RED ARROW", 7,
     {{"10/04/25", "3", "74433", "31.02", "2.5", "C", "5.40", "O", "5", "E", "CLOSED WELL"},
      {"10/11/25", "6", "86321", "30.80", "-1", "C", "4.00", "O", "5", "E", "STRONG FINISH"},
      {"10/25/25", "7", "75542", "30.88", "1.5", "B", "6.20", "O", "5", "E", "WIDE ALL THE WAY"}}},
    {"MIDNIGHT EXPRESS", 3,
     {{"10/11/25", "5", "25564", "31.20", "6", "B", "8.50", "I", "3", "M", "NO ROOM"},
      {"10/18/25", "2", "33334", "31.05", "4", "T", "7.10", "I", "3", "M", "EVENLY"}}},
    {"SANDY'S GIRL", 21,
     {{"09/27/25", "1", "51111", "31.40", "-5", "D", "2.90", "I", "1", "A", "MAIDEN WIN"},
      {"10/04/25", "4", "62221", "31.12", "-1", "C", "3.60", "I", "1", "A", "UP IN TIME"},
      {"10/11/25", "8", "14432", "30.98", "2", "C", "4.40", "I", "3", "E", "STEADIED"},
      {"10/18/25", "9", "23345", "31.30", "7", "B", "5.00", "I", "3", "E", "FADED"},
      {"10/25/25", "9", "31213", "31.01", "3", "C", "3.10", "I", "3", "E", "RALLIED"}}},
};

const std::vector<Greyhound> kRacingDogs = {
    {"KING OF THE ROAD", 5,
     {{"11/01/25", "2", "11111", "30.55", "-6", "A", "1.40", "M", "5", "E", "GONE AT THE BREAK"},
      {"11/08/25", "4", "21112", "30.61", "1", "A", "1.90", "M", "5", "E", "CAUGHT AT THE WIRE"},
      {"11/15/25", "4", "31111", "30.49", "-3", "A", "1.60", "M", "5", "E", "DOMINANT"}}},
    {"ARROW KING", 9,
     {{"11/01/25", "2", "64322", "30.80", "6", "A", "6.00", "O", "5", "E", "CLOSED GAP"},
      {"11/08/25", "4", "53221", "30.60", "-1", "A", "4.80", "O", "5", "E", "LATE RUSH"}}},
    {"LUCKY PENNY", 14,
     {{"11/01/25", "6", "22433", "31.10", "3", "M", "9.20", "I", "7", "S", "ON THE RAIL"},
      {"11/08/25", "7", "44354", "31.25", "5", "M", "8.00", "I", "7", "S", "TROUBLED TRIP"},
      {"11/15/25", "3", "11121", "30.95", "-2", "J", "3.30", "I", "7", "N", "FIRST WIN AT GRADE"}}},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vuzo-demo <folder>\n";
    return 2;
  }
  const fs::path folder = argv[1];
  const fs::path racing = folder / "drive_c" / "RACING";
  std::error_code ec;
  // Makes the parent folders on the way, and a folder that already exists is no error, which lets
  // the demo run again. With ec, a failure is reported there instead of thrown.
  fs::create_directories(racing, ec);
  if (ec) {
    std::cerr << "vuzo-demo: cannot make " << racing.string() << ": " << ec.message() << "\n";
    return 1;
  }

  // A set's number is its position in the file, so the order of the two appends makes them set 1
  // and set 2.
  Bytes factors;
  Append(factors, Set("", 1.5f, 2).Encode());
  // The closing backslash matters: vuzo joins the file name straight onto this path.
  Append(factors, Set("C:\\RACING\\", 2, 1.5f).Encode());
  Bytes defaultSet(2, 0);
  platform::PutInt16(defaultSet, 0, 1);

  // The chain stops at the first failure, and files already written stay in place.
  const bool ok = WriteWhole(folder / "factor.fil", factors) &&
                  WriteWhole(folder / "default.fac", defaultSet) &&
                  WriteWhole(folder / "autopick.msk", Masks()) &&
                  WriteDogFiles(folder, kHomeDogs) && WriteDogFiles(racing, kRacingDogs);
  if (!ok) return 1;
  std::cout << "vuzo-demo: sample data written to " << folder.string() << "\n";
  return 0;
}
