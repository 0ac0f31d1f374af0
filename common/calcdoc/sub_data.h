#pragma once
// The calculation document of a position: its rich-text preamble (RTF in one
// block), the document script text, the editor's table, search and
// database-import settings, and the export and input values; stored as the
// element "Wemo" below the position's "input" element.
//
// Each document has a script session (a sandbox: see platform/qxscript) with
// the common macro file, the user's macro file and the document's own script.
// Scripts run when the document is read (OnInitDocument), written
// (OnExitDocument) and calculated (OnStartCalculation, OnEndCalculation);
// a failing or endless script is never fatal and never changes the text.
//
// Owner: the position data that holds the document (not owned; null until
// set). Taken-over values found in an old "importValues" element become
// take-over rows of the owner's variable definitions (varDefs, not owned); they
// are not written back under "Wemo". A document without variable definitions
// keeps them and writes them back, so nothing is lost.

#include <string>
#include <utility>
#include <vector>

#include "common/calcdoc/rtf_data.h"
#include "common/calcdoc/table_prop.h"
#include "common/calcdoc/value_entry.h"
#include "common/position/positions_meldung.h"
#include "common/vardef/import_data.h"
#include "platform/qxdom/qxdom.h"
#include "platform/qxscript/qxscript.h"

class CBaseData;
class CVarDefList;
class CVariableTable;

// Document events, as the script procedures are named.
inline constexpr int kOnInitDocument = 1;
inline constexpr int kOnExitDocument = 2;
inline constexpr int kOnStartCalculation = 3;
inline constexpr int kOnEndCalculation = 4;
class SubDlg;

class SubData {
public:
    SubData();
    virtual ~SubData();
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

    // Rebuilds the script session: both macro files, then the document script.
    // Quiet: errors are ignored and the result is true. Otherwise the first
    // failing part is offered for correction, its error kept in scriptError,
    // and the result is false. A macro file that is not there is passed over (a
    // missing common file leaves its message in scriptError, the result true).
    bool LoadMacros(bool bQuiet);
    // The common macro file "VBScriptVomo.bas", shipped in the data folder, and
    // the user's ("userMacroFile" of the section "Wemo"; by default
    // "VBScriptUSER.bas" in the user's settings folder, registry::ConfigFolder).
    static void GetMacroFileNames(std::string& common, std::string& user);
    // Runs a document event with the position file's name (without extension)
    // and folder as values; nothing without an owner. Errors are ignored.
    void FireScriptEvent(int event) const;

    // Enters the taken-over values into the owner's variable table and, unless
    // bVariablesOnly, evaluates the formula lines and the export values (as
    // CalcDocument does). Nothing happens without an owner or unless the text
    // is one block.
    void Recalc(bool bVariablesOnly);
    // Re-reads the taken-over values from their sources, then Recalc(false).
    void UpdateVariables();
    // The full calculation before printing: fresh variables (the owner's
    // definitions and taken-over values), events, formula lines of `data`,
    // export values (those that no longer evaluate are dropped). Returns the
    // formula lines that give no number, one German line each ("Formelzeile
    // "TEXT": reason"); empty when every line has its number. A line whose
    // variable is only overwritten, or whose name is odd, has its number.
    static std::vector<std::string> CalcDocument(CRtfData& data, long color, SubData& doc);
    // Takes the script errors of the session since they were last taken (an
    // event that failed, a formula's call), one German line each ("Skriptfehler,
    // Zeile L, Spalte C: reason"), leaving out the calls that `lineErrors`
    // (CalcDocument's) name at their lines already.
    std::vector<std::string> TakeScriptErrors(const std::vector<std::string>& lineErrors);
    // Writes `data` merged into the report template as the RTF file
    // `outputPath` with its last four characters replaced by ".rtf" (a path in
    // the caller's private folder). An unreadable template prints the
    // document unmerged and says so in `message`. False when nothing usable
    // was written.
    static bool PrintDocument(const std::string& outputPath, int startPage, const std::string& version,
                              const CRtfData& data, std::string* message = nullptr,
                              const std::string& templatePath = "");
    // "Standard Vorlage.rtf" in the shared data folder.
    static std::string DefaultTemplatePath();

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
    // The most bytes a stored document may unpack to: a few megabytes of text and pictures are
    // large for a preamble, and a small packed attribute could stand for gigabytes.
    static constexpr std::size_t kMaxRtfBytes = std::size_t{64} << 20;
    // The unpacked size of a stored document too large to read (0 when it was read): it stays
    // unread and, since rtfData is empty, is not written over.
    std::size_t zuGross = 0;
    // The same for the document's macros: a script of megabytes is no preamble's.
    static constexpr std::size_t kMaxSkriptBytes = std::size_t{16} << 20;
    std::size_t skriptZuGross = 0;
    std::string VBScript;
    int textReplaced = 0;  // 1: the text was replaced from outside; the editor takes it over on its next load

    CBaseData* owner = nullptr;
    // The owner's variable table and document (not owned; set with the owner).
    CVariableTable* varTable = nullptr;
    const QXDOM_HANDLE* ownerDocument = nullptr;
    QXSCRIPT_SESSION session = 0;
    std::string scriptError;  // the last LoadMacros error that was not quiet
    CVarDefList* varDefs = nullptr;
    SubDlg* editor = nullptr;
    // Where the document tells the user what its evaluations ran into (the owner's sink, set with
    // the owner). Without one the messages are kept in `meldungen` for the caller to take.
    MeldungsSenke melde;
    mutable std::vector<PositionsMeldung> meldungen;

    // Taken-over values of an old "importValues" element read without
    // variable definitions to hand them to.
    std::vector<ImportData> pendingImportValues;

private:
    // `melde`, or keeping in `meldungen` when there is none.
    MeldungsSenke Senke() const;
    // Re-evaluates the export values against the owner's table; one that no
    // longer evaluates without errors is dropped, the others keep their order.
    void RefreshExportValues();
    void SetPathCheck(const std::string& path, int check);
};
