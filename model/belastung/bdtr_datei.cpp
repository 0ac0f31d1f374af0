#include "model/belastung/bdtr_datei.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace kelf::belastung {

std::optional<std::filesystem::path> BdtrPfad(const std::filesystem::path& position) {
    std::string ext = position.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext != ".qxx" || position.stem().empty()) return std::nullopt;
    std::filesystem::path p = position;
    p.replace_extension(".bdtr");
    return p;
}

bool LoescheBdtr(const std::filesystem::path& position) {
    const auto pfad = BdtrPfad(position);
    if (!pfad) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*pfad, ec)) return false;
    return std::filesystem::remove(*pfad, ec);
}

}  // namespace kelf::belastung
