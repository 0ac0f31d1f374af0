// The calculation driver with a calculation (and output) function registered
// by the test: when it calculates, what it keeps, and that every failure leaves
// the previous results and fingerprints as they were.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "common/calcdriver/calc_function_table.h"
#include "common/calcdriver/output_file.h"
#include "common/calcdriver/plau_ctrl.h"
#include "common/position/base_data.h"
#include "common/settings/prog_db.h"
#include "common/settings/reg_settings.h"
#include "platform/os/folders.h"
#include "platform/ui/ui.h"

namespace {

namespace fs = std::filesystem;

// Drives Recalc of a position on a real document in a temporary folder, with the calculation and
// output functions replaced by a scripted FakeModule. The fixture registers two lambdas by name
// and a program entry that carries those names, so Recalc reaches the fake through the entry. A
// test typically changes m_freeText to make the input differ, sets switches on the position or the
// fake, and calls Recalc. It then compares the returned counts, the call counters, the elements
// under the document root and the report file beside the document.
class TestPosition : public CBaseData {
public:
    bool CheckPlausibility(std::vector<std::string>& messages, int) override {
        // List and verdict are set apart from each other, so a test can let the check fail with an
        // empty list.
        messages = v1Messages;
        return plausible;
    }
    bool CheckPlausibilityV2(PlausiMessages& list, int) override {
        // This is the check used once m_plausiVersion2 is set; its entries carry a type and a
        // location besides the text.
        list.messages = v2Messages;
        return plausible;
    }
    void ReadResults(QXDOM_HANDLE) override {
        // Counted before the throw, so a failing read shows too. In a run that calculates, the
        // read comes after the calculation function, which lets a test see whether fresh results
        // are taken back.
        ++readResults;
        if (throwInReadResults) throw std::runtime_error("Lesefehler im Modul");
    }
    void Redraw2D(int) override { ++redraws; }
    void WriteData(QXDOM_HANDLE doc) override {
        // The flag is raised after the base call, so nothing the base class does to it can undo
        // the refusal.
        CBaseData::WriteData(doc);
        if (refuseWrite) m_writeRefused = true;
    }

    bool plausible = true;
    std::vector<std::string> v1Messages;
    std::vector<PlausiMessage> v2Messages;
    bool throwInReadResults = false;
    bool refuseWrite = false;
    int readResults = 0;
    int redraws = 0;
};

std::string ReadText(const fs::path& p) {
    // Binary mode keeps line ends as they are on disk. A file that does not exist reads as an
    // empty string, so a comparison fails without an exception.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The module's functions as the test scripts them.
struct FakeModule {
    // Doubles as the run number written into the result, which is how a test tells whose result
    // the document holds.
    int calcCalls = 0;
    std::vector<int> calcFlags;
    int outputCalls = 0;
    // A value other than 0 goes into the result as a mark that the calculation was aborted.
    int abbruch = 0;
    bool writeResult = true;
    bool writeOutput = true;
    bool throwInCalc = false;
    bool preambleSeen = false;
    std::string preamble;  // the printed preamble's RTF as the output function found it
    // Runs inside the calculation before the result is written, so it sees the document as the
    // driver hands it over.
    std::function<void()> during;

    static void WriteReport(QXDOM_HANDLE doc, const std::string& text) {
        // The temporary stream closes the file at the end of the statement, so the report is
        // complete on disk before the driver looks at it. For "Decke EG.QXX" the name becomes
        // "Decke EG.rtf".
        std::ofstream(MakeOutputFileName(QXDOM_GetCompleteFileName(doc))) << "{\\rtf1 " << text << "}";
    }
    int Calc(QXDOM_HANDLE doc, int flag) {
        // Call and flag are noted before the throw, so a calculation that fails still counts:
        // after one good and one aborted run the next result is run 3.
        ++calcCalls;
        calcFlags.push_back(flag);
        if (during) during();
        if (throwInCalc) throw std::runtime_error("Matrix singulaer");
        if (writeResult) {
            // Adds an element without looking for an old one. The old result has to be gone by
            // now, removed by the driver or by the hook, or the root would hold two.
            const QXDOM_HANDLE result = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "result");
            QXDOM_SetInt(result, "run", calcCalls);
            if (abbruch != 0) QXDOM_SetInt(result, "abbruch", abbruch);
        }
        // Flag 1 means the calculation has to write the report as well, which happens when the
        // module has no output function.
        if (flag == 1 && writeOutput) WriteReport(doc, "Rechnung " + std::to_string(calcCalls));
        return 0;
    }
    int Output(QXDOM_HANDLE doc, int) {
        ++outputCalls;
        const QXDOM_HANDLE files = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "rtfFiles");
        // The preamble has to be looked at here, since "rtfFiles" is removed again before Recalc
        // returns.
        preambleSeen = QXDOM_GetBinDataLength(files, "vardef") > 0;
        const std::vector<std::uint8_t> bytes = QXDOM_GetBinDataVector(files, "vardef");
        preamble.assign(bytes.begin(), bytes.end());
        if (writeOutput) WriteReport(doc, "Ausgabe " + std::to_string(outputCalls));
        return 0;
    }
};

