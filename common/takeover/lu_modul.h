#pragma once
// Module codes of the suite's modules as the take-over engine tells them
// apart. A code is the document's "progname" then "modulename" (without
// trailing blanks, lower case). The first four characters name the family
// ("dach" roof, "trae" beam, "stue" column, "wand" wall, "kelf" slab, "kran"
// crane beam); a fifth digit names the group, a sixth the variant, so "trae23"
// is beam variant 2.3 and "stue4" column variant 4.

#include <string>
#include <string_view>

namespace lu {

// How the source's export tree is read: 1 axis and action folders with values;
// 2 slab, 3 crane beam and 0 anything else: no values are read.
int SourceKind(std::string_view code);

// Sources that number their variable actions in two groups (group 2 becomes 1
// before the actions are mapped).
bool IsNewerNumbering(std::string_view code);

// The code begins with `prefix` (family, group or variant).
bool StartsWith(std::string_view code, std::string_view prefix);

// Roof sources and beam variants 1.1 to 1.5 keep their combination settings in
// "export_einw" and their spacing in "input\quer".
bool HasOwnExportSettings(std::string_view code);

inline constexpr std::string_view kStuetze23 = "stue23";

}  // namespace lu
