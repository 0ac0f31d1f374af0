#include "common/settings/prog_db.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "common/settings/classic_programs.h"
#include "common/settings/position_file_id.h"
#include "common/settings/reg_settings.h"
#include "foundation/util/file_util.h"
#include "foundation/util/program_folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/tramo/tramo.h"

namespace settings {

namespace fs = std::filesystem;

namespace {

// More companion-file masks than this are not believed.
constexpr int kMaxFileMasks = 1000;
// Icons added before and after the modules' own (resource ids).
constexpr int kLeadingIcons[] = {104, 105, 106, 107, 163, 165, 169, 174};
constexpr int kTrailingIcons[] = {521, 519, 520, 530};
constexpr int kBuiltinTextIconId = 106;

std::string Translate(const std::string& text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "ProgDB", text);
}

bool IsPlainFile(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec) && !fs::is_directory(path, ec);
}

// A path named by a document, relative to `folder`; empty when it would leave the folder.
fs::path InsideFolder(const fs::path& folder, const std::string& relative) {
    const fs::path rel = fs::path(util::ToNativePath(relative)).lexically_normal();
    if (rel.empty() || rel.is_absolute()) return {};
    const auto first = rel.begin();
    if (first != rel.end() && *first == "..") return {};
    return folder / rel;
}

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

std::string WithoutLeadingDot(std::string text) {
    if (!text.empty() && text.front() == '.') text.erase(0, 1);
    return text;
}

}  // namespace

bool ProgDBEntry::IsInstalled() const {
    const fs::path hostFolder = util::GetProgramExeDir();
    switch (progType) {
        case kProgTypeModule: {
            if (dllName.empty()) return true;
            const fs::path library = InsideFolder(hostFolder, dllName);
            return !library.empty() && IsPlainFile(library);
        }
        case kProgTypeClassic:
            return IsPlainFile(hostFolder / (ClassicExecutableName(progId) + ".EXE"));
        case kProgTypePlugIn: {
            if (plugInExe.empty()) return false;
            const std::string exe = util::ToNativePath(plugInExe);
            const bool absolute = (exe.size() > 1 && exe[1] == ':') || exe.front() == '/';
            return IsPlainFile(absolute ? fs::path(exe) : hostFolder / exe);
        }
        default:
            return true;
    }
}

