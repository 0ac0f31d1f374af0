#pragma once
// Testing, listing and sorting files.
//
// Paths are native ("/" separated). Paths that come from documents or registry
// values written on Windows carry backslashes: ToNativePath converts them where
// they enter. File attributes follow the bit values the callers pass as masks
// (kFileAttribute*): a folder carries kFileAttributeDirectory, a file
// kFileAttributeArchive, plus kFileAttributeReadOnly when it is not writable and
// kFileAttributeHidden when its name begins with ".".

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace util {

inline constexpr std::uint32_t kFileAttributeReadOnly = 0x01;
inline constexpr std::uint32_t kFileAttributeHidden = 0x02;
inline constexpr std::uint32_t kFileAttributeDirectory = 0x10;
inline constexpr std::uint32_t kFileAttributeArchive = 0x20;

// Backslashes become "/"; nothing else changes.
std::string ToNativePath(std::string_view path);

// True when the file opens for reading.
bool FileCanBeOpened(const std::string& path);

// The text after the last "." of the last path component ("/" or "\" ends a
// component), in lower case; empty when that component has no "." after its
// first character or ends with the ".".
std::string GetFileExtension(std::string_view path);

// Sorts ascending in place: byte order, or ASCII letters compared without case
// when `caseSensitive` is false. Entries equal under the comparison keep no
// particular order.
void SortStringList(std::vector<std::string>& list, bool caseSensitive);

class CFileUtil {
public:
    virtual ~CFileUtil() = default;

    // True when the file's (or folder's) status can be read.
    static bool FileExists(const std::string& path);
    // The modification time (seconds since 1970); false when the status cannot be read.
    static bool GetModifiedTime(const std::string& path, std::time_t& time);
    // Every entry of the pattern's folder whose name matches the pattern's last
    // component ("*" and "?" wildcards) and whose attributes share a bit with a
    // non-zero `attributeMask` (mask 0: every entry), as folder + name, in the
    // order the system gives them; "." and ".." never. A missing folder gives an
    // empty list.
    std::vector<std::string> ListFiles(const std::string& pattern, std::uint32_t attributeMask = 0);

    // The path up to and including its last "/"; without `keepDrive` a leading
    // "X:" drive part is dropped.
    static std::string GetFolder(const std::string& path, bool keepDrive);
};

}  // namespace util
