#pragma once
// One value offered by the database import: a property of a material or a
// section value of a steel profile, and whether the user ticked it. Held in
// memory only.
//
// name: plain text (UTF-8). variable and unit: RTF fragments (a profile's
// symbols and units carry sub- and superscripts), value: the number as text in
// the C locale.

#include <string>

struct MatImportRow {
    int active = 0;
    std::string name;
    std::string variable;
    std::string value;
    std::string unit;
};
