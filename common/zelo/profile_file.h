#pragma once
// Reads one profile database file: a document whose root names the series ("series") and the
// shape of its profiles ("shape": "I", "hollow", "channel" or "circular") and holds one
// "profile" element per profile with "profName" and its dimensions in mm:
//   I:        "h", "b", "tw", "tf", "r"       (r the root radius)
//   hollow:   "h", "b", "t", "ro", "ri"       (outer and inner corner radii)
//   channel:  "h", "b", "tw", "tf", "r"       (tf at half the flange width), optional "r2" toe
//             radius and "slope" of the inner flange faces (0.08 for 8 %), both 0 when absent
//   circular: "D", "t"                        (outer diameter, wall)
// Section values are computed from the dimensions; none is read from the file.
//
// A file that does not open or lacks its series gives no profiles and one message; a profile
// with a missing or impossible dimension is skipped with a message naming file and profile.

#include <string>
#include <vector>

#include "common/zelo/profile_entry.h"

namespace kelf::zelo {

struct ProfileFile {
    std::string series;
    std::vector<ProfileEntry> profiles;  // in file order
    std::vector<std::string> messages;
};

ProfileFile ReadProfileFile(const std::string& path);

}  // namespace kelf::zelo
