/*
 * Keeps a value imported from another position, refreshes it from that position's file and builds
 * the variable name for an import. Update splits the stored path into a file and a chain of "desc"
 * names, resolves and opens the file, and follows the chain below its "exports" element. Value and
 * unit are overwritten only on success; otherwise the old ones stay and error holds a message that
 * quotes them.
 */
#include "common/vardef/import_data.h"

#include "common/vardef/opened_document.h"
#include "common/vardef/position_file.h"
#include "common/vardef/text_format.h"
#include "platform/tramo/tramo.h"

namespace {

// Update passes the result to FormatText as the format, so a translation has to keep the
// placeholders.
std::string Translate(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "ImportData", text);
}

}  // namespace

// Copies the same five fields that ReadData and WriteData handle; error is not among them.
ImportData::ImportData(const ImportData& other)
    : varPath(other.varPath),
      desc(other.desc),
      varName(other.varName),
      value(other.value),
      unit(other.unit) {}

ImportData& ImportData::operator=(const ImportData& other) {
    if (this == &other) return *this;
    varPath = other.varPath;
    desc = other.desc;
    varName = other.varName;
    value = other.value;
    unit = other.unit;
    return *this;
}

void ImportData::ReadData(QXDOM_HANDLE element) {
    varPath = QXDOM_GetString(element, "varPath");
    desc = QXDOM_GetString(element, "desc");
    varName = QXDOM_GetString(element, "varName");
    value = QXDOM_GetDouble(element, "value");
    unit = QXDOM_GetString(element, "unit");
}

void ImportData::WriteData(QXDOM_HANDLE element) const {
    QXDOM_SetString(element, "varPath", varPath);
    QXDOM_SetString(element, "desc", desc);
    QXDOM_SetString(element, "varName", varName);
    QXDOM_SetDouble(element, "value", value);
    QXDOM_SetString(element, "unit", unit);
}

// An entry without a source path counts as found and keeps its value. Every other call either
// refreshes value and unit or returns a code with error filled.
int ImportData::Update(const std::filesystem::path& projectFolder) {
    error.clear();
    std::string fileName;
    std::vector<std::string> names;
    SplitVarPath(varPath, fileName, names);
    if (fileName.empty()) return kFound;

    // Shared by the three ways a source can be unavailable; the prefix carries the reason when the
    // path was refused.
    const auto fileMissing = [&](std::string prefix) {
        error = prefix + FormatText(Translate("Datei '%s' nicht gefunden (alter Wert %s=%.2lf %s)."),
                                    {fileName, varName, value, unit});
        return kFileNotFound;
    };
    const PositionFile source = ResolvePositionFile(projectFolder, fileName);
    if (!source.accepted) return fileMissing(source.reason + " ");
    std::error_code ec;
    // A missing source is an expected state (moved or deleted position): no
    // message box from the document library for it.
    if (!std::filesystem::is_regular_file(source.path, ec)) return fileMissing("");
    const OpenedDocument opened(QXDOM_OpenDoc(source.path.string()));
    const QXDOM_HANDLE doc = opened.Get();
    if (doc == 0) return fileMissing("");

    // Each name is matched by "desc" alone, so the same step serves for folders and for the value
    // at the end. A file without "exports" ends up in the same branch as an unknown name.
    QXDOM_HANDLE element = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "exports");
    for (const std::string& name : names) {
        if (element == 0) break;
        element = QXDOM_FindFirstChildWithAttr(element, "desc", name);
    }
    if (element == 0) {
        error = FormatText(Translate("Datei '%s': Variable '%s' nicht gefunden (alter Wert:%.2lf %s)."),
                           {fileName, names.empty() ? std::string() : names.back(), value, unit});
        return kValueNotFound;
    }
    // Desc and varName keep their stored text, even if the source has changed its own.
    value = QXDOM_GetDouble(element, "val");
    unit = QXDOM_GetString(element, "unit");
    return kFound;
}

// "P1\Loads\g" gives the file "P1.qxx" and the names "Loads" and "g". Without a backslash there is
// a file but no names; an empty path leaves both empty, which Update uses as its sign for no
// source.
void SplitVarPath(std::string_view varPath, std::string& fileName, std::vector<std::string>& names) {
    fileName.clear();
    names.clear();
    if (varPath.empty()) return;
    std::size_t pos = varPath.find('\\');
    fileName = std::string(varPath.substr(0, pos)) + ".qxx";
    while (pos != std::string_view::npos) {
        const std::size_t start = pos + 1;
        pos = varPath.find('\\', start);
        names.emplace_back(
            varPath.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
    }
}

// Builds a name of ASCII letters, digits and underscores: "3-Deck.qxx" with "g" becomes
// "P_3_Deck_g". Different sources can give the same name, as "a-b" and "a_b" do, so the result is
// not guaranteed to be unique.
std::string MakeImportVarName(std::string_view sourcePath, std::string_view exportedVarName) {
    const std::size_t slash = sourcePath.find_last_of("\\/");
    std::string name(slash == std::string_view::npos ? sourcePath : sourcePath.substr(slash + 1));
    for (const char* extension : {".qxx", ".QXX"}) {
        // Searches again after each removal, so every occurrence goes, not just one at the end.
        for (std::size_t at = name.find(extension); at != std::string::npos; at = name.find(extension))
            name.erase(at, 4);
    }
    // Keeps the finished name from starting with a digit.
    if (!name.empty() && name.front() >= '0' && name.front() <= '9') name = "P_" + name;
    std::string raw = name + "_" + std::string(exportedVarName);
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(raw[i]);
        const bool plain =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (plain) {
            out += static_cast<char>(c);
            continue;
        }
        // A two-byte letter such as "ß" thus becomes one underscore, not two.
        out += '_';
        // One "_" per character: skip the continuation bytes of a UTF-8 sequence.
        if (c >= 0xC0)
            while (i + 1 < raw.size() && (static_cast<unsigned char>(raw[i + 1]) & 0xC0) == 0x80) ++i;
    }
    return out;
}
