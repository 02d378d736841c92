// The greyhound lookup over dog.idx.
#include "data/index.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "support/dog_files.h"

namespace data_test {
namespace {

using data::FindGreyhound;
using testing_support::Entry;

class IndexTest : public testing_support::DogFilesTest {};

TEST_F(IndexTest, LookupFindsTheFirstEntryContainingTheUpperCasedText) {
  WriteIdx({Entry("ARROW KING", 2), Entry("KING", 3), Entry("BOBBY DAZZLER", 4),
            Entry(data::kDeletedNameMark, 5)});
  OpenFiles();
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
    data::IndexEntry buffer;
    EXPECT_EQ(FindGreyhound(files(), c.text, buffer), c.record) << '"' << c.text << '"';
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
  EXPECT_EQ(data::WholeRecords(files(), 2), 2);
  data::IndexEntry buffer;
  EXPECT_EQ(FindGreyhound(files(), "ZZZ", buffer), 0);
  EXPECT_EQ(FindGreyhound(files(), "beta", buffer), 2);
  // An empty index finds nothing, not even the empty text.
  files().Close(2);
  WriteFile("dog.idx", {});
  ASSERT_TRUE(files().OpenRandom(2, "dog.idx", 22));
  EXPECT_EQ(FindGreyhound(files(), "", buffer), 0);
}

TEST_F(IndexTest, WriteIndexEntryRewritesOneRecordInPlace) {
  WriteIdx({Entry("ALPHA", 2), Entry("BETA", 3), Entry("GAMMA", 4)});
  WriteDat({});
  OpenFiles();
  EXPECT_TRUE(data::WriteIndexEntry(files(), Entry("BETA II", 9), 2));
  EXPECT_EQ(ReadFile("dog.idx"), testing_support::Concat(std::vector{Entry("ALPHA", 2), Entry("BETA II", 9),
                                                                      Entry("GAMMA", 4)}));
}

TEST_F(IndexTest, LookupOnThirtyThousandEntriesIsOneQuickScan) {
  std::vector<data::IndexEntry> entries;
  for (int i = 1; i <= 30000; ++i) entries.push_back(Entry("DOG " + std::to_string(i), 2));
  WriteIdx(entries);
  WriteDat({});
  OpenFiles();
  data::IndexEntry buffer;
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(FindGreyhound(files(), "dog 30000", buffer), 30000);
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::printf("lookup of the last of 30000 entries: %.1f ms\n", ms);
  EXPECT_LT(ms, 1000.0);
}

}  // namespace
}  // namespace data_test
