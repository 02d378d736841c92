#pragma once
// The tip sheet's tables of one run: the post and name of each standing of
// each race, each race's course and comment, and the masks' labels and
// patterns that the picks are built from.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vuzo {

inline constexpr int kTipRaces = 16;      // races 0..15
inline constexpr int kTipStandings = 10;  // standings 0..9
inline constexpr int kTipMasks = 16;      // masks 0..15 (0 is never loaded)

inline constexpr int kTipNameWidth = 15;
inline constexpr int kRaceCourseWidth = 2;
inline constexpr int kRaceCommentWidth = 30;

struct TipSheetTables {
  // Cleared: posts 0, every text slot characters of code 0.
  std::array<std::array<std::int16_t, kTipStandings>, kTipRaces> TipPost{};
  std::array<std::array<std::string, kTipStandings>, kTipRaces> TipName;
  std::array<std::string, kTipRaces> RaceCourse;
  std::array<std::string, kTipRaces> RaceComment;

  TipSheetTables();

  // One tip record: the post and name of its race and standing and the
  // race's course (and a blank). A record of a race or standing that has no
  // slot is skipped (false).
  bool StoreTip(int race, int standing, std::int16_t post, std::string_view name,
                std::string_view course);
  // A comment for `race` (cut or blank-padded); false when it has no slot.
  bool StoreComment(int race, std::string_view comment);
};

// The two texts of an auto-pick mask that the tip sheet uses.
struct PickMask {
  std::string label = std::string(15, '\0');
  std::string pattern = std::string(50, '\0');
};
using PickMasks = std::array<PickMask, kTipMasks>;

}  // namespace vuzo
