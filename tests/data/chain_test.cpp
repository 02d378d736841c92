// The guarded chain walk and the appends.
#include "data/chain.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/index.h"
#include "support/dog_files.h"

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
      {"last line", 0, WalkEnd::LastLine},
      {"circle", 2, WalkEnd::Circle},
      {"itself", 3, WalkEnd::Circle},
      {"reserved record", 1, WalkEnd::BadLink},
      {"negative", -5, WalkEnd::BadLink},
      {"past the end", 5, WalkEnd::BadLink},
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
  EXPECT_EQ(DatRecord(2).Encode(), [&] { auto l = line; l.nextLine = 3; return l.Encode(); }());

  data::IndexEntry idx;
  idx.raw.assign(22, 0xAA);  // the buffer's other bytes are written as they stand
  EXPECT_EQ(data::AppendIndexEntry(files(), idx, "NEW DOG", 2), 1);
  EXPECT_EQ(data::AppendIndexEntry(files(), idx, "OTHER", 40000), 2);
  EXPECT_EQ(IdxRecord(1).name, "NEW DOG           ");
  EXPECT_EQ(IdxRecord(2).firstLine, 40000);
  EXPECT_EQ(ReadFile("dog.idx").size(), 44u);
}

TEST_F(ChainTest, PartialDatRecordIsOverwrittenByTheNextLine) {
  auto b = Line("A").Encode();
  platform::Bytes file(124, 0);
  file.insert(file.end(), b.begin(), b.end());
  file.insert(file.end(), 50, 'x');  // half a record at the end
  WriteFile("dog.dat", file);
  WriteIdx({});
  OpenFiles();
  EXPECT_EQ(data::ReserveNewLineRecord(files()), 3);
}

}  // namespace
}  // namespace data_test
