#include "platform/qxmate/qxmate.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/os/folders.h"
#include "platform/registry/registry.h"

namespace {

constexpr const char* kStandardFile = "materials.xml";
constexpr const char* kUserFile = "user-materials.xml";
constexpr const char* kMaterialsFolder = "materials";

struct State {
    std::mutex lock;
    std::set<QXDOM_HANDLE> userDocs;  // documents opened by QXMATE_OpenUser
    std::string lastError;
};

State& state() {
    static State s;
    return s;
}

void SetLastError(std::string text) {
    std::lock_guard guard(state().lock);
    state().lastError = std::move(text);
}

// First child of `parent` whose element name is `element` and whose "Name" is `name`.
QXDOM_HANDLE FindNamed(QXDOM_HANDLE parent, std::string_view element, std::string_view name) {
    for (QXDOM_HANDLE child = QXDOM_FindFirstChild(parent, element); child;
         child = QXDOM_FindNextChild(child, element)) {
        if (QXDOM_GetString(child, "Name") == name) return child;
    }
    return 0;
}

QXDOM_HANDLE FindOrAddLevel(QXDOM_HANDLE parent, std::string_view element, std::string_view name) {
    if (const QXDOM_HANDLE found = FindNamed(parent, element, name)) return found;
    int count = 0;
    for (QXDOM_HANDLE child = QXDOM_FindFirstChild(parent, element); child;
         child = QXDOM_FindNextChild(child, element)) {
        ++count;
    }
    const QXDOM_HANDLE added = QXDOM_AddChildElement(parent, element);
    QXDOM_SetString(added, "Name", name);
    QXDOM_SetString(added, "Prioritaet", std::to_string(count));
    return added;
}

bool Leer(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Refuses a database on the first priority that does not pass.
std::string PruefeAttribut(std::string_view /*element*/, std::string_view attr, std::string_view wert) {
    return attr == "Prioritaet" ? QXMATE_PrioritaetFehler(wert) : std::string();
}

QXDOM_HANDLE OeffneDatenbank(const std::filesystem::path& path) {
    return QXDOM_OpenDocChecked(path.string(), PruefeAttribut);
}

}  // namespace

std::string QXMATE_PrioritaetFehler(std::string_view text) {
    while (!text.empty() && Leer(text.front())) text.remove_prefix(1);
    while (!text.empty() && Leer(text.back())) text.remove_suffix(1);
    if (text.empty()) return {};
    // Appended piece by piece: "literal" + string trips a false -Wrestrict in GCC 12.
    std::string grund = "die Priorität \"";
    grund += text.substr(0, 40);
    grund += '"';
    std::string_view ziffern = text;
    if (ziffern.front() == '+' || ziffern.front() == '-') ziffern.remove_prefix(1);
    if (ziffern.empty() ||
        !std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return grund += " ist keine ganze Zahl";
    std::int32_t wert = 0;
    const char* anfang = text.front() == '+' ? text.data() + 1 : text.data();
    const auto [ende, fehler] = std::from_chars(anfang, text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size())
        return grund += " passt in keine ganze Zahl von 32 Bit";
    if (wert > kQxmateGroesstePrioritaet) {
        grund += " ist größer als ";
        grund += std::to_string(kQxmateGroesstePrioritaet);
        return grund;
    }
    return {};
}

std::filesystem::path QXMATE_DataFolder() {
    return os::DataFolder();
}

std::filesystem::path QXMATE_StandardPath() {
    return QXMATE_DataFolder() / kMaterialsFolder / kStandardFile;
}

std::filesystem::path QXMATE_UserPath() {
    return registry::ConfigFolder() / kMaterialsFolder / kUserFile;
}

QXDOM_HANDLE QXMATE_OpenStandard() {
    const std::filesystem::path path = QXMATE_StandardPath();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        SetLastError("Materialdatenbank \"" + path.string() + "\" nicht gefunden");
        return 0;
    }
    const QXDOM_HANDLE doc = OeffneDatenbank(path);
    if (!doc) {
        SetLastError(QXDOM_GetLastError());
        return 0;
    }
    SetLastError({});
    return QXDOM_GetRootElement(doc);
}

QXDOM_HANDLE QXMATE_OpenUser() {
    const std::filesystem::path path = QXMATE_UserPath();
    std::error_code ec;
    QXDOM_HANDLE doc = 0;
    if (std::filesystem::exists(path, ec)) {
        doc = OeffneDatenbank(path);
        if (!doc) {
            // A damaged user database stays as it is, for the user to rescue.
            SetLastError(QXDOM_GetLastError());
            return 0;
        }
    } else {
        doc = QXDOM_CreateDoc(path.string());
        const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
        QXDOM_SetString(root, "progname", "kelf");
        QXDOM_SetString(root, "modulename", "Materialdatenbank");
    }
    {
        std::lock_guard guard(state().lock);
        state().userDocs.insert(doc);
        state().lastError.clear();
    }
    return QXDOM_GetRootElement(doc);
}

int QXMATE_Close(QXDOM_HANDLE root) {
    const QXDOM_HANDLE doc = QXDOM_GetDocOfElement(root);
    if (!doc || QXDOM_GetRootElement(doc) != root) return 0;
    {
        std::lock_guard guard(state().lock);
        state().userDocs.erase(doc);
    }
    return QXDOM_CloseDoc(doc);
}

int QXMATE_SaveUser(QXDOM_HANDLE root) {
    const QXDOM_HANDLE doc = QXDOM_GetDocOfElement(root);
    bool isUser = false;
    {
        std::lock_guard guard(state().lock);
        isUser = doc && state().userDocs.count(doc) > 0;
    }
    if (!isUser || QXDOM_GetRootElement(doc) != root) {
        SetLastError("keine Benutzer-Materialdatenbank");
        return 0;
    }
    const std::filesystem::path path = QXMATE_UserPath();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        SetLastError("Ordner \"" + path.parent_path().string() + "\" nicht anlegbar: " + ec.message());
        return 0;
    }
    if (!QXDOM_SaveDoc(doc)) {
        SetLastError(QXDOM_GetLastError());
        return 0;
    }
    SetLastError({});
    return 1;
}

