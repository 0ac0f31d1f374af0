#pragma once
// Test helper: points the material databases at a private folder (standard
// database in <tmp>/data/materials, user database in <tmp>/config/materials) for
// the life of the object, and writes fixture databases there.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/qxmate/qxmate.h"

class MateTestFolders {
public:
    MateTestFolders() {
        oldData_ = Get("KELF_DATA_DIR");
        oldConfig_ = Get("KELF_CONFIG_HOME");
        setenv("KELF_DATA_DIR", (tmp_.path() / "data").c_str(), 1);
        setenv("KELF_CONFIG_HOME", (tmp_.path() / "config").c_str(), 1);
        std::filesystem::create_directories(tmp_.path() / "data" / "materials");
    }
    ~MateTestFolders() {
        setenv("KELF_DATA_DIR", oldData_.c_str(), 1);
        setenv("KELF_CONFIG_HOME", oldConfig_.c_str(), 1);
    }
    MateTestFolders(const MateTestFolders&) = delete;
    MateTestFolders& operator=(const MateTestFolders&) = delete;

    const std::filesystem::path& path() const { return tmp_.path(); }

    // A new standard database document; fill it and call SaveStandard.
    static QXDOM_HANDLE NewDatabase() { return QXDOM_GetRootElement(QXDOM_CreateDoc("")); }
    void SaveStandard(QXDOM_HANDLE root) const { Save(root, QXMATE_StandardPath()); }
    void SaveUser(QXDOM_HANDLE root) const { Save(root, QXMATE_UserPath()); }

private:
    static void Save(QXDOM_HANDLE root, const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        const QXDOM_HANDLE doc = QXDOM_GetDocOfElement(root);
        QXDOM_SaveDocAs(doc, path.string());
        QXDOM_CloseDoc(doc);
    }
    static std::string Get(const char* name) {
        const char* v = std::getenv(name);
        return v ? v : "";
    }
    os::PrivateTempFolder tmp_;
    std::string oldData_, oldConfig_;
};
