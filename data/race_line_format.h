#pragma once
// The printed form of race lines, shared by the race-line printout of vuzo
// and the archived-lines printout: the header, one line per race line and
// the career totals.
#include <cstdint>
#include <string>

#include "data/race_line.h"

namespace data {

inline constexpr char kRaceLinePrintoutHeader[] =
    "Race Date    Number     Post to Finish    LWB   Run Time   Grade";

// How `runningTime` is held: seconds with two decimals in dog.dat ("30.45"),
// hundredths of a second in the archive of race lines ("3045").
enum class RunningTimeUnit { Seconds, Hundredths };

// One race line as printed, without its line end: the race date at column 1,
// race number 15, post to finish 28, lengths won by 41 ("###.#"), running
// time in seconds 50 ("##.##"), grade 63 and `number` 75 ("###").
std::string PrintedRaceLine(const RaceLine& line, std::int64_t number,
                            RunningTimeUnit unit = RunningTimeUnit::Seconds);

// "Current Starts - ", the starts, "  Wins - " ... each number printed alone.
std::string CareerTotalsLine(std::int16_t starts, std::int16_t wins, std::int16_t places, std::int16_t shows);

}  // namespace data
