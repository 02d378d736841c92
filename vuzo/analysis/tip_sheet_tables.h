#pragma once
// The tip sheet's tables of one run: the post and name of each standing of
// each race, and each race's course and comment.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/auto_pick_mask.h"

namespace vuzo {

inline constexpr int kTipRaces = 16;                   // races 0..15
inline constexpr int kTipStandings = 10;               // standings 0..9
inline constexpr int kTipMasks = data::kMaxMasks + 1;  // masks 0..15 (0 is never loaded)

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
  bool StoreTip(int race, int standing, std::int16_t post, std::string_view name, std::string_view course);
  // A comment for `race` (cut or blank-padded); false when it has no slot.
  bool StoreComment(int race, std::string_view comment);
};

// The masks as MaskTable holds them, slot k = mask k.
using PickMasks = std::array<data::AutoPickMask, kTipMasks>;

}  // namespace vuzo
