#include "vuzo/analysis/pick_string.h"

#include <string>

#include "platform/slot.h"
#include "platform/text.h"

namespace vuzo {
namespace {

// The first character of a post written as its digits ("0" for no post);
// "0" for a race without a slot.
char PostCharacter(const TipSheetTables& tables, int race, int standing) {
  if (race < 0 || race >= kTipRaces) return '0';
  return std::to_string(tables.TipPost[platform::Slot(race)][platform::Slot(standing)])[0];
}

int DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

std::string BuildPickString(const TipSheetTables& tables, const PickMasks& masks, int mm, int rr) {
  std::string picks = platform::TrimRight(masks[platform::Slot(mm)].pattern);
  for (std::size_t i = 0; i < picks.size(); ++i) {
    const char c = picks[i];
    if (c == ',') {
      picks[i] = ' ';
    } else if (c == '+') {
      // Only mask 1 reads the next race after a "+"; a "+" that ends the
      // pattern has nothing after it and stays as it is.
      if (mm == 1 && i + 1 < picks.size()) {
        picks[i + 1] = PostCharacter(tables, rr + 1, DigitValue(picks[i + 1]));
        ++i;
      }
    } else if (c >= '1' && c <= '9') {
      picks[i] = PostCharacter(tables, rr, c - '0');
    }
  }
  return picks;
}

}  // namespace vuzo
