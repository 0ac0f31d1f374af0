// The script session, document events, recalculation and printout of the
// calculation document.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>

#include "common/calcdoc/formula_engine.h"
#include "common/calcdoc/macro_file.h"
#include "common/calcdoc/rtf_merge.h"
#include "common/calcdoc/rtf_text.h"
#include "common/calcdoc/script_budget.h"
#include "common/calcdoc/sub_data.h"
#include "common/calcdoc/symbol_unicode.h"
#include "common/settings/reg_settings.h"
#include "common/settings/report_template.h"
#include "common/vardef/var_def_list.h"
#include "foundation/expr/variable_table.h"
#include "foundation/util/program_folders.h"
#include "platform/os/folders.h"
#include "platform/qxscript/qxscript_budget.h"
#include "platform/registry/registry.h"
#include "platform/rtfx/rtfx.h"
#include "platform/tramo/tramo.h"

namespace {

constexpr const char* kWemoKey = "software\\Vomo\\Morv2005\\Wemo";
constexpr const char* kVomoMakrodatei = "VBScriptVomo.bas";
constexpr const char* kUserMakrodatei = "VBScriptUSER.bas";

// The host keeps these settings as text values ("%ld").
int SettingNumber(const char* name, int def) {
    const std::string text = registry::GetText(kWemoKey, name, std::to_string(def));
    try {
        return std::stoi(text);
    } catch (...) {
        return def;
    }
}

FormulaMarking MarkingFromSettings() {
    FormulaMarking m;
    m.errors = SettingNumber("bGenErrors", 1) != 0;
    m.overwritten = SettingNumber("bVariableOverwritten", 1) != 0;
    m.unknownVariable = SettingNumber("bUnknownVar", 1) != 0;
    return m;
}

// A line's error that leaves it without a number: not an overwritten variable, nor a name with
// characters that are no part of it (both have their number, marked).
bool GibtKeineZahl(const FormulaLine& line) {
    if (line.error.text.empty() || line.error.code == formula_code::kOverwritten) return false;
    return !(line.error.code == 0 && line.error.text == line.nameWarning);
}

std::string OhneRand(const std::string& text) {
    const std::size_t a = text.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    return text.substr(a, text.find_last_not_of(" \t\r\n") - a + 1);
}

// The lines without a number, as CalcDocument names them.
std::vector<std::string> OhneZahl(const std::vector<FormulaLine>& lines) {
    std::vector<std::string> fehler;
    for (const FormulaLine& line : lines)
        if (GibtKeineZahl(line))
            fehler.push_back(TRAMO_Translate("Wemo", "SubData", "", "Formelzeile") + " \"" +
                             OhneRand(line.plain) + "\": " + line.error.text);
    return fehler;
}

const char* const kEventNames[] = {"", "OnInitDocument", "OnExitDocument", "OnStartCalculation",
                                   "OnEndCalculation"};

}  // namespace

SubData::SubData() {
    session = QXSCRIPT_StartSession();
}

SubData::~SubData() {
    calcdoc::SetMacrosLoaded(session, false);
    QXSCRIPT_EndSession(session);
}

void SubData::GetMacroFileNames(std::string& common, std::string& user) {
    // The common file ships with the program among its data: its path follows the data folder, whatever
    // an older setting names (the user cannot choose it).
    common = (os::DataFolder() / kVomoMakrodatei).string();
    // The user's own functions live with the user's settings: the program's folder is shared by every
    // user, written over by an update and mostly not writable.
    user =
        registry::GetText(kWemoKey, "userMacroFile", (registry::ConfigFolder() / kUserMakrodatei).string());
}

bool SubData::LoadMacros(bool bQuiet) {
    QXSCRIPT_ClearSession(session);
    calcdoc::SetMacrosLoaded(session, true);
    scriptError.clear();
    std::string files[2];
    GetMacroFileNames(files[0], files[1]);
    int line = -1, col = -1;
    for (const std::string& f : files) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(f, ec)) {
            // A user without macros of his own has no user file. A missing common file is a broken
            // installation: said in German, and the document's own script is loaded all the same.
            if (&f == &files[0] && !bQuiet)
                scriptError = TRAMO_Translate("Wemo", "SubData", "", "Die Vomo-Makrodatei fehlt: ") + f +
                              TRAMO_Translate("Wemo", "SubData", "",
                                              "\nBitte installieren Sie das Programm erneut; ihre Funktionen "
                                              "stehen bis dahin nicht zur Verfügung.");
            continue;
        }
        QXSCRIPT_LoadMacroFile(session, f);
        if (bQuiet) continue;
        const std::string err = QXSCRIPT_GetLastError(session, &line, &col);
        if (!err.empty()) {
            scriptError = f + ": " + err;
            // The file is offered at the error; what comes back replaces it whole or not at all.
            EditMacroFile(session, f, nullptr, err, line, col);
            return false;
        }
    }
    QXSCRIPT_AddMacro(session, VBScript);
    if (bQuiet) return true;
    const std::string err = QXSCRIPT_GetLastError(session, &line, &col);
    if (err.empty()) return true;
    scriptError = err;
    VBScript = QXSCRIPT_EditMacro(session, VBScript, err, line, col);
    return false;
}

