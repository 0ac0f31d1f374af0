#pragma once
// The program's folders and a guard of the current directory.
//
// Program folder ("exe folder"): the folder of the running executable, or
// $KELF_PROGRAM_DIR when it is set. Program root: its parent, which holds the
// program-info documents ("pi"), the templates ("Vorlagen"), the PDF help and
// the start-up log. Common data folder: the shared application-data folder
// followed by "/vomo" when that exists, else the program root.
//
// Folders are returned without a trailing "/" (the file-system root stays "/").

#include <string>

namespace util {

std::string GetProgramExeDir();
std::string GetProgramRootDir();
// The current directory; "/" when it cannot be read.
std::string GetCurrentDir();
// $KELF_COMMON_DATA_DIR when set, else the first entry of $XDG_DATA_DIRS, else
// "/usr/local/share". Empty only when none of these is usable.
std::string GetCommonAppDataDir();
// GetCommonAppDataDir() + "/vomo" when that path is longer than 4 characters
// and the folder exists; otherwise GetProgramRootDir().
std::string GetCommonDataDir();

// Remembers the current directory and sets it back when the guard ends.
class CCurrentDirGuard {
public:
    CCurrentDirGuard();
    ~CCurrentDirGuard();
    CCurrentDirGuard(const CCurrentDirGuard&) = delete;
    CCurrentDirGuard& operator=(const CCurrentDirGuard&) = delete;

    const std::string& saved() const { return saved_; }

private:
    std::string saved_;
};

}  // namespace util
