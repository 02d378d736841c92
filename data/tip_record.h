#pragma once
// The record of a tip file: one runner of one analysed race (115 bytes), and
// the name of the tip file of a racing date and performance.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace data {

inline constexpr int kTipRecordLength = 115;

// A new record is 115 zero bytes: `posted` is then a zero byte and so are the
// 17 unused bytes at its end, as the analysis writes them.
struct TipRecord {
  platform::Bytes raw = platform::Bytes(kTipRecordLength, 0);
  std::int16_t raceNumber = 0;                      // 0
  std::string analysisDate = std::string(9, '\0');  // 2, 9
  std::string grade = std::string(1, '\0');         // 11
  std::int16_t post = 0;                            // 12
  std::int16_t standing = 0;                        // 14
  std::string name = std::string(15, '\0');         // 16, 15
  double esp = 0;                                   // 31
  double lsp = 0;                                   // 39
  double gradeValue = 0;                            // 47
  double speed = 0;                                 // 55
  double attde = 0;                                 // 63
  double postValue = 0;                             // 71
  double propW = 0;                                 // 79
  double total = 0;                                 // 87
  std::string posted = std::string(1, '\0');        // 95: "Y" once the results are posted
  std::string course = std::string(1, '\0');        // 96
  std::string performance = std::string(1, '\0');   // 97
  // 98 to 114: unused

  static TipRecord Decode(const platform::Bytes& bytes);
  platform::Bytes Encode() const;
};

// The folder, under the data path, of the tip files and of the results log.
inline constexpr char kTipFolder[] = "tipsht";

// The extensions of the tip files: the analysis names the matinee file
// ".MAT", the tip sheet and results posting ".Mat" (the same file, as names
// are matched without regard to case); any other performance is ".dat".
inline constexpr std::string_view kMatineeTipExtension = ".MAT";
inline constexpr std::string_view kMatineeTipExtensionAsTyped = ".Mat";
inline constexpr std::string_view kEveningTipExtension = ".dat";

// `dataPathPrefix` + "tipsht\tip" + month + "-" + day + `extension`, month
// and day being characters 1-2 and 4-5 of `racingDate` (the year is not part
// of the name). What `racingDate` lacks of them is left out.
std::string TipFileName(std::string_view dataPathPrefix, std::string_view racingDate,
                        std::string_view extension);

}  // namespace data