namespace calcdoc {

namespace {
// Documents are opened and closed on several threads at once (two reports in one process).
std::mutex& LoadedLock() {
    static std::mutex lock;
    return lock;
}
std::set<QXSCRIPT_SESSION>& LoadedSessions() {
    static std::set<QXSCRIPT_SESSION> loaded;
    return loaded;
}
}  // namespace

bool ScriptsSwitchedOn() {
    std::int32_t on = 0;
    settings::theRegSettings().ReadLong("", "bWemo", &on, 0);
    return on != 0;
}

bool MacrosLoaded(QXSCRIPT_SESSION session) {
    const std::lock_guard<std::mutex> gesperrt(LoadedLock());
    return LoadedSessions().count(session) != 0;
}

void SetMacrosLoaded(QXSCRIPT_SESSION session, bool loaded) {
    const std::lock_guard<std::mutex> gesperrt(LoadedLock());
    if (loaded)
        LoadedSessions().insert(session);
    else
        LoadedSessions().erase(session);
}

void StartScriptBudget(QXSCRIPT_SESSION session) {
    QXSCRIPT_StartDocumentBudget(session, kScriptSteps, kScriptText);
}

bool ReportScriptBudget(QXSCRIPT_SESSION session, const MeldungsSenke& melde) {
    if (!QXSCRIPT_DocumentBudgetExceeded(session)) return false;
    melde({MeldungsArt::Warnung,
           TRAMO_Translate("Wemo", "SubData", "",
                           "Die Skripte des Rechendokuments haben ihre Grenze überschritten (" +
                               std::to_string(kScriptSteps) + " Schritte und " +
                               std::to_string(kScriptText >> 20) +
                               " MiB Text je Berechnung); die Formelzeilen, die sie brauchen, "
                               "sind nicht berechnet.")});
    // Later calls of this evaluation would only fail the same way.
    QXSCRIPT_StartDocumentBudget(session, 0, 0);
    return true;
}

}  // namespace calcdoc

MeldungsSenke SubData::Senke() const {
    if (melde) return melde;
    return [this](const PositionsMeldung& meldung) { meldungen.push_back(meldung); };
}

void SubData::FireScriptEvent(int event) const {
    // Without loaded macros (the calculation document switched off) no event runs.
    if (owner == nullptr || !calcdoc::MacrosLoaded(session) || event < 1 || event > 4) return;
    // The position file's name without its extension, and its folder; handed
    // over as values, so quotes or line breaks in them cannot change the call.
    const std::string path =
        ownerDocument != nullptr ? QXDOM_GetCompleteFileName(*ownerDocument) : std::string();
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    // A document without the event has nothing to run; a failing one never stops the document, but its
    // error stays in the session's list for the caller to name.
    if (!QXSCRIPT_HasProcedure(session, kEventNames[event])) return;
    QXSCRIPT_Call(session, kEventNames[event],
                  {qxscript::ScriptValue::Text(name), qxscript::ScriptValue::Text(folder)});
}

void SubData::Recalc(bool bVariablesOnly) {
    if (owner == nullptr || varTable == nullptr || rtfData.GetCount() != 1) return;
    if (varDefs != nullptr) {
        std::vector<ImportData> records;
        varDefs->GetWertUebernahmen(records);
        for (const ImportData& r : records) {
            const std::size_t slash = r.varPath.rfind('\\');
            const std::string prefix =
                slash == std::string::npos ? std::string() : r.varPath.substr(0, slash + 1);
            varTable->SetVariable(prefix + r.varName, r.desc, r.unit, r.value);
        }
    }
    if (bVariablesOnly) return;
    std::vector<FormulaLine> lines;
    calcdoc::StartScriptBudget(session);
    CalcFormeln(rtfData, kFormulaColor, lines, session, nullptr, varTable, MarkingFromSettings());
    calcdoc::ReportScriptBudget(session, Senke());
    // Published values follow the formulas they name: a saved position never
    // exports a number its document no longer calculates.
    RefreshExportValues();
}

void SubData::UpdateVariables() {
    if (varDefs != nullptr) varDefs->CheckWertUebernahmen();
    Recalc(false);
}

std::vector<std::string> SubData::CalcDocument(CRtfData& data, long color, SubData& doc) {
    if (doc.owner == nullptr || doc.varTable == nullptr) return {};
    // Fresh variables: those of the owner's definitions, as its variable update
    // sets them, then the taken-over values. A table left with the taken-over
    // values alone would print "not defined" where the editor showed numbers.
    doc.varTable->RemoveAll();
    if (doc.varDefs != nullptr) {
        std::vector<std::string> names, descriptions, units;
        std::vector<double> values;
        doc.varDefs->GetVariables(names, descriptions, units, values, false);
        for (std::size_t i = 0; i < names.size(); ++i)
            doc.varTable->SetVariable(names[i], descriptions[i], units[i], values[i]);
    }
    doc.Recalc(true);
    calcdoc::StartScriptBudget(doc.session);
    doc.FireScriptEvent(kOnStartCalculation);
    std::vector<FormulaLine> lines;
    CalcFormeln(data, color, lines, doc.session, nullptr, doc.varTable, MarkingFromSettings());
    doc.FireScriptEvent(kOnEndCalculation);
    calcdoc::ReportScriptBudget(doc.session, doc.Senke());
    doc.RefreshExportValues();
    return OhneZahl(lines);
}

