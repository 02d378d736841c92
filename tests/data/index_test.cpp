// The greyhound lookup over dog.idx.
#include "data/index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/bytes.h"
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
      {"king", 1},           // ARROW KING comes before KING
      {"KING         ", 2},  // nine trailing blanks: only KING has them
      {"bob", 3},            // BOB in BOBBY DAZZLER
      {"", 1},               // the empty text is in every name
      {"DAZZLER     ", 3},
      {"BOBBY DAZZLER II", 0},
      {"BOBBY DAZZLER      ", 0},  // 19 characters: in no name
      {"***", 4},                  // a removed entry is found only by asterisks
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
  EXPECT_EQ(ReadFile("dog.idx"),
            testing_support::Concat(std::vector{Entry("ALPHA", 2), Entry("BETA II", 9), Entry("GAMMA", 4)}));
}

TEST_F(IndexTest, LookupFindsTheLastOfThirtyThousandEntries) {
  std::vector<data::IndexEntry> entries;
  for (int i = 1; i <= 30000; ++i) entries.push_back(Entry("DOG " + std::to_string(i), 2));
  WriteIdx(entries);
  WriteDat({});
  OpenFiles();
  data::IndexEntry buffer;
  EXPECT_EQ(FindGreyhound(files(), "dog 30000", buffer), 30000);
  EXPECT_EQ(buffer.name, platform::FitText("DOG 30000", 18));
}

// The lookup reads the index in runs of 4096 entries: the rule holds for the
// names at the ends of the runs as for every other, and a text never runs
// from a name into the bytes behind it.
TEST_F(IndexTest, LookupOverRunBoundariesFindsTheFirstEntryContainingTheText) {
  std::vector<data::IndexEntry> entries;
  for (int r = 1; r <= 8195; ++r) entries.push_back(Entry("FILLER " + std::to_string(r), r + 1));
  const auto place = [&](int record, const std::string& name, std::int32_t firstLine) {
    entries[static_cast<std::size_t>(record - 1)] = Entry(name, firstLine);
  };
  // "LADY" as the 4 bytes of a first-line number.
  const std::int32_t lady = 'L' | 'A' << 8 | 'D' << 16 | 'Y' << 24;
  place(4095, "BLUE MOON", lady);
  place(4096, "ARROW KING", 5000);          // the last entry of the first run
  place(4097, "KING", 5001);                // the first of the second run
  place(8192, "SILVER STREAM STAR", 5002);  // 18 characters, no blank
  place(8193, "STAR SILVER", 5003);
  place(8194, data::kDeletedNameMark, 5004);
  place(8195, "DUSTY TRAIL", 5005);  // the last entry, alone in its run
  WriteIdx(entries);
  WriteDat({});
  OpenFiles();
  const std::string blanks(18, ' ');
  struct Case {
    std::string text;
    std::int64_t record;
    std::int32_t firstLine;  // in the buffer afterwards
  } cases[] = {
      {"king", 4096, 5000},                        // ARROW KING comes before KING
      {"KING" + blanks.substr(0, 9), 4097, 5001},  // ARROW KING has 8 trailing blanks
      {"KING" + blanks.substr(0, 14), 4097, 5001},
      {"KING" + blanks.substr(0, 15), 0, 5005},  // 19 characters: in no name
      {"ARROW KINGKING", 0, 5005},
      {"moon", 4095, lady},
      {"MOON" + blanks.substr(0, 9), 4095, lady},
      {"MOON" + blanks.substr(0, 9) + "L", 0, 5005},  // into the first-line bytes
      {"LADY", 0, 5005},
      {"star", 8192, 5002},  // the end of the second run
      {"SILVER STREAM STAR", 8192, 5002},
      {"SILVER STREAM STARS", 0, 5005},
      {"STARSTAR", 0, 5005},
      {"star silver", 8193, 5003},  // the first of the third run
      {"***", 8194, 5004},
      {"dusty trail", 8195, 5005},
      {"", 1, 2},
  };
  for (const Case& c : cases) {
    data::IndexEntry buffer;
    EXPECT_EQ(FindGreyhound(files(), c.text, buffer), c.record) << '"' << c.text << '"';
    // The entry found, or the last one read.
    EXPECT_EQ(buffer.firstLine, c.firstLine) << '"' << c.text << '"';
  }
}

// The search of names against a plain test of each name, on entries whose
// first-line bytes are letters too: texts taken from anywhere in the bytes,
// of every length up to 19, on runs of every length up to 300 entries.
TEST(FindNameInEntries, AgreesWithATestOfEachNameAlone) {
  std::mt19937 rng(11);
  const auto letter = [&] { return "ABC  *"[rng() % 6]; };
  for (int trial = 0; trial < 600; ++trial) {
    const std::size_t count = rng() % 300;
    std::string all;
    for (std::size_t e = 0; e < count; ++e) {
      for (int i = 0; i < 22; ++i) all += letter();
    }
    all += std::string(rng() % 22, 'A');  // a partial tail is no entry
    for (int t = 0; t < 20; ++t) {
      const std::size_t length = rng() % 20;
      const std::size_t at = all.size() > length ? rng() % (all.size() - length) : 0;
      const std::string text = all.substr(at, length);
      std::int64_t expected = 0;
      for (std::size_t e = 0; e < count && !expected; ++e) {
        if (std::string_view(all).substr(e * 22, 18).find(text) != std::string_view::npos)
          expected = static_cast<std::int64_t>(e) + 1;
      }
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(all.data());
      ASSERT_EQ(data::FindNameInEntries({bytes, all.size()}, text), expected)
          << '"' << text << "\" in " << count << " entries";
    }
  }
}

}  // namespace
}  // namespace data_test
