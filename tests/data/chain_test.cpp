// The guarded chain walk and the appends.
#include "data/chain.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/index.h"
#include "platform/bytes.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "support/dog_files.h"
#include "support/file_size_limit.h"

namespace data_test {
namespace {

using data::WalkChain;
using data::WalkEnd;
using testing_support::Line;

class ChainTest : public testing_support::DogFilesTest {};

// Walks from `first` over the whole chain and gives the records read.
std::vector<std::int32_t> Walked(platform::FileTable& files, std::int32_t first, WalkEnd* end,
                                 int maxLines = data::kMaxLines) {
  data::RaceLine buffer;
  data::LineSlots slots{};
  auto r = WalkChain(files, buffer, first, slots, maxLines, [](int) { return true; });
  *end = r.end;
  return std::vector<std::int32_t>(slots.begin() + 1, slots.begin() + 1 + r.lines);
}

TEST_F(ChainTest, WalkEndsAtTheLineHoldingABadOrCircularLink) {
  struct Case {
    const char* what;
    std::int32_t badLink;  // nextLine of record 3
    WalkEnd end;
  } cases[] = {
      {"last line", 0, WalkEnd::LastLine},    {"circle", 2, WalkEnd::Circle},
      {"itself", 3, WalkEnd::Circle},         {"reserved record", 1, WalkEnd::BadLink},
      {"negative", -5, WalkEnd::BadLink},     {"past the end", 5, WalkEnd::BadLink},
      {"huge", 0x7fffffff, WalkEnd::BadLink},
  };
  for (const Case& c : cases) {
    files().CloseAll();
    WriteDat({data::RaceLine{}, Line("A", 3), Line("A", c.badLink), Line("B")});
    OpenFiles();
    WalkEnd end;
    EXPECT_EQ(Walked(files(), 2, &end), (std::vector<std::int32_t>{2, 3})) << c.what;
    EXPECT_EQ(end, c.end) << c.what;
  }
  // A first line that cannot hold a line: nothing is read.
  for (std::int32_t first : {0, 1, -1, 5}) {
    WalkEnd end;
    EXPECT_TRUE(Walked(files(), first, &end).empty()) << first;
    EXPECT_EQ(end, WalkEnd::BadLink);
  }
}

TEST_F(ChainTest, WalkStopsAtTheSlotLimitAndWhereTheVisitorSays) {
  std::vector<data::RaceLine> recs{data::RaceLine{}};
  for (int r = 2; r <= 96; ++r) recs.push_back(Line("A", r == 96 ? 0 : r + 1));
  WriteDat(recs);
  OpenFiles();
  WalkEnd end;
  auto all = Walked(files(), 2, &end);
  ASSERT_EQ(all.size(), 90u);
  EXPECT_EQ(all.back(), 91);
  EXPECT_EQ(end, WalkEnd::Full);
  EXPECT_EQ(Walked(files(), 2, &end, 49).size(), 49u);

  data::RaceLine buffer;
  data::LineSlots slots{};
  auto r = WalkChain(files(), buffer, 2, slots, 90, [](int k) { return k < 3; });
  EXPECT_EQ(r.lines, 3);
  EXPECT_EQ(r.end, WalkEnd::Stopped);
  EXPECT_EQ(slots[3], 4);
}

TEST_F(ChainTest, FindLastLineFollowsTheWholeChainWithTheSameGuards) {
  std::vector<data::RaceLine> recs{data::RaceLine{}};
  for (int r = 2; r <= 201; ++r) recs.push_back(Line("A", r == 201 ? 0 : r + 1));
  recs.push_back(Line("C", 203));  // 202 -> 203 -> 202
  recs.push_back(Line("C", 202));
  WriteDat(recs);
  OpenFiles();
  data::RaceLine buffer;
  EXPECT_EQ(data::FindLastLine(files(), buffer, 2), 201);
  EXPECT_EQ(data::FindLastLine(files(), buffer, 202), 203);
  EXPECT_EQ(data::FindLastLine(files(), buffer, 1), 0);
  EXPECT_EQ(data::FindLastLine(files(), buffer, 500), 0);
}

// Each line once, with whether the walk goes on past it; a circle or a bad
// link ends the walk at the line that holds it, as the visitor is told.
TEST_F(ChainTest, FollowChainTellsTheVisitorWhetherEachLineLinksOn) {
  WriteDat({data::RaceLine{}, Line("A", 3), Line("A", 4), Line("A"),  // 2 -> 3 -> 4
            Line("C", 6), Line("C", 5),                               // 5 -> 6 -> 5
            Line("D", -1), Line("E", 9)});                            // 8 -> past the end
  OpenFiles();
  using Seen = std::vector<std::pair<std::int32_t, bool>>;
  data::RaceLine buffer;
  auto follow = [&](std::int32_t first, int stopAfter = 1000) {
    Seen seen;
    const std::int32_t last = data::FollowChain(files(), buffer, first, [&](std::int32_t r, bool on) {
      seen.emplace_back(r, on);
      return static_cast<int>(seen.size()) < stopAfter;
    });
    return std::make_pair(last, seen);
  };
  EXPECT_EQ(follow(2), std::make_pair(4, Seen{{2, true}, {3, true}, {4, false}}));
  EXPECT_EQ(follow(5), std::make_pair(6, Seen{{5, true}, {6, false}}));
  EXPECT_EQ(follow(7), std::make_pair(7, Seen{{7, false}}));
  EXPECT_EQ(follow(8), std::make_pair(8, Seen{{8, false}}));
  EXPECT_EQ(follow(2, 2), std::make_pair(3, Seen{{2, true}, {3, true}}));
  EXPECT_EQ(buffer.nextLine, 4);  // the line stopped at
  for (std::int32_t first : {0, 1, -3, 9}) EXPECT_EQ(follow(first), std::make_pair(0, Seen{})) << first;
}

// The names of dog.dat in record order from a given record, in runs: a
// match beyond the first run is found, a partial last record never read.
TEST_F(ChainTest, ScanRaceLinesVisitsEachWholeRecordOnceFromTheFirstAsked) {
  std::vector<data::RaceLine> recs{data::RaceLine{}};
  for (int r = 2; r <= 5000; ++r) recs.push_back(Line(r == 4500 || r == 4700 ? "FAR" : "NEAR"));
  platform::Bytes bytes = testing_support::Concat(recs);
  const platform::Bytes partial = Line("FAR").Encode();
  bytes.insert(bytes.end(), partial.begin(), partial.begin() + 100);
  WriteFile("dog.dat", bytes);
  WriteIdx({});
  OpenFiles();
  std::vector<std::int64_t> visited;
  EXPECT_EQ(data::ScanRaceLines(files(), 3,
                                [&](std::int64_t r, std::string_view name) {
                                  visited.push_back(r);
                                  EXPECT_EQ(name.size(), 18u);
                                  return false;
                                }),
            0);
  ASSERT_EQ(visited.size(), 4998u);
  EXPECT_EQ(visited.front(), 3);
  EXPECT_EQ(visited.back(), 5000);
  const std::string far = platform::FitText("FAR", 18);
  auto isFar = [&](std::int64_t, std::string_view name) { return name == far; };
  EXPECT_EQ(data::ScanRaceLines(files(), 2, isFar), 4500);
  EXPECT_EQ(data::ScanRaceLines(files(), 4501, isFar), 4700);
  EXPECT_EQ(data::ScanRaceLines(files(), 4701, isFar), 0);
}

TEST_F(ChainTest, ReadRaceLineLeavesTheBufferAsItWasWhenTheReadFails) {
  WriteDat({data::RaceLine{}, Line("A", 7)});
  OpenFiles();
  data::RaceLine buffer;
  ASSERT_TRUE(data::ReadRaceLine(files(), buffer, 2));
  EXPECT_EQ(buffer.nextLine, 7);
  // Past the end: zero bytes, no error.
  ASSERT_TRUE(data::ReadRaceLine(files(), buffer, 9));
  EXPECT_EQ(buffer.name, std::string(18, '\0'));
  buffer.nextLine = 5;
  errors().Install([](int) { return platform::Answer::NextStep; });
  EXPECT_FALSE(data::ReadRaceLine(files(), buffer, 0));
  EXPECT_EQ(buffer.nextLine, 5);
}

// Only the greyhound's own lines, and its lines that correction deleted, may
// be linked to; the name is compared over all 18 characters.
TEST(MayLinkTo, OnlyTheGreyhoundsOwnOrDeletedLines) {
  const std::string bob = platform::FitText("BOB", 18);
  const struct {
    std::string lineName;
    bool linkable;
  } cases[] = {
      {bob, true},
      {data::kDeletedLineMark, true},
      {platform::FitText("ALF", 18), false},
      {platform::FitText("BOBBY", 18), false},  // contains the name: still another greyhound
      {"BOB              *", false},            // a removed greyhound's first line
      {std::string(18, '*'), false},
      {std::string(18, '\0'), false},  // a zero-filled record
      {platform::FitText("******", 17) + "*", false},
  };
  for (const auto& c : cases) {
    data::RaceLine line = Line("X");
    line.name = c.lineName;
    EXPECT_EQ(data::MayLinkTo(line, bob), c.linkable) << c.lineName;
  }
  // A removed greyhound (found by its name of asterisks) may link behind its
  // own lines of that name.
  data::RaceLine line = Line("X");
  line.name = std::string(18, '*');
  EXPECT_TRUE(data::MayLinkTo(line, std::string(18, '*')));
}

// Along a walk, the greyhound's own and deleted lines are its own until the
// first line of another greyhound; from there on no line is, deleted or
// bearing its name.
TEST(ChainOwner, NoLineAfterAnotherGreyhoundsLineIsTheGreyhounds) {
  const std::string bob = platform::FitText("BOB", 18);
  data::ChainOwner owner(bob);
  const struct {
    std::string lineName;
    bool owned;
  } walk[] = {
      {bob, true},
      {data::kDeletedLineMark, true},
      {bob, true},
      {platform::FitText("ALF", 18), false},
      {data::kDeletedLineMark, false},
      {bob, false},
  };
  for (const auto& step : walk) {
    data::RaceLine line = Line("X");
    line.name = step.lineName;
    EXPECT_EQ(owner.Owns(line), step.owned) << step.lineName;
  }
}

TEST_F(ChainTest, FirstAppendToAnEmptyFileReservesRecordOne) {
  WriteDat({});
  WriteIdx({});
  OpenFiles();
  EXPECT_EQ(data::ReserveNewLineRecord(files()), 2);
  EXPECT_EQ(ReadFile("dog.dat"), platform::Bytes(124, 0));
  EXPECT_EQ(data::ReserveNewLineRecord(files()), 2);  // record 1 is there now

  data::RaceLine line = Line("A");
  ASSERT_TRUE(data::WriteRaceLine(files(), line, 2));
  ASSERT_TRUE(data::WriteRaceLine(files(), line, 3));
  data::RaceLine buffer = Line("junk", 99);
  ASSERT_TRUE(data::LinkLine(files(), buffer, 2, 3));
  EXPECT_EQ(DatRecord(2).nextLine, 3);
  EXPECT_EQ(DatRecord(2).Encode(), [&] {
    auto l = line;
    l.nextLine = 3;
    return l.Encode();
  }());

  data::IndexEntry idx;
  idx.raw.assign(22, 0xAA);  // the buffer's other bytes are written as they stand
  EXPECT_EQ(data::AppendIndexEntry(files(), idx, "NEW DOG", 2), 1);
  EXPECT_EQ(data::AppendIndexEntry(files(), idx, "OTHER", 40000), 2);
  EXPECT_EQ(IdxRecord(1).name, "NEW DOG           ");
  EXPECT_EQ(IdxRecord(2).firstLine, 40000);
  EXPECT_EQ(ReadFile("dog.idx").size(), 44u);
}

TEST_F(ChainTest, PartialDatRecordIsOverwrittenByTheNextLine) {
  platform::Bytes file = testing_support::Concat(std::vector<data::RaceLine>{data::RaceLine{}, Line("A")});
  file.resize(file.size() + 50, 'x');  // half a record at the end
  WriteFile("dog.dat", file);
  WriteIdx({});
  OpenFiles();
  EXPECT_EQ(data::ReserveNewLineRecord(files()), 3);
}

// Failures go on with the next step, as vuzo's handler does for a full disk.
void GoOnAfterFailures(platform::Errors& errors, std::vector<int>& raised) {
  errors.Install([&raised](int error) {
    raised.push_back(error);
    return platform::Answer::NextStep;
  });
}

TEST_F(ChainTest, AppendWritesTheNewLineFirstThenRelinksTheLastLine) {
  WriteDat({data::RaceLine{}, Line("A", 3), Line("A"), Line("B")});
  OpenFiles();
  data::RaceLine buffer;
  data::RaceLine line = Line("A", 99, "03/22/95 ");  // its nextLine is written as 0
  const data::Appended a = data::AppendToChain(files(), line, 3, buffer);
  EXPECT_EQ(a.record, 5);
  EXPECT_TRUE(a.linked);
  line.nextLine = 0;
  EXPECT_EQ(DatRecord(5).Encode(), line.Encode());
  data::RaceLine relinked = Line("A");
  relinked.nextLine = 5;
  EXPECT_EQ(DatRecord(3).Encode(), relinked.Encode());
  EXPECT_EQ(buffer.Encode(), relinked.Encode());  // the relinked line, as written
  EXPECT_EQ(DatRecord(4).nextLine, 0);            // the other chain is untouched

  // A new chain in an empty file: record 1 reserved, no relink.
  files().CloseAll();
  WriteDat({});
  OpenFiles();
  const data::Appended first = data::AppendToChain(files(), Line("C"), 0, buffer);
  EXPECT_EQ(first.record, 2);
  EXPECT_TRUE(first.linked);
  EXPECT_EQ(ReadFile("dog.dat").size(), 248u);
  EXPECT_EQ(DatRecord(1).Encode(), platform::Bytes(124, 0));
}

TEST_F(ChainTest, AppendStopsAtTheFirstFailedWrite) {
  std::vector<int> raised;
  GoOnAfterFailures(errors(), raised);
  WriteDat({data::RaceLine{}, Line("A")});
  OpenFiles();
  const platform::Bytes before = ReadFile("dog.dat");
  data::RaceLine buffer;
  {
    // The new line cannot be written: the last line is not relinked.
    testing_support::FileSizeLimit limit(before.size());
    const data::Appended a = data::AppendToChain(files(), Line("A"), 2, buffer);
    EXPECT_EQ(a.record, 0);
    EXPECT_FALSE(a.linked);
  }
  EXPECT_EQ(raised, std::vector<int>{61});
  EXPECT_EQ(ReadFile("dog.dat"), before);

  // The relink fails (a last line that cannot be read): the new line stands,
  // linked from nowhere.
  raised.clear();
  const data::Appended b = data::AppendToChain(files(), Line("A"), -1, buffer);
  EXPECT_EQ(b.record, 3);
  EXPECT_FALSE(b.linked);
  EXPECT_EQ(raised, std::vector<int>{63});
  EXPECT_EQ(DatRecord(2).nextLine, 0);
  EXPECT_EQ(DatRecord(3).name, Line("A").name);
}

TEST_F(ChainTest, RelinkChainLinksEachSlotToTheNextAndStopsAtAFailure) {
  WriteDat({data::RaceLine{}, Line("A"), Line("A"), Line("A"), Line("A")});
  OpenFiles();
  data::RaceLine buffer;
  data::LineSlots slots{};
  slots[1] = 2;
  slots[2] = 4;
  slots[3] = 3;
  slots[4] = 5;
  EXPECT_TRUE(data::RelinkChain(files(), buffer, slots, 2, 4));
  EXPECT_EQ(DatRecord(2).nextLine, 0);  // slot 1 is before `from`
  EXPECT_EQ(DatRecord(4).nextLine, 3);
  EXPECT_EQ(DatRecord(3).nextLine, 5);
  EXPECT_EQ(DatRecord(5).nextLine, 0);                           // the last slot is not relinked
  EXPECT_TRUE(data::RelinkChain(files(), buffer, slots, 3, 3));  // nothing to link

  std::vector<int> raised;
  GoOnAfterFailures(errors(), raised);
  slots[2] = -7;  // cannot be read
  EXPECT_FALSE(data::RelinkChain(files(), buffer, slots, 1, 4));
  EXPECT_EQ(DatRecord(2).nextLine, -7);  // slot 1 was linked before the failure
  EXPECT_EQ(DatRecord(3).nextLine, 5);   // nothing after it was written
  EXPECT_EQ(raised, std::vector<int>{63});
}

}  // namespace
}  // namespace data_test
