#pragma once
// The "exports" tree of a position: the values it publishes to other
// positions of the project.
//
// Below the root element "exports": "folder" elements ("desc") nested to any
// depth, and "value" elements ("desc", "varName", "val" double, "unit"). The
// "desc" of a value is its key within its folder.

#include <string>
#include <string_view>
#include <vector>

#include "common/vardef/import_data.h"
#include "platform/qxdom/qxdom.h"

// Writes one value. Each part of `path` before a backslash names a folder: the
// first child of that level (any element name) whose "desc" equals it is used,
// or a "folder" is added. The last part of the path is not used: the value's
// key is `desc`, so writing the same path and desc again replaces the value.
// Returns the value element (0 when the parent is 0).
QXDOM_HANDLE WriteExportValue(QXDOM_HANDLE parent, std::string_view path, std::string_view desc,
                              std::string_view varName, double value, std::string_view unit);

// Walks an "exports" element: for its "value" children in order one display
// line "<base>\<desc> [<unit>] = <value %6.2lf>" and one record (varPath
// base\desc), then its "folder" children in order with base\<folder desc>.
void CollectExportValues(QXDOM_HANDLE element, const std::string& basePath, std::vector<std::string>& lines,
                         std::vector<ImportData>& records);