// The members are public because the case tables hold lambdas that take a Driver&. A TEST_F body
// belongs to a derived class, which could not reach protected members through a reference to the
// base.
class Driver : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(dir_.valid());
        // The folder bears the document's extension too, so a report name made by replacing the
        // wrong ".QXX" would point outside it.
        fs::create_directories(dir_.path() / "Projekt.QXX");
        docPath_ = (dir_.path() / "Projekt.QXX" / "Decke EG.QXX").string();
        pos_.m_hDoc = QXDOM_CreateDoc(docPath_);
        pos_.m_progName = "TEST";
        pos_.m_moduleName = "Platte";
        // One exported variable, l = 5.0 m. The exports test looks for its name and value, and the
        // preamble test for "Spannweite" and for l*2 = 10.00.
        auto var = std::make_unique<CVarDefVariable>();
        var->desc = "Spannweite";
        var->varName = "l";
        var->unit = "m";
        var->value = 5.0;
        var->bExported = 1;
        pos_.m_varDefs.Add(std::move(var));
        Register(true);
    }
    // Runs before the members are destroyed, so the document is closed while its folder still
    // exists.
    void TearDown() override { QXDOM_CloseDoc(pos_.m_hDoc); }

    // May be called again within a test: an entry for the same program and module takes the place
    // of the earlier one. The keys must match the position's m_progName and m_moduleName.
    void Register(bool withOutputFunction, const std::string& calcProc = "testCalc") {
        settings::ProgDBEntry entry;
        entry.progId = "TEST";
        entry.moduleName = "Platte";
        entry.calcDLLName = "test.dll";
        entry.calcProcName = calcProc;
        // Leaving both names empty is what makes this a module without an output function.
        if (withOutputFunction) {
            entry.rtfDLLName = "test.dll";
            entry.rtfProcName = "testRtf";
        }
        settings::theProgDB().Add("TEST", "Platte", entry);
    }

    QXDOM_HANDLE Root() const { return QXDOM_GetRootElement(pos_.m_hDoc); }
    // The driver keeps "input_fingerprint" and "output_fingerprint" as binary data of the "info"
    // element.
    std::vector<std::uint8_t> Fingerprint(const char* name) const {
        return QXDOM_GetBinDataVector(QXDOM_FindFirstChild(Root(), "info"), name);
    }
    // Computed from the position as it is now, not read from the document, so comparing it with
    // the stored one shows whether the driver recorded the current input.
    std::vector<std::uint8_t> CurrentInputFingerprint() const {
        CFingerprint fp;
        pos_.CalcInputFingerprint(fp);
        std::uint8_t bytes[CFingerprint::kBytes];
        fp.GetBytes(bytes);
        return {bytes, bytes + CFingerprint::kBytes};
    }
    int ResultRun() const { return QXDOM_GetInt(QXDOM_FindFirstChild(Root(), "result"), "run"); }
    // The position reports to its sink, and without one keeps what it reports: a driver message
    // never goes to the screen by itself.
    bool HasMessage(const std::string& part, MeldungsArt art = MeldungsArt::Fehler) const {
        // A side check of each call: the message service must have recorded nothing.
        EXPECT_TRUE(ui::MessageService::instance().records().empty());
        // The first message containing the text decides. If its kind differs the answer is false,
        // even if a later message would fit, so tests that look repeatedly clear the list in
        // between.
        for (const auto& m : pos_.m_meldungen)
            if (m.text.find(part) != std::string::npos) return m.art == art;
        return false;
    }
    // The numbers read calculated, plausible, noResult, cancelled. 1, 1, 0, 0 is a good
    // calculation; 0, 0, 0, 0 comes from unchanged input as well as from a failed check, so
    // callers also look at the call counters.
    static void ExpectResult(const RecalcResult& r, int calculated, int plausible, int noResult,
                             int cancelled) {
        EXPECT_EQ(r.calculated, calculated);
        EXPECT_EQ(r.plausible, plausible);
        EXPECT_EQ(r.noResult, noResult);
        EXPECT_EQ(r.cancelled, cancelled);
    }
    // A first calculation that succeeds; returns its input fingerprint.
    std::vector<std::uint8_t> CalculateOnce() {
        // The second argument asks for output and the third for a redraw. Neither is wanted here,
        // so no report exists afterwards.
        const RecalcResult r = pos_.Recalc(nullptr, 0, 0);
        EXPECT_EQ(r.calculated, 1);
        EXPECT_EQ(ResultRun(), module_.calcCalls);
        return Fingerprint("input_fingerprint");
    }

    // Members are destroyed in reverse order: the registered functions go before module_, which
    // their lambdas use, and the folder goes last.
    os::PrivateTempFolder dir_{"calcdriver"};
    std::string docPath_;
    TestPosition pos_;
    FakeModule module_;
    // The lambda reaches module_ through this, so a test may assign a fresh FakeModule without
    // registering again. The name must equal the entry's calcProcName.
    ScopedCalcFunction calc_{"testCalc", [this](QXDOM_HANDLE d, int f) { return module_.Calc(d, f); }};
    ScopedCalcFunction output_{"testRtf", [this](QXDOM_HANDLE d, int f) { return module_.Output(d, f); }};
    ui::ScopedScriptedMessages messages_;
    ui::ScopedModalScripts scripts_;
};

