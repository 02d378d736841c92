#pragma once
// The tip file that the tip sheet and results posting read: its name by the
// answer to their performance question, and the reading of its records.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/tip_record.h"
#include "platform/files.h"

namespace vuzo {

// The file number of the tip file that the tip sheet and results posting
// read.
inline constexpr int kAnsweredTipFile = 5;

// The matinee file (written ".Mat") when the answer holds an M in either
// case, the evening file (".dat") for any other answer, Esc and Enter
// included.
std::string AnsweredTipFileName(std::string_view dataPathPrefix, std::string_view racingDate,
                                std::string_view performanceAnswer);

// Record `record` of that tip file into `buffer`; false when the read failed
// and the error handler went on (then `buffer` is untouched).
bool ReadAnsweredTipRecord(platform::FileTable& files, std::int64_t record, data::TipRecord& buffer);

}  // namespace vuzo
