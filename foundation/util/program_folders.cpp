/*
 * Works out the program's folders from the platform layer, the environment and the file system,
 * and caches nothing here. The program root is cut from the exe folder, and the common data folder
 * falls back to that root. CCurrentDirGuard takes the place it returns to from GetCurrentDir.
 */
#include "foundation/util/program_folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/os/folders.h"

namespace util {

namespace fs = std::filesystem;

namespace {

// The size test spares "/" itself: "/a//" gives "/a", "//" gives "/".
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string GetProgramExeDir() {
    return WithoutTrailingSlash(os::ProgramFolder().lexically_normal().string());
}

std::string GetProgramRootDir() {
    // Without a trailing slash, parent_path() drops a real folder: "/opt/x/bin" gives "/opt/x".
    const fs::path exeDir = GetProgramExeDir();
    const fs::path parent = exeDir.parent_path();
    return WithoutTrailingSlash(parent.empty() ? exeDir.string() : parent.string());
}

std::string GetCurrentDir() {
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    if (ec || current.empty()) return "/";
    return WithoutTrailingSlash(current.string());
}

std::string GetCommonAppDataDir() {
    if (const char* dir = std::getenv("KELF_COMMON_DATA_DIR"); dir && *dir) return WithoutTrailingSlash(dir);
    if (const char* dirs = std::getenv("XDG_DATA_DIRS"); dirs && *dirs) {
        std::string first(dirs);
        first = first.substr(0, first.find(':'));
        // Later entries are not tried when the first is empty or relative: ":/usr/share" ends at
        // the default.
        if (!first.empty() && first.front() == '/') return WithoutTrailingSlash(first);
    }
    return "/usr/local/share";
}

std::string GetCommonDataDir() {
    const std::string common = GetCommonAppDataDir();
    if (common.size() > 4) {
        const std::string dir = common + "/vomo";
        std::error_code ec;
        if (fs::is_directory(dir, ec)) return dir;
    }
    return GetProgramRootDir();
}

CCurrentDirGuard::CCurrentDirGuard() : saved_(GetCurrentDir()) {}

CCurrentDirGuard::~CCurrentDirGuard() {
    // A destructor must not throw, so a failed return, say to a deleted folder, is ignored.
    std::error_code ec;
    fs::current_path(saved_, ec);
}

}  // namespace util