TEST_F(Driver, ChangedInputCalculatesUnchangedInputRunsNothing) {
    RecalcResult out;
    const RecalcResult r = pos_.Recalc(&out, 0, 1);
    ExpectResult(r, 1, 1, 0, 0);
    // A result passed in by the caller is filled as well as the returned one.
    EXPECT_EQ(out.calculated, 1);
    EXPECT_EQ(module_.calcCalls, 1);
    EXPECT_EQ(module_.calcFlags.at(0), 0);
    EXPECT_EQ(Fingerprint("input_fingerprint"), CurrentInputFingerprint());
    EXPECT_EQ(pos_.readResults, 1);
    EXPECT_EQ(pos_.redraws, 1);

    // A planted leftover: even a call that runs neither function removes it, and it reads the
    // results again.
    QXDOM_AddChildElement(Root(), "rtfFiles");
    ExpectResult(pos_.Recalc(nullptr, 0, 1), 0, 0, 0, 0);
    EXPECT_EQ(module_.calcCalls, 1);
    EXPECT_EQ(pos_.readResults, 2);
    EXPECT_EQ(QXDOM_FindFirstChild(Root(), "rtfFiles"), 0u);

    // The free text is part of the input fingerprint, so changing it is the plain way to make the
    // driver calculate.
    pos_.m_freeText = "geaendert";
    ExpectResult(pos_.Recalc(nullptr, 0, 0), 1, 1, 0, 0);
    EXPECT_EQ(module_.calcCalls, 2);
    EXPECT_EQ(pos_.redraws, 2);  // no redraw asked the third time
    EXPECT_TRUE(pos_.m_meldungen.empty());
}

TEST_F(Driver, MissingOutputFileRunsOnlyTheOutputFunction) {
    // Leaves the input up to date but no report on disk, so only the output is due in the next
    // call.
    CalculateOnce();
    const std::string report = pos_.GetRtfFileName();
    EXPECT_EQ(report, (dir_.path() / "Projekt.QXX" / "Decke EG.rtf").string());
    ASSERT_FALSE(fs::exists(report));

    ExpectResult(pos_.Recalc(nullptr, 1, 1), 0, 0, 0, 0);
    EXPECT_EQ(module_.calcCalls, 1);
    EXPECT_EQ(module_.outputCalls, 1);
    EXPECT_TRUE(module_.preambleSeen);  // the printed preamble was there for the output function
    EXPECT_EQ(QXDOM_FindFirstChild(Root(), "rtfFiles"), 0u);
    EXPECT_EQ(ReadText(report), "{\\rtf1 Ausgabe 1}");
    EXPECT_EQ(pos_.redraws, 0);  // no redraw with output
    // The buffer needs its 16 bytes beforehand, because the function writes the fingerprint
    // through the bare pointer.
    std::vector<std::uint8_t> fileFp(16);
    QXDOM_GetFingerPrintOfFile(report, fileFp.data());
    EXPECT_EQ(Fingerprint("output_fingerprint"), fileFp);

    // Up to date: nothing runs; a changed file is written again.
    pos_.Recalc(nullptr, 1, 1);
    EXPECT_EQ(module_.outputCalls, 1);
    // One more byte makes the file's fingerprint differ from the stored one. The report is then
    // written again, but the calculation is not repeated.
    std::ofstream(report, std::ios::app) << "x";
    pos_.Recalc(nullptr, 1, 1);
    EXPECT_EQ(module_.outputCalls, 2);
    EXPECT_EQ(module_.calcCalls, 1);
}

