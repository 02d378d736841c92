// The race line's items: each item's text lands in its own field at its
// offset and width, and comes back whole.
#include "data/race_line_items.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bytes.h"
#include "platform/slot.h"
#include "support/record_bytes.h"

namespace {

using data::ItemTexts;
using data::RaceLine;
namespace item = data::item;

// Where each item's text stands in the 124-byte record.
struct Place {
  int item;
  std::size_t offset;
  std::size_t width;
};
// The expected layout, stated apart from data::kRaceLineItems so that the tests do not check that
// table against itself. The name and the kennel number are left out because they follow rules of
// their own: the name is loaded but not stored back, and the number is not a text field.
const Place kTextPlaces[] = {
    {item::kRaceDate, 20, 9},    {item::kRaceNumber, 29, 2},  {item::kPostToFinish, 31, 5},
    {item::kLengthWonBy, 41, 4}, {item::kRunningTime, 36, 5}, {item::kGrade, 45, 2},
    {item::kOdds, 47, 5},        {item::kTrackPref, 61, 1},   {item::kCourse, 62, 1},
    {item::kPerformance, 63, 1}, {item::kComments, 64, 22},   {item::kTag, 60, 1},
};

// There is no range check: offset + width must not pass the end of b.
std::string At(const platform::Bytes& b, std::size_t offset, std::size_t width) {
  return std::string(b.begin() + static_cast<std::ptrdiff_t>(offset),
                     b.begin() + static_cast<std::ptrdiff_t>(offset + width));
}

// A text longer than any field, different for each item.
std::string LongText(int n) {
  // 28 characters, more than the widest field, the 22 of the comments. The first letter depends on
  // the item (1 gives 'B', 2 gives 'C'), so two items stored in each other's fields are told
  // apart.
  return std::string(1, static_cast<char>('A' + n)) + "0123456789abcdefghijklmnopq";
}

TEST(RaceLineItems, StoredTextsLandAtTheirFieldsCutToTheirWidths) {
  ItemTexts items;
  // Every slot is filled, even those StoreItemTexts must not write from, so that a stray write
  // changes the record and fails the last comparison.
  for (int n = 1; n <= item::kSlots; ++n) items[platform::Slot(n)] = LongText(n);
  RaceLine line = RaceLine::Decode(testing_support::DistinctBytes(data::kRaceLineLength));
  const platform::Bytes before = line.Encode();
  data::StoreItemTexts(items, line);
  platform::Bytes after = line.Encode();
  for (const Place& p : kTextPlaces) {
    EXPECT_EQ(At(after, p.offset, p.width), LongText(p.item).substr(0, p.width)) << p.item;
    // Put back what was there, so that what remains must be unchanged.
    std::copy(before.begin() + static_cast<std::ptrdiff_t>(p.offset),
              before.begin() + static_cast<std::ptrdiff_t>(p.offset + p.width),
              after.begin() + static_cast<std::ptrdiff_t>(p.offset));
  }
  // The name (from the greyhound, not item 1), the kennel number and every
  // other byte are not the items' to write.
  EXPECT_EQ(after, before);
}

TEST(RaceLineItems, ShortTextsAreBlankPadded) {
  ItemTexts items;
  for (const Place& p : kTextPlaces) items[platform::Slot(p.item)] = "7";
  RaceLine line;
  data::StoreItemTexts(items, line);
  const platform::Bytes b = line.Encode();
  for (const Place& p : kTextPlaces) {
    // A field of width 1 gets no blanks, just the "7"; the comments get 21.
    EXPECT_EQ(At(b, p.offset, p.width), "7" + std::string(p.width - 1, ' ')) << p.item;
  }
}

TEST(RaceLineItems, LoadedItemsHoldTheFieldsWholeAndStoreBackByteForByte) {
  const platform::Bytes bytes = testing_support::DistinctBytes(data::kRaceLineLength);
  const RaceLine line = RaceLine::Decode(bytes);
  ItemTexts items;
  data::LoadItems(line, items);
  // Loading and storing are not symmetric: the name does reach its item here, but StoreItemTexts
  // leaves the line's name alone.
  EXPECT_EQ(items[item::kName], At(bytes, 0, 18));
  for (const Place& p : kTextPlaces)
    EXPECT_EQ(items[platform::Slot(p.item)], At(bytes, p.offset, p.width)) << p.item;

  RaceLine back = line;
  for (const data::RaceLineItem& row : data::kRaceLineItems) {
    // A row may have no text member, and its null member pointer must not be applied to the line.
    if (row.text != nullptr) back.*row.text = "";  // so that every text must come from the items
  }
  back.name = line.name;  // not the items' to write
  data::StoreItemTexts(items, back);
  EXPECT_EQ(back.Encode(), bytes);
}

// The loaded text keeps a place for the sign, so 263 becomes " 263" with a leading blank while -7
// becomes "-7". KennelNumberOf has to accept that blank for the round trip to hold.
TEST(RaceLineItems, KennelNumberIsLoadedAsItsTextAndReadBackRounded) {
  struct Case {
    std::int16_t stored;
    const char* loaded;
  } loads[] = {{263, " 263"}, {0, " 0"}, {-7, "-7"}, {32767, " 32767"}};
  for (const Case& c : loads) {
    RaceLine line;
    line.kennelNumber = c.stored;
    ItemTexts items;
    data::LoadItems(line, items);
    EXPECT_EQ(items[item::kKennelNumber], c.loaded);
    EXPECT_EQ(data::KennelNumberOf(items[item::kKennelNumber]), c.stored);
  }
  // Halves go to the even neighbour: 12.5 down to 12, 13.5 up to 14. Rounding half up would give
  // 13 for the first.
  EXPECT_EQ(data::KennelNumberOf("12.5"), 12);
  EXPECT_EQ(data::KennelNumberOf("13.5"), 14);
  // A text without digits counts as 0, which is not the same as the nullopt given for a number out
  // of range.
  EXPECT_EQ(data::KennelNumberOf(""), 0);
  EXPECT_EQ(data::KennelNumberOf("\r"), 0);
  EXPECT_EQ(data::KennelNumberOf("-32768"), -32768);
  EXPECT_EQ(data::KennelNumberOf("32768"), std::nullopt);
  // The range applies to the rounded number: -32768.5 lies below the 16-bit minimum but rounds to
  // -32768, which fits. -32769 does not fit and gives no number rather than a wrapped one.
  EXPECT_EQ(data::KennelNumberOf("-32768.5"), -32768);  // halves to even
  EXPECT_EQ(data::KennelNumberOf("-32769"), std::nullopt);
}

TEST(RaceLineItems, ItemsThatKeepAnyText) {
  for (int n = 0; n <= item::kSlots; ++n) {
    const bool keeps = n == 2 || n == 4 || n == 5 || n == 6 || n == 8 || n == 13;
    EXPECT_EQ(data::KeepsAnyText(n), keeps) << n;
  }
}

TEST(RaceLineItems, EveryItemAndTheTagHaveOneRow) {
  for (int n = 0; n <= item::kSlots; ++n) {
    const data::RaceLineItem* row = data::FindRaceLineItem(n);
    // Slot 0 and the slots above kLastTyped, apart from the tag, have no row. FindRaceLineItem
    // returns null for them, so a caller going through all slots must test the result.
    if ((n >= 1 && n <= item::kLastTyped) || n == item::kTag) {
      ASSERT_NE(row, nullptr) << n;
      EXPECT_EQ(row->item, n);
    } else {
      EXPECT_EQ(row, nullptr) << n;
    }
  }
}

TEST(RaceLineItems, TotalsAreTheWalkStatesCareerTotals) {
  data::RaceLineWalk walk;
  // CareerTotal gives access to the total inside the walk itself, so assigning through it changes
  // what WalkTotals returns. Four different values show any mix-up in the order starts, wins,
  // places, shows.
  data::CareerTotal(walk, item::kStarts) = 10;
  data::CareerTotal(walk, item::kWins) = 3;
  data::CareerTotal(walk, item::kPlaces) = 2;
  data::CareerTotal(walk, item::kShows) = 1;
  EXPECT_EQ(data::WalkTotals(walk), (data::CareerTotals{10, 3, 2, 1}));
}

}  // namespace
