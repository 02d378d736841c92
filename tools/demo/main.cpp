// vuzo-demo <folder>: lays out a working folder with sample data, so that
// vuzo can be tried at once. Run again, it writes the same files anew.
//
// <folder>: factor.fil (set 1 on the current folder, set 2 on C:\RACING\),
//           default.fac, autopick.msk, dog.dat and dog.idx
// <folder>/drive_c/RACING: dog.dat and dog.idx of set 2 (drive C: of the
//           demo is <folder>/drive_c)
// <folder>: manual.doc, the on-line manual of menu H
// <folder>/drive_c/dadodo: raceline.old, archived race lines
// <folder>/drive_a: drive A: of the back-up, made when missing
// <folder>: SETUP.TXT, a race card of the home greyhounds for one date, and
//           tipsheet.tpl, a tip-sheet template; the tip file of that date
//           is removed, so that the card can be analysed and posted afresh
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "data/archived_race_line.h"
#include "data/auto_pick_mask.h"
#include "data/career_totals.h"
#include "data/chain.h"
#include "data/default_set.h"
#include "data/factor_set.h"
#include "data/index.h"
#include "data/race_line.h"
#include "data/record_files.h"
#include "data/tip_record.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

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

// The file table of one folder: PC paths without a drive are files of
// `dir`. With no error handler installed, a failed file operation ends the
// program (EndProgram) with its condition text.
struct Folder {
  explicit Folder(const fs::path& dir) : paths(settings, dir.string()), files(errors, paths) {}
  platform::Settings settings;
  platform::Errors errors;
  platform::Paths paths;
  platform::FileTable files;
};

// dog.dat and dog.idx of `dogs`, written anew. The lines are appended to
// their chains in the order of their race dates, as they would have been
// entered over the weeks, so the chains interleave; dog.dat begins with its
// reserved record.
void WriteDogFiles(const fs::path& dir, const std::vector<Greyhound>& dogs) {
  struct Placed {
    std::size_t dog, line;
  };
  std::vector<Placed> order;
  for (std::size_t dog = 0; dog < dogs.size(); ++dog)
    for (std::size_t line = 0; line < dogs[dog].races.size(); ++line) order.push_back({dog, line});
  // "MM/DD/YY" as YYMMDD; each greyhound's own lines are already oldest first.
  auto when = [&](const Placed& p) {
    const std::string d = dogs[p.dog].races[p.line].date;
    return d.substr(6, 2) + d.substr(0, 2) + d.substr(3, 2);
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](const Placed& a, const Placed& b) { return when(a) < when(b); });

  std::error_code ec;
  fs::remove(dir / data::kDogDatName, ec);
  fs::remove(dir / data::kDogIdxName, ec);
  Folder folder(dir);
  platform::FileTable& files = folder.files;
  data::OpenDogDat(files, "");
  data::OpenDogIdx(files, "");

  std::vector<std::int32_t> firstLine(dogs.size()), lastLine(dogs.size());
  std::vector<data::CareerTotals> totals(dogs.size());
  data::RaceLine buffer;
  for (const auto& [dog, line] : order) {
    const Greyhound& g = dogs[dog];
    const Race& r = g.races[line];
    data::RaceLine rl;
    rl.name = platform::FitText(g.name, 18);
    rl.year = std::string(r.date + 6, 2);
    rl.raceDate = platform::FitText(r.date, 9);
    rl.raceNumber = platform::FitText(r.raceNumber, 2);
    rl.postToFinish = platform::FitText(r.postToFinish, 5);
    rl.runningTime = platform::FitText(r.runningTime, 5);
    rl.lengthWonBy = platform::FitText(r.lengthWonBy, 4);
    rl.grade = platform::FitText(r.grade, 2);
    rl.odds = platform::FitText(r.odds, 5);
    // Career totals as of this race.
    data::CountUpTotals(totals[dog], rl.postToFinish);
    data::PutTotals(rl, totals[dog]);
    rl.tag = " ";
    rl.trackPref = r.trackPref;
    rl.course = r.course;
    rl.performance = r.performance;
    rl.comments = platform::FitText(r.comments, 22);
    rl.kennelNumber = g.kennelNumber;
    lastLine[dog] = data::AppendToChain(files, rl, lastLine[dog], buffer).record;
    if (firstLine[dog] == 0) firstLine[dog] = lastLine[dog];
  }

  data::IndexEntry entry;
  for (std::size_t dog = 0; dog < dogs.size(); ++dog) {
    data::AppendIndexEntry(files, entry, dogs[dog].name, firstLine[dog]);
  }
}

