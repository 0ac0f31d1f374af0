/*
 * Sorts module codes into the cases that the take-over treats differently, by their leading
 * characters. IsNewerNumbering compares whole codes instead, except for slabs.
 */
#include "common/takeover/lu_modul.h"

#include <array>

namespace lu {

bool StartsWith(std::string_view code, std::string_view prefix) {
    // substr stops at the end of a short code instead of throwing, so "dac" just fails against
    // "dach".
    return code.substr(0, prefix.size()) == prefix;
}

int SourceKind(std::string_view code) {
    static constexpr std::array<std::string_view, 11> kLesbar = {
        "dach", "trae1", "trae2", "trae3", "trae4", "stue1", "stue2", "stue31", "stue32", "stue4", "wand2"};
    for (const std::string_view prefix : kLesbar) {
        // Beam group 3 is read only in its variants 3.1 to 3.4.
        if (prefix == "trae3") {
            for (const std::string_view v : {"trae31", "trae32", "trae33", "trae34"})
                if (StartsWith(code, v)) return 1;
            // Skips the group test below, which would accept any variant: "trae35" passes through
            // the loop and ends at 0.
            continue;
        }
        if (StartsWith(code, prefix)) return 1;
    }
    if (StartsWith(code, "kelf")) return 2;
    if (StartsWith(code, "kran")) return 3;
    return 0;
}

bool IsNewerNumbering(std::string_view code) {
    if (StartsWith(code, "kelf")) return true;
    static constexpr std::array<std::string_view, 7> kNeu = {"trae32", "trae33", "trae34", "stue23",
                                                             "stue32", "kran31", "kran32"};
    // Exact comparison: a longer code such as "trae321" is not matched, although SourceKind
    // accepts it by prefix.
    for (const std::string_view v : kNeu)
        if (code == v) return true;
    return false;
}

bool HasOwnExportSettings(std::string_view code) {
    if (StartsWith(code, "dach")) return true;
    for (const std::string_view v : {"trae11", "trae12", "trae13", "trae14", "trae15"})
        if (StartsWith(code, v)) return true;
    return false;
}

}  // namespace lu