std::vector<std::string> SubData::TakeScriptErrors(const std::vector<std::string>& lineErrors) {
    std::vector<std::string> fehler;
    for (const std::string& s : QXSCRIPT_TakeErrors(session)) {
        // A formula's call that failed is named at its line already, with the reason the log ends with.
        const bool genannt = std::any_of(lineErrors.begin(), lineErrors.end(), [&s](const std::string& z) {
            const std::size_t grund = z.find("\": ");
            return grund != std::string::npos && s.ends_with(z.substr(grund + 3));
        });
        if (!genannt) fehler.push_back(TRAMO_Translate("Wemo", "SubData", "", "Skriptfehler") + ", " + s);
    }
    return fehler;
}

void SubData::RefreshExportValues() {
    for (std::size_t i = 0; i < exportValues.size();) {
        double v = 0;
        varTable->ClearErrors();
        if (varTable->Evaluate(exportValues[i].varName, v) && varTable->GetErrors().empty()) {
            exportValues[i++].val = v;
        } else {
            exportValues.erase(exportValues.begin() + static_cast<long>(i));
        }
    }
}

std::string SubData::DefaultTemplatePath() {
    return settings::ShippedReportTemplate();
}

bool SubData::PrintDocument(const std::string& outputPath, int startPage, const std::string& version,
                            const CRtfData& data, std::string* message, const std::string& templatePath) {
    CRtfData copy;
    copy.Copy(data);
    if (copy.GetCount() != 1) {
        if (message) *message = "das Rechendokument besteht nicht aus einem Block";
        return false;
    }
    // The report's template as the user chose it; one that cannot be read
    // gives way to the shipped one, with a message.
    std::string tpl = templatePath.empty() ? settings::ReportTemplatePath() : templatePath;
    std::string headerTables;
    bool merged = MergeRtfFile(tpl, copy, &headerTables);
    if (!merged && templatePath.empty() && tpl != DefaultTemplatePath()) {
        if (message)
            *message =
                "die Berichtsvorlage " + tpl +
                " kann nicht gelesen werden; das Rechendokument ist mit der mitgelieferten Vorlage gedruckt";
        tpl = DefaultTemplatePath();
        merged = MergeRtfFile(tpl, copy, &headerTables);
    }
    const std::string base = outputPath.size() > 4 ? outputPath.substr(0, outputPath.size() - 4) : outputPath;
    os::PrivateTempFolder folder("kelf-wemo");
    if (!folder.valid()) {
        if (message) *message = "kein temporärer Ordner für das Rechendokument: " + folder.error();
        return false;
    }
    rtfx::Writer rtf;
    const std::string header =
        rtfx::HeaderBlock({"nologo", "Name=QX-\\i W\\i0 emo", "Titel=Wemo", "Version=V " + version});
    rtf.BeginDocument(base + ".rtf", startPage, header);
    // The document goes in through the writer's own insertion, which brings its
    // tables along: merged, the body with the template's tables and the colours,
    // fonts and styles the document added to them, so that every number the body
    // uses is defined in the report's header; unmerged (the template cannot be
    // read), the document as it is. The piece is handed over as a file of the run's own folder,
    // never one beside the report that someone else could have put there.
    const std::string pieceFile = (folder.path() / "wemo.rtf").string();
    {
        std::ofstream piece(pieceFile, std::ios::binary);
        // Greek letters and signs written in the Symbol font go out as the characters they are.
        if (merged) {
            piece << SymbolTextAsUnicode("{\\rtf1\\ansi\\ansicpg1252" + headerTables + "\r\n" +
                                         RtfBlockText(copy) + "}");
        } else {
            if (message)
                *message = "die Berichtsvorlage " + tpl +
                           " kann nicht gelesen werden; das Rechendokument ist ohne Vorlage gedruckt";
            piece << SymbolTextAsUnicode(RtfBlockText(data));
        }
        piece.close();
        if (!piece) {
            if (message) *message = "das Rechendokument kann nicht geschrieben werden: " + pieceFile;
            return false;
        }
    }
    const RtfxStatus body = rtf.InsertRtfFile(pieceFile);
    // A printout without its body is none: an earlier one under the name stays as it was.
    if (body != RtfxStatus::Ok) {
        if (message) *message = "das Rechendokument kann nicht geschrieben werden: " + rtf.LastError();
        rtf.Discard();
        return false;
    }
    const RtfxStatus end = rtf.EndDocument();
    if (end != RtfxStatus::Ok) {
        if (message) *message = "das Rechendokument kann nicht geschrieben werden: " + rtf.LastError();
        return false;
    }
    return true;
}
