#pragma once
// One value taken over from another position of the project.
//
// varPath names the source: the source position's file name without its
// extension, then the "desc" of each folder of its "exports" tree on the way,
// then the "desc" of the value, joined with backslashes ("P1\Auflager\A1").
// varName is the variable under which this position knows the value; value and
// unit are the last ones read from the source (the unit is free text).
//
// A value whose last re-validation failed keeps its old number and unit; its
// error text then says why, and IsCurrent() is false, so every place that
// shows taken values can mark the number as not current.
//
// Copying copies varPath, desc, varName, value and unit; the error text is the
// state of one record's last re-validation and is not copied.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qxdom/qxdom.h"

class ImportData {
public:
    // Results of Update.
    static constexpr int kFound = 0;         // also for an empty varPath
    static constexpr int kFileNotFound = 1;  // missing, unreadable or refused source
    static constexpr int kValueNotFound = 2;

    ImportData() = default;
    ImportData(const ImportData& other);
    ImportData& operator=(const ImportData& other);
    virtual ~ImportData() = default;

    // Attributes "varPath", "desc", "varName", "value" (double), "unit".
    void ReadData(QXDOM_HANDLE element);
    void WriteData(QXDOM_HANDLE element) const;

    // Re-reads value and unit from the source position, a file inside
    // `projectFolder` (see position_file.h). The source is opened read-only and
    // always closed again.
    int Update(const std::filesystem::path& projectFolder);

    bool IsCurrent() const { return error.empty(); }

    std::string varPath;
    std::string desc;
    std::string varName;
    double value = 0.0;
    std::string unit;
    std::string error;
};

// The part of varPath before the first backslash plus ".qxx" is the file name
// (empty for an empty varPath); every further part is one name of `names`.
void SplitVarPath(std::string_view varPath, std::string& fileName, std::vector<std::string>& names);

// The variable name under which a taken value is known: the source position's
// name N (file name after the last backslash or slash, every ".qxx"/".QXX"
// removed, "P_" put in front when it begins with a digit), "_", the exported
// name; every character other than 0-9, A-Z, a-z and "_" becomes "_" (a
// multi-byte UTF-8 letter gives one "_").
std::string MakeImportVarName(std::string_view sourcePath, std::string_view exportedVarName);
