#pragma once
// The analysis's tip file (file 4) of the race being analysed.
#include "vuzo/analysis/analysis_call.h"

namespace vuzo {

void OpenRaceTipFile(AnalysisCall& call);
// Writes `post`'s record at the running record number, as `standing`.
void WriteTipRecord(AnalysisCall& call, int post, int standing);

}  // namespace vuzo
