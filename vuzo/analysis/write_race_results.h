#pragma once
// The posting of one race's results: a new race line for each finisher in
// the index, a record of the race in the results log, and the race marked
// posted in its tip file.
#include <cstdint>
#include <string_view>

#include "data/race_line.h"
#include "platform/platform.h"
#include "vuzo/analysis/race_results.h"
#include "vuzo/analysis/tip_file_answer.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

inline constexpr int kResultsLogFile = 10;

// The finisher of `place` as its new race line: `line`, the greyhound's last
// line, with the race's fields put in and its totals counted up. False, with
// `line` partly changed, when a career total would pass 32767.
bool MakePostedLine(data::RaceLine& line, std::string_view indexName, const RaceResults& results, int place,
                    std::string_view racingDate, std::string_view raceGrade);

// Posts the race, the tip file being open as file 5 with `tipRecords` whole
// records: reopens dog.dat and dog.idx, appends each finisher's new line
// (written before its chain is relinked to it), appends the race to
// results.fil and marks its tip records posted, last. Stops at the first
// failed write, so that no chain points at a record that was never written;
// false then. Posting the race again finishes it: a finisher whose chain
// already ends in its line of the race gets no second one, and a results
// record like the log's last is not written twice.
bool WriteRaceResults(platform::Platform& pf, VuzoState& st, const RaceResults& results,
                      std::int64_t tipRecords);

}  // namespace vuzo
