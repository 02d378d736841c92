#pragma once
// Tables numbered as the programs number them: posts, items, lines, masks,
// races and fields are small ints, and each has the slot of its number in a
// table (slot 0 often unused).
#include <cstddef>

namespace platform {

// The place in a table of the slot numbered `n` (0 or more).
constexpr std::size_t Slot(int n) { return static_cast<std::size_t>(n); }

}  // namespace platform
