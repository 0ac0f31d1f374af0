#pragma once
// The calculation document of a position: its rich-text preamble (RTF in one
// block), the document script text, the editor's table, search and
// database-import settings, and the export and input values; stored as the
// element "Wemo" below the position's "input" element.
//
// What is here is the document's data and its document form, so that a
// position's calculation document survives a read and a write unchanged. The
// script session and its document events, the formula evaluation (Recalc,
// CalcDocument) and the printout (PrintDocument) are not part of this class
// yet: nothing here runs a script or evaluates a formula.
//
// Owner: the position data that holds the document (not owned; null until
// set). Taken-over values found in an old "importValues" element become
// take-over rows of the owner's variable definitions (varDefs, not owned); they
// are not written back under "Wemo". A document without variable definitions
// keeps them and writes them back, so nothing is lost.

#include <string>
#include <utility>
#include <vector>

#include "calcdoc/rtf_data.h"
#include "calcdoc/table_prop.h"
#include "calcdoc/value_entry.h"
#include "common/vardef/import_data.h"
#include "platform/qxdom/qxdom.h"

class CBaseData;
class CVarDefList;
class SubDlg;

class SubData {
public:
    SubData() = default;
    virtual ~SubData() = default;
    SubData(const SubData&) = delete;
    SubData& operator=(const SubData&) = delete;

    // Empties the RTF data, the script text and the export and input values;
    // isEmpty 1, start page 1. Settings, owner and editor stay.
    void Clear();
    // Reads the "Wemo" element (appending to what is held: clear first).
    // Missing parts keep their values.
    void ReadData(QXDOM_HANDLE element);
    // Rewrites the "Wemo" element (children of the same names are replaced)
    // and publishes the export values into `exports`.
    void WriteData(QXDOM_HANDLE element, QXDOM_HANDLE exports) const;

    CRtfData rtfData;
    CTableProp tableProp;
    std::string searchStr;
    std::string replaceStr;
    int bWord = 0;
    int bCase = 0;
    int bDirection = 1;
    std::string lastPath;
    std::string lastObj;
    // Database path -> check mark, in the order first read or set.
    std::vector<std::pair<std::string, int>> pathChecks;
    int iPage = 1;
    std::vector<ValueEntry> exportValues;
    std::vector<ValueEntry> inputValues;
    int isEmpty = 1;
    std::string VBScript;
    int textReplaced = 0;  // 1: the text was replaced from outside; the editor takes it over on its next load

    CBaseData* owner = nullptr;
    CVarDefList* varDefs = nullptr;
    SubDlg* editor = nullptr;

    // Taken-over values of an old "importValues" element read without
    // variable definitions to hand them to.
    std::vector<ImportData> pendingImportValues;

private:
    void SetPathCheck(const std::string& path, int check);
};
