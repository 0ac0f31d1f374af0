/*
 * Moves a calculation document between its DOM element and the fields of SubData, and empties
 * those fields. Reading fills the text, settings and value lists first and only then, if scripts
 * are switched on, loads the macros and fires the init event. Writing stores the fields, publishes
 * the export values and fires the exit event last. The two size marks set while reading decide
 * whether writing touches the stored text and script, and the macros loaded while reading decide
 * whether the exit event runs.
 */
#include "common/calcdoc/sub_data.h"

#include "common/calcdoc/script_budget.h"
#include "common/vardef/export_values.h"
#include "common/vardef/var_def_list.h"
#include "platform/tramo/tramo.h"

namespace {

// Deletes every child of that name, not just the first, so duplicates in the stored element
// disappear too. The search starts afresh after each deletion because the deleted handle can't be
// used to step on. A deletion that fails ends the loop, which would otherwise find the same child
// forever.
QXDOM_HANDLE ReplaceChild(QXDOM_HANDLE element, const char* name) {
    for (QXDOM_HANDLE old = QXDOM_FindFirstChild(element, name); old != 0;
         old = QXDOM_FindFirstChild(element, name))
        if (QXDOM_DeleteElement(old) == 0) break;
    return QXDOM_AddChildElement(element, name);
}

void ReadValues(QXDOM_HANDLE parent, const char* listName, const char* itemName,
                std::vector<ValueEntry>& out) {
    const QXDOM_HANDLE list = QXDOM_FindFirstChild(parent, listName);
    for (QXDOM_HANDLE item = QXDOM_FindFirstChild(list, itemName); item != 0;
         item = QXDOM_FindNextChild(item, itemName)) {
        // A new entry for each item, so a value missing in one item can't be carried over from the
        // item before.
        ValueEntry value;
        value.ReadData(item);
        out.push_back(value);
    }
}

void WriteValues(QXDOM_HANDLE parent, const char* listName, const char* itemName,
                 const std::vector<ValueEntry>& values) {
    // The list is replaced even when `values` is empty; otherwise entries dropped since the last
    // write would come back on the next read.
    const QXDOM_HANDLE list = ReplaceChild(parent, listName);
    for (const ValueEntry& value : values) value.WriteData(QXDOM_AddChildElement(list, itemName));
}

}  // namespace

void SubData::Clear() {
    rtfData.RemoveAll();
    exportValues.clear();
    inputValues.clear();
    pendingImportValues.clear();
    isEmpty = 1;
    // With the size marks back at 0, WriteData stores the text and script again, so after Clear an
    // oversized stored part is no longer kept.
    zuGross = 0;
    skriptZuGross = 0;
    VBScript.clear();
    iPage = 1;
}

// Each path occurs once: a repeated path changes the mark in place and keeps its position. Reading
// A=1, B=0, A=0 gives A=0, B=0.
void SubData::SetPathCheck(const std::string& path, int check) {
    for (auto& [known, mark] : pathChecks) {
        if (known == path) {
            mark = check;
            return;
        }
    }
    pathChecks.emplace_back(path, check);
}

