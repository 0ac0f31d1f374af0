#pragma once
// CBaseData: the in-memory data of one position document that every module of
// the suite derives its own position data from (the slab model CKelfData
// here).
//
// It holds what every module shares: the document handle (owned by the host,
// only read and written here), the header (program id, module name, version,
// the "info" block, the "input" page fields), the variable definitions and the
// position's variable table, the calculation document, the load-combination
// settings, the load take-overs, the start tab per document and the
// annotations. All members are owned; none is shared with another object.
//
// Document form of the common part (written by WriteData, read by ReadData):
//   root     "progname", "modulename", "version" ("%.2lf")
//   "info"   "comment", "owner", "creationdate", "lastuser", "errors",
//            "materialgroup", "norm", "laendercode", "lknorm",
//            "bModularisieren" 1, "bIsTemplate" 0, "Brelox" 0, "progDesc",
//            "input_fingerprint", "output_fingerprint" (16 bytes each)
//   "input"  "vardef", "Wemo", "nPage", "freeText", "posDesc", "dickeLinie",
//            "lastUeberlagerung", "lastUebernahme", "annotations"
//   "exports" exported values of the variable definitions and the
//            calculation document
//
// Fingerprints decide whether a position must be recalculated: the input
// fingerprint is taken over the "input" element after a calculation, the
// output fingerprint over the output file. A stored fingerprint that is
// missing, zero (cleared) or not 16 bytes long always means "changed".
//
// Project folder: other positions (sources of taken values and of load
// take-overs) are files inside the project folder, which is the folder set
// with SetProjectFolder or, when none was set, the folder of the position
// document's file; never the process's current folder.
//
// Deriving: a module overrides ReadData and WriteData (calling the base
// first), ReadResults, Clear (repeating the base steps), UpdateVariables
// (calling the base first), Redraw2D/3D and CheckPlausibility. Slots 11 and
// 14 to 21 are spare hooks without callers here.
//
// The calculation driver (Recalc, SilentCalc), the output helpers (ShowOutput,
// OpenOutput, RecalcOpenOutput, PrintPreamble, GetRtfFileName) are defined in
// common/calcdriver/recalc.cpp. The base ReadResults reads the generic result
// diagrams of the document (common/diagrams/result_reader.h) into m_results.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/calcdoc/sub_data.h"
#include "common/diagrams/result_diagram.h"
#include "common/loadcomb/lk_data.h"
#include "common/position/annotation.h"
#include "common/position/fingerprint.h"
#include "common/position/info_block.h"
#include "common/position/positions_meldung.h"
#include "common/position/recalc_result.h"
#include "common/takeover/last_uebernahme.h"
#include "common/vardef/import_data.h"
#include "common/vardef/var_def_list.h"
#include "foundation/expr/variable_table.h"
#include "platform/qxdom/qxdom.h"

namespace ui {
class Window;
}
class PlausiMessages;

class CBaseData : public LKDocumentOwner {
public:
    CBaseData();
    CBaseData(const CBaseData&) = delete;
    CBaseData& operator=(const CBaseData&) = delete;

    // ---- virtual interface, in slot order ----
    // 0: rebuilds the position's variable table from the variable definitions.
    virtual void UpdateVariables();
    // 1
    ~CBaseData() override;
    // 2: the calculation driver: calculates when the input changed (or the
    // output is due and the calculation writes it), keeps the fingerprints; a
    // failure is reported and leaves results and fingerprints as they were.
    virtual RecalcResult Recalc(RecalcResult* result, int withOutput, int redraw);
    // 3: calculation with output, then the exports are written; the
    // driver's answer.
    virtual RecalcResult SilentCalc();
    // 4-6: output display: show in a rich-text control, open in the viewer,
    // open after a forced calculation.
    virtual void ShowOutput(ui::Window* richTextControl);
    virtual void OpenOutput();
    virtual void RecalcOpenOutput();
    // 7: the generic result reader: the result message and the diagrams of the document.
    virtual void ReadResults(QXDOM_HANDLE doc);
    // 8: reads the common part; 0 when the document has no root or no "info".
    virtual int ReadData(QXDOM_HANDLE doc);
    // 9: writes the common part. A module whose writer refuses the document
    // (and says why) sets m_writeRefused; the calculation driver then stops.
    virtual void WriteData(QXDOM_HANDLE doc);
    bool WriteRefused() const { return m_writeRefused; }
    // 10: selected result -1, result message, variable table, variable
    // definitions and calculation document emptied, page 1, free text empty.
    // Header, info block, annotations and start tabs stay.
    virtual void Clear();
    // 11-21: spare hooks for modules; empty here.
    virtual void Hook11(long) {}
    virtual void Redraw2D(int) {}
    virtual void Redraw3D(int) {}
    virtual void Hook14(long) {}
    virtual void Hook15(long) {}
    virtual int Hook16(long, long) { return 0; }
    virtual void Hook17(long, long) {}
    virtual void Hook18(long, long, long, long, long, long, long, long, long) {}
    virtual void Hook19(long) {}
    virtual void Hook20(long, long) {}
    virtual void Hook21() {}
    // 22: the module's plausibility check; fills `messages`.
    virtual bool CheckPlausibility(std::vector<std::string>& messages, int flag) = 0;
    // 23: the second plausibility check; true here.
    virtual bool CheckPlausibilityV2(PlausiMessages& messages, int flag);

