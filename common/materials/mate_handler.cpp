#include "common/materials/mate_handler.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "common/materials/mate_namen.h"
#include "common/settings/startup_log.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/qxdom/qxdom.h"
#include "platform/qxmate/qxmate.h"

namespace {

// Calls `visit` for every element reached from `parent` by the "Name" values of
// `path` (any element name on each step) and then by the element name `leaf`.
void Walk(QXDOM_HANDLE parent, const std::vector<std::string_view>& path, std::size_t depth,
          std::string_view leaf, const std::function<void(QXDOM_HANDLE)>& visit) {
    if (depth == path.size()) {
        for (QXDOM_HANDLE child = QXDOM_FindFirstChild(parent, leaf); child;
             child = QXDOM_FindNextChild(child, leaf)) {
            visit(child);
        }
        return;
    }
    for (QXDOM_HANDLE child = QXDOM_FindFirstChildWithAttr(parent, "Name", path[depth]); child;
         child = QXDOM_FindNextChildWithAttr(child, "Name", path[depth])) {
        Walk(child, path, depth + 1, leaf, visit);
    }
}

struct ListEntry {
    std::string name;
    bool hasPrio = false;
    int prio = 0;
    bool fromStandard = false;
};

// Lays the names out by priority (rules in mate_handler.h). `mismatch` tells
// whether a negative priority was met.
std::vector<std::string> Layout(const std::vector<ListEntry>& entries, bool& mismatch) {
    mismatch = false;
    std::vector<const ListEntry*> slotted;
    std::vector<const ListEntry*> overflow;
    std::vector<const ListEntry*> unprioritised;
    int maxPrio = -1;
    for (const ListEntry& e : entries) {
        if (!e.hasPrio) {
            unprioritised.push_back(&e);
        } else if (e.prio < 0 || e.prio > kQxmateGroesstePrioritaet) {
            // Beyond the bound (only a database built in memory can hold one; files are refused)
            // a slot would cost memory for every priority below it.
            mismatch = true;
            overflow.push_back(&e);
        } else {
            slotted.push_back(&e);
            maxPrio = std::max(maxPrio, e.prio);
        }
    }
    std::sort(slotted.begin(), slotted.end(), [](const ListEntry* a, const ListEntry* b) {
        if (a->prio != b->prio) return a->prio < b->prio;
        if (a->fromStandard != b->fromStandard) return a->fromStandard;
        return a->name < b->name;
    });
    std::vector<std::string> list(static_cast<std::size_t>(maxPrio + 1));
    std::vector<bool> taken(list.size(), false);
    for (const ListEntry* e : slotted) {
        const auto slot = static_cast<std::size_t>(e->prio);
        if (!taken[slot]) {
            list[slot] = e->name;
            taken[slot] = true;
        } else {
            overflow.push_back(e);
        }
    }
    std::sort(overflow.begin(), overflow.end(),
              [](const ListEntry* a, const ListEntry* b) { return a->name < b->name; });
    for (const ListEntry* e : overflow) list.push_back(e->name);
    for (const ListEntry* e : unprioritised) list.push_back(e->name);
    return list;
}

}  // namespace

CMateHandler::CMateHandler(bool open) {
    if (open) {
        OpenStandardDB(true);
        OpenUserDB(true);
    }
}

CMateHandler::~CMateHandler() {
    OpenUserDB(false);
    OpenStandardDB(false);
}

void CMateHandler::OpenStandardDB(bool open) {
    const std::lock_guard<std::mutex> gesperrt(lock_);
    if (open && !standardRoot_) {
        standardRoot_ = QXMATE_OpenStandard();
        cacheKey_.clear();
    } else if (!open && standardRoot_) {
        QXMATE_Close(standardRoot_);
        standardRoot_ = 0;
        cacheKey_.clear();
    }
}

