// The calculation driver of a position (CBaseData::Recalc), the silent
// calculation, the output file and its display, and the printed preamble.
//
// The driver leaves the document as it was whenever it cannot finish: a
// module whose function is not bound, a calculation that throws, leaves no
// result or reports "abbruch" get their previous "result", "results" and
// "exports" back, and the input fingerprint is stored only after a calculation
// that succeeded. An exception anywhere in the driver restores the whole
// document and is reported. A module that refuses to write its input into the
// document is not calculated. The previous report stays until a new one has
// been written: it is moved aside and comes back whenever the run fails.

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/calcdoc/formula_engine.h"
#include "common/calcdriver/calc_function_table.h"
#include "common/calcdriver/document_backup.h"
#include "common/calcdriver/output_file.h"
#include "common/calcdriver/plau_ctrl.h"
#include "common/calcdriver/plausi_messages.h"
#include "common/calcdriver/var_def_rtf.h"
#include "common/position/base_data.h"
#include "common/settings/prog_db.h"
#include "common/settings/reg_settings.h"
#include "common/vardef/text_format.h"
#include "foundation/util/rich_text.h"
#include "platform/os/folders.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"

namespace {

namespace fs = std::filesystem;

std::string Translate(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "BaseData", text);
}

void ShowError(CBaseData& data, std::string text) {
    data.Melde({MeldungsArt::Fehler, std::move(text)});
}

// The position's own sink, for the helpers that report through one.
MeldungsSenke SenkeVon(CBaseData& data) {
    return [&data](const PositionsMeldung& m) { data.Melde(m); };
}

std::int32_t RegistryFlag(const char* name) {
    std::int32_t value = 0;
    settings::theRegSettings().ReadLong("", name, &value, 0);
    return value;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

QXDOM_HANDLE FindOrAdd(QXDOM_HANDLE parent, const char* name) {
    const QXDOM_HANDLE found = QXDOM_FindFirstChild(parent, name);
    return found != 0 ? found : QXDOM_AddChildElement(parent, name);
}

void DeleteChildren(QXDOM_HANDLE parent, const char* name) {
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(parent, name); c != 0; c = QXDOM_FindFirstChild(parent, name))
        if (QXDOM_DeleteElement(c) == 0) break;
}

// The previous report, moved aside under a name beside it while a run may
// replace it. Unless the run is kept (Keep), the report of the run goes and the
// previous one, if any, is back in its place.
class PreviousReport {
public:
    explicit PreviousReport(std::string path) : path_(std::move(path)) {}
    PreviousReport(const PreviousReport&) = delete;
    PreviousReport& operator=(const PreviousReport&) = delete;
    ~PreviousReport() { Restore(); }

    // True when the path is free for the run; false when something stands there
    // that cannot be moved (a folder, no permission).
    bool MoveAside() {
        std::error_code ec;
        if (!fs::exists(path_, ec)) {
            state_ = State::NoneBefore;
            return true;
        }
        if (!fs::is_regular_file(path_, ec)) return false;
        const std::string aside = path_ + ".vorher";
        fs::rename(path_, aside, ec);
        if (ec) return false;
        state_ = State::Aside;
        return true;
    }
    // The run stands: the previous report is not needed any more.
    void Keep() {
        if (state_ == State::Aside) {
            std::error_code ec;
            fs::remove(path_ + ".vorher", ec);
        }
        state_ = State::Untouched;
    }
    void Restore() {
        std::error_code ec;
        if (state_ == State::Aside)
            fs::rename(path_ + ".vorher", path_, ec);  // replaces what the run left there
        else if (state_ == State::NoneBefore && fs::is_regular_file(path_, ec))
            fs::remove(path_, ec);
        state_ = State::Untouched;
    }

private:
    enum class State { Untouched, Aside, NoneBefore };
    std::string path_;
    State state_ = State::Untouched;
};

