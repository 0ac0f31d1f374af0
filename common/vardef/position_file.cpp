/*
 * Turns the file name by which one position refers to another into a path inside the project
 * folder, or into a refusal with a translated reason. The name is first checked as plain text,
 * which needs no disk access. Folder and candidate are then resolved on disk and compared, because
 * only the resolved form shows where a symbolic link leads.
 */
#include "common/vardef/position_file.h"

#include <system_error>

#include "common/vardef/text_format.h"
#include "platform/tramo/tramo.h"

namespace fs = std::filesystem;

namespace {

std::string Translate(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "ImportData", text);
}

PositionFile Refuse(std::string_view fileName, std::string_view why) {
    PositionFile result;
    result.reason = FormatText(Translate("Die Position '%s' wird nicht geöffnet: %s"),
                               {std::string(fileName), Translate(why)});
    return result;
}

// Compares whole path components, so /proj/ab does not count as inside /proj/a, as it would with a
// text prefix.
bool IsInside(const fs::path& folder, const fs::path& candidate) {
    auto f = folder.begin();
    auto c = candidate.begin();
    for (; f != folder.end(); ++f, ++c) {
        if (f->empty()) continue;  // a trailing separator of the folder
        if (c == candidate.end() || *f != *c) return false;
    }
    return true;
}

}  // namespace

PositionFile ResolvePositionFile(const fs::path& projectFolder, std::string_view fileName) {
    if (projectFolder.empty()) return Refuse(fileName, "kein Projektordner gesetzt.");
    std::string name(fileName);
    // Must run before the checks below: a UNC name then begins with '/' and is refused as
    // absolute, and a '..' between backslashes becomes a component of its own.
    for (char& c : name)
        if (c == '\\') c = '/';
    if (name.empty() || name == ".qxx") return Refuse(fileName, "kein Dateiname.");
    const bool drive = name.size() >= 2 && name[1] == ':';
    if (name.front() == '/' || drive)
        return Refuse(fileName, "absolute Pfade sind nicht erlaubt, nur Positionen im Projektordner.");
    const fs::path relative(name);
    for (const fs::path& part : relative)
        if (part == "..") return Refuse(fileName, "'..' ist nicht erlaubt, nur Positionen im Projektordner.");

    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(projectFolder, ec);
    if (ec) return Refuse(fileName, "der Projektordner ist nicht erreichbar.");
    // weakly_canonical also resolves a path whose last parts do not exist, so an accepted path
    // need not name an existing file.
    const fs::path candidate = fs::weakly_canonical(folder / relative, ec);
    if (ec || !IsInside(folder, candidate))
        return Refuse(fileName, "die Datei liegt außerhalb des Projektordners.");
    PositionFile result;
    result.accepted = true;
    result.path = candidate;
    return result;
}
