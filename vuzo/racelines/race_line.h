#pragma once
// The records of dog.dat and dog.idx. Each keeps the bytes it was read with,
// so the unused and reserved bytes go back unchanged when it is written.
#include <cstdint>
#include <string>

#include "platform/bytes.h"

namespace vuzo {

inline constexpr int kRaceLineLength = 124;
inline constexpr int kIndexEntryLength = 22;
// A deleted line's name: "******" and 12 blanks.
inline const std::string kDeletedLineMark = "******            ";
// A removed greyhound's index name: 18 asterisks.
inline const std::string kDeletedNameMark = "******************";

// One race of one greyhound (dog.dat, 124 bytes).
struct RaceLine {
  platform::Bytes raw = platform::Bytes(kRaceLineLength, 0);
  std::string name = std::string(18, '\0');          // 0, 18
  std::string year = std::string(2, '\0');           // 18, 2
  std::string raceDate = std::string(9, '\0');       // 20, 9
  std::string raceNumber = std::string(2, '\0');     // 29, 2
  std::string postToFinish = std::string(5, '\0');   // 31, 5
  std::string runningTime = std::string(5, '\0');    // 36, 5
  std::string lengthWonBy = std::string(4, '\0');    // 41, 4
  std::string grade = std::string(2, '\0');          // 45, 2
  std::string odds = std::string(5, '\0');           // 47, 5
  std::int16_t starts = 0, wins = 0, places = 0, shows = 0;  // 52, 54, 56, 58
  std::string tag = std::string(1, '\0');            // 60
  std::string trackPref = std::string(1, '\0');      // 61
  std::string course = std::string(1, '\0');         // 62
  std::string performance = std::string(1, '\0');    // 63
  std::string comments = std::string(22, '\0');      // 64, 22
  std::int16_t kennelNumber = 0;                     // 106
  std::int32_t nextLine = 0;                         // 112
  std::int32_t priorFirstLine = 0;                   // 116

  static RaceLine Decode(const platform::Bytes& bytes);
  // `raw` with every field written at its offset (texts cut or blank-padded).
  platform::Bytes Encode() const;
};

// One greyhound of the index (dog.idx, 22 bytes).
struct IndexEntry {
  platform::Bytes raw = platform::Bytes(kIndexEntryLength, 0);
  std::string name = std::string(18, '\0');  // 0, 18
  std::int32_t firstLine = 0;                // 18

  static IndexEntry Decode(const platform::Bytes& bytes);
  platform::Bytes Encode() const;
};

}  // namespace vuzo
