#pragma once
// The tokens of a tip-sheet template line: "!D" the racing date, "!Tnn" a
// race's course, "!Snn" a mask's label, "!Prr.mm" a pick string, "!Nrr.kk" a
// greyhound's name, "!Cnn" a race's comment.
#include <string>
#include <string_view>

#include "vuzo/analysis/tip_sheet_tables.h"

namespace vuzo {

// One template line with its tokens replaced; the line keeps its length.
// "!D" goes first, then the leftmost of the first of "!T", "!S", "!P", "!N",
// "!C" found, and the search starts again over the whole line, replaced text
// included, until no token is left or the line comes back to a content it
// already had. A token naming a slot the tables lack is only blanked.
std::string ReplaceTokens(std::string_view templateLine, std::string_view racingDate,
                          const TipSheetTables& tables, const PickMasks& masks);

}  // namespace vuzo
