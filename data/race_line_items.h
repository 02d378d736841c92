#pragma once
// A race line's items: the numbers by which the line's entry and correction
// name its fields, and the one table from item to field that every writer of
// a race line from typed items goes by. Where an item is shown on a screen
// is the screen's business, not this table's.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/race_line.h"
#include "data/walk_state.h"

namespace data {

// Item numbers. Item k is held in slot k of the items' texts; the career
// totals 14 to 17 are held in the walk state instead.
namespace item {
inline constexpr int kName = 1;
inline constexpr int kKennelNumber = 2;
inline constexpr int kRaceDate = 3;
inline constexpr int kRaceNumber = 4;
inline constexpr int kPostToFinish = 5;
inline constexpr int kLengthWonBy = 6;
inline constexpr int kRunningTime = 7;
inline constexpr int kGrade = 8;
inline constexpr int kOdds = 9;
inline constexpr int kTrackPref = 10;
inline constexpr int kCourse = 11;
inline constexpr int kPerformance = 12;
inline constexpr int kComments = 13;
inline constexpr int kLastTyped = kComments;  // items 1 to 13 are typed
inline constexpr int kStarts = 14;
inline constexpr int kWins = 15;
inline constexpr int kPlaces = 16;
inline constexpr int kShows = 17;
inline constexpr int kTag = 20;  // the slot of the NO USE tag
inline constexpr int kSlots = 25;
}  // namespace item

// The items' texts: item k in slot k, 1 to 25 (slot 0 unused).
using ItemTexts = std::array<std::string, item::kSlots + 1>;

// One item of a race line.
struct RaceLineItem {
  int item;
  // Its text field; nullptr for the kennel number, which the line holds as
  // a 16-bit integer.
  std::string RaceLine::*text;
  std::size_t width;  // the text field's width
  // No check of the correction refuses any text there, Enter with nothing
  // typed included: the entry stores that as the empty text, the correction
  // takes it for no change.
  bool keepsAnyText;
};

// Items 1 to 13 and the tag, in that order.
inline constexpr std::array<RaceLineItem, 14> kRaceLineItems{{
    {item::kName, &RaceLine::name, 18, false},
    {item::kKennelNumber, nullptr, 0, true},
    {item::kRaceDate, &RaceLine::raceDate, 9, false},
    {item::kRaceNumber, &RaceLine::raceNumber, 2, true},
    {item::kPostToFinish, &RaceLine::postToFinish, 5, true},
    {item::kLengthWonBy, &RaceLine::lengthWonBy, 4, true},
    {item::kRunningTime, &RaceLine::runningTime, 5, false},
    {item::kGrade, &RaceLine::grade, 2, true},
    {item::kOdds, &RaceLine::odds, 5, false},
    {item::kTrackPref, &RaceLine::trackPref, 1, false},
    {item::kCourse, &RaceLine::course, 1, false},
    {item::kPerformance, &RaceLine::performance, 1, false},
    {item::kComments, &RaceLine::comments, 22, true},
    {item::kTag, &RaceLine::tag, 1, false},
}};

// The table's row of `item`; nullptr for a number that names no item there.
const RaceLineItem* FindRaceLineItem(int item);
// Whether item `item` keeps any text: 2, 4, 5, 6, 8 and 13.
bool KeepsAnyText(int item);

// The line's fields into the items: every text whole, blank padding
// included, and the kennel number as its text (a blank or "-", the digits).
void LoadItems(const RaceLine& line, ItemTexts& items);
// The items' texts into the line, each cut or blank-padded to its field's
// width: items 3 to 13 and the tag. The name, which comes from the greyhound
// and not from item 1, and the kennel number are the caller's.
void StoreItemTexts(const ItemTexts& items, RaceLine& line);
// The kennel number that item 2's text stands for: its numeric value
// rounded halves to even; nullopt when that does not fit 16 bits.
std::optional<std::int16_t> KennelNumberOf(const std::string& text);

// Item `total`, 14 to 17: the career total as the walk state holds it.
std::int16_t& CareerTotal(RaceLineWalk& walk, int total);

}  // namespace data
