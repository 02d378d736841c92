/*
 * Fills the tables that the template's tokens are replaced from; both store methods check their
 * indexes before writing, so a refused call changes nothing.
 */
#include "vuzo/analysis/tip_sheet_tables.h"

#include "platform/bytes.h"
#include "platform/slot.h"

namespace vuzo {

TipSheetTables::TipSheetTables() {
  for (auto& race : TipName) race.fill(std::string(kTipNameWidth, '\0'));
  RaceCourse.fill(std::string(kRaceCourseWidth, '\0'));
  RaceComment.fill(std::string(kRaceCommentWidth, '\0'));
}

bool TipSheetTables::StoreTip(int race, int standing, std::int16_t post, std::string_view name,
                              std::string_view course) {
  // Race 15 with standing 9 is the last pair accepted; race 16 would index past the arrays.
  if (race < 0 || race >= kTipRaces || standing < 0 || standing >= kTipStandings) return false;
  TipPost[platform::Slot(race)][platform::Slot(standing)] = post;
  TipName[platform::Slot(race)][platform::Slot(standing)] = platform::FitText(name, kTipNameWidth);
  // The course is kept per race, not per standing, so the last record stored for a race decides
  // it.
  RaceCourse[platform::Slot(race)] =
      platform::FitText(std::string(course.substr(0, 1)) + " ", kRaceCourseWidth);
  return true;
}

bool TipSheetTables::StoreComment(int race, std::string_view comment) {
  if (race < 0 || race >= kTipRaces) return false;
  RaceComment[platform::Slot(race)] = platform::FitText(comment, kRaceCommentWidth);
  return true;
}

}  // namespace vuzo