// The module's registry entry, copied: the driver may run dialogs and module
// code that touch the registry.
struct ModuleFunctions {
    std::string calcLibrary, calcProc, outputLibrary, outputProc;
    // The output is written by a function of its own; otherwise by the calculation.
    bool HasOutputFunction() const { return !outputProc.empty(); }
};

// What the plausibility check decided.
struct Plausibility {
    int plausible = 0;
    int cancelled = 0;
};

Plausibility CheckInput(CBaseData& data) {
    Plausibility p;
    if (data.m_plausiVersion2) {
        PlausiMessages list;
        p.plausible = data.CheckPlausibilityV2(list, 0) ? 1 : 0;
        if (p.plausible == 0 || list.CountWarnings() > 0) {
            PlauCtrlV2 dlg(nullptr);
            dlg.SetMessages(&list);
            const int answer = dlg.DoModal();
            if (answer == PlauCtrlV2::kJump) {
                list.JumpToField(dlg.GetSelectedMessage());
                p.plausible = 0;
            } else if (answer != PlauCtrlV2::kStart) {
                p.cancelled = 1;  // "Abbrechen", Escape, or a dialog that did not open
            }
            data.ClearInputFingerprint();
        }
        return p;
    }
    std::vector<std::string> messages;
    p.plausible = data.CheckPlausibility(messages, 0) ? 1 : 0;
    if (p.plausible == 0) {
        if (!messages.empty()) {
            PlauCtrl dlg(nullptr);
            dlg.SetMessages(messages);
            dlg.DoModal();
        }
        data.ClearInputFingerprint();
    }
    return p;
}

enum class CalcOutcome { Succeeded, NotRun };

// Binds and runs the calculation; on any failure the previous results come
// back. After a success `previous` still holds them until the driver is done.
CalcOutcome Calculate(CBaseData& data, const ModuleFunctions& module, int withOutput, RecalcResult& r,
                      DocumentBackup& previous) {
    const CalcDLL calc(module.calcLibrary, module.calcProc, SenkeVon(data));
    if (!calc.IsBound()) return CalcOutcome::NotRun;  // the binding said why; nothing was deleted

    const QXDOM_HANDLE root = QXDOM_GetRootElement(data.m_hDoc);
    if (!previous.Save(root, {"result", "results", "exports"})) {
        ShowError(
            data,
            Translate("Die bisherigen Ergebnisse können nicht gesichert werden; die Position wird nicht "
                      "gerechnet."));
        return CalcOutcome::NotRun;
    }
    if (calc.Old() == OldResults::Deleted) DeleteChildren(root, "result");
    DeleteChildren(root, "results");
    DeleteChildren(root, "exports");

    const int flag = withOutput != 0 && !module.HasOutputFunction() ? 1 : 0;
    const CalcDLL::CallStatus status = calc.Call(data.m_hDoc, flag);

    QXDOM_HANDLE result = QXDOM_FindFirstChild(root, "result");
    if (result == 0) result = QXDOM_FindFirstChild(root, "results");
    const int abbruch = result != 0 ? QXDOM_GetIntWithDefault(result, "abbruch", 0, 1) : 0;
    const bool aborted = abbruch != 0;
    r.noResult = result == 0 ? 1 : 0;

    if (status == CalcDLL::CallStatus::Done && result != 0 && !aborted) {
        r.calculated = 1;
        data.StoreInputFingerprint();
        return CalcOutcome::Succeeded;
    }
    // A function that told the user why it did not calculate has said enough: a second box would
    // only repeat it, and could not tell whether there were results before.
    if (status == CalcDLL::CallStatus::Done && abbruch != kAbbruchGemeldet) {
        ShowError(
            data,
            Translate(aborted
                          ? "Die Berechnung wurde abgebrochen.\nDie bisherigen Ergebnisse bleiben erhalten."
                          : "Die Berechnung hat keine Ergebnisse geliefert.\nDie bisherigen Ergebnisse "
                            "bleiben erhalten."));
    }
    previous.Restore();
    return CalcOutcome::NotRun;
}

