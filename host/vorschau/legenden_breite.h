#pragma once
// The width of the legend graph beside a preview page's drawing (layer pixels). A fixed width rather than a
// tenth of the page: the colour bar's values must read in a narrow preview beside the chapters as well as
// in a wide one, and a tenth of a laptop's preview is too narrow for "-123.45".

namespace kelf::vorschau {

inline constexpr int kLegendenBreite = 84;

}  // namespace kelf::vorschau
