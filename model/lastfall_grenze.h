#pragma once
// The highest load case a slab position can be calculated with: the combination formulas of the
// calculation address load cases 1 … 100, and a position with a load in another load case is
// refused before anything is sized from it.

namespace kelf {

inline constexpr int kHoechsterLastfall = 100;

}  // namespace kelf
