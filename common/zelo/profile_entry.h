#pragma once
// One rolled profile of the catalogue: where it came from, its dimensions and the section
// values computed from them (units as in rolled_shape.h and section_values.h).

#include <string>

#include "common/zelo/rolled_shape.h"
#include "common/zelo/section_values.h"

namespace kelf::zelo {

struct ProfileEntry {
    std::string name;    // e.g. "IPE 300"
    std::string folder;  // the series, e.g. "IPE"
    std::string file;    // the database file that holds it
    RolledShape shape;
    SectionValues values;
};

}  // namespace kelf::zelo
