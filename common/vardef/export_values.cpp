/*
 * Stores published values in a tree of folders and reads such a tree back as display lines and
 * import records. WriteExportValue descends one level per folder name and adds what is absent,
 * while CollectExportValues walks the same structure recursively and rebuilds each path from the
 * "desc" attributes.
 */
#include "common/vardef/export_values.h"

#include "common/vardef/text_format.h"

QXDOM_HANDLE WriteExportValue(QXDOM_HANDLE parent, std::string_view path, std::string_view desc,
                              std::string_view varName, double value, std::string_view unit) {
    if (parent == 0) return 0;
    QXDOM_HANDLE level = parent;
    std::string_view rest = path;
    // With the path "A\B\x" the loop enters or creates A, then B inside it; "x" remains in rest
    // and is not used. A path without a backslash puts the value directly under parent.
    for (std::size_t cut = rest.find('\\'); cut != std::string_view::npos; cut = rest.find('\\')) {
        const std::string_view folderName = rest.substr(0, cut);
        QXDOM_HANDLE folder = QXDOM_FindFirstChildWithAttr(level, "desc", folderName);
        if (folder == 0) folder = QXDOM_AddChildElement(level, "folder");
        // A folder just added has no "desc" yet; without it the next write would not find the
        // folder and would add another.
        QXDOM_SetString(folder, "desc", folderName);
        level = folder;
        rest = rest.substr(cut + 1);
    }
    QXDOM_HANDLE element = QXDOM_FindFirstChildWithAttr(level, "desc", desc);
    if (element == 0) element = QXDOM_AddChildElement(level, "value");
    QXDOM_SetString(element, "desc", desc);
    QXDOM_SetString(element, "varName", varName);
    QXDOM_SetDouble(element, "val", value);
    QXDOM_SetString(element, "unit", unit);
    return element;
}

// basePath grows by one folder name per recursion. ImportData::Update takes the part of varPath
// before the first backslash as the file name, so records meant for it need a basePath that starts
// with the source's name.
void CollectExportValues(QXDOM_HANDLE element, const std::string& basePath, std::vector<std::string>& lines,
                         std::vector<ImportData>& records) {
    if (element == 0) return;
    for (QXDOM_HANDLE value = QXDOM_FindFirstChild(element, "value"); value != 0;
         value = QXDOM_FindNextChild(value, "value")) {
        ImportData record;
        record.desc = QXDOM_GetString(value, "desc");
        record.varPath = basePath + "\\" + record.desc;
        record.varName = QXDOM_GetString(value, "varName");
        record.unit = QXDOM_GetString(value, "unit");
        // The number is stored as "val" here, whereas ImportData::ReadData expects "value", so the
        // fields are read one by one.
        record.value = QXDOM_GetDouble(value, "val");
        lines.push_back(
            FormatText("%s\\%s [%s] = %6.2lf", {basePath, record.desc, record.unit, record.value}));
        records.push_back(record);
    }
    for (QXDOM_HANDLE folder = QXDOM_FindFirstChild(element, "folder"); folder != 0;
         folder = QXDOM_FindNextChild(folder, "folder"))
        CollectExportValues(folder, basePath + "\\" + QXDOM_GetString(folder, "desc"), lines, records);
}
