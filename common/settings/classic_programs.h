#pragma once
// Built-in tables of the suite's programs: the classic programs (stand-alone
// executables with their own file format), the composite codes that some of them
// carry, the icon-name table of the program-info documents and the zip-container
// product line.

#include <span>
#include <string>
#include <string_view>

namespace settings {

struct ClassicProgram {
    const char* code;         // program id: a four-letter code or a composite "FAMI/XY"
    const char* description;  // German name shown for the program
    int iconId;               // icon resource id
};

struct CompositeCode {
    const char* composite;  // "FAMI/XY": family code, slash, two letters
    const char* shortCode;  // the four-letter code of the same program
};

std::span<const ClassicProgram> ClassicPrograms();
std::span<const CompositeCode> CompositeCodes();

// File name of a classic program's executable, without ".EXE": the code (its
// composite part replaced by the four-letter code) with "DW", or "W" for the one
// program whose executable is named so.
std::string ClassicExecutableName(std::string_view code);

// Icon resource id of an icon name "IDI_<code>" of a program-info document;
// kUnknownIconId for a name that is not in the table.
inline constexpr int kUnknownIconId = 101;
int GetIconIdByName(std::string_view iconName);

// The zip-container product line: file extension (lower case, without the dot),
// the four-letter tag that begins the name of its description entry, and the
// program id behind a module type number ("" for an unknown number).
inline constexpr const char* kZipContainerExtension = "qzp";
inline constexpr const char* kZipContainerTag = "QZMD";
std::string ZipContainerProgramId(int moduleType);

// A classic program's file whose head names the program in words rather than by
// its designation.
inline constexpr const char* kNamedClassicHeader = "LASTAUFSTELLUNG";
inline constexpr const char* kNamedClassicDesignation = "QX-LA10";

}  // namespace settings