data::FactorSet Set(const std::string& dataPath, float earlySpeed, float lateSpeed) {
  data::FactorSet s;
  s.racesForAnalysis = 4;
  s.earlySpeedFactor = earlySpeed;
  s.lateSpeedFactor = lateSpeed;
  s.attitudeFactor = 1;
  s.postPositionFactor = 0;
  s.propensityFactor = 1;
  s.speedFactor = 1.25f;
  s.gradeFactor = {1, 2, 3, 4, 5, 6};  // A B C D E M
  const char* codes[8] = {"T", "J", "S", "", "", "", "", ""};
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

// autopick.msk: the mask editor always keeps fifteen records; unused ones
// are zero.
void WriteMasks(platform::FileTable& files) {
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
  data::OpenMaskFile(files);
  for (int k = 1; k <= data::kMaxMasks; ++k) {
    data::AutoPickMask mask;
    if (k <= static_cast<int>(std::size(masks))) {
      mask.label = platform::FitText(masks[k - 1].label, 15);
      mask.pattern = platform::FitText(masks[k - 1].pattern, 50);
    }
    files.Put(data::kMaskFile, k, mask.Encode());
  }
  files.Close(data::kMaskFile);
}

const std::vector<Greyhound> kHomeDogs = {
    {"BLUE COMET",
     12,
     {{"10/04/25", "3", "42112", "30.85", "1", "C", "3.20", "M", "5", "E", "EARLY FOOT"},
      {"10/11/25", "5", "31111", "30.62", "-4", "B", "2.10", "M", "5", "E", "WIRE TO WIRE"},
      {"10/18/25", "2", "12223", "30.91", "3", "B", "1.80", "M", "3", "M", "BUMPED FIRST TURN"},
      {"10/25/25", "7", "41121", "30.70", "-1", "B", "2.50", "M", "5", "E", "HELD ON LATE"}}},
    {"RED ARROW",
     7,
     {{"10/04/25", "3", "74433", "31.02", "2.5", "C", "5.40", "O", "5", "E", "CLOSED WELL"},
      {"10/11/25", "6", "86321", "30.80", "-1", "C", "4.00", "O", "5", "E", "STRONG FINISH"},
      {"10/25/25", "7", "75542", "30.88", "1.5", "B", "6.20", "O", "5", "E", "WIDE ALL THE WAY"}}},
    {"MIDNIGHT EXPRESS",
     3,
     {{"10/11/25", "5", "25564", "31.20", "6", "B", "8.50", "I", "3", "M", "NO ROOM"},
      {"10/18/25", "2", "33334", "31.05", "4", "T", "7.10", "I", "3", "M", "EVENLY"}}},
    {"SANDY'S GIRL",
     21,
     {{"09/27/25", "1", "51111", "31.40", "-5", "D", "2.90", "I", "1", "A", "MAIDEN WIN"},
      {"10/04/25", "4", "62221", "31.12", "-1", "C", "3.60", "I", "1", "A", "UP IN TIME"},
      {"10/11/25", "8", "14432", "30.98", "2", "C", "4.40", "I", "3", "E", "STEADIED"},
      {"10/18/25", "9", "23345", "31.30", "7", "B", "5.00", "I", "3", "E", "FADED"},
      {"10/25/25", "9", "31213", "31.01", "3", "C", "3.10", "I", "3", "E", "RALLIED"}}},
};

const std::vector<Greyhound> kRacingDogs = {
    {"KING OF THE ROAD",
     5,
     {{"11/01/25", "2", "11111", "30.55", "-6", "A", "1.40", "M", "5", "E", "GONE AT THE BREAK"},
      {"11/08/25", "4", "21112", "30.61", "1", "A", "1.90", "M", "5", "E", "CAUGHT AT THE WIRE"},
      {"11/15/25", "4", "31111", "30.49", "-3", "A", "1.60", "M", "5", "E", "DOMINANT"}}},
    {"ARROW KING",
     9,
     {{"11/01/25", "2", "64322", "30.80", "6", "A", "6.00", "O", "5", "E", "CLOSED GAP"},
      {"11/08/25", "4", "53221", "30.60", "-1", "A", "4.80", "O", "5", "E", "LATE RUSH"}}},
    {"LUCKY PENNY",
     14,
     {{"11/01/25", "6", "22433", "31.10", "3", "M", "9.20", "I", "7", "S", "ON THE RAIL"},
      {"11/08/25", "7", "44354", "31.25", "5", "M", "8.00", "I", "7", "S", "TROUBLED TRIP"},
      {"11/15/25", "3", "11121", "30.95", "-2", "J", "3.30", "I", "7", "N", "FIRST WIN AT GRADE"}}},
};

// The on-line manual, written anew: one 80-byte record per screen row,
// blank-padded; a record holding a form feed shows as an empty row.
void WriteManual(platform::FileTable& files) {
  const char* const lines[] = {
      "                         KESTRANE  ON-LINE  MANUAL",
      "",
      "Page with [PgUp] and [PgDn], move a line with the arrows, [Home] and [End]",
      "go to the first and the last page, [ESC] goes back to the main menu.",
      "\f",
      "THE MAIN MENU",
      "",
      " A) Enter a New Greyhound     the name, kennel number and career totals,",
      "                              then its race lines, item by item.",
      " B) Add lines to a file       new race lines behind the newest one.",
      " C) Correct race line errors  change an item, tag a line NO USE (*),",
      "                              delete a line (F3) or end the chain (@).",
      " D) Perform Race Analysis     score and rank the runners of a race.",
      " E) Print Greyhound race lines  all lines of one greyhound on the printer.",
      " F) Factoring Parameters      the factors of the set in use; F10 saves,",
      "                              F2 adds them as a new set.",
      " G) Utilities Menu            the maintenance programs (also key 7).",
      " H) Help Manual               this manual.",
      " I) Change DataPath Selection choose another factor set and its data path.",
      " J) Print Tip Sheet           fill a tip-sheet template for a racing date.",
      " K) Fast UpDate               post the results of a race.",
      "\f",
      "FACTOR SETS AND DATA PATHS",
      "",
      "Each factor set keeps its own data path, the folder of its dog.dat and",
      "dog.idx. The set in use stands on the [ESC] line of the main menu. Entry I",
      "chooses another set and can make it the default for the next start.",
      "\f",
      "THE UTILITIES MENU",
      "",
      " A) Perform race line integrity check   rebuild a greyhound's chain.",
      " B) Set beginning race pointer          make a later line the first one.",
      " C) Re-set race pointer to first race   back to the lowest line.",
      " D) Remove dog from index               the name becomes asterisks.",
      " F) Back Up dog data files              archive and copy to a diskette.",
      " H) Look at or print archived races     lines kept in c:\\dadodo.",
      " I) Show greyhound names                the index by first letter.",
      " J) Set Auto Pick Patterns              labels and patterns of the picks.",
      "\f",
      "RACE LINES",
      "",
      "A race line holds the date, race number, the post and the calls to the",
      "finish, the lengths won by (a winner's begins with -), the running time,",
      "the grade, odds, track preference, course, performance, comments and the",
      "career totals after the race. The analysis uses a greyhound's newest lines",
      "not tagged NO USE.",
  };
  constexpr int kManualFile = 1;
  files.OpenOutput(kManualFile, "manual.doc");
  for (const char* line : lines) files.Print(kManualFile, platform::FitText(line, 80));
  files.Close(kManualFile);
}

// c:\dadodo\raceline.old: older lines of two demo greyhounds, kept
// interleaved as archived; each greyhound's last one has nextLine 0.
void WriteArchive(platform::FileTable& files) {
  struct Old {
    const char* name;
    const char* date;
    const char* postToFinish;
    const char* hundredths;
    const char* lengthWonBy;
    const char* grade;
    std::int16_t starts, wins, places, shows;
    bool last;
  };
  const Old lines[] = {
      {"BLUE COMET", "06/07/25 ", "53321", "3102", "1", "D", 1, 0, 1, 0, false},
      {"RED ARROW", "06/07/25 ", "64443", "3125", "3", "D", 1, 0, 0, 1, false},
      {"BLUE COMET", "06/14/25 ", "42211", "3088", "-2", "D", 2, 1, 1, 0, false},
      {"RED ARROW", "06/21/25 ", "75532", "3110", "1.5", "D", 2, 0, 1, 1, true},
      {"BLUE COMET", "06/28/25 ", "31111", "3061", "-5", "C", 3, 2, 1, 0, true},
  };
  constexpr int kArchiveFile = 1;
  if (!files.FolderExists("drive_c\\dadodo")) files.MakeDir("drive_c\\dadodo");
  files.OpenOutput(kArchiveFile, "drive_c\\dadodo\\raceline.old");
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    const Old& o = lines[i];
    data::ArchivedRaceLine a;
    a.line.name = platform::FitText(o.name, 18);
    a.line.year = "25";
    a.line.raceDate = o.date;
    a.line.raceNumber = platform::FitText("4", 2);
    a.line.postToFinish = o.postToFinish;
    a.line.runningTime = platform::FitText(o.hundredths, 5);
    a.line.lengthWonBy = platform::FitText(o.lengthWonBy, 4);
    a.line.grade = platform::FitText(o.grade, 2);
    a.line.odds = platform::FitText("5.00", 5);
    a.line.starts = o.starts;
    a.line.wins = o.wins;
    a.line.places = o.places;
    a.line.shows = o.shows;
    // Any link but 0 only says that more lines follow.
    a.nextLine = o.last ? 0 : static_cast<std::int32_t>(i + 2);
    const platform::Bytes bytes = a.Encode();
    files.Print(kArchiveFile, std::string(bytes.begin(), bytes.end()));
  }
  files.Close(kArchiveFile);
}

