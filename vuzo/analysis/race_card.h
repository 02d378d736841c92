#pragma once
// The race card of each race of the analysis: the starting screen, the
// racing date, the race's questions and runners, and the runner lookup.
#include "vuzo/analysis/analysis_call.h"

namespace vuzo {

void DrawStartingScreen(AnalysisCall& call);
void AskRacingDate(AnalysisCall& call);
// Steps 1 to 10 of a race: its number, grade, course, performance, lines per
// runner and runners, typed or from the card.
void AskRaceCard(AnalysisCall& call);
// Finds the runner of `post` in the index, lets the user type the name
// again, or scratches the runner. True when found.
bool LookUpRunner(AnalysisCall& call, int post);

}  // namespace vuzo