TEST_F(Driver, ModuleWithoutOutputFunctionCalculatesForTheOutput) {
    Register(false);
    CalculateOnce();
    EXPECT_EQ(module_.calcFlags.back(), 0);
    // The input has not changed, yet the calculation runs: without an output function nothing else
    // can write the report. The text "Rechnung 2" below shows that the second calculation wrote
    // it.
    ExpectResult(pos_.Recalc(nullptr, 1, 0), 1, 1, 0, 0);
    EXPECT_EQ(module_.calcCalls, 2);
    EXPECT_EQ(module_.calcFlags.back(), 1);
    EXPECT_EQ(module_.outputCalls, 0);
    EXPECT_EQ(ReadText(pos_.GetRtfFileName()), "{\\rtf1 Rechnung 2}");
}

TEST_F(Driver, NestedCallAndMissingDocumentReturnAtOnce) {
    RecalcResult nested;
    // The inner call comes while the outer one is inside the calculation function. It must return
    // without calculating, or the two would call each other without end.
    module_.during = [&] { nested = pos_.Recalc(nullptr, 0, 0); };
    pos_.Recalc(nullptr, 0, 0);
    ExpectResult(nested, 0, 1, 0, 0);
    EXPECT_EQ(module_.calcCalls, 1);
    // The outer call has given the mark back, so a later Recalc is not taken for a nested one.
    EXPECT_EQ(pos_.m_busy, 0);

    // This position has no document. The answer is the same as for a nested call, even with output
    // and redraw asked.
    TestPosition empty;
    ExpectResult(empty.Recalc(nullptr, 1, 1), 0, 1, 0, 0);
}

TEST_F(Driver, FailedFirstCheckShowsItsMessagesAndMakesNoOutput) {
    CalculateOnce();
    pos_.m_freeText = "geaendert";
    pos_.plausible = false;
    pos_.v1Messages = {"Platte\\Dicke fehlt", "Platte\\Beton fehlt"};
    bool startHidden = false;
    // The script runs inside the dialog and stores what it saw; the checks after Recalc then also
    // fail if the dialog did not appear. The tree has three nodes: "Platte", shared by both
    // messages, and one for each text below it.
    ui::ModalRunner::instance().SetScript("PlauCtrl", [&](ui::Dialog& d) {
        startHidden = !d.GetDlgItem(IDC_PLAU_START)->IsWindowVisible();
        EXPECT_EQ(dynamic_cast<PlauCtrl&>(d).tree.GetCount(), 3);
        d.ClickOK();
    });
    ExpectResult(pos_.Recalc(nullptr, 1, 1), 0, 0, 0, 0);
    ASSERT_EQ(ui::ModalRunner::instance().Records().size(), 1u);
    EXPECT_TRUE(startHidden);
    EXPECT_EQ(module_.calcCalls, 1);
    EXPECT_EQ(module_.outputCalls, 0);
    // A failed check replaces the stored fingerprint by zeros, while the result of run 1 stays in
    // the document.
    EXPECT_EQ(Fingerprint("input_fingerprint"), std::vector<std::uint8_t>(16, 0));
    EXPECT_EQ(ResultRun(), 1);

    // A failed check without messages shows no dialog.
    pos_.v1Messages.clear();
    // The check still fails here; only the list is empty. The record count stays at the one dialog
    // from before.
    pos_.Recalc(nullptr, 0, 0);
    EXPECT_EQ(ui::ModalRunner::instance().Records().size(), 1u);
}

