/*
 * Turns the answer about the performance into a tip file name, and decodes single records from the
 * file the caller has opened under kAnsweredTipFile.
 */
#include "vuzo/analysis/tip_file_answer.h"

#include <optional>

#include "data/tip_record.h"
#include "platform/text.h"

namespace vuzo {

std::string AnsweredTipFileName(std::string_view dataPathPrefix, std::string_view racingDate,
                                std::string_view performanceAnswer) {
  // The M may stand anywhere in the answer, so "pm" picks the matinee file too.
  const bool matinee = platform::Contains(platform::UpperCase(performanceAnswer), "M");
  return data::TipFileName(dataPathPrefix, racingDate,
                           matinee ? data::kMatineeTipExtensionAsTyped : data::kEveningTipExtension);
}

bool ReadAnsweredTipRecord(platform::FileTable& files, std::int64_t record, data::TipRecord& buffer) {
  const std::optional<platform::Bytes> bytes = files.Get(kAnsweredTipFile, record);
  if (!bytes) return false;
  buffer = data::TipRecord::Decode(*bytes);
  return true;
}

}  // namespace vuzo