std::string QXMATE_GetLastError() {
    std::lock_guard guard(state().lock);
    return state().lastError;
}

QXDOM_HANDLE QXMATE_AddObjekt(QXDOM_HANDLE root, std::string_view kategorie, std::string_view unterkategorie,
                              std::string_view norm, std::string_view name, int prioritaet) {
    if (!root || name.empty()) return 0;
    const QXDOM_HANDLE kat = FindOrAddLevel(root, "Kategorie", kategorie);
    const QXDOM_HANDLE ukat = FindOrAddLevel(kat, "Unterkategorie", unterkategorie);
    const QXDOM_HANDLE nrm = FindOrAddLevel(ukat, "Norm", norm);
    if (!nrm) return 0;
    QXDOM_HANDLE objekt = FindNamed(nrm, "Objekt", name);
    if (!objekt) {
        objekt = QXDOM_AddChildElement(nrm, "Objekt");
        QXDOM_SetString(objekt, "Name", name);
    }
    if (prioritaet >= 0) {
        QXDOM_SetString(objekt, "Prioritaet", std::to_string(prioritaet));
    } else {
        QXDOM_DeleteAttr(objekt, "Prioritaet");
    }
    return objekt;
}

int QXMATE_SetEigenschaft(QXDOM_HANDLE element, std::string_view kurzname, std::string_view wert,
                          std::string_view formel, std::string_view name, std::string_view einheit) {
    if (!element || kurzname.empty()) return 0;
    QXDOM_HANDLE prop = 0;
    for (QXDOM_HANDLE child = QXDOM_FindFirstChild(element, "Eigenschaft"); child;
         child = QXDOM_FindNextChild(child, "Eigenschaft")) {
        if (QXDOM_GetString(child, "Kurzname") == kurzname) {
            prop = child;
            break;
        }
    }
    if (!prop) {
        prop = QXDOM_AddChildElement(element, "Eigenschaft");
        if (!prop) return 0;
        QXDOM_SetString(prop, "Name", name.empty() ? kurzname : name);
        QXDOM_SetString(prop, "Kurzname", kurzname);
    } else if (!name.empty()) {
        QXDOM_SetString(prop, "Name", name);
    }
    QXDOM_SetString(prop, "Wert01", wert);
    QXDOM_SetString(prop, "Formel", formel);
    if (!einheit.empty() || !QXDOM_HasAttr(prop, "Einheit")) QXDOM_SetString(prop, "Einheit", einheit);
    return 1;
}
