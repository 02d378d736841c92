// The greyhound lookup, the guarded chain walk and the appends.
#include "vuzo/racelines/index.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "racelines_fixture.h"

namespace racelines_test {
namespace {

using vuzo::FindGreyhound;
using vuzo::WalkChain;
using vuzo::WalkEnd;

// Tests the record-level functions under the screens: finding an index entry by text, following a
// chain of race lines, and appending to both files. Lookup gives an index record whose firstLine
// starts a walk, and the walk notes the visited records in slots and reports why it ended.
// Appending goes in order: reserve a record number, write the line, link it from its predecessor,
// and add an index entry for a new name. Record numbers count from 1, and 0 means not found.
class IndexTest : public RaceLinesTest {};

TEST_F(IndexTest, LookupFindsTheFirstEntryContainingTheUpperCasedText) {
  WriteIdx({Entry("ARROW KING", 2), Entry("KING", 3), Entry("BOBBY DAZZLER", 4),
            Entry(vuzo::kDeletedNameMark, 5)});
  OpenFiles();
  // Names are compared with their padding to 18 characters, so blanks in the typed text count:
  // DAZZLER with five blanks fits because BOBBY DAZZLER has 13 letters and blanks plus five of
  // padding.
  struct Case {
    const char* text;
    std::int64_t record;
  } cases[] = {
      {"king", 1},        // ARROW KING comes before KING
      {"KING         ", 2},  // nine trailing blanks: only KING has them
      {"bob", 3},         // BOB in BOBBY DAZZLER
      {"", 1},            // the empty text is in every name
      {"DAZZLER     ", 3},
      {"BOBBY DAZZLER II", 0},
      {"BOBBY DAZZLER      ", 0},  // 19 characters: in no name
      {"***", 4},         // a removed entry is found only by asterisks
      {"ZZZ", 0},
  };
  for (const Case& c : cases) {
    vuzo::IndexEntry buffer;
    EXPECT_EQ(FindGreyhound(pf(), c.text, buffer), c.record) << '"' << c.text << '"';
    if (c.record) {
      EXPECT_EQ(buffer.firstLine, c.record + 1) << c.text;
    }
  }
}

TEST_F(IndexTest, PartialLastIndexRecordIsNeverRead) {
  // 47 bytes: two entries and 3 bytes of a third that would match.
  platform::Bytes b = Entry("ALPHA", 2).Encode();
  auto second = Entry("BETA", 3).Encode();
  b.insert(b.end(), second.begin(), second.end());
  b.push_back('Z');
  b.push_back('Z');
  b.push_back('Z');
  WriteFile("dog.idx", b);
  WriteFile("dog.dat", {});
  OpenFiles();
  // 47 bytes divided by 22 give two whole records; the three bytes left over do not count.
  EXPECT_EQ(vuzo::WholeRecords(pf(), 2), 2);
  vuzo::IndexEntry buffer;
  EXPECT_EQ(FindGreyhound(pf(), "ZZZ", buffer), 0);
  EXPECT_EQ(FindGreyhound(pf(), "beta", buffer), 2);
  // An empty index finds nothing, not even the empty text.
  pf().files.Close(2);
  WriteFile("dog.idx", {});
  ASSERT_TRUE(pf().files.OpenRandom(2, "dog.idx", 22));
  EXPECT_EQ(FindGreyhound(pf(), "", buffer), 0);
}

// Walks from `first` over the whole chain and gives the records read.
std::vector<std::int32_t> Walked(platform::Platform& pf, std::int32_t first, WalkEnd* end,
                                 int maxLines = vuzo::kMaxLines) {
  vuzo::RaceLine buffer;
  vuzo::LineSlots slots{};
  auto r = WalkChain(pf, buffer, first, slots, maxLines, [](int) { return true; });
  *end = r.end;
  // Slot 0 is not used, so the records lie in slots 1 to lines. With no line read the range is
  // empty.
  return std::vector<std::int32_t>(slots.begin() + 1, slots.begin() + 1 + r.lines);
}

TEST_F(IndexTest, WalkEndsAtTheLineHoldingABadOrCircularLink) {
  // The file has four records, so 5 is the first number past its end. Whatever the link in record
  // 3 says, records 2 and 3 are both kept; only the reported end differs.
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
    pf().files.CloseAll();
    WriteDat({vuzo::RaceLine{}, Line("A", 3), Line("A", c.badLink), Line("B")});
    OpenFiles();
    WalkEnd end;
    EXPECT_EQ(Walked(pf(), 2, &end), (std::vector<std::int32_t>{2, 3})) << c.what;
    EXPECT_EQ(end, c.end) << c.what;
  }
  // A first line that cannot hold a line: nothing is read.
  for (std::int32_t first : {0, 1, -1, 5}) {
    WalkEnd end;
    EXPECT_TRUE(Walked(pf(), first, &end).empty()) << first;
    EXPECT_EQ(end, WalkEnd::BadLink);
  }
}

TEST_F(IndexTest, WalkStopsAtTheSlotLimitAndWhereTheVisitorSays) {
  std::vector<vuzo::RaceLine> recs{vuzo::RaceLine{}};
  for (int r = 2; r <= 96; ++r) recs.push_back(Line("A", r == 96 ? 0 : r + 1));
  WriteDat(recs);
  OpenFiles();
  WalkEnd end;
  auto all = Walked(pf(), 2, &end);
  ASSERT_EQ(all.size(), 90u);
  // Slot k holds record k + 1 here, so the ninetieth line is record 91 and five lines stay unread.
  EXPECT_EQ(all.back(), 91);
  EXPECT_EQ(end, WalkEnd::Full);
  EXPECT_EQ(Walked(pf(), 2, &end, 49).size(), 49u);

  vuzo::RaceLine buffer;
  vuzo::LineSlots slots{};
  // The visitor gets the line's number, counted from 1. It refuses at 3, after that line has been
  // noted, so slot 3 is filled and three lines are reported.
  auto r = WalkChain(pf(), buffer, 2, slots, 90, [](int k) { return k < 3; });
  EXPECT_EQ(r.lines, 3);
  EXPECT_EQ(r.end, WalkEnd::Stopped);
  EXPECT_EQ(slots[3], 4);
}

TEST_F(IndexTest, FindLastLineFollowsTheWholeChainWithTheSameGuards) {
  std::vector<vuzo::RaceLine> recs{vuzo::RaceLine{}};
  for (int r = 2; r <= 201; ++r) recs.push_back(Line("A", r == 201 ? 0 : r + 1));
  recs.push_back(Line("C", 203));  // 202 -> 203 -> 202
  recs.push_back(Line("C", 202));
  WriteDat(recs);
  OpenFiles();
  vuzo::RaceLine buffer;
  // This chain has 200 lines. The search for its end must not stop at the 90 that a walk with
  // slots takes, or a new line would be linked into the middle.
  EXPECT_EQ(vuzo::FindLastLine(pf(), buffer, 2), 201);
  // In a circle the last line is the one whose link leads back, here record 203.
  EXPECT_EQ(vuzo::FindLastLine(pf(), buffer, 202), 203);
  EXPECT_EQ(vuzo::FindLastLine(pf(), buffer, 1), 0);
  EXPECT_EQ(vuzo::FindLastLine(pf(), buffer, 500), 0);
}

TEST_F(IndexTest, FirstAppendToAnEmptyFileReservesRecordOne) {
  WriteDat({});
  WriteIdx({});
  OpenFiles();
  // Record 1 is written as 124 zero bytes, so the first race line gets number 2 and a link of 0 or
  // 1 can never mean a real line.
  EXPECT_EQ(vuzo::ReserveNewLineRecord(pf()), 2);
  EXPECT_EQ(ReadFile("dog.dat"), platform::Bytes(124, 0));
  // Reserving gives the number after the last whole record but does not occupy it. Until a line is
  // written there, the answer stays 2.
  EXPECT_EQ(vuzo::ReserveNewLineRecord(pf()), 2);  // record 1 is there now

  vuzo::RaceLine line = Line("A");
  ASSERT_TRUE(vuzo::WriteRaceLine(pf(), line, 2));
  ASSERT_TRUE(vuzo::WriteRaceLine(pf(), line, 3));
  // The buffer starts with foreign content. Linking has to read record 2 into it before changing
  // the link, or this junk would be written over the line.
  vuzo::RaceLine buffer = Line("junk", 99);
  ASSERT_TRUE(vuzo::LinkLine(pf(), buffer, 2, 3));
  EXPECT_EQ(DatRecord(2).nextLine, 3);
  EXPECT_EQ(DatRecord(2).Encode(), [&] { auto l = line; l.nextLine = 3; return l.Encode(); }());

  vuzo::IndexEntry idx;
  idx.raw.assign(22, 0xAA);  // the buffer's other bytes are written as they stand
  EXPECT_EQ(vuzo::AppendIndexEntry(pf(), idx, "NEW DOG", 2), 1);
  EXPECT_EQ(vuzo::AppendIndexEntry(pf(), idx, "OTHER", 40000), 2);
  EXPECT_EQ(IdxRecord(1).name, "NEW DOG           ");
  EXPECT_EQ(IdxRecord(2).firstLine, 40000);
  EXPECT_EQ(ReadFile("dog.idx").size(), 44u);
}

TEST_F(IndexTest, PartialDatRecordIsOverwrittenByTheNextLine) {
  auto b = Line("A").Encode();
  platform::Bytes file(124, 0);
  file.insert(file.end(), b.begin(), b.end());
  file.insert(file.end(), 50, 'x');  // half a record at the end
  WriteFile("dog.dat", file);
  WriteIdx({});
  OpenFiles();
  // Two whole records and 50 bytes give record 3, which starts at byte 248, exactly where the
  // fragment begins.
  EXPECT_EQ(vuzo::ReserveNewLineRecord(pf()), 3);
}

TEST_F(IndexTest, LookupOnThirtyThousandEntriesIsOneQuickScan) {
  std::vector<vuzo::IndexEntry> entries;
  // No earlier name contains DOG 30000, so the lookup has to go through the entire index to find
  // it.
  for (int i = 1; i <= 30000; ++i) entries.push_back(Entry("DOG " + std::to_string(i), 2));
  WriteIdx(entries);
  WriteDat({});
  OpenFiles();
  vuzo::IndexEntry buffer;
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(FindGreyhound(pf(), "dog 30000", buffer), 30000);
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::printf("lookup of the last of 30000 entries: %.1f ms\n", ms);
  // The limit is generous so that a slow machine passes, while one file access per entry could
  // push the scan towards it.
  EXPECT_LT(ms, 1000.0);
}

}  // namespace
}  // namespace racelines_test