bool ReadProgramInfo(const std::string& path, ProgDBEntry& entry) {
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(path);
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    const QXDOM_HANDLE iface = QXDOM_FindFirstChild(root, "interface");
    const QXDOM_HANDLE icon = QXDOM_FindFirstChild(root, "icon");
    const QXDOM_HANDLE files = QXDOM_FindFirstChild(root, "additionalFiles");
    if (!root || !iface || !icon || !files) {
        QXDOM_CloseDoc(doc);
        return false;
    }
    auto text = [](QXDOM_HANDLE e, const char* attr) { return QXDOM_GetString(e, attr); };

    entry.progId = text(root, "shortProgName");
    entry.progName = text(root, "progName");
    entry.progNameTranslated = Translate(entry.progName);
    entry.moduleName = text(root, "shortModuleName");
    entry.moduleTitle = Translate(text(root, "moduleName"));
    entry.progGroup = Translate(text(root, "progGroup"));
    entry.progGroupNew = Translate(text(root, "progGroupNew"));
    entry.materialGroup = text(root, "materialGroup");
    entry.defaultTemplate = text(root, "defaultTemplate");
    entry.versionDoc = text(root, "versionDoc");
    entry.calcDLLName = text(iface, "calcDLLName");
    entry.calcProcName = text(iface, "calcProcName");
    entry.rtfDLLName = text(iface, "rtfDLLName");
    entry.rtfProcName = text(iface, "rtfProcName");
    entry.dllName = text(iface, "DLLName");
    entry.procName = text(iface, "ProcName");
    entry.progType = QXDOM_GetInt(root, "progType");
    entry.bNeverDeleteWnds = QXDOM_GetInt(root, "bNeverDeleteWnds");
    entry.bInvisiblePos = QXDOM_GetInt(root, "bInvisiblePos");
    entry.bModularisieren = QXDOM_GetInt(root, "bModularisieren");
    entry.bUserPlugIn = QXDOM_GetInt(root, "bUserPlugIn");
    entry.bOnlyForUpdate = QXDOM_GetInt(root, "bOnlyForUpdate");
    entry.progVersion = QXDOM_GetDoubleWithDefault(root, "progVersion", kDefaultEntryVersion);

    const std::string iconName = text(root, "iconName");
    entry.iconId = iconName == "-1" ? kIconOfPlugInProgram : GetIconIdByName(iconName);

    if (entry.progType == kProgTypePlugIn) {
        entry.plugInExt = text(iface, "plugInExt");
        entry.plugInExe = text(iface, "plugInExe");
        CRegSettings::ResolveRegistryRefs(entry.plugInExe);
        entry.plugInExe = util::ToNativePath(entry.plugInExe);
        entry.plugInTemplate = text(iface, "plugInTemplate");
        CRegSettings::ResolveRegistryRefs(entry.plugInTemplate);
        entry.plugInTemplate = util::ToNativePath(entry.plugInTemplate);
        entry.projectPath = util::ToNativePath(text(iface, "projectPath"));
        entry.bNoQuotation = QXDOM_GetInt(iface, "bNoQuotation");
        entry.bIncSubDir = QXDOM_GetInt(iface, "bIncSubDir");
    }

    entry.contextMenuTexts.clear();
    entry.contextMenuCommands.clear();
    for (QXDOM_HANDLE menu = QXDOM_FindFirstChild(root, "contextmenue"); menu;
         menu = QXDOM_FindNextChild(menu, "contextmenue")) {
        entry.contextMenuTexts.push_back(text(menu, "desc"));
        entry.contextMenuCommands.push_back(text(menu, "command"));
    }
    const int count = std::clamp(QXDOM_GetInt(files, "num"), 0, kMaxFileMasks);
    entry.fileMasks.assign(static_cast<std::size_t>(count), std::string());
    for (int i = 0; i < count; ++i)
        entry.fileMasks[static_cast<std::size_t>(i)] = text(files, ("mask_" + std::to_string(i)).c_str());

    QXDOM_CloseDoc(doc);
    return true;
}

ProgDB::ProgDB() {
    LoadProgramInfos(util::GetProgramRootDir());
    AddBuiltinModules();
}

ProgDB::~ProgDB() {
    std::set<ModuleWindow*> destroyed;
    for (auto& [key, entry] : entries_) {
        if (entry.bNeverDeleteWnds != 0) continue;
        for (std::shared_ptr<ModuleWindow>* window : {&entry.inputWindow, &entry.previewWindow}) {
            if (*window && destroyed.insert(window->get()).second) (*window)->DestroyWindow();
            window->reset();
        }
    }
}

void ProgDB::LoadProgramInfos(const std::string& programRootDir) {
    util::CFileUtil files;
    // In name order, so that "the first one read" of two equal versions does not
    // depend on the file system.
    std::vector<std::string> paths = files.ListFiles(programRootDir + "/pi/*.pi");
    util::SortStringList(paths, true);
    for (const std::string& path : paths) {
        ProgDBEntry entry;
        util::CFileUtil::GetModifiedTime(path, entry.modifiedTime);
        if (!ReadProgramInfo(path, entry)) continue;
        if (!entry.IsInstalled() || entry.bModularisieren == 0) continue;
        const std::string key = entry.progId + entry.moduleName;
        const auto it = entries_.find(key);
        if (it == entries_.end()) {
            entries_.emplace(key, std::move(entry));
        } else if (entry.progVersion > it->second.progVersion) {
            it->second = std::move(entry);
        }
    }
}

