// The rules for the set in use: the command-line set, the set in range and
// the data path prefix.
#include "data/set_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SetChoice, TheCommandLineSetOverridesWhenAboveOne) {
  struct Case {
    const char* commandLine;
    std::int16_t set;  // the default's
    std::int16_t expected;
  } cases[] = {
      {"3", 2, 3},         {"1", 4, 4},     {"0", 4, 4},   {"", 4, 4},
      {"abc", 4, 4},       {"1.2", 4, 1},   {"1.5", 4, 2}, {"2.5", 4, 2},
      {"3.5", 4, 4},       {" 4xyz", 2, 4}, {"-3", 2, 2},  {"99999", 2, 1},  // beyond 16 bits: set 1
      {"32767", 2, 32767},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(data::TakeCommandLineSet(c.commandLine, c.set), c.expected) << '"' << c.commandLine << '"';
  }
}

TEST(SetChoice, ASetBeyondTheLastOrZeroIsSetOne) {
  struct Case {
    std::int16_t set;
    std::int64_t count;
    std::int16_t expected;
  } cases[] = {
      {5, 3, 1},
      {0, 3, 1},
      {1, 3, 1},
      {3, 3, 3},
      {4, 3, 1},
      {1, 0, 1},
      {0, 0, 1},    // an empty factor.fil: set 1, read as zero bytes
      {-2, 3, -2},  // a negative set is left to fail on its read
      {32767, 40000, 32767},
  };
  for (const Case& c : cases)
    EXPECT_EQ(data::SetInRange(c.set, c.count), c.expected) << c.set << " of " << c.count;
}

TEST(SetChoice, ThePrefixEndsAtTheLastCharacterNeitherBlankNorNul) {
  const std::string blanks(29, ' ');
  auto field = [](const std::string& text, char pad = ' ') {
    return text + std::string(29 - text.size(), pad);
  };
  struct Case {
    std::string field;
    std::string prefix;
  } cases[] = {
      {field("C:\\RACING\\"), "C:\\RACING\\"},
      {field("C:\\RACING\\", '\0'), "C:\\RACING\\"},
      {field(std::string("C:\\RACING\\ \0 ", 13), '\0'), "C:\\RACING\\"},
      {field("C:"), ""},  // two characters: no path
      {field("C:\\"), "C:\\"},
      {blanks, ""},
      {std::string(29, '\0'), ""},
      {field("ABC"), "ABC"},
      {std::string(29, 'P') + "Q", std::string(29, 'P')},  // only 29 characters count
  };
  for (const Case& c : cases) EXPECT_EQ(data::DerivePathPrefix(c.field), c.prefix) << c.field;
}

}  // namespace