RecalcResult RunDriver(CBaseData& data, int withOutput, int redraw, DocumentBackup& previousResults,
                       PreviousReport& previousReport) {
    RecalcResult r;
    const QXDOM_HANDLE doc = data.m_hDoc;
    const std::int32_t saveAlways = RegistryFlag("bSaveAlways");

    data.WriteData(doc);
    if (data.WriteRefused()) {
        // The document does not hold the input on screen: a calculation of it
        // would pass for one of the input. The module said why.
        ShowError(data,
                  Translate("Die Eingaben konnten nicht in die Position geschrieben werden.\nDie Position "
                            "wird nicht gerechnet."));
        return r;
    }

    const settings::ProgDBEntry* entry = settings::theProgDB().Find(data.m_progName, data.m_moduleName);
    if (entry == nullptr) {
        data.Melde({MeldungsArt::Meldung, FormatText(Translate("Unbekannte Programm-Kennung %s/%s"),
                                                     {data.m_progName, data.m_moduleName})});
        return r;
    }
    const ModuleFunctions module{entry->calcDLLName, entry->calcProcName, entry->rtfDLLName,
                                 entry->rtfProcName};

    int inputChanged = data.IsInputChanged();
    int outputChanged = 0;
    const std::string outputFile = withOutput != 0 ? data.GetRtfFileName() : std::string();
    bool outputBlocked = false;  // the old output file cannot be replaced
    if (withOutput != 0) {
        outputChanged = inputChanged != 0 || !FileExists(outputFile) ? 1 : data.IsOutputChanged();
        // A report that stayed in place would later pass for the new one.
        if (outputChanged != 0 && !previousReport.MoveAside()) {
            ShowError(data, FormatText(Translate("Die Ausgabedatei '%s' konnte nicht geschrieben werden."),
                                       {outputFile}));
            outputBlocked = true;
        }
    }
    if (!module.HasOutputFunction()) inputChanged = inputChanged != 0 || outputChanged != 0 ? 1 : 0;

    if (outputChanged != 0) {
        data.m_lkData.SchreibeProtokolle();
        data.PrintPreamble();
    }

    bool failed = false;  // reported already; fingerprints stay as they were
    if (inputChanged != 0) {
        if (saveAlways != 0) QXDOM_SaveDoc(doc);
        const Plausibility p = CheckInput(data);
        r.plausible = p.plausible;
        r.cancelled = p.cancelled;
        if (p.plausible != 0 && p.cancelled == 0) {
            failed = Calculate(data, module, withOutput, r, previousResults) != CalcOutcome::Succeeded;
        } else {
            // Nothing was calculated, so no output is made for the old results.
            outputChanged = 0;
            r.calculated = 0;
        }
    }

    bool outputAttempted = false;
    if (outputChanged != 0 && !failed && !outputBlocked) {
        outputAttempted = true;
        if (module.HasOutputFunction()) {
            const CalcDLL output(module.outputLibrary, module.outputProc, SenkeVon(data));
            if (!output.IsBound() || output.Call(doc, 1) != CalcDLL::CallStatus::Done) failed = true;
        }
    }

    if (withOutput != 0) {
        if (outputAttempted && !failed && !outputFile.empty() && !FileExists(outputFile)) {
            ShowError(data, FormatText(Translate("Die Ausgabedatei '%s' konnte nicht geschrieben werden."),
                                       {outputFile}));
            failed = true;
        }
        if (!failed && !outputBlocked) data.StoreOutputFingerprint();
    } else if (inputChanged != 0 && !failed) {
        data.ClearOutputFingerprint();
    }

    data.ReadResults(doc);
    if (withOutput == 0 && redraw != 0) data.Redraw2D(0);
    DeleteChildren(QXDOM_GetRootElement(doc), "rtfFiles");
    // The previous report comes back only with the previous results: after a new
    // calculation it would show numbers the document no longer holds.
    if ((outputAttempted && !failed) || r.calculated != 0) previousReport.Keep();
    if (saveAlways != 0) QXDOM_SaveDoc(doc);
    return r;
}

}  // namespace

