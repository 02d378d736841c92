#include "vuzo/analysis/tip_file_answer.h"

#include "data/tip_record.h"
#include "platform/text.h"

namespace vuzo {

std::string AnsweredTipFileName(std::string_view dataPathPrefix, std::string_view racingDate,
                                std::string_view performanceAnswer) {
  const bool matinee = platform::Contains(platform::UpperCase(performanceAnswer), "M");
  return data::TipFileName(dataPathPrefix, racingDate,
                           matinee ? data::kMatineeTipExtensionAsTyped : data::kEveningTipExtension);
}

}  // namespace vuzo
