/*
 * Derives a module's family from its code: ModuleCode trims and lowers both name parts and joins
 * them, and FamilyOf compares the first four characters, so it needs lower case.
 */
#include "common/takeover/module_family.h"

#include <array>
#include <cctype>
#include <utility>

ModuleFamily FamilyOf(std::string_view moduleCode) {
    static constexpr std::array<std::pair<std::string_view, ModuleFamily>, 6> kPrefixes = {{
        {"dach", ModuleFamily::Roof},
        {"trae", ModuleFamily::Beam},
        {"stue", ModuleFamily::Column},
        {"wand", ModuleFamily::Wall},
        {"kelf", ModuleFamily::Slab},
        {"kran", ModuleFamily::CraneBeam},
    }};
    const std::string_view head = moduleCode.substr(0, 4);
    for (const auto& [prefix, family] : kPrefixes)
        if (head == prefix) return family;
    return ModuleFamily::Other;
}

std::string ModuleCode(std::string_view progname, std::string_view modulename) {
    const auto part = [](std::string_view text) {
        // For an empty or all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0,
        // leaving an empty string.
        std::string out(text.substr(0, text.find_last_not_of(' ') + 1));
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    return part(progname) + part(modulename);
}
