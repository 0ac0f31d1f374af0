#pragma once
// Texts of the graphic input page: translated with the page's class name,
// every "%d" then filled with the number.

#include <string>
#include <string_view>

namespace kelf::grafik {

std::string EingabeText(std::string_view deutsch, int nummer = 0);

}  // namespace kelf::grafik