    // ---- start tab ----
    void StoreCurrentTab(int tab);
    int GetStartTab(int def);
    std::string GetVortextTitle() const;

    // ---- fingerprints ----
    void CalcInputFingerprint(CFingerprint& out) const;
    int IsInputChanged() const;
    void StoreInputFingerprint();
    void ClearInputFingerprint();
    void CalcOutputFingerprint(CFingerprint& out) const;
    int IsOutputChanged() const;
    void StoreOutputFingerprint();
    void ClearOutputFingerprint();
    // The output file: the document's file name with its final extension
    // replaced by ".rtf", case kept; empty without a document file.
    std::string GetRtfFileName() const;
    // Prints the preamble (the calculation document, evaluated afresh, or the
    // variable definitions) into "rtfFiles"/"vardef" for the module's output
    // function. Returns why the printed preamble is not the whole preamble
    // with its numbers, in German, naming what failed; "" when it is (or there
    // is none to print). A print that failed leaves no "vardef" and is shown
    // to the user as well; formula lines without a number are printed with
    // their marks, as the editor shows them, and only returned.
    std::string PrintPreamble();

    // ---- annotations ----
    void ReadAnnotations(QXDOM_HANDLE element);
    void WriteAnnotations(QXDOM_HANDLE element);

    // ---- taken-over values ----
    // Adds one taken value (simplified take-over), then UpdateVariables.
    void AddWertUebernahme(const ImportData& record);
    // The merge of a chosen set of taken values, then UpdateVariables.
    void MergeWertUebernahmen(const std::vector<ImportData>& chosen);

    // ---- project folder ----
    void SetProjectFolder(std::filesystem::path folder) { m_projectFolder = std::move(folder); }
    // The folder set, else the folder of the file of the document being read
    // or of m_hDoc; empty when none is known.
    std::filesystem::path GetProjectFolder() const;

    // LKDocumentOwner: the settings store their protocols into the position document.
    QXDOM_HANDLE GetLKDocument() const override { return m_hDoc; }

    // ---- messages of the driver (positions_meldung.h) ----
    // Hands the message to m_melde, or keeps it in m_meldungen when the host gave no sink.
    void Melde(PositionsMeldung meldung);
    MeldungsSenke m_melde;
    std::vector<PositionsMeldung> m_meldungen;

    // ---- members ----
    int m_selectedResult = -1;
    CVarDefList m_varDefs;
    SubData m_calcDoc;
    CVariableTable m_varTable;
    CLKData m_lkData;
    // The combination code the module's own input gives the position (-1: none); a module sets
    // it before reading the common part, for settings that do not state theirs.
    int m_lkNormDerPosition = -1;
    CLastUebernahme m_lastUebernahme;
    int m_busy = 0;
    QXDOM_HANDLE m_hDoc = 0;
    std::string m_resultMessage;
    std::vector<kelf::diagramm::CResultDiagram> m_results;
    std::string m_posDesc;
    int m_hasLKData = 1;
    std::map<QXDOM_HANDLE, int> m_startTabs;
    std::string m_progName;
    std::string m_moduleName;
    double m_version = 0.0;
    CInfoBlock m_info;
    int m_nPage = 1;
    std::string m_freeText;
    bool m_dickeLinie = false;
    std::vector<CAnnotation> m_annotations;
    bool m_plausiVersion2 = false;
    bool m_writeRefused = false;  // the last WriteData left the document without the input
    // Parts of the input that play no part in the calculation (a drawing laid under the slab):
    // the input fingerprint leaves them out, so that changing them keeps the results.
    std::vector<std::string> m_ohneFingerabdruck;
    // The calculation document as it was made from the preamble table on reading (empty when it was
    // read from the position): shown so, it is no input, and writing it would change the position.
    std::string m_calcDocAusVortext;
    bool m_calcDocGelesen = false;  // the position held a calculation document when it was read
    // Whether the calculation document is to be written: one the position held, or one with text
    // that differs from what the preamble table showed. Shown is not edited.
    bool CalcDocSchreiben() const;

private:
    void WarnNewerVersion(QXDOM_HANDLE doc, double registryVersion);
    void StoreFingerprint(const char* name, const CFingerprint& value);
    bool StoredFingerprint(const char* name, CFingerprint& out) const;

    std::filesystem::path m_projectFolder;
    QXDOM_HANDLE m_readingDoc = 0;               // the document ReadData reads, while it runs
    std::set<QXDOM_HANDLE> m_versionWarned;      // documents already warned about their newer version
    std::set<QXDOM_HANDLE> m_takenValuesWarned;  // documents whose unavailable taken values were reported
};
