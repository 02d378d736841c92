#pragma once
// The line listing, choice and sums of a found runner.
#include "vuzo/analysis/analysis_call.h"

namespace vuzo {

void AnalyseRunner(AnalysisCall& call, int post);
void ShowTotalsBox(AnalysisCall& call, int post);

}  // namespace vuzo
