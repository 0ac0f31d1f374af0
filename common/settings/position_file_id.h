#pragma once
// Identification of position files on disk from their first bytes.
//
// Every read is bounded: a position document's head (128 bytes), a classic
// program's head (88 bytes), the description entry of a zip container (8,192
// bytes). Unreadable or malformed files give empty results or module type 0.

#include <string>
#include <string_view>

namespace settings {

inline constexpr std::size_t kPositionHeaderBytes = 128;
inline constexpr std::size_t kClassicHeaderBytes = 88;
inline constexpr std::size_t kZipDescriptionBytes = 8192;
// A container with more entries than this is not walked further.
inline constexpr unsigned long kZipMaxEntries = 100000;

// The value of `attrName="value"` in `text`: it begins two characters after the
// name's first occurrence and ends before the next double quote; empty when the
// name is missing or the value is not closed within the text.
std::string GetHeaderAttr(std::string_view text, std::string_view attrName);

// "progname" and "modulename" from the head of a position document; the
// version, when asked for, from the head's text after its first "root" (empty
// when there is none). A file that cannot be read leaves the outputs unchanged
// and gives false.
bool ReadPositionHeader(const std::string& path, std::string& progId, std::string& moduleName,
                        std::string* version = nullptr);

// The designation ("QX-" and a four-letter code, or "QX-" and a composite code)
// in the head of a classic program's file; empty when none is found.
std::string ReadClassicDesignation(const std::string& path);

// The module type number of a zip container: the three characters twelve after
// the first "ModuleType" in its description entry (the first entry whose name
// has at least 10 characters and begins with kZipContainerTag), read as a
// number. 0 for anything that does not fit.
int ReadZipModuleType(const std::string& path);

}  // namespace settings