void SubData::ReadData(QXDOM_HANDLE element) {
    if (element == 0) return;
    iPage = QXDOM_GetIntWithDefault(element, "iPage", 1, 1);
    // The length is checked before the data is fetched, so no vector of an excessive size is built
    // here. Exactly 64 MB is still read. The shift by 20 turns bytes into whole megabytes,
    // rounding down: 70,000,000 bytes are reported as 66 MB.
    if (const std::size_t groesse = QXDOM_GetBinDataLength(element, "rtfData"); groesse > kMaxRtfBytes) {
        zuGross = groesse;
        Senke()({MeldungsArt::Warnung,
                 TRAMO_Translate("Wemo", "SubData", "",
                                 "Das Rechendokument ist zu groß (" + std::to_string(groesse >> 20) +
                                     " MB, höchstens " + std::to_string(kMaxRtfBytes >> 20) +
                                     " MB); es wird nicht gelesen und bleibt unverändert.")});
    } else {
        const std::vector<std::uint8_t> text = QXDOM_GetBinDataVector(element, "rtfData");
        // Recalc works only when the container holds exactly one block, so it must be empty before
        // this call.
        rtfData.AddCopy(text.data(), text.size());
    }
    if (const std::size_t groesse = QXDOM_GetBinDataLength(element, "VBScript"); groesse > kMaxSkriptBytes) {
        skriptZuGross = groesse;
        Senke()({MeldungsArt::Warnung,
                 TRAMO_Translate("Wemo", "SubData", "",
                                 "Das Makro (VBScript) des Rechendokuments ist zu groß (" +
                                     std::to_string(groesse >> 20) + " MB, höchstens " +
                                     std::to_string(kMaxSkriptBytes >> 20) +
                                     " MB); es wird nicht gelesen und bleibt unverändert.")});
    } else {
        const std::vector<std::uint8_t> script = QXDOM_GetBinDataVector(element, "VBScript");
        // Unlike the value lists, the script is replaced, not appended to; an empty or absent one
        // leaves the held script alone.
        if (!script.empty()) VBScript.assign(script.begin(), script.end());
    }
    isEmpty = QXDOM_GetInt(element, "isEmpty");

    if (const QXDOM_HANDLE props = QXDOM_FindFirstChild(element, "tableProp")) tableProp.ReadData(props);
    if (const QXDOM_HANDLE search = QXDOM_FindFirstChild(element, "searchReplaceSettings")) {
        searchStr = QXDOM_GetString(search, "searchStr");
        replaceStr = QXDOM_GetString(search, "replaceStr");
        bWord = QXDOM_GetInt(search, "bWord");
        bCase = QXDOM_GetInt(search, "bCase");
        bDirection = QXDOM_GetInt(search, "bDirection");
    }
    if (const QXDOM_HANDLE import = QXDOM_FindFirstChild(element, "matImportSettings")) {
        lastPath = QXDOM_GetString(import, "lastPath");
        lastObj = QXDOM_GetString(import, "lastObj");
        for (QXDOM_HANDLE check = QXDOM_FindFirstChild(import, "pathCheck"); check != 0;
             check = QXDOM_FindNextChild(check, "pathCheck"))
            SetPathCheck(QXDOM_GetString(check, "path"), QXDOM_GetInt(check, "check"));
    }
    ReadValues(element, "exportValues", "exportValue", exportValues);
    if (const QXDOM_HANDLE imports = QXDOM_FindFirstChild(element, "importValues")) {
        for (QXDOM_HANDLE item = QXDOM_FindFirstChild(imports, "importValue"); item != 0;
             item = QXDOM_FindNextChild(item, "importValue")) {
            ImportData record;
            record.ReadData(item);
            // With variable definitions at hand the record becomes a row owned by them; otherwise
            // it waits in pendingImportValues, which WriteData stores again.
            if (varDefs != nullptr) {
                auto row = std::make_unique<CVarDefWertUebernahme>();
                row->data = record;
                varDefs->Add(std::move(row));
            } else {
                pendingImportValues.push_back(record);
            }
        }
    }
    ReadValues(element, "inputValues", "inputValue", inputValues);
    // Returning here leaves the macros unloaded, and FireScriptEvent does nothing for a session
    // without loaded macros.
    if (!calcdoc::ScriptsSwitchedOn()) return;
    // The order matters: LoadMacros marks the session as loaded, which the event requires, and the
    // report comes last because it sets an exceeded budget to zero.
    calcdoc::StartScriptBudget(session);
    LoadMacros(true);
    FireScriptEvent(kOnInitDocument);
    calcdoc::ReportScriptBudget(session, Senke());
}

void SubData::WriteData(QXDOM_HANDLE element, QXDOM_HANDLE exports) const {
    if (element == 0) return;
    QXDOM_SetInt(element, "iPage", iPage);
    // A part too large to read was not read: what is stored stays.
    if (zuGross == 0) QXDOM_SetBinData(element, "rtfData", rtfData.GetBlockSize(0), rtfData.GetBlock(0), 1);
    if (skriptZuGross == 0) QXDOM_SetBinData(element, "VBScript", VBScript.size(), VBScript.data(), 1);
    QXDOM_SetInt(element, "isEmpty", isEmpty);

    tableProp.WriteData(ReplaceChild(element, "tableProp"));
    const QXDOM_HANDLE search = ReplaceChild(element, "searchReplaceSettings");
    QXDOM_SetString(search, "searchStr", searchStr);
    QXDOM_SetString(search, "replaceStr", replaceStr);
    QXDOM_SetInt(search, "bWord", bWord);
    QXDOM_SetInt(search, "bCase", bCase);
    QXDOM_SetInt(search, "bDirection", bDirection);
    const QXDOM_HANDLE import = ReplaceChild(element, "matImportSettings");
    QXDOM_SetString(import, "lastPath", lastPath);
    QXDOM_SetString(import, "lastObj", lastObj);
    for (const auto& [path, check] : pathChecks) {
        const QXDOM_HANDLE item = QXDOM_AddChildElement(import, "pathCheck");
        QXDOM_SetString(item, "path", path);
        QXDOM_SetInt(item, "check", check);
    }
    WriteValues(element, "exportValues", "exportValue", exportValues);
    WriteValues(element, "inputValues", "inputValue", inputValues);
    // Pending records are checked first, since they were never handed to varDefs, even if varDefs
    // was set after reading; deleting the element then would lose them.
    if (!pendingImportValues.empty()) {
        const QXDOM_HANDLE imports = ReplaceChild(element, "importValues");
        for (const ImportData& record : pendingImportValues)
            record.WriteData(QXDOM_AddChildElement(imports, "importValue"));
    } else if (varDefs != nullptr) {
        // Handed to the variable definitions when read; they are written there.
        for (QXDOM_HANDLE old = QXDOM_FindFirstChild(element, "importValues"); old != 0;
             old = QXDOM_FindFirstChild(element, "importValues"))
            if (QXDOM_DeleteElement(old) == 0) break;
    }

    // The values go out as held, without a new evaluation; RefreshExportValues has to run
    // beforehand if formulas changed. An empty description is replaced by the variable name.
    for (const ValueEntry& value : exportValues)
        WriteExportValue(exports, QXDOM_MakeValidElementName(value.desc),
                         value.desc.empty() ? value.varName : value.desc, value.varName, value.val,
                         value.unit);
    // The exit event runs after everything is stored, so nothing it does can alter the fields
    // already written above.
    calcdoc::StartScriptBudget(session);
    FireScriptEvent(kOnExitDocument);
    calcdoc::ReportScriptBudget(session, Senke());
}
