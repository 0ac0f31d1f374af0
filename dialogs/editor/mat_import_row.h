#pragma once
// One value offered by the database import: a property of a material or a
// section value of a steel profile, and whether the user ticked it. Held in
// memory only.
//
// name and value: plain text (UTF-8; the value a number in the C locale as
// the database gives it). variable and unit: RTF fragments (a profile's
// symbols and units carry sub- and superscripts).

#include <string>

struct MatImportRow {
    int active = 0;
    std::string name;
    std::string variable;
    std::string value;
    std::string unit;
};
