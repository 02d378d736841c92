#pragma once
// The record of results.fil, the results log: one posted race (294 bytes).
#include <array>
#include <cstdint>
#include <string>

#include "platform/bytes.h"

namespace data {

inline constexpr int kResultRecordLength = 294;
// Places 1 to 9 have a finisher's name; place 0 is never filled.
inline constexpr int kResultPlaces = 9;

// A new record is 294 zero bytes; what is not filled stays zero. The payouts
// are currency: ten-thousandths of the amount (platform::CurrencyOf).
struct ResultRecord {
  platform::Bytes raw = platform::Bytes(kResultRecordLength, 0);
  std::string raceDate = std::string(9, '\0');     // 0, 9
  std::string grade = std::string(2, '\0');        // 11, 2
  std::string finishOrder = std::string(5, '\0');  // 13, 5
  // Slot k (1 to 9): the name of the line posted for place k, at 18 + 18k.
  // Slot 0 stands for the unused bytes 18 to 35 and is not written.
  std::array<std::string, kResultPlaces + 1> finisherName;
  std::int64_t quinellaPays = 0;            // 198
  std::int64_t trifectaPays = 0;            // 206
  std::int64_t winPays = 0;                 // 214: the first finisher's
  std::array<std::int64_t, 2> placePays{};  // 222, 230: first, second finisher
  std::array<std::int64_t, 3> showPays{};   // 238, 246, 254: first to third
  // 9-10 and 262-293: unused

  ResultRecord();
  static ResultRecord Decode(const platform::Bytes& bytes);
  platform::Bytes Encode() const;
};

}  // namespace data