// The racing date of the card: the Saturday after the home greyhounds'
// last races.
constexpr char kCardDate[] = "11/01/25";

struct CardRace {
  int raceNumber;
  const char* course;
  const char* grade;
  const char* performance;
  std::array<const char*, 9> posts;  // "" = no runner
};

// Two evening races of the four home greyhounds, two in each.
const CardRace kCard[] = {
    {1, "5", "B", "E", {"", "", "RED ARROW", "", "BLUE COMET", "", "", "", ""}},
    {2, "3", "C", "E", {"", "MIDNIGHT EXPRESS", "", "", "", "", "SANDY'S GIRL", "", ""}},
};

// SETUP.TXT under the data path of set 1 (the folder itself): one race per
// line, the names in columns of 17 by post, columns 154-216 unused, then
// course, grade (2), performance, date (8) and race number (2).
void WriteCard(platform::FileTable& files) {
  constexpr int kCardFile = 1;
  files.OpenOutput(kCardFile, "SETUP.TXT");
  for (const CardRace& race : kCard) {
    std::string line;
    for (const char* name : race.posts) line += platform::FitText(name, 17);
    line += std::string(63, ' ');
    line += race.course;
    line += platform::FitText(race.grade, 2);
    line += race.performance;
    line += kCardDate;
    const std::string number = std::to_string(race.raceNumber);
    line += std::string(2 - number.size(), ' ') + number;
    files.PrintLine(kCardFile, line);
  }
  files.Close(kCardFile);
}