TEST_F(Driver, SecondCheckDialogAnswers) {
    pos_.m_plausiVersion2 = true;
    PlausiMessage warning;
    warning.type = kPlausiWarning;
    warning.kind = 1;
    warning.text = "Platte\\sehr duenn";
    // Copied from the warning and then changed field by field. The tab gives it a location,
    // without which the jump button of the last case would be disabled.
    PlausiMessage error = warning;
    error.type = kPlausiError;
    error.kind = 0;
    error.text = "Beton fehlt";
    error.tab = 1;
    // The last four numbers are what the answer must lead to. Cancelling sets cancelled to 1, also
    // with mere warnings, where plausible stays 1; jumping to a field calculates nothing but does
    // not count as cancelled.
    const struct {
        const char* name;
        bool plausible;
        std::vector<PlausiMessage> list;
        std::function<void(ui::Dialog&)> answer;
        int calculated, plausibleOut, cancelled, calls;
    } cases[] = {
        {"errors, Abbrechen",
         false,
         {error, warning},
         [](ui::Dialog& d) { d.GetControl<ui::Button>(ui::IDCANCEL)->Click(); },
         0,
         0,
         1,
         0},
        {"warnings, Berechnung starten",
         true,
         {warning},
         [](ui::Dialog& d) { d.GetControl<ui::Button>(IDC_PLAU_START)->Click(); },
         1,
         1,
         0,
         1},
        {"warnings, Escape",
         true,
         {warning},
         [](ui::Dialog& d) { d.SendKeyDown(ui::VK_ESCAPE); },
         0,
         1,
         1,
         0},
        {"errors, jump",
         false,
         {error},
         [](ui::Dialog& d) { d.GetControl<ui::Button>(IDC_PLAU_JUMP)->Click(); },
         0,
         0,
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name differs from case to case, so the input counts as changed even after the case
        // that calculated.
        pos_.m_freeText = c.name;  // changed input
        pos_.plausible = c.plausible;
        pos_.v2Messages = c.list;
        // The module is shared by all cases, so the calls are counted as a difference.
        const int before = module_.calcCalls;
        ui::ModalRunner::instance().QueueScript("PlauCtrlV2", c.answer);
        const RecalcResult r = pos_.Recalc(nullptr, 0, 0);
        EXPECT_EQ(r.calculated, c.calculated);
        EXPECT_EQ(r.plausible, c.plausibleOut);
        EXPECT_EQ(r.cancelled, c.cancelled);
        EXPECT_EQ(module_.calcCalls - before, c.calls);
        EXPECT_FALSE(ui::ModalRunner::instance().Records().back().forcedCancel);
    }
    // Neither warnings nor errors: no dialog.
    pos_.m_freeText = "ohne Meldungen";
    pos_.plausible = true;
    pos_.v2Messages.clear();
    const std::size_t dialogs = ui::ModalRunner::instance().Records().size();
    EXPECT_EQ(pos_.Recalc(nullptr, 0, 0).calculated, 1);
    EXPECT_EQ(ui::ModalRunner::instance().Records().size(), dialogs);
}

TEST_F(Driver, AbortedCalculationKeepsPreviousResultsAndFingerprint) {
    const auto first = CalculateOnce();
    pos_.m_freeText = "geaendert";
    // The fake still writes a result, with the mark in it, so the driver has to throw away a
    // result that is there and bring back the old one.
    module_.abbruch = 1;
    // An abort inside the calculation is not counted as cancelled; that number belongs to the
    // answers given in the dialog.
    ExpectResult(pos_.Recalc(nullptr, 0, 0), 0, 1, 0, 0);
    EXPECT_TRUE(HasMessage("abgebrochen"));
    EXPECT_EQ(ResultRun(), 1);
    EXPECT_EQ(QXDOM_GetInt(QXDOM_FindFirstChild(Root(), "result"), "abbruch"), 0);
    EXPECT_EQ(Fingerprint("input_fingerprint"), first);
    EXPECT_NE(QXDOM_FindFirstChild(Root(), "exports"), 0u);

    // Not stored, so the next call calculates again.
    module_.abbruch = 0;
    EXPECT_EQ(pos_.Recalc(nullptr, 0, 0).calculated, 1);
    // The aborted run was number 2, so the next good one is 3.
    EXPECT_EQ(ResultRun(), 3);
}

TEST_F(Driver, FailedCalculationsKeepPreviousResults) {
    const struct {
        const char* name;
        std::function<void(Driver&)> arrange;
        const char* message;
        // 1 where the function was called but left no usable result, 0 where there was no function
        // to call.
        int noResult;
    } cases[] = {
        {"no calculation function", [](Driver& t) { t.Register(true, "fehlt"); },
         "Die Funktion 'fehlt' in der dll 'test.dll' wurde nicht gefunden!", 0},
        {"exception in the function", [](Driver& t) { t.module_.throwInCalc = true; },
         "Fehler in der Rechenroutine.", 1},
        {"no result", [](Driver& t) { t.module_.writeResult = false; }, "keine Ergebnisse", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // HasMessage takes the first match, so messages of an earlier case must not remain.
        pos_.m_meldungen.clear();
        // The first case registers a function name that does not exist; the good calculation below
        // needs the working entry back.
        Register(true);
        // Resets switches and counters, so the good calculation of each case is run 1 again.
        module_ = FakeModule{};
        const auto before = CalculateOnce();
        pos_.m_freeText = c.name;
        c.arrange(*this);
        const RecalcResult r = pos_.Recalc(nullptr, 0, 0);
        EXPECT_EQ(r.calculated, 0);
        EXPECT_EQ(r.noResult, c.noResult);
        EXPECT_TRUE(HasMessage(c.message));
        EXPECT_EQ(ResultRun(), 1);
        EXPECT_EQ(Fingerprint("input_fingerprint"), before);
        // The kept result is also run 1. Removing it ensures that a run of 1 in the next case
        // comes from that case.
        QXDOM_DeleteElement(QXDOM_FindFirstChild(Root(), "result"));
    }
}

// A function that replaces the results itself finds what the user keeps under "result" (what to
// report, the points to check); the old result goes only for a function that writes it anew.
TEST_F(Driver, AFunctionThatReplacesTheResultsReadsWhatTheUserKeepsThere) {
    for (const OldResults old : {OldResults::Deleted, OldResults::ReplacedByFunction}) {
        SCOPED_TRACE(old == OldResults::Deleted ? "deleted" : "replaced");
        module_ = FakeModule{};
        // Registered for one pass of the loop, so the next pass can use the same name with the
        // other treatment of old results.
        ScopedCalcFunction calc(
            "testCalcAlt", [this](QXDOM_HANDLE d, int f) { return module_.Calc(d, f); }, old);
        Register(true, "testCalcAlt");
        CalculateOnce();
        QXDOM_SetInt(QXDOM_FindFirstChild(Root(), "result"), "auswahl", 7);
        // Stays -1 if the hook does not run, becomes 0 if the old result is gone, and 7 if the
        // function still finds the user's value.
        int gesehen = -1;
        module_.during = [&] {
            const QXDOM_HANDLE alt = QXDOM_FindFirstChild(Root(), "result");
            gesehen = alt == 0 ? 0 : QXDOM_GetInt(alt, "auswahl");
            // It writes its result anew.
            if (alt != 0) QXDOM_DeleteElement(alt);
        };
        pos_.m_freeText += "x";
        EXPECT_EQ(pos_.Recalc(nullptr, 0, 0).calculated, 1);
        EXPECT_EQ(gesehen, old == OldResults::Deleted ? 0 : 7);
        EXPECT_EQ(ResultRun(), 2);
        // The input is unchanged when the next pass starts, so the missing result is what makes
        // CalculateOnce calculate. That call has no hook to delete an old result, and a leftover
        // would stand beside the new one.
        QXDOM_DeleteElement(QXDOM_FindFirstChild(Root(), "result"));
    }
}

// The report of the last good run stays on disk until a new one is written: a
// run that fails or is cancelled leaves it as it was, and no copy of it behind.
TEST_F(Driver, FailedRunKeepsTheOldReport) {
    ASSERT_EQ(pos_.Recalc(nullptr, 1, 0).calculated, 1);
    const fs::path report = pos_.GetRtfFileName();
    ASSERT_EQ(ReadText(report), "{\\rtf1 Ausgabe 1}");
    // Counts the folder's entries, so a copy of the report set aside during a run and not cleared
    // away would show. The empty braces are the end iterator.
    const auto folderBefore = std::distance(fs::directory_iterator(report.parent_path()), {});
    const struct {
        const char* name;
        std::function<void(Driver&)> arrange;
    } cases[] = {
        {"calculation throws", [](Driver& t) { t.module_.throwInCalc = true; }},
        {"calculation aborted", [](Driver& t) { t.module_.abbruch = 1; }},
        {"no result", [](Driver& t) { t.module_.writeResult = false; }},
        {"input not plausible", [](Driver& t) { t.pos_.plausible = false; }},
        {"exception in the driver", [](Driver& t) { t.pos_.throwInReadResults = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each switch is put back by hand so that a case has one fault only. The module is not
        // replaced, because its output counter is read after the loop.
        module_.throwInCalc = false;
        module_.abbruch = 0;
        module_.writeResult = true;
        pos_.plausible = true;
        pos_.throwInReadResults = false;
        // Without a new text the call could be answered as up to date and the fault would not be
        // reached.
        pos_.m_freeText = c.name;
        c.arrange(*this);
        EXPECT_EQ(pos_.Recalc(nullptr, 1, 0).calculated, 0);
        EXPECT_EQ(ReadText(report), "{\\rtf1 Ausgabe 1}");
        EXPECT_EQ(std::distance(fs::directory_iterator(report.parent_path()), {}), folderBefore);
        EXPECT_EQ(ResultRun(), 1);
    }
    // A good run replaces it.
    pos_.plausible = true;
    pos_.throwInReadResults = false;
    pos_.m_freeText = "gut";
    EXPECT_EQ(pos_.Recalc(nullptr, 1, 0).calculated, 1);
    // The number is taken from the counter, since a failed case may have called the output
    // function before its report was discarded.
    EXPECT_EQ(ReadText(report), "{\\rtf1 Ausgabe " + std::to_string(module_.outputCalls) + "}");
    EXPECT_EQ(std::distance(fs::directory_iterator(report.parent_path()), {}), folderBefore);

    // New results without a new report: the old report, which shows the old
    // results, does not come back.
    pos_.m_freeText = "ohne Ausgabe";
    module_.writeOutput = false;
    EXPECT_EQ(pos_.Recalc(nullptr, 1, 0).calculated, 1);
    EXPECT_FALSE(fs::exists(report));
    // One entry fewer than before: the report itself is gone and no copy of it remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(report.parent_path()), {}), folderBefore - 1);
}

// A module whose writer refuses the document (it said why) is not calculated:
// the document does not hold the input on screen.
TEST_F(Driver, RefusedModelWriteStopsTheDriver) {
    const auto before = CalculateOnce();
    pos_.m_freeText = "geaendert";
    pos_.refuseWrite = true;
    // The refused write ends the call before either function runs, although output was asked for.
    ExpectResult(pos_.Recalc(nullptr, 1, 0), 0, 0, 0, 0);
    EXPECT_TRUE(HasMessage("Die Position wird nicht gerechnet."));
    EXPECT_EQ(module_.calcCalls, 1);
    EXPECT_EQ(module_.outputCalls, 0);
    EXPECT_EQ(ResultRun(), 1);
    EXPECT_EQ(Fingerprint("input_fingerprint"), before);

    pos_.refuseWrite = false;
    // The text is still the changed one. Lifting the refusal is enough to calculate, so the
    // refused input was not recorded as done.
    EXPECT_EQ(pos_.Recalc(nullptr, 0, 0).calculated, 1);
    EXPECT_EQ(module_.calcCalls, 2);
}

TEST_F(Driver, ExceptionInTheDriverLeavesTheDocumentAsItWas) {
    const auto before = CalculateOnce();
    CFingerprint wholeBefore;
    std::uint8_t digest[16];
    // Taken over the whole tree from the root, so a change left in some other element is noticed
    // too, not just one in the results.
    QXDOM_GetFingerPrint(Root(), digest);
    wholeBefore.SetBytes(digest);

    pos_.m_freeText = "geaendert";
    pos_.throwInReadResults = true;
    ExpectResult(pos_.Recalc(nullptr, 0, 0), 0, 0, 0, 0);
    EXPECT_TRUE(HasMessage("Lesefehler im Modul"));
    EXPECT_EQ(pos_.m_busy, 0);
    EXPECT_EQ(module_.calcCalls, 2);  // it ran; its results were taken back
    QXDOM_GetFingerPrint(Root(), digest);
    CFingerprint wholeAfter;
    wholeAfter.SetBytes(digest);
    EXPECT_TRUE(wholeAfter == wholeBefore);
    EXPECT_EQ(Fingerprint("input_fingerprint"), before);
    // The position holds the new text, but the document is back at the empty one of the first
    // calculation: the written input was taken back along with the results.
    EXPECT_EQ(QXDOM_GetString(QXDOM_FindFirstChild(Root(), "input"), "freeText"), "");
}

TEST_F(Driver, UnknownModuleAndUnwritableOutputAreReported) {
    pos_.m_moduleName = "Unbekannt";
    ExpectResult(pos_.Recalc(nullptr, 0, 0), 0, 0, 0, 0);
    // Reported as a plain message, not as an error, hence the second argument.
    EXPECT_TRUE(HasMessage("Unbekannte Programm-Kennung TEST/Unbekannt", MeldungsArt::Meldung));
    EXPECT_EQ(module_.calcCalls, 0);

    pos_.m_moduleName = "Platte";
    CalculateOnce();
    module_.writeOutput = false;
    const auto outputBefore = Fingerprint("output_fingerprint");
    // The input is up to date, so just the output function runs; it returns 0 without having
    // written a file.
    pos_.Recalc(nullptr, 1, 0);
    EXPECT_EQ(module_.outputCalls, 1);
    EXPECT_TRUE(
        HasMessage("Die Ausgabedatei '" + pos_.GetRtfFileName() + "' konnte nicht geschrieben werden."));
    EXPECT_EQ(Fingerprint("output_fingerprint"), outputBefore);

    // An old output that cannot be removed is not run over, nor taken for new.
    pos_.m_meldungen.clear();
    module_.writeOutput = true;
    // A folder with something in it at the report's path cannot be removed like a file. The fake
    // would write again by now, so the failure comes from this obstacle alone.
    fs::create_directories(fs::path(pos_.GetRtfFileName()) / "inhalt");
    pos_.Recalc(nullptr, 1, 0);
    EXPECT_EQ(module_.outputCalls, 1);
    EXPECT_TRUE(HasMessage("konnte nicht geschrieben werden"));
    EXPECT_EQ(Fingerprint("output_fingerprint"), outputBefore);
}

TEST_F(Driver, SilentCalcWritesExportsAndOpenOutputCalculatesAgain) {
    pos_.SilentCalc();
    EXPECT_EQ(module_.calcCalls, 1);
    EXPECT_EQ(module_.outputCalls, 1);
    const QXDOM_HANDLE value = QXDOM_FindFirstChild(QXDOM_FindFirstChild(Root(), "exports"), "value");
    EXPECT_EQ(QXDOM_GetString(value, "varName"), "l");
    EXPECT_DOUBLE_EQ(QXDOM_GetDouble(value, "val"), 5.0);

    // The viewer: a stand-in "xdg-open" that notes the file it was given.
    const fs::path bin = dir_.path() / "bin";
    fs::create_directories(bin);
    const fs::path noted = dir_.path() / "geoeffnet.txt";
    // Written under another name and renamed, so the file never exists half-written (the viewer
    // runs on its own while the test waits for it).
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" > '" << noted.string()
                                    << ".tmp' && mv '" << noted.string() << ".tmp' '" << noted.string()
                                    << "'\n";
    // The script needs the execute permission to be started as a program.
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // Copied into a string, because the pointer from getenv may no longer hold after setenv.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    pos_.RecalcOpenOutput();
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(module_.calcCalls, 2);  // forced, though nothing changed
    // Waits up to 400 times 50 ms, that is 20 seconds, and stops as soon as the file is there.
    for (int i = 0; i < 400 && !fs::exists(noted); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ReadText(noted), pos_.GetRtfFileName());
}

TEST_F(Driver, PreambleIsTheCalculatedDocumentOrTheVariableDefinitions) {
    // With the calculation-document editor in use the document is evaluated
    // afresh and printed; program "OLMA" always prints its variable definitions.
    settings::theRegSettings().WriteLong("", "bWemo", 1);
    pos_.m_calcDoc.isEmpty = 0;
    // The text holds an outdated value, 0.00. With l = 5.0 the evaluation must turn it into 10.00,
    // so finding that number proves the document was not printed as stored.
    const std::string rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red7\\green14\\blue255;}"
        "\\f0\\cf1 Breite = l*2 = 0.00\\par\r\n}";
    pos_.m_calcDoc.rtfData.AddCopy(rtf.c_str(), rtf.size() + 1);  // with its terminating NUL
    const struct {
        const char* progId;
        const char* printedText;
    } cases[] = {{"TEST", "Breite = l*2 = 10.00"}, {"OLMA", "Spannweite"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progId);
        pos_.m_progName = c.progId;
        settings::ProgDBEntry entry;
        entry.calcProcName = "testCalc";
        entry.rtfProcName = "testRtf";
        // The program name changes with the case, so an entry for it must exist before Recalc. For
        // "TEST" this replaces the entry from SetUp.
        settings::theProgDB().Add(c.progId, "Platte", entry);
        // The document's variable l comes from the position's definitions.
        pos_.UpdateVariables();
        module_.preamble.clear();
        pos_.m_meldungen.clear();
        pos_.Recalc(nullptr, 1, 0);
        EXPECT_TRUE(module_.preambleSeen);
        EXPECT_NE(module_.preamble.find(c.printedText), std::string::npos) << module_.preamble;
        // Printed merged with the shipped template: no message about an unmerged or failed print.
        for (const auto& m : pos_.m_meldungen) ADD_FAILURE() << m.text;
        // With the report gone, the next case has to call the output function again.
        fs::remove(pos_.GetRtfFileName());
    }
    // No print file is left beside the position.
    for (const auto& entry : fs::directory_iterator(fs::path(docPath_).parent_path())) {
        EXPECT_EQ(entry.path().string().find(".tmp.rtf"), std::string::npos) << entry.path();
    }
    // The settings outlive the fixture, so the switch is put back for the tests that follow.
    settings::theRegSettings().WriteLong("", "bWemo", 0);
}

TEST_F(Driver, ShowOutputLoadsTheReportOrSaysItIsMissing) {
    ui::RichEditCtrl control;
    pos_.ShowOutput(&control);  // no window: nothing happens
    EXPECT_EQ(module_.calcCalls, 0);

    ASSERT_TRUE(control.CreateWindow(nullptr, 1, "", ui::Rect{0, 0, 100, 100}, ui::WS_VISIBLE));
    pos_.ShowOutput(&control);
    // Showing the output first brings it up to date: the one call calculated and had the report
    // written.
    EXPECT_EQ(module_.calcCalls, 1);
    EXPECT_EQ(control.GetRtf(), "{\\rtf1 Ausgabe 1}");

    // With the old report removed and no new one written, the control gets a notice in place of
    // the report.
    module_.writeOutput = false;
    fs::remove(pos_.GetRtfFileName());
    pos_.ShowOutput(&control);
    EXPECT_EQ(control.GetWindowText(), "\n\nAusgabedatei nicht vorhanden!");
}

}  // namespace
