#pragma once
// The tool bar of the 2D input page as data: its items in order (separators
// carry id 0), their tool tips, and which items each enabling state leaves
// usable: 0 all, 1 the last five (settings, raster and snap radius, cancel and
// the separators between them), 2 only the settings.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kelf::grafik {

struct Werkzeug {
    int id = 0;  // command id, 0 for a separator
    std::string_view tipp;
};

// The items in their order on the bar.
const std::vector<Werkzeug>& Werkzeuge();
// Per item of Werkzeuge(): whether it is enabled in the state (any other state as 0).
std::vector<bool> WerkzeugeAktiv(int zustand);
// A tool-tip text cut to 79 characters (whole UTF-8 characters).
std::string TippText(std::string_view text);
// The tool tip of a command id, cut as TippText; empty for an unknown id.
std::string WerkzeugTipp(int id);

}  // namespace kelf::grafik