RecalcResult CBaseData::Recalc(RecalcResult* result, int withOutput, int redraw) {
    RecalcResult r;
    r.plausible = 1;
    if (m_busy != 0) {  // a nested call from a dialog's or the calculation's message loop
        if (result != nullptr) *result = r;
        return r;
    }
    if (m_hDoc == 0) {
        m_busy = 0;
        if (result != nullptr) *result = r;
        return r;
    }
    m_busy = 1;
    // The results, the bulk of a document, are copied only when a calculation
    // is about to replace them; everything else is copied here.
    DocumentBackup rest;
    DocumentBackup previousResults;
    PreviousReport previousReport(withOutput != 0 ? GetRtfFileName() : std::string());
    std::string failure;
    try {
        if (!rest.Save(QXDOM_GetRootElement(m_hDoc), {"result", "results"},
                       DocumentBackup::Selection::AllExcept))
            throw std::runtime_error("Keine Sicherungskopie möglich.");
        r = RunDriver(*this, withOutput, redraw, previousResults, previousReport);
    } catch (const std::exception& e) {
        failure = e.what();
        if (failure.empty()) failure = "?";
    } catch (...) {
        failure = "?";
    }
    if (!failure.empty()) {
        // Nothing of the failed run stays in the document.
        try {
            previousResults.Restore();
            rest.Restore();  // after the results: "exports" as before the driver wrote it
            previousReport.Restore();
        } catch (...) {
        }
        r = RecalcResult{};
        ShowError(
            *this,
            FormatText(
                Translate(
                    "Bei der Berechnung ist ein Fehler aufgetreten:\n%s\nDie Position bleibt unverändert."),
                {failure}));
    }
    m_busy = 0;
    if (result != nullptr) *result = r;
    return r;
}

RecalcResult CBaseData::SilentCalc() {
    m_varDefs.CheckWertUebernahmen();
    UpdateVariables();
    const RecalcResult r = Recalc(nullptr, 1, 1);
    const QXDOM_HANDLE root = QXDOM_GetRootElement(m_hDoc);
    const QXDOM_HANDLE input = QXDOM_FindFirstChild(root, "input");
    if (root == 0 || input == 0) return r;
    const QXDOM_HANDLE exports = FindOrAdd(root, "exports");
    m_varDefs.WriteExports(exports);
    if (CalcDocSchreiben()) m_calcDoc.WriteData(FindOrAdd(input, "Wemo"), exports);
    return r;
}

std::string CBaseData::GetRtfFileName() const {
    return MakeOutputFileName(QXDOM_GetCompleteFileName(m_hDoc));
}

void CBaseData::ShowOutput(ui::Window* richTextControl) {
    if (richTextControl == nullptr || !richTextControl->IsWindow()) return;
    Recalc(nullptr, 1, 1);
    const std::string file = GetRtfFileName();
    auto* rich = dynamic_cast<ui::RichEditCtrl*>(richTextControl);
    if (FileExists(file) && rich != nullptr && util::CRichText(*rich).LoadRtfFile(file)) return;
    richTextControl->SetWindowText(Translate("\n\nAusgabedatei nicht vorhanden!"));
}

void CBaseData::OpenOutput() {
    Recalc(nullptr, 1, 1);
    const std::string file = GetRtfFileName();
    if (FileExists(file)) OpenOutputInViewer(file, SenkeVon(*this));
}

void CBaseData::RecalcOpenOutput() {
    ClearInputFingerprint();
    OpenOutput();
}

