#pragma once
// The legend of the mark "n. b." that every table of the report prints in place of a reinforcement
// value at a node not designed (the node tables, and the section tables where a crossed edge ends
// at such a node). Program text with RTF markup, for RtfSchreiber::Absatz.

#include <string_view>

namespace kelf::bericht {

inline constexpr std::string_view kNichtBemessenLegende =
    "n. b. = nicht bemessen: der Knoten hat keine Bemessung (Biegung: Bemessung gescheitert; Querkraft: "
    "v{\\sub Ed} > v{\\sub Rd,max}, innerer Hebelarm < 0 oder Bemessung gescheitert), also auch keinen "
    "Bewehrungswert";

}  // namespace kelf::bericht
