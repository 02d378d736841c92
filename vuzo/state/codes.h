#pragma once
// The numbers that carry a meaning between vuzo's operations: the values of
// StatusCode, the numbers of the messages shown through the message box, the
// entry screen's modes and the opening stage of the tip files. The race-line
// items' numbers stand with their table in data/race_line_items.h.
#include <cstdint>

#include "platform/errors.h"

namespace vuzo {

// The values of StatusCode. No operation sets any other.
namespace status {
inline constexpr std::int16_t kNone = 0;  // nothing to report
// Cancelled, not found, or the name typed for a new greyhound is already in
// the index: the menus do not go on to the next step.
inline constexpr std::int16_t kCancelled = -1;
inline constexpr std::int16_t kNoLineChosen = -2;     // the correction's choice chose none
inline constexpr std::int16_t kEndedAtEmptyItem = 1;  // an entry ended by Enter on an empty item
// The errors after which the error handler went on with the next step: it
// leaves their number.
inline constexpr std::int16_t kPrinterNotReady = platform::err::kDeviceTimeout;  // 24
inline constexpr std::int16_t kOutOfPaper = platform::err::kOutOfPaper;          // 27
inline constexpr std::int16_t kFileNotFound = platform::err::kFileNotFound;      // 53
inline constexpr std::int16_t kDiskFull = platform::err::kDiskFull;              // 61
}  // namespace status

// Message numbers of the message box. The printer and file errors 24, 27,
// 53, 61, 70, 71, 75 and 76 are shown under their own error number.
namespace msg {
inline constexpr int kNameExists = 1;
inline constexpr int kNotInFiles = 2;  // the greyhound is not in the index
inline constexpr int kRunningTime = 3;
inline constexpr int kPostToFinish = 4;
inline constexpr int kLengthWonBy = 5;
inline constexpr int kTaggedNoUse = 6;
inline constexpr int kTrackPref = 13;
inline constexpr int kCourseCodes = 20;
inline constexpr int kAlreadyPosted = 21;
inline constexpr int kRaceNotInTipFile = 22;
inline constexpr int kPerformances = 25;
inline constexpr int kRaceNumberRange = 80;
inline constexpr int kKennelNumber = 81;
inline constexpr int kSetupComplete = 90;  // all races of the date in SETUP.TXT done
inline constexpr int kUnidentifiedError = 99;
inline constexpr int kTooManyFiles = 123;  // for error 67: the CONFIG.SYS FILES=20 advice
// For error 70 when the data files are refused because another program of the
// system holds them.
inline constexpr int kDataFilesInUse = 170;
}  // namespace msg

// AddLinesMode: what the entry screen is drawn and run for.
inline constexpr std::int16_t kNewGreyhoundMode = 0;  // menu A
inline constexpr std::int16_t kAddLinesMode = 1;      // menu B

// OpeningStage while a tip file is opened: from then on a path that is not
// found makes the tip files' folder.
inline constexpr std::int16_t kTipFileStage = 4;

}  // namespace vuzo