// tipsheet.tpl: a tip sheet of the card with every token. Each token has the
// room of its value behind it (8 for the date, 2 for a course, 15 for a
// label or a name, 11 for the longest pick string, 30 for a comment), as the
// values overwrite the line without lengthening it.
void WriteTemplate(platform::FileTable& files) {
  const char* const lines[] = {
      "+--------------------------------------------------------------+",
      "|  KESTRANE TIP SHEET                    RACING DATE !D        |",
      "+--------------------------------------------------------------+",
      "|  RACE 1                                        COURSE !T01   |",
      "|  1ST !N01.01         2ND !N01.02                             |",
      "|  !S01            !P01.01         !S02            !P01.02     |",
      "|  !S03            !P01.03         !S04            !P01.04     |",
      "|  NOTE: !C01                                                  |",
      "+--------------------------------------------------------------+",
      "|  RACE 2                                        COURSE !T02   |",
      "|  1ST !N02.01         2ND !N02.02                             |",
      "|  !S02            !P02.02         !S03            !P02.03     |",
      "|  !S04            !P02.04                                     |",
      "|  NOTE: !C02                                                  |",
      "+--------------------------------------------------------------+",
  };
  constexpr int kTemplateFile = 1;
  files.OpenOutput(kTemplateFile, "tipsheet.tpl");
  for (const char* line : lines) files.PrintLine(kTemplateFile, line);
  files.Close(kTemplateFile);
}

