/*
 * Settles which factor set applies and which path prefix its data files get, working only on the
 * values passed in.
 */
#include "data/set_choice.h"

#include <algorithm>
#include <optional>

#include "platform/text.h"

namespace data {
namespace {

constexpr std::size_t kDataPathWidth = 29;

}  // namespace

std::int16_t TakeCommandLineSet(std::string_view commandLine, std::int16_t setNumber) {
  const double value = platform::NumericValue(commandLine);
  // Tested before rounding: 1.4 passes and gives set 1, while 2.5 gives set 2.
  if (!(value > 1)) return setNumber;
  std::optional<std::int16_t> n = platform::ToInt16(platform::RoundHalfEven(value));
  return n ? *n : 1;
}

std::int16_t SetInRange(std::int16_t setNumber, std::int64_t setCount) {
  if (setNumber > setCount) setNumber = 1;
  if (setNumber == 0) setNumber = 1;
  return setNumber;
}

std::string DerivePathPrefix(const std::string& dataPath) {
  // `p` counts the characters kept. No separator is added, so the path must bring its own.
  std::size_t p = std::min(dataPath.size(), kDataPathWidth);
  while (p >= 1 && (dataPath[p - 1] == ' ' || dataPath[p - 1] == '\0')) --p;
  if (p > 2) return dataPath.substr(0, p);
  return "";
}

}  // namespace data
