#include "vuzo/analysis/tip_tokens.h"

#include <optional>
#include <unordered_set>

#include "platform/slot.h"
#include "platform/text.h"
#include "vuzo/analysis/pick_string.h"

namespace vuzo {
namespace {

// Blanks `blanks` characters from `pos`, then writes `value` from `pos`;
// both stop at the line's end.
void Overwrite(std::string& line, std::size_t pos, std::size_t blanks, std::string_view value) {
  for (std::size_t i = pos; i < line.size() && i < pos + blanks; ++i) line[i] = ' ';
  for (std::size_t i = 0; i < value.size() && pos + i < line.size(); ++i) line[pos + i] = value[i];
}

// `text` from `pos`, at most `count` characters ("" past the end).
std::string_view Part(std::string_view text, std::size_t pos, std::size_t count = std::string_view::npos) {
  return pos < text.size() ? text.substr(pos, count) : std::string_view();
}

// A number rounded halves to even, as a slot of `slots` (0..slots-1);
// nullopt for any value outside them, however large.
std::optional<int> Slot(double value, int slots) {
  const double n = platform::RoundHalfEven(value);
  if (!(n >= 0 && n < slots)) return std::nullopt;
  return static_cast<int>(n);
}

// nn: the two characters after the token.
double TwoAfter(std::string_view line, std::size_t pos) {
  return platform::NumericValue(Part(line, pos + 2, 2));
}

// rr: everything after the token read as one decimal number.
double RaceAfter(std::string_view line, std::size_t pos) {
  return platform::NumericValue(Part(line, pos + 2));
}

// mm or kk: the two characters after the first "." among the seven
// characters from the token; 0 without a ".".
double SecondNumber(std::string_view line, std::size_t pos) {
  const std::size_t dot = Part(line, pos, 7).find('.');
  if (dot == std::string_view::npos) return 0;
  return platform::NumericValue(Part(line, pos + dot + 1, 2));
}

// Where the next token to replace stands and which it is; npos when none.
std::size_t NextToken(const std::string& line, char& kind) {
  static constexpr char kOrder[] = {'D', 'T', 'S', 'P', 'N', 'C'};
  for (char k : kOrder) {
    const char token[] = {'!', k, '\0'};
    const std::size_t pos = line.find(token);
    if (pos != std::string::npos) {
      kind = k;
      return pos;
    }
  }
  return std::string::npos;
}

}  // namespace

std::string ReplaceTokens(std::string_view templateLine, std::string_view racingDate,
                          const TipSheetTables& tables, const PickMasks& masks) {
  std::string line(templateLine);
  std::unordered_set<std::string> seen;
  char kind = 0;
  for (std::size_t pos; (pos = NextToken(line, kind)) != std::string::npos;) {
    if (seen.empty()) seen.insert(line);
    switch (kind) {
      case 'D': Overwrite(line, pos, 2, racingDate); break;
      case 'T': {
        const auto race = Slot(TwoAfter(line, pos), kTipRaces);
        Overwrite(line, pos, 4, race ? std::string_view(tables.RaceCourse[platform::Slot(*race)]) : "");
        break;
      }
      case 'S': {
        const auto mask = Slot(TwoAfter(line, pos), kTipMasks);
        Overwrite(line, pos, 4, mask ? std::string_view(masks[platform::Slot(*mask)].label) : "");
        break;
      }
      case 'P': {
        const auto race = Slot(RaceAfter(line, pos), kTipRaces);
        const auto mask = Slot(SecondNumber(line, pos), kTipMasks);
        Overwrite(line, pos, 7, race && mask ? BuildPickString(tables, masks, *mask, *race) : "");
        break;
      }
      case 'N': {
        const auto race = Slot(RaceAfter(line, pos), kTipRaces);
        const auto standing = Slot(SecondNumber(line, pos), kTipStandings);
        Overwrite(line, pos, 7,
                  race && standing
                      ? std::string_view(tables.TipName[platform::Slot(*race)][platform::Slot(*standing)])
                      : "");
        break;
      }
      case 'C': {
        // The comment's number is read where the template line had it, so a
        // comment that holds its own token names the same comment again.
        const auto race = Slot(TwoAfter(templateLine, pos), kTipRaces);
        Overwrite(line, pos, 4, race ? std::string_view(tables.RaceComment[platform::Slot(*race)]) : "");
        break;
      }
    }
    if (!seen.insert(line).second) break;
  }
  return line;
}

}  // namespace vuzo
