#pragma once
// The most points a slab's system may hold. Every point becomes a node the mesher places and keeps
// apart from the others, and that work grows faster than the count: far beyond this a position takes
// many minutes before the calculation could refuse it. The bound is said before the work starts, by
// the calculation and by an import that would bring more.

#include <cstddef>

namespace kelf {

inline constexpr std::size_t kMaxPunkte = 20'000;

}  // namespace kelf