// An analysis of the card appends to the tip file of its date, and a race
// once posted there cannot be posted again: a folder written anew starts
// without it.
void RemoveCardTipFile(platform::FileTable& files) {
  files.TryRemove(data::TipFileName("", kCardDate, data::kEveningTipExtension));
}

// Drive A: of the demo, the diskette of the back-up.
void MakeDriveA(platform::FileTable& files) {
  if (!files.FolderExists("drive_a")) files.MakeDir("drive_a");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vuzo-demo <folder>\n";
    return 2;
  }
  const fs::path folder = argv[1];
  const fs::path racing = folder / "drive_c" / "RACING";
  std::error_code ec;
  fs::create_directories(racing, ec);
  if (ec) {
    std::cerr << "vuzo-demo: cannot make " << racing.string() << ": " << ec.message() << "\n";
    return 1;
  }

  try {
    for (const char* name : {data::kFactorFileName, data::kDefaultSetFileName, data::kMaskFileName}) {
      fs::remove(folder / name, ec);
    }
    Folder current(folder);
    platform::FileTable& files = current.files;
    data::OpenFactorFile(files, data::kVuzoFactorFile);
    files.Put(data::kVuzoFactorFile, 1, Set("", 1.5f, 2).Encode());
    files.Put(data::kVuzoFactorFile, 2, Set("C:\\RACING\\", 2, 1.5f).Encode());
    files.Close(data::kVuzoFactorFile);
    data::WriteDefaultSetNumber(files, 1);
    WriteMasks(files);
    WriteManual(files);
    WriteArchive(files);
    MakeDriveA(files);
    WriteCard(files);
    WriteTemplate(files);
    RemoveCardTipFile(files);
    WriteDogFiles(folder, kHomeDogs);
    WriteDogFiles(racing, kRacingDogs);
  } catch (const platform::EndProgram& e) {
    std::cerr << "vuzo-demo: cannot write the sample data in " << folder.string() << ": " << e.message
              << "\n";
    return 1;
  }
  std::cout << "vuzo-demo: sample data written to " << folder.string() << "\n";
  return 0;
}