void ProgDB::AddBuiltinModules() {
    ProgDBEntry text;
    text.progId = "RTFPOS";
    text.progName = "Freie Textposition";
    text.progNameTranslated = Translate(text.progName);
    text.iconId = kBuiltinTextIconId;
    text.progType = kProgTypeFreeTextPosition;
    text.progVersion = 1.0;
    text.fileMasks.clear();
    Add(text.progId, "", text);

    ProgDBEntry freeText;
    freeText.progId = "VORRTF";
    freeText.progName = "Freier Text";
    freeText.progNameTranslated = Translate(freeText.progName);
    freeText.iconId = kBuiltinTextIconId;
    freeText.progType = kProgTypeFreeText;
    freeText.progVersion = 1.0;
    freeText.fileMasks.clear();
    Add(freeText.progId, "", freeText);

    for (const ClassicProgram& row : ClassicPrograms()) {
        ProgDBEntry classic;
        classic.progId = row.code;
        classic.moduleName = "classic";
        classic.moduleTitle = "classic";
        classic.progName = row.description;
        classic.progNameTranslated = Translate(row.description);
        classic.iconId = row.iconId;
        classic.progType = kProgTypeClassic;
        classic.progVersion = 1.0;
        classic.fileMasks = {"%s.rtf", "%s.zlw", "%s.sdb"};
        if (classic.IsInstalled()) Add(classic.progId, classic.moduleName, classic);
    }
}

const ProgDBEntry* ProgDB::Find(const std::string& progId, const std::string& moduleName) const {
    const auto it = entries_.find(progId + moduleName);
    return it == entries_.end() ? nullptr : &it->second;
}

ProgDBEntry* ProgDB::Find(const std::string& progId, const std::string& moduleName) {
    const auto it = entries_.find(progId + moduleName);
    return it == entries_.end() ? nullptr : &it->second;
}

void ProgDB::Add(const std::string& progId, const std::string& moduleName, const ProgDBEntry& entry) {
    entries_[progId + moduleName] = entry;
}

const ProgDBEntry* ProgDB::FindByFile(const std::string& path) const {
    const std::string ext = util::GetFileExtension(path);
    std::string progId;
    std::string moduleName;
    if (ext == "qxx") {
        ReadPositionHeader(path, progId, moduleName);
    } else if (ext == "qx1") {
        progId = ReadClassicDesignation(path);
        if (progId.rfind("QX-", 0) == 0) progId.erase(0, 3);
        moduleName = "classic";
    } else if (ext == "rtf") {
        progId = "RTFPOS";
    } else if (ext == kZipContainerExtension) {
        progId = ZipContainerProgramId(ReadZipModuleType(path));
    }
    if (!ext.empty() && ext != kZipContainerExtension) {
        for (const auto& [key, entry] : entries_)
            if (entry.progType == kProgTypePlugIn && LowerAscii(WithoutLeadingDot(entry.plugInExt)) == ext)
                progId = entry.progId;
    }
    return Find(progId, moduleName);
}

const ModuleImageList& ProgDB::GetImageList() {
    if (imageList_) return *imageList_;
    imageList_ = std::make_unique<ModuleImageList>();
    auto append = [this](int id) {
        iconIndex_[id] = static_cast<int>(imageList_->images.size());
        imageList_->images.push_back("res:" + std::to_string(id));
    };
    for (int id : kLeadingIcons) append(id);
    for (auto& [key, entry] : entries_) {
        if (entry.iconId == kIconOfPlugInProgram) {
            // Program files carry no icon of their own on this platform; an icon
            // file beside the program ("<program>.png") stands for it.
            const fs::path iconFile = fs::path(entry.plugInExe).replace_extension(".png");
            if (!entry.plugInExe.empty() && IsPlainFile(iconFile)) {
                entry.iconId = static_cast<int>(imageList_->images.size());
                imageList_->images.push_back("file:" + iconFile.string());
            }
        } else if (!iconIndex_.contains(entry.iconId)) {
            append(entry.iconId);
        }
    }
    for (int id : kTrailingIcons) {
        iconIndex_[id] = static_cast<int>(imageList_->images.size());
        imageList_->images.push_back("res:" + std::to_string(id));
    }
    return *imageList_;
}

int ProgDB::GetIconIndex(int iconId) {
    GetImageList();
    const auto it = iconIndex_.find(iconId);
    return it == iconIndex_.end() ? iconId : it->second;
}

ProgDB& theProgDB() {
    static ProgDB instance;
    return instance;
}

}  // namespace settings
