// The lookup over dog.idx in memory finds what the lookup through the file
// finds: the first entry in record order whose name contains the text.
#include "data/index_search.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "data/index.h"
#include "platform/text.h"
#include "support/dog_files.h"

namespace data_test {
namespace {

using testing_support::Entry;

class IndexSearchTest : public testing_support::DogFilesTest {};

TEST_F(IndexSearchTest, FindsWhatTheLookupThroughTheFileFinds) {
  platform::Bytes idx = testing_support::Concat(
      std::vector<data::IndexEntry>{Entry("ARROW KING", 2), Entry("KING", 3), Entry("BOBBY DAZZLER", 4),
                                    Entry(data::kDeletedNameMark, 5), Entry("FAST EDDIE", 6)});
  idx.resize(idx.size() + 7, 'K');  // a partial tail is no entry
  WriteFile("dog.idx", idx);
  OpenFiles();
  const std::optional<data::IndexSearch> search = data::IndexSearch::Read(files());
  ASSERT_TRUE(search);
  EXPECT_EQ(search->Entries(), 5);
  for (const std::string text :
       {"king", "KING         ", "bob", "", "DAZZLER     ", "BOBBY DAZZLER II", "BOBBY DAZZLER      ", "***",
        "ZZZ", "GBOBBY", "FAST             ", "fast eddie", "FAST EDDIE        ", "K"}) {
    data::IndexEntry buffer;
    const std::int64_t expected = data::FindGreyhound(files(), text, buffer);
    ASSERT_EQ(search->Find(text), expected) << '"' << text << '"';
    if (expected) {
      EXPECT_EQ(search->Entry(expected).Encode(), buffer.Encode());
    }
  }
  EXPECT_EQ(search->Entry(5).firstLine, 6);
  EXPECT_EQ(data::IndexSearch(platform::Bytes{}).Find(""), 0);
}

TEST(IndexSearch, AgreesWithAPlainScanOnRandomNames) {
  std::mt19937 rng(7);
  std::vector<data::IndexEntry> entries;
  std::vector<std::string> names;
  for (int i = 0; i < 3000; ++i) {
    std::string n;
    const int len = 3 + static_cast<int>(rng() % 16);
    for (int j = 0; j < len; ++j) n += "ABCDE  *"[rng() % 8];
    entries.push_back(Entry(n, i + 2));
    names.push_back(entries.back().name);
  }
  const data::IndexSearch search(testing_support::Concat(entries));
  for (int i = 0; i < 2000; ++i) {
    const std::string& from = names[rng() % names.size()];
    const std::size_t at = rng() % from.size();
    const std::string text = from.substr(at, rng() % 10);
    std::int64_t expected = 0;
    for (std::size_t e = 0; e < names.size() && !expected; ++e) {
      if (names[e].find(text) != std::string::npos) expected = static_cast<std::int64_t>(e) + 1;
    }
    ASSERT_EQ(search.Find(text), expected) << '"' << text << '"';
  }
}

// The prefilter in front of the search passes over no entry that the search
// of the whole index would find: random names of few letters and blanks
// (lower case too), texts from anywhere in them, blanks and lengths up to 19
// included, on indexes of every size around whole words of 64 entries, with
// the sought name at either end of the index.
TEST(IndexSearch, FindsWhatTheSearchOfTheWholeIndexFinds) {
  std::mt19937 rng(23);
  const auto letter = [&] { return "ABCab  *"[rng() % 8]; };
  for (const std::size_t count : std::initializer_list<std::size_t>{1, 2, 63, 64, 65, 127, 128, 129, 700}) {
    std::vector<data::IndexEntry> entries;
    for (std::size_t e = 0; e < count; ++e) {
      std::string name;
      const std::size_t length = rng() % 19;
      for (std::size_t i = 0; i < length; ++i) name += letter();
      entries.push_back(Entry(name, static_cast<std::int32_t>(rng())));
    }
    const platform::Bytes all = testing_support::Concat(entries);
    const data::IndexSearch search(all);
    std::vector<std::string> texts;
    for (int t = 0; t < 300; ++t) {
      std::string text;
      const std::size_t length = rng() % 20;
      for (std::size_t i = 0; i < length; ++i) text += letter();
      texts.push_back(text);
      // Part of a name, at its start, its end or inside it: the first, the
      // last or any entry.
      const std::string& name = entries[t % 3 == 0 ? 0 : t % 3 == 1 ? count - 1 : rng() % count].name;
      const std::size_t at = rng() % 19, size = rng() % 19;
      texts.push_back(name.substr(at, size));
      texts.push_back(name.substr(0, size));
      texts.push_back(name.substr(at));
    }
    for (const std::string& text : texts) {
      const std::int64_t expected = data::FindNameInEntries(all, platform::UpperCase(text));
      ASSERT_EQ(search.Find(text), expected) << '"' << text << "\" in " << count << " entries";
    }
  }
}

}  // namespace
}  // namespace data_test
