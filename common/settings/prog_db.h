#pragma once
// The module registry: every program of the suite, read once from the
// program-info documents ("<program root>/pi/*.pi") and a few built-in entries.
//
// It answers which entry belongs to a program id and module name, which entry
// belongs to a position file on disk, and which image of the shared list of
// module icons shows a module. Entries are keyed by program id followed directly
// by module name (case-sensitive). Files are identified by their extension:
// ".qxx" position documents by their head, ".qx1" classic files by their
// designation, ".rtf" as free text positions, zip containers by their module
// type, and plug-in programs by the extension they declare.

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace settings {

// A window object of a module (its input or preview window) that the registry
// destroys when it ends, unless the module asks to keep its windows.
class ModuleWindow {
public:
    virtual ~ModuleWindow() = default;
    virtual void DestroyWindow() = 0;
};

// Program types.
inline constexpr int kProgTypeModule = 0;
inline constexpr int kProgTypeFreeTextPosition = 1;
inline constexpr int kProgTypeClassic = 2;
inline constexpr int kProgTypeFreeText = 4;
inline constexpr int kProgTypePlugIn = 6;

inline constexpr double kDefaultEntryVersion = 0.01;
// Icon id of an entry whose icon is the plug-in program's own.
inline constexpr int kIconOfPlugInProgram = -1;

// One program or module. Paths are native (converted from the documents' backslashes).
struct ProgDBEntry {
    std::string progId;              // "shortProgName"
    std::string progNameTranslated;  // "progName" through the translation
    std::string progName;            // "progName" as stored
    std::string moduleName;          // "shortModuleName"
    std::string moduleTitle;         // "moduleName" through the translation
    std::string progGroup;           // "progGroup" through the translation
    std::string progGroupNew;        // "progGroupNew" through the translation
    std::string materialGroup;
    std::string defaultTemplate;
    std::string plugInExt;       // plug-ins only
    std::string plugInExe;       // plug-ins only; registry references resolved
    std::string plugInTemplate;  // plug-ins only; registry references resolved
    std::string projectPath;     // plug-ins only
    std::string versionDoc;
    std::vector<std::string> fileMasks{"%s.rtf"};  // patterns of the position's companion files
    std::vector<std::string> contextMenuTexts;
    std::vector<std::string> contextMenuCommands;
    std::string calcDLLName;
    std::string calcProcName;
    std::string rtfDLLName;
    std::string rtfProcName;
    std::string dllName;
    std::string procName;
    int iconId = 0;
    int progType = kProgTypeModule;
    int bNeverDeleteWnds = 0;
    int bInvisiblePos = 0;
    int bModularisieren = 0;
    int bUserPlugIn = 0;
    int bNoQuotation = 0;
    int bIncSubDir = 0;
    int bOnlyForUpdate = 0;
    double progVersion = kDefaultEntryVersion;
    std::time_t modifiedTime = 0;
    std::shared_ptr<ModuleWindow> inputWindow;
    std::shared_ptr<ModuleWindow> previewWindow;

    // Whether the program is present beside the host program (see the .cpp).
    bool IsInstalled() const;
};

// The shared list of 16x16 module icons: each image is named by where it comes
// from ("res:<id>" for an icon resource, "file:<path>" for a program file's icon).
struct ModuleImageList {
    std::vector<std::string> images;
};

class ProgDB {
public:
    // Reads the program-info documents below GetProgramRootDir() and adds the built-in entries.
    ProgDB();
    virtual ~ProgDB();
    ProgDB(const ProgDB&) = delete;
    ProgDB& operator=(const ProgDB&) = delete;

    // The entry of program id + module name, or null.
    const ProgDBEntry* Find(const std::string& progId, const std::string& moduleName) const;
    ProgDBEntry* Find(const std::string& progId, const std::string& moduleName);
    // The entry of the program that wrote the file, or null.
    const ProgDBEntry* FindByFile(const std::string& path) const;

    // Stores a copy under progId + moduleName, replacing an entry held there.
    void Add(const std::string& progId, const std::string& moduleName, const ProgDBEntry& entry);

    const ModuleImageList& GetImageList();
    int GetIconIndex(int iconId);

    const std::map<std::string, ProgDBEntry>& Entries() const { return entries_; }

    // Loading steps, public for callers that build a registry of another folder.
    void LoadProgramInfos(const std::string& programRootDir);
    void AddBuiltinModules();

private:
    std::map<std::string, ProgDBEntry> entries_;
    std::unique_ptr<ModuleImageList> imageList_;
    std::map<int, int> iconIndex_;
};

// Reads one program-info document into `entry`; false when it does not open or
// lacks the root or its children "interface", "icon" and "additionalFiles".
bool ReadProgramInfo(const std::string& path, ProgDBEntry& entry);

// The registry of the library, built on first use.
ProgDB& theProgDB();

}  // namespace settings