void CMateHandler::OpenUserDB(bool open) {
    const std::lock_guard<std::mutex> gesperrt(lock_);
    if (open && !userRoot_) {
        userRoot_ = QXMATE_OpenUser();
        cacheKey_.clear();
    } else if (!open && userRoot_) {
        QXMATE_Close(userRoot_);
        userRoot_ = 0;
        cacheKey_.clear();
    }
}

std::vector<QXDOM_HANDLE> CMateHandler::Roots() const {
    std::vector<QXDOM_HANDLE> roots;
    if (userRoot_) roots.push_back(userRoot_);
    if (standardRoot_) roots.push_back(standardRoot_);
    return roots;
}

namespace {

std::vector<ListEntry> Collect(const std::vector<QXDOM_HANDLE>& roots, QXDOM_HANDLE standardRoot,
                               const std::vector<std::string_view>& path, std::string_view leaf) {
    std::vector<ListEntry> entries;
    std::set<std::string, std::less<>> seen;
    for (const QXDOM_HANDLE root : roots) {
        Walk(root, path, 0, leaf, [&](QXDOM_HANDLE element) {
            std::string name = QXDOM_GetString(element, "Name");
            if (name.empty() || !seen.insert(name).second) return;  // the first database holding it wins
            ListEntry e;
            e.name = std::move(name);
            e.hasPrio = !QXDOM_GetString(element, "Prioritaet").empty();
            e.prio = e.hasPrio ? QXDOM_GetInt(element, "Prioritaet") : 0;
            e.fromStandard = root == standardRoot;
            entries.push_back(std::move(e));
        });
    }
    return entries;
}

// The names in their slots; true when a priority could not be placed.
bool Fill(const std::vector<ListEntry>& entries, std::vector<std::string>& names) {
    bool mismatch = false;
    names = Layout(entries, mismatch);
    return mismatch;
}

}  // namespace

void CMateHandler::Melde(PositionsMeldung meldung) const {
    if (melde)
        melde(meldung);
    else
        meldungen_.push_back(std::move(meldung));
}

std::vector<PositionsMeldung> CMateHandler::NimmMeldungen() {
    return std::exchange(meldungen_, {});
}

int CMateHandler::GetKategorien(std::vector<std::string>& names) const {
    Fill(Collect(Roots(), standardRoot_, {}, "Kategorie"), names);
    return static_cast<int>(names.size());
}

int CMateHandler::GetUnterkategorien(std::string_view kategorie, std::vector<std::string>& names) const {
    Fill(Collect(Roots(), standardRoot_, {kategorie}, "Unterkategorie"), names);
    return static_cast<int>(names.size());
}

int CMateHandler::GetNormen(std::string_view kategorie, std::string_view unterkategorie,
                            std::vector<std::string>& names) const {
    Fill(Collect(Roots(), standardRoot_, {kategorie, unterkategorie}, "Norm"), names);
    return static_cast<int>(names.size());
}

int CMateHandler::GetObjekte(std::string_view kategorie, std::string_view unterkategorie,
                             std::string_view norm, std::vector<std::string>& names) const {
    std::string code(norm);
    MateConvertNorm(code);
    // The message has always been a box without a sign.
    if (Fill(Collect(Roots(), standardRoot_, {kategorie, unterkategorie, code}, "Objekt"), names))
        Melde({MeldungsArt::Meldung, "mateHandler: priority mismatch!"});
    return static_cast<int>(names.size());
}

CMateObjekt CMateHandler::GetMaterial(std::string_view kategorie, std::string_view unterkategorie,
                                      std::string_view norm, std::string_view name) {
    std::string copy(name);
    return GetMaterial(kategorie, unterkategorie, norm, copy);
}

