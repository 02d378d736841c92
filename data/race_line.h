#pragma once
// The record of dog.dat: one race of one greyhound. It keeps the bytes it was
// read with, so the unused and reserved bytes go back unchanged when it is
// written.
#include <cstdint>
#include <string>

#include "platform/bytes.h"

namespace data {

inline constexpr int kRaceLineLength = 124;
// A deleted line's name: "******" and 12 blanks.
inline const std::string kDeletedLineMark = "******            ";

// The name that a removed greyhound's first line carries: its 18-character
// `name` with "*" in the 18th place.
inline std::string WithRemovalMark(std::string name) {
  name.resize(18, ' ');
  name[17] = '*';
  return name;
}

// One race of one greyhound (dog.dat, 124 bytes).
struct RaceLine {
  platform::Bytes raw = platform::Bytes(kRaceLineLength, 0);
  std::string name = std::string(18, '\0');                  // 0, 18
  std::string year = std::string(2, '\0');                   // 18, 2
  std::string raceDate = std::string(9, '\0');               // 20, 9
  std::string raceNumber = std::string(2, '\0');             // 29, 2
  std::string postToFinish = std::string(5, '\0');           // 31, 5
  std::string runningTime = std::string(5, '\0');            // 36, 5
  std::string lengthWonBy = std::string(4, '\0');            // 41, 4
  std::string grade = std::string(2, '\0');                  // 45, 2
  std::string odds = std::string(5, '\0');                   // 47, 5
  std::int16_t starts = 0, wins = 0, places = 0, shows = 0;  // 52, 54, 56, 58
  std::string tag = std::string(1, '\0');                    // 60
  std::string trackPref = std::string(1, '\0');              // 61
  std::string course = std::string(1, '\0');                 // 62
  std::string performance = std::string(1, '\0');            // 63
  std::string comments = std::string(22, '\0');              // 64, 22
  std::int16_t kennelNumber = 0;                             // 106
  std::int32_t nextLine = 0;                                 // 112
  std::int32_t priorFirstLine = 0;                           // 116

  static RaceLine Decode(const platform::Bytes& bytes);
  // Decode into this line, reusing the room of its texts and bytes.
  void DecodeFrom(const platform::Bytes& bytes);
  // `raw` with every field written at its offset (texts cut or blank-padded).
  platform::Bytes Encode() const;
};

}  // namespace data
