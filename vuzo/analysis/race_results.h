#pragma once
// One race's results as the user enters them for posting: the finish order,
// the finisher tables by place and the payouts, and the rules that fill
// them from the tip records and the answers.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vuzo {

inline constexpr int kPlaces = 10;  // places 0..9; 0 takes runners not in the finish order
inline constexpr int kMaxFinishers = 9;
inline constexpr int kMinFinishOrder = 8;

inline constexpr int kFinNameWidth = 15;
inline constexpr int kFinCallsWidth = 5;
inline constexpr int kFinLwbWidth = 5;
inline constexpr int kFinTimeWidth = 5;
inline constexpr int kFinOddsWidth = 5;
inline constexpr int kFinCommentWidth = 22;

struct RaceResults {
  std::int16_t PostRaceNumber = 0;
  std::string PostFinishOrder;
  std::int16_t FinisherCount = 8;
  std::string PostCourse = " ";
  std::string PostPerformance = " ";
  // Indexed by place; each slot of its table's width.
  std::array<std::string, kPlaces> FinName, FinCalls, FinLwb, FinTime, FinOdds, FinComment;
  std::int16_t quinellaPays = 0, trifectaPays = 0, winPays = 0;
  std::array<std::int16_t, 2> placePays{};  // first, second finisher
  std::array<std::int16_t, 3> showPays{};   // first, second, third finisher

  RaceResults() { Clear(); }
  // A new race: every table slot zero bytes, every payout 0.
  void Clear();
  void ClearPayouts();

  // One tip record of the race: its name goes to the place its post
  // finished in (PlaceOfPost).
  void TakeRunner(std::int16_t post, std::string_view name);
  // 9 when place 9's name begins with a character code of 65 or more, else 8.
  void CountFinishers();
};

// The place a post finished in: the first position of the post's last digit
// in the finish order. 0 when it does not occur, or only after the ninth
// character (the tables have no place beyond 9).
int PlaceOfPost(std::string_view finishOrder, std::int16_t post);

// The calls of `place` into its FinCalls, character by character: character 1
// the post that finished there (character `place` of the finish order),
// characters 2 to 4 as many of `calls` as it has (up to three), character 5
// the place as one digit. The other characters keep what they held.
void TakeCalls(std::string& finCalls, std::string_view finishOrder, int place, std::string_view calls);

// The lengths won by as stored: the winner's with a leading "-", cut or
// blank-padded to the field.
std::string LengthsWonBy(std::string_view answer, int place);

}  // namespace vuzo