std::string CBaseData::PrintPreamble() {
    if (m_progName == "Wemo") return {};
    const QXDOM_HANDLE root = QXDOM_GetRootElement(m_hDoc);
    if (root == 0) return {};
    // Nothing of a print that failed stays behind: the report would pass for complete without it.
    const auto gescheitert = [&](const std::string& grund) {
        if (const QXDOM_HANDLE rtfFiles = QXDOM_FindFirstChild(root, "rtfFiles"))
            QXDOM_DeleteAttr(rtfFiles, "vardef");
        std::string text = FormatText(Translate("Der Vortext konnte nicht gedruckt werden.\n%s"), {grund});
        ShowError(*this, text);
        return text;
    };
    if (RegistryFlag("bWemo") != 0 && m_progName != "OLMA") {
        if (m_calcDoc.isEmpty != 0) return {};
        if (m_calcDoc.rtfData.GetCount() != 1)
            return gescheitert(
                Translate("Das Rechendokument ist nicht gelesen worden (zu groß oder beschädigt)."));
        // The printed numbers are those of a fresh evaluation. The file goes
        // into a private folder, never beside the position under a made-up name.
        std::vector<std::string> ohneZahl =
            SubData::CalcDocument(m_calcDoc.rtfData, kFormulaColor, m_calcDoc);
        for (std::string& s : m_calcDoc.TakeScriptErrors(ohneZahl)) ohneZahl.push_back(std::move(s));
        os::PrivateTempFolder temp("kelf-preamble");
        const QXDOM_HANDLE rtfFiles = FindOrAdd(root, "rtfFiles");
        if (!temp.valid())
            return gescheitert(
                FormatText(Translate("Kein temporärer Ordner für den Druck (%s)."), {temp.error()}));
        std::string message;
        const std::string file = (temp.path() / "vardef.tmp.rtf").string();
        if (!SubData::PrintDocument(file, m_calcDoc.iPage, "", m_calcDoc.rtfData, &message))
            return gescheitert(message);
        if (QXDOM_StoreFileInAttr(rtfFiles, "vardef", file, 1) == 0)
            return gescheitert(FormatText(
                Translate(
                    "Das gedruckte Rechendokument konnte nicht in die Position übernommen werden (%s)."),
                {file}));
        // Printed with the shipped template or unmerged: the document is whole, and the user learns why it
        // looks different.
        if (!message.empty()) Melde({MeldungsArt::Warnung, message});
        if (ohneZahl.empty()) return {};
        std::string text = Translate("Das Rechendokument konnte nicht vollständig berechnet werden:");
        for (const std::string& f : ohneZahl) text += "\n  " + f;
        return text;
    }
    bool hasRows = false;
    for (int i = 0; i < m_varDefs.GetSize() && !hasRows; ++i) hasRows = m_varDefs.GetAt(i) != nullptr;
    if (!hasRows) return {};

    // The printed numbers and sums are those of the current formulas.
    m_varDefs.UpdateVarTable();
    os::PrivateTempFolder temp("kelf-preamble");
    const QXDOM_HANDLE rtfFiles = FindOrAdd(root, "rtfFiles");
    if (!temp.valid())
        return gescheitert(
            FormatText(Translate("Kein temporärer Ordner für den Druck (%s)."), {temp.error()}));
    std::string error;
    const std::string file = (temp.path() / "vardef.tmp.rtf").string();
    if (!WriteVarDefRtf(m_varDefs, file, kVarDefRtfPrint, &error))
        return gescheitert(FormatText(
            Translate("Die Variablendefinitionen konnten nicht geschrieben werden (%s)."), {error}));
    if (QXDOM_StoreFileInAttr(rtfFiles, "vardef", file, 1) == 0)
        return gescheitert(FormatText(
            Translate(
                "Die gedruckten Variablendefinitionen konnten nicht in die Position übernommen werden (%s)."),
            {file}));
    return {};
}
