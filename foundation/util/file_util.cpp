/*
 * Answers questions about paths and files through the POSIX calls and sorts lists of names.
 * ListFiles splits its pattern with GetFolder, walks that folder and filters first by name, then
 * by attributes derived from the file's status. Failures show up as false or an empty result, not
 * as exceptions raised here.
 */
#include "foundation/util/file_util.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace util {

namespace {

// Changes only A to Z, so the result does not depend on the locale and the bytes of UTF-8
// characters stay as they are.
unsigned char LowerAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

// Returns -1, 0 or 1. Bytes are compared unsigned, so non-ASCII characters sort after ASCII ones;
// if one text begins with the other, the shorter comes first ("ab" before "abc").
int CompareBytes(const std::string& a, const std::string& b, bool caseSensitive) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        if (!caseSensitive) {
            ca = LowerAscii(ca);
            cb = LowerAscii(cb);
        }
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

}  // namespace

std::string ToNativePath(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

bool FileCanBeOpened(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return false;
    std::fclose(f);
    return true;
}

// Only the last component is searched: "dir.v2/readme" and ".profile" give an empty text,
// "a.tar.GZ" gives "gz".
std::string GetFileExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return {};
    std::string ext(name.substr(dot + 1));
    for (char& c : ext) c = static_cast<char>(LowerAscii(static_cast<unsigned char>(c)));
    return ext;
}

void SortStringList(std::vector<std::string>& list, bool caseSensitive) {
    // Exchange sort, as the lists are short (file names of one folder).
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            if (CompareBytes(list[i], list[j], caseSensitive) > 0) std::swap(list[i], list[j]);
}

// stat follows symbolic links, so a link whose target is gone counts as missing.
bool CFileUtil::FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// `time` keeps its old value when the call returns false.
bool CFileUtil::GetModifiedTime(const std::string& path, std::time_t& time) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    time = st.st_mtime;
    return true;
}

// "C:/data/a.txt" gives "C:/data/", or "/data/" without the drive; a path without "/" gives an
// empty text.
std::string CFileUtil::GetFolder(const std::string& path, bool keepDrive) {
    const std::size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    if (!keepDrive) {
        const std::size_t colon = folder.find(':');
        if (colon != std::string::npos) folder.erase(0, colon + 1);
    }
    return folder;
}

std::vector<std::string> CFileUtil::ListFiles(const std::string& pattern, std::uint32_t attributeMask) {
    std::vector<std::string> result;
    // The drive is kept because the name pattern is cut off by the folder's length, so the folder
    // must be an exact prefix of the pattern.
    const std::string folder = GetFolder(pattern, true);
    const std::string namePattern = pattern.substr(folder.size());
    // An empty folder means the current one; the results then carry the bare name without "./".
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.empty() ? "." : folder.c_str()));
    if (!dir) return result;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // With flags 0, "*" also matches names that begin with a dot.
        if (fnmatch(namePattern.c_str(), name.c_str(), 0) != 0) continue;
        const std::string full = folder + name;
        struct stat st {};
        // An entry deleted since it was read, or a link without a target, is skipped.
        if (::stat(full.c_str(), &st) != 0) continue;
        std::uint32_t attributes = S_ISDIR(st.st_mode) ? kFileAttributeDirectory : kFileAttributeArchive;
        if (::access(full.c_str(), W_OK) != 0) attributes |= kFileAttributeReadOnly;
        if (name.front() == '.') attributes |= kFileAttributeHidden;
        // One shared bit is enough: a read-only file has 0x21 and passes mask 0x01, while a
        // writable, visible file with 0x20 does not.
        if (attributeMask != 0 && (attributes & attributeMask) == 0) continue;
        result.push_back(full);
    }
    return result;
}

}  // namespace util