CMateObjekt CMateHandler::GetMaterial(std::string_view kategorie, std::string_view unterkategorie,
                                      std::string_view norm, std::string& name) {
    std::string code(norm);
    MateConvertNorm(code);
    MateConvertStahlName(kategorie, unterkategorie, code, name);

    std::string key;
    key.append(kategorie)
        .append("\\")
        .append(unterkategorie)
        .append("\\")
        .append(code)
        .append("\\")
        .append(name);
    const std::lock_guard<std::mutex> gesperrt(lock_);
    if (!cacheKey_.empty() && key == cacheKey_) return cache_;

    QXDOM_HANDLE found = 0;
    bool fromUser = false;
    for (const QXDOM_HANDLE root : Roots()) {
        Walk(root, {kategorie}, 0, {}, [&](QXDOM_HANDLE sub) {
            if (found || QXDOM_GetString(sub, "Name") != unterkategorie) return;
            for (QXDOM_HANDLE codeElement = QXDOM_FindFirstChildWithAttr(sub, "Name", code);
                 codeElement && !found;
                 codeElement = QXDOM_FindNextChildWithAttr(codeElement, "Name", code)) {
                for (QXDOM_HANDLE objekt = QXDOM_FindFirstChildWithAttr(codeElement, "Name", name); objekt;
                     objekt = QXDOM_FindNextChildWithAttr(objekt, "Name", name)) {
                    if (QXDOM_GetElementName(objekt) == "Objekt") {
                        found = objekt;
                        break;
                    }
                }
            }
        });
        if (found) {
            fromUser = IsUserRoot(root);
            break;
        }
    }
    ++ladeZaehler_;
    cache_ = CMateObjekt(found, fromUser);
    cacheKey_ = key;
    return cache_;
}

CMateHandler::EditResult CMateHandler::EditMaterial(std::string_view kategorie,
                                                    std::string_view unterkategorie, std::string_view norm,
                                                    std::string& name, bool vomoMode, std::string* grund) {
    std::string code(norm);
    MateConvertNorm(code);
    MateConvertStahlName(kategorie, unterkategorie, code, name);

    std::string program = editor_;
    if (program.find('/') == std::string::npos) {
        std::error_code ec;
        const std::filesystem::path beside = os::ProgramFolder() / program;
        if (std::filesystem::is_regular_file(beside, ec)) program = beside.string();
    }
    std::vector<std::string> argv{program, "kat=" + std::string(kategorie),
                                  "ukat=" + std::string(unterkategorie), "norm=" + code, "objekt=" + name};
    if (vomoMode) argv.emplace_back("vomoMode");

    const bool standardWasOpen = standardRoot_ != 0;
    const bool userWasOpen = userRoot_ != 0;
    OpenStandardDB(false);
    OpenUserDB(false);
    os::RunOptions options;
    options.memoryLimit = os::HelperMemoryLimit(std::size_t{8} << 30);
    const os::RunResult run = os::RunProcess(argv, options);
    if (standardWasOpen) OpenStandardDB(true);
    if (userWasOpen) OpenUserDB(true);

    if (!run.started()) {
        std::string text = "Der Materialeditor \"" + editor_ +
                           "\" ist nicht installiert oder konnte nicht gestartet werden.";
        if (!run.message.empty()) text += "\n" + run.message;
        if (grund != nullptr) *grund = std::move(text);
        return EditResult::NotStarted;
    }
    return run.exitCode == 0 ? EditResult::Ok : EditResult::Failed;
}

CMateHandler& theMateHandler() {
    static CMateHandler& handler = []() -> CMateHandler& {
        // The handler closes its databases when the process ends, so the document and material
        // libraries' own state must outlive it. Statics are destroyed in the reverse order of their
        // construction: that state is built here, before the handler, not later inside its opening.
        (void)QXDOM_GetDocOfElement(0);
        (void)QXMATE_GetLastError();
        static CMateHandler built(false);
        const std::string log = settings::StartupLogPath();
        settings::WriteStartupLog(log, "CMateHandler():110");
        built.OpenStandardDB(true);
        settings::WriteStartupLog(log, "CMateHandler():115");
        built.OpenUserDB(true);
        settings::WriteStartupLog(log, "CMateHandler():117");
        return built;
    }();
    return handler;
}
