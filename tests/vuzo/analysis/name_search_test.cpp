// The lookup over an index in memory finds what the lookup through the file
// finds: the first entry in record order whose name contains the text.
#include "vuzo/analysis/name_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vuzo {
namespace {

std::string Names(const std::vector<std::string>& names) {
  std::string all;
  for (const std::string& n : names) all += (n + std::string(18, ' ')).substr(0, 18);
  return all;
}

TEST(NameSearch, FirstEntryInRecordOrderContainingTheText) {
  const NameSearch search(Names({"ARROW KING", "KING", "BOBBY DAZZLER", "FAST EDDIE"}) + "XYZ");
  EXPECT_EQ(search.Entries(), 4);  // the partial tail is no entry
  EXPECT_EQ(search.Find("KING"), 1);
  EXPECT_EQ(search.Find("BOB"), 3);
  EXPECT_EQ(search.Find("FAST EDDIE"), 4);
  EXPECT_EQ(search.Find("FAST" + std::string(13, ' ')), 0);  // trailing blanks count
  EXPECT_EQ(search.Find("FAST EDDIE" + std::string(8, ' ')), 4);
  EXPECT_EQ(search.Find("GBOBBY"), 0);  // never across two entries
  EXPECT_EQ(search.Find("XYZ"), 0);
  EXPECT_EQ(search.Find(""), 1);  // the empty text is in every name
  EXPECT_EQ(search.Find(std::string(19, ' ')), 0);
  EXPECT_EQ(search.Name(3), "BOBBY DAZZLER     ");
  EXPECT_EQ(NameSearch().Find(""), 0);
}

TEST(NameSearch, AgreesWithAPlainScanOnRandomNames) {
  std::mt19937 rng(7);
  std::vector<std::string> names;
  for (int i = 0; i < 3000; ++i) {
    std::string n;
    const int len = 3 + static_cast<int>(rng() % 16);
    for (int j = 0; j < len; ++j) n += "ABCDE  *"[rng() % 8];
    names.push_back(n);
  }
  const std::string all = Names(names);
  const NameSearch search(all);
  for (int i = 0; i < 2000; ++i) {
    const std::size_t at = rng() % all.size();
    const std::string text = all.substr(at, rng() % 8);
    std::int64_t expected = 0;
    for (std::size_t e = 0; e < names.size() && !expected; ++e) {
      if (std::string_view(all).substr(e * 18, 18).find(text) != std::string_view::npos) expected = static_cast<std::int64_t>(e) + 1;
    }
    ASSERT_EQ(search.Find(text), expected) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace vuzo
