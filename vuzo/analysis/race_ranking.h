#pragma once
// The table of factored totals, the tip records and the adjustment.
#include "vuzo/analysis/analysis_call.h"

namespace vuzo {

void RankRace(AnalysisCall& call);

}  // namespace vuzo
