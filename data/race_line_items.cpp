/*
 * Moves a race line's fields to and from numbered item texts by looping over kRaceLineItems. The
 * kennel number has no text pointer there and takes its own path: LoadItems turns it into text,
 * and KennelNumberOf turns text back into a number that the caller stores.
 */
#include "data/race_line_items.h"

#include "platform/slot.h"
#include "platform/text.h"

namespace data {

// Searched by number, not indexed: the tag is item 20 but stands in the fourteenth row.
const RaceLineItem* FindRaceLineItem(int item) {
  for (const RaceLineItem& i : kRaceLineItems) {
    if (i.item == item) return &i;
  }
  return nullptr;
}

bool KeepsAnyText(int item) {
  const RaceLineItem* i = FindRaceLineItem(item);
  return i != nullptr && i->keepsAnyText;
}

void LoadItems(const RaceLine& line, ItemTexts& items) {
  for (const RaceLineItem& i : kRaceLineItems) {
    if (i.text != nullptr) items[platform::Slot(i.item)] = line.*i.text;
  }
  items[item::kKennelNumber] = platform::IntegerText(line.kennelNumber);
}

void StoreItemTexts(const ItemTexts& items, RaceLine& line) {
  for (const RaceLineItem& i : kRaceLineItems) {
    if (i.text != nullptr && i.item != item::kName)
      line.*i.text = platform::FitText(items[platform::Slot(i.item)], i.width);
  }
}

std::optional<std::int16_t> KennelNumberOf(const std::string& text) {
  return platform::ToInt16(platform::NumericValue(text));
}

// Returns a reference, so assigning to it changes the walk state.
std::int16_t& CareerTotal(RaceLineWalk& walk, int total) {
  switch (total) {
    case item::kStarts: return walk.CareerStarts;
    case item::kWins: return walk.CareerWins;
    case item::kPlaces: return walk.CareerPlaces;
    default: return walk.CareerShows;
  }
}

}  // namespace data
