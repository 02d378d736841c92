#pragma once
// The picks of an auto-pick mask for one race.
#include <string>

#include "vuzo/analysis/tip_sheet_tables.h"

namespace vuzo {

// The pick string of mask `mm` (0..15) for race `rr` (0..15): the mask's
// pattern without its trailing blanks, "," made a blank, a digit k made the
// post of standing k of race rr, and for mask 1 the character after a "+"
// made the post of that standing of race rr + 1. One character for one.
std::string BuildPickString(const TipSheetTables& tables, const PickMasks& masks, int mm, int rr);

}  // namespace vuzo
