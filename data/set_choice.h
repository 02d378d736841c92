#pragma once
// Which factor set a program uses, and the data path it gives: the rules
// that vuzo and the utilities share.
#include <cstdint>
#include <string>
#include <string_view>

namespace data {

// The set of the command line, when it overrides `setNumber`: its numeric
// value when above 1, rounded halves to even; otherwise `setNumber` stands.
// A value beyond 16 bits names no set that can exist in range, so it counts
// as set 1.
std::int16_t TakeCommandLineSet(std::string_view commandLine, std::int16_t setNumber);

// The set in range of a factor.fil of `setCount` sets: a number beyond the
// last set, or 0, stands for set 1; a negative one is left as it is (to fail
// on its read).
std::int16_t SetInRange(std::int16_t setNumber, std::int64_t setCount);

// The data path rule: the set's dataPath field (29 characters) cut after its
// last character that is neither a blank nor NUL; "" (the current folder)
// when that leaves fewer than three characters.
std::string DerivePathPrefix(const std::string& dataPath);

}  // namespace data
