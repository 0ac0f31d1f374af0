// The editor's imports, all headless: database values as formula lines, the
// document import with its preview, and the editor settings.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "common/calcdoc/rtf_text.h"
#include "dialogs/editor/cp1252_text.h"
#include "dialogs/editor/dlg_input_val.h"
#include "dialogs/editor/dlg_settings.h"
#include "dialogs/editor/mat_dlg.h"
#include "dialogs/editor/sub_dlg.h"
#include "dialogs/editor/wemo_dlg_import_doc.h"
#include "dialogs/editor/wemo_settings.h"
#include "foundation/controls/tree_path.h"
#include "foundation/grid/grid_test_driver.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/modal_runner.h"
#include "tests/dialogs/editor/editor_page_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace wemo;

// RTF with colour 1 the formula colour.
std::string Rtf(const std::string& body) {
    // The colour table opens with an empty entry, so \cf0 is the default colour and \cf1 is
    // 7/14/255. The body brings its own \par marks; the closing brace is added here.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}{\\colortbl "
           ";\\red7\\green14\\blue255;}\\pard\\f0\\fs20 " +
           body + "}";
}

class EditorImport : public EditorPageTest {
protected:
    // The text as UTF-8, each cell ending in "|".
    std::string Plain() {
        // Converting first is harmless to the cell marks: \a is a single ASCII byte in UTF-8 too,
        // so the bytewise replacement cannot hit part of an umlaut.
        std::string text = Cp1252ToUtf8(Text());
        for (char& c : text)
            if (c == '\a') c = '|';
        return text;
    }
    // Writes the editor's text back into pos.m_calcDoc before reading it, so each call also
    // updates the stored document.
    std::string Stored() {
        dlg.ExchangeDocument(true);
        return RtfBlockText(pos.m_calcDoc.rtfData);
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it also covers what
    // derived fixtures do there.
    ui::ScopedModalScripts scripts_;
};

// ---- database import ----

int RowOf(MatGrid& grid, const std::string& variable) {
    // Row 0 is skipped as the header, so a hit is 1 or more and -1 means that the variable is not
    // in the table.
    for (int r = 1; r < grid.GetRowCount(); ++r)
        if (grid.GetCellText(r, MatGrid::kVariable) == variable) return r;
    return -1;
}

// Selects an entry by its path of tree labels joined with backslashes. A failed ASSERT leaves only
// this helper, not the calling script, which then goes on with the old selection.
void Choose(MatDlg& d, const std::string& path) {
    ui::HTREEITEM item = 0;
    ASSERT_TRUE(FindTreeItemByPath(item, 0, path, &d.Tree(), false)) << path;
    d.Tree().SelectItem(item);
}

// Toggles rather than sets: a second call for the same variable clears the tick, which the third
// run of the material test relies on. The check for a row above 0 catches the -1 of RowOf.
void Tick(MatDlg& d, const std::string& variable) {
    const int row = RowOf(d.Grid(), variable);
    ASSERT_GT(row, 0) << variable;
    ASSERT_TRUE(gridtest::ToggleCheck(d.Grid(), row, MatGrid::kActive));
}

TEST(DatabaseTable, CellsForNoneOneAndSeveralTicks) {
    // The first field is the tick, so rows 1 and 2 count and row 0 does not. The last unit already
    // holds RTF control words and must come through unescaped, unlike the braces in the name "Höhe
    // {innen}".
    const std::vector<MatImportRow> rows{{0, "Breite", "b", "1.00", "m"},
                                         {1, "Höhe {innen}", "h", "300.0", "mm"},
                                         {1, "Fläche", "A", "53.81", "cm\\super 2\\nosupersub "}};
    // Starts at -1 so that the 0 expected below must have been written by the function.
    int n = -1;
    EXPECT_TRUE(DatabaseTableCells("T", {rows[0]}, n).empty());
    EXPECT_EQ(n, 0);

    // One tick: one row, title and name joined; braces of plain names stay text.
    EXPECT_EQ(DatabaseTableCells("Profil", {rows[0], rows[1]}, n),
              (std::vector<std::string>{"Profil - Höhe \\{innen\\}", "\\cf2 h", "=", "\\qr 300.0",
                                        "\\qr [mm]\\cf0 "}));
    EXPECT_EQ(n, 1);

    // Two ticks: a bold title row, then one row per tick in order.
    EXPECT_EQ(DatabaseTableCells("Profil", rows, n),
              (std::vector<std::string>{"\\b Profil\\b0", "", "", "", "", "Höhe \\{innen\\}", "\\cf2 h", "=",
                                        "\\qr 300.0", "\\qr [mm]\\cf0 ", "Fläche", "\\cf2 A", "=",
                                        "\\qr 53.81", "\\qr [cm\\super 2\\nosupersub ]\\cf0 "}));
    // The title row counts as well: 1 + 2 ticks = 3 rows, which matches the 15 cells at five per
    // row.
    EXPECT_EQ(n, 3);
    // One width for each of the five cells of a row: name, variable, equals sign, value and unit.
    EXPECT_EQ(DatabaseTableWidths(), (std::vector<int>{4535, 1701, 397, 1134, 1304}));
}

// Opens the dialog four times on the same document. Each run starts from the path, entry and ticks
// that the earlier ones left in pos.m_calcDoc, so the order of the runs matters.
TEST_F(EditorImport, MaterialValuesBecomeFormulaLinesAndTheTicksAreRemembered) {
    // The values of the database (EC2 C20/25: fck 20, fcm = fck + 8 = 28 N/mm², EN 1992-1-1
    // Table 3.1) are used by a formula line below the insertion point.
    Load("\\cf1 y = fck*2 = 0.00\\par z = fcm-fck = 0.00\\par\\cf0 Ende\\par");
    dlg.Editor().SetSelection(0, 0);

    // First run: one tick gives one row "title - name".
    ui::ModalRunner::instance().QueueScript("MatDlg", [](ui::Dialog& d) {
        auto& m = dynamic_cast<MatDlg&>(d);
        Choose(m, "Beton\\Normalbeton\\EC2\\C20/25");
        // For materials the title stops at the code; the strength class is not part of it,
        // although the profile title below does name its entry.
        EXPECT_EQ(m.Title(), "Beton - Normalbeton - EC2");
        Tick(m, "fck");
        d.ClickOK();
    });
    dlg.OnCommand(kCmdDatabaseImport);
    // Folder and entry are kept apart; together they let the next run preselect C20/25.
    EXPECT_EQ(pos.m_calcDoc.lastPath, "Beton\\Normalbeton\\EC2");
    EXPECT_EQ(pos.m_calcDoc.lastObj, "C20/25");
    EXPECT_NE(Plain().find("Beton - Normalbeton - EC2 - charakteristische Zylinderdruckfestigkeit"),
              std::string::npos)
        << Plain();
    dlg.OnCommand(kCmdRecalculate);
    // fck of C20/25 is 20, so 20 * 2 = 40 replaces the stored 0.00.
    EXPECT_NE(Stored().find("y = fck*2 = 40.00"), std::string::npos) << Stored();

    // Second run: the last entry is chosen again with its tick; another material of the same code
    // shows the same ticks; a second tick gives a titled table of two value rows.
    ui::ModalRunner::instance().QueueScript("MatDlg", [](ui::Dialog& d) {
        auto& m = dynamic_cast<MatDlg&>(d);
        ASSERT_EQ(m.Tree().GetItemText(m.Tree().GetSelectedItem()), "C20/25");
        EXPECT_EQ(m.Grid().GetCellCheck(RowOf(m.Grid(), "fck"), MatGrid::kActive), 1);
        EXPECT_EQ(m.Grid().GetCellCheck(RowOf(m.Grid(), "fcm"), MatGrid::kActive), 0);
        // Ticked while C20/25 is still selected. The ticks belong to the folder EC2 and not to the
        // single material, so C30/37 must show both fck and fcm.
        Tick(m, "fcm");
        Choose(m, "Beton\\Normalbeton\\EC2\\C30/37");
        EXPECT_EQ(m.Grid().GetCellCheck(RowOf(m.Grid(), "fck"), MatGrid::kActive), 1);
        EXPECT_EQ(m.Grid().GetCellCheck(RowOf(m.Grid(), "fcm"), MatGrid::kActive), 1);
        EXPECT_EQ(m.Grid().GetCellText(RowOf(m.Grid(), "fcm"), MatGrid::kUnit), "N/mm²");
        d.ClickOK();
    });
    // Replaces the text including the table of the first run, so the results can only use the
    // values of the second import. The remembered entry and ticks survive this.
    Load("\\cf1 y = fck*2 = 0.00\\par z = fcm-fck = 0.00\\par\\cf0 Ende\\par");
    dlg.Editor().SetSelection(0, 0);
    dlg.OnCommand(kCmdDatabaseImport);
    dlg.OnCommand(kCmdRecalculate);
    // C30/37: fck 30, fcm 38.
    const std::string text = Stored();
    // With C30/37 the lines give 30 * 2 = 60 and 38 - 30 = 8; values left over from C20/25 would
    // give 40 for the first.
    EXPECT_NE(text.find("y = fck*2 = 60.00"), std::string::npos) << text;
    EXPECT_NE(text.find("z = fcm-fck = 8.00"), std::string::npos) << text;
    // The title row has four empty cells, hence five bars in a row. Each table row ends in \r, and
    // an empty paragraph separates the table from the formula lines.
    EXPECT_NE(
        Plain().find(
            "Beton - Normalbeton - EC2|||||\rcharakteristische Zylinderdruckfestigkeit|fck|=|30|[N/mm²]|\r"
            "Mittelwert der Zylinderdruckfestigkeit|fcm|=|38|[N/mm²]|\r\ry ="),
        std::string::npos)
        << Plain();
    EXPECT_EQ(pos.m_calcDoc.lastObj, "C30/37");

    // No tick: OK inserts nothing. Cancel keeps the masks of earlier choices in the dialog.
    ui::ModalRunner::instance().QueueScript("MatDlg", [](ui::Dialog& d) {
        auto& m = dynamic_cast<MatDlg&>(d);
        // Both ticks are still set from the second run, so these two calls clear them. The change
        // to C20/25 then shows that the cleared state is shared as well.
        Tick(m, "fck");
        Tick(m, "fcm");
        Choose(m, "Beton\\Normalbeton\\EC2\\C20/25");
        EXPECT_EQ(m.Grid().GetCellCheck(RowOf(m.Grid(), "fck"), MatGrid::kActive), 0);
        d.ClickOK();
    });
    // Taken before the dialog opens and compared after both the run without ticks and the
    // cancelled one.
    const std::string before = Stored();
    dlg.OnCommand(kCmdDatabaseImport);
    EXPECT_EQ(Stored(), before);
    ui::ModalRunner::instance().QueueScript("MatDlg", [](ui::Dialog& d) {
        auto& m = dynamic_cast<MatDlg&>(d);
        // The tick is stored when the selection moves to C25/30, before Cancel is clicked, so it
        // outlives the cancelled dialog while the text stays unchanged.
        Tick(m, "Ecm");
        Choose(m, "Beton\\Normalbeton\\EC2\\C25/30");
        d.ClickCancel();
    });
    dlg.OnCommand(kCmdDatabaseImport);
    EXPECT_EQ(Stored(), before);
    // C20/25, C30/37 and C25/30 were all chosen, but they lie in one folder and so share one
    // entry.
    ASSERT_EQ(pos.m_calcDoc.pathChecks.size(), 1u);
    EXPECT_NE(pos.m_calcDoc.pathChecks[0].second, 0);  // Ecm's bit, stored on the change
}

TEST_F(EditorImport, ProfileLengthsInMillimetresHaveOneDecimal) {
    Load("Text\\par");
    ui::ModalRunner::instance().QueueScript("MatDlg", [](ui::Dialog& d) {
        auto& m = dynamic_cast<MatDlg&>(d);
        Choose(m, "Profile\\IPE\\IPE 300");
        EXPECT_EQ(m.Title(), "Querschnittswerte für IPE - IPE 300");
        // Pins the size of the whole profile table; a failure here ends the script before any tick
        // is made.
        ASSERT_EQ(m.Rows().size(), 17u);
        // Published dimensions of IPE 300: h = 300 mm, s = 7.1 mm; A = 53.81 cm² (two decimals).
        EXPECT_EQ(m.Grid().GetCellText(RowOf(m.Grid(), "h"), MatGrid::kValue), "300.0");
        // Lengths in mm carry one decimal, so 7.1 keeps its digit and 300 becomes 300.0, while the
        // area in cm² keeps two.
        EXPECT_EQ(m.Grid().GetCellText(RowOf(m.Grid(), "s"), MatGrid::kValue), "7.1");
        EXPECT_EQ(m.Grid().GetCellText(RowOf(m.Grid(), "A"), MatGrid::kValue), "53.81");
        EXPECT_EQ(m.Grid().GetCellText(RowOf(m.Grid(), "Iy"), MatGrid::kUnit), "cm4");
        Tick(m, "h");
        d.ClickOK();
    });
    dlg.Editor().SetSelection(0, 0);
    dlg.OnCommand(kCmdDatabaseImport);
    // The remembered path ends at the series IPE, without the entry, just as for materials.
    EXPECT_EQ(pos.m_calcDoc.lastPath, "Profile\\IPE");
    EXPECT_NE(Plain().find("Querschnittswerte für IPE - IPE 300 - Höhe"), std::string::npos) << Plain();
    EXPECT_NE(Plain().find("Höhe|h|=|300.0|[mm]|\r\rText"), std::string::npos) << Plain();
}

// ---- document import ----

class DocumentImport : public EditorImport {
protected:
    // The base class must be set up first, since the dialog, the position and the test folder used
    // here come from it. The folder then holds a readable position, a broken one, a text file and
    // a subfolder, which the tests tell apart.
    void SetUp() override {
        EditorImport::SetUp();
        SubDlg::SetDocumentImportDialog(&ImportDocument);
        // A marker: if it is still there after a run, the import did not touch the clipboard.
        ui::Clipboard::instance().SetText("ALT");
        // A position whose document assigns an input value and uses it.
        const QXDOM_HANDLE doc = NewDocument("Quelle.qxx");
        const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
        SubData source;
        // The stored result agrees with the assignment, 1.5 * 2 = 3.00, so a different result
        // after an import must stem from a newly entered value.
        SetRtfBlockText(source.rtfData, Rtf("\\cf1 a = 1.5 [m]\\par b = a*2 = 3.00\\par\\cf0 Ende\\par"));
        // Ties the label "Länge" to the variable a; the label is what the input value dialog shows
        // in its first cell.
        source.inputValues = {{"Länge", "a", "m", 1.5}};
        source.WriteData(QXDOM_AddChildElement(QXDOM_FindFirstChild(root, "input"), "Wemo"),
                         QXDOM_AddChildElement(root, "exports"));
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
        // The tags are left open, so the file is listed like a position but cannot be parsed. The
        // temporary stream closes at the end of the statement, so the content is on disk before a
        // dialog reads it.
        std::ofstream(Path("Kaputt.qxx")) << "<root><input>";
        std::ofstream(Path("notiz.txt")) << "Notiz";
        fs::create_directories(Path("Unterordner"));
        Load("Anfang\\par");
        dlg.Editor().SetSelection(0, 0);
    }
    void TearDown() override {
        // The function is set on the class and not on one dialog, so it would otherwise stay in
        // place for later tests.
        SubDlg::SetDocumentImportDialog(nullptr);
        EditorImport::TearDown();
    }
    // Picks a list entry by its exact text. As in Choose, a failed ASSERT returns only from this
    // helper.
    static void Click(CWemoDlgImportDoc& d, const std::string& entry) {
        const int index = d.Files().FindStringExact(-1, entry);
        ASSERT_GE(index, 0) << entry;
        d.Files().ClickItem(index);
    }
    // Counts the recorded dialogs of one class, which also lets a test prove that a dialog did not
    // open.
    static int Shown(const char* className) {
        int n = 0;
        for (const auto& r : ui::ModalRunner::instance().Records()) n += r.className == className ? 1 : 0;
        return n;
    }
};

TEST_F(DocumentImport, ThePreviewShowsPositionsAtPageWidthAndTheTemplateOtherwise) {
    ui::ModalRunner::instance().QueueScript("CWemoDlgImportDoc", [this](ui::Dialog& d) {
        auto& imp = dynamic_cast<CWemoDlgImportDoc&>(d);
        // "Aktuelles Projekt": the position's project folder, its folders and position files.
        EXPECT_EQ(imp.Folder(), fs::path(Path("")).parent_path());
        // Folders stand in the list in square brackets. A negative index means not found, as
        // expected for the text file on the next line.
        EXPECT_GE(imp.Files().FindStringExact(-1, "[Unterordner]"), 0);
        EXPECT_LT(imp.Files().FindStringExact(-1, "notiz.txt"), 0);
        Click(imp, "Quelle.qxx");
        EXPECT_NE(imp.Preview().Document().PlainText().find("b = a*2 = 3.00"), std::string::npos);
        // Page width: 677 pixels of text at 650 pixels per page width, cut to whole percent.
        ASSERT_EQ(imp.Preview().GetClientRect().Width(), 677);
        // 677 / 650 = 1.0415, which is 104 percent once the fraction is cut.
        EXPECT_EQ(imp.Preview().GetZoom(), 104);
        EXPECT_TRUE(imp.Preview().IsReadOnly());
        // The document has no x of its own, so finding one would mean that the read-only preview
        // accepted the key.
        imp.Preview().SendChar('x');
        EXPECT_EQ(imp.Preview().Document().PlainText().find('x'), std::string::npos);

        // Read from a fresh control instead of a literal, so the comparison follows the template
        // if its wording changes.
        const std::string templateText = [] {
            OleRichEditCtrl t;
            t.LoadDefaultText();
            return t.Document().PlainText();
        }();
        imp.FileName().TypeText("notiz.txt");
        EXPECT_EQ(imp.Preview().Document().PlainText(), templateText);
        // Loads the readable file again so that the template expected after the broken file is a
        // real change and not left over from the text file.
        Click(imp, "Quelle.qxx");
        Click(imp, "Kaputt.qxx");  // unreadable: the template, with the document layer's message
        EXPECT_EQ(imp.Preview().Document().PlainText(), templateText);
        // Counted after the broken file has raised its own message, so a further one must come
        // from OK.
        const std::size_t messages = Messages().size();
        d.ClickOK();  // refused with a message: nothing to import
        EXPECT_TRUE(imp.IsWindow());
        EXPECT_GT(Messages().size(), messages);
        // The refused OK left the dialog open; Cancel is needed to end the modal run.
        d.ClickCancel();
    });
    // Argument 0 starts in the project folder of the position; 1 and 2, used further down, start
    // in template folders.
    dlg.InsertDocument(0);
    // Nothing was imported: the old clipboard content is not pasted either.
    EXPECT_EQ(Plain(), "Anfang\r");
    EXPECT_EQ(ui::Clipboard::instance().GetText(), "ALT");
}

TEST_F(DocumentImport, APartialSelectionIsPastedAsItStands) {
    const std::string source = ReadFile(Path("Quelle.qxx"));
    ui::ModalRunner::instance().QueueScript("CWemoDlgImportDoc", [](ui::Dialog& d) {
        auto& imp = dynamic_cast<CWemoDlgImportDoc&>(d);
        Click(imp, "Quelle.qxx");
        const std::string text = imp.Preview().Document().PlainText();
        const long at = static_cast<long>(text.find("a = 1.5"));
        // "a = 1.5" is 7 characters long, so the selection leaves out the unit and the paragraph
        // mark.
        imp.Preview().SetSelection(at, at + 7);
        d.ClickOK();
    });
    dlg.InsertDocument(0);
    // A part of the document is pasted without asking for input values, even though it contains
    // the assignment of one.
    EXPECT_EQ(Shown("DlgInputVal"), 0);
    // Without a paragraph mark in the selection, the pasted text runs straight into the old first
    // line.
    EXPECT_EQ(Plain(), "a = 1.5Anfang\r");
    // The import passes through the clipboard, so the marker from SetUp is gone here.
    EXPECT_NE(ui::Clipboard::instance().GetText().find("a = 1.5"), std::string::npos);
    EXPECT_EQ(ReadFile(Path("Quelle.qxx")), source);  // only read
}

TEST_F(DocumentImport, AWholeDocumentAsksForItsInputValuesFirst) {
    const std::string source = ReadFile(Path("Quelle.qxx"));
    ui::ModalRunner::instance().QueueScript("CWemoDlgImportDoc", [](ui::Dialog& d) {
        auto& imp = dynamic_cast<CWemoDlgImportDoc&>(d);
        // The double click stands for selection and OK together, so the script needs no ClickOK
        // and the input value dialog follows.
        imp.Files().DoubleClickItem(imp.Files().FindStringExact(-1, "Quelle.qxx"));  // opens at once
    });
    ui::ModalRunner::instance().QueueScript("DlgInputVal", [](ui::Dialog& d) {
        auto& grid = dynamic_cast<DlgInputVal&>(d).Grid();
        EXPECT_EQ(grid.GetItemText(0, 0), "Länge");
        // Column 1 of the row labelled "Länge" holds the value; 2.5 replaces the stored 1.5.
        grid.SetCellDouble(0, 1, 2.5);
        d.ClickOK();
    });
    dlg.InsertDocument(0);
    EXPECT_EQ(Shown("DlgInputVal"), 1);
    // a = 2.5 m entered into its line; the line that uses it shows b = 2 a = 5 m at once, and after F5.
    EXPECT_EQ(Plain().find("a = 2.5 [m]\rb = a*2 = 5.00\rEnde\rAnfang\r"), 0u) << Plain();
    dlg.OnCommand(kCmdRecalculate);
    EXPECT_NE(Stored().find("b = a*2 = 5.00"), std::string::npos) << Stored();
    // The entered value goes into the pasted copy only; the source file must stay byte for byte
    // the same.
    EXPECT_EQ(ReadFile(Path("Quelle.qxx")), source);
}

TEST_F(DocumentImport, TheDocumentElementOfNewAndOldLayouts) {
    struct Case {
        const char* progname;
        const char* version;  // stored as text, as the products write it
        bool wemoChild;
        const char* found;  // "Wemo", "input" or "" for none
    };
    // KELF 13.00 and Wemo 2.10 keep the document in a child "Wemo" and yield nothing without it.
    // Wemo 2.05 uses "input" itself, even if such a child exists, so the version decides and not
    // the child alone.
    const Case cases[] = {
        {"KELF", "13.00", true, "Wemo"}, {"KELF", "13.00", false, ""},   {"Wemo", "2.05", false, "input"},
        {"Wemo", "2.05", true, "input"}, {"Wemo", "2.10", true, "Wemo"}, {"Wemo", "2.10", false, ""},
    };
    for (const Case& c : cases) {
        const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
        const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
        QXDOM_SetString(root, "progname", c.progname);
        QXDOM_SetString(root, "version", c.version);
        const QXDOM_HANDLE input = QXDOM_AddChildElement(root, "input");
        if (c.wemoChild) QXDOM_AddChildElement(input, "Wemo");
        const QXDOM_HANDLE found = CWemoDlgImportDoc::FindDocumentElement(doc);
        // Handle 0 means that no element was found; it is mapped to "" before a name is asked for.
        EXPECT_EQ(found == 0 ? "" : QXDOM_GetElementName(found), c.found) << c.progname << " " << c.version;
        QXDOM_CloseDoc(doc);
    }

    // An old stand-alone file imports from "input".
    const QXDOM_HANDLE old = QXDOM_CreateDoc(Path("Alt.qxx"));
    QXDOM_SetString(QXDOM_GetRootElement(old), "progname", "Wemo");
    // Stored as a number here, while the table above uses text, so the import has to cope with
    // both forms.
    QXDOM_SetDouble(QXDOM_GetRootElement(old), "version", 2.0);
    const std::string text = Rtf("Altes Dokument\\par");
    // The size includes the terminating null of the string: size() + 1 bytes.
    QXDOM_SetBinData(QXDOM_AddChildElement(QXDOM_GetRootElement(old), "input"), "rtfData", text.size() + 1,
                     text.c_str(), 0);
    ASSERT_EQ(QXDOM_SaveDoc(old), 1);
    QXDOM_CloseDoc(old);
    ui::ModalRunner::instance().QueueScript("CWemoDlgImportDoc", [](ui::Dialog& d) {
        auto& imp = dynamic_cast<CWemoDlgImportDoc&>(d);
        Click(imp, "Alt.qxx");
        d.ClickOK();
    });
    dlg.InsertDocument(0);
    EXPECT_EQ(Plain(), "Altes Dokument\rAnfang\r");
}

TEST_F(DocumentImport, TemplateFoldersAreFoundBelowTheDataFolderInAnyCase) {
    const fs::path data = fs::path(Path("daten"));
    // The mixed spelling is deliberate: on a file system that tells case apart, only a search that
    // ignores case finds both levels.
    fs::create_directories(data / "vorlagen" / "ANWENDERVORLAGEN");
    const char* old = std::getenv("KELF_DATA_DIR");
    // Copied at once, since setenv may invalidate the pointer from getenv. The pointer is
    // afterwards only compared with null, to tell an unset variable from an empty one.
    const std::string saved = old != nullptr ? old : "";
    setenv("KELF_DATA_DIR", data.string().c_str(), 1);
    std::vector<fs::path> shown;
    // One script set for both runs, in place of one queued per run; it records the start folder
    // and cancels.
    ui::ModalRunner::instance().SetScript("CWemoDlgImportDoc", [&](ui::Dialog& d) {
        shown.push_back(dynamic_cast<CWemoDlgImportDoc&>(d).Folder());
        d.ClickCancel();
    });
    dlg.InsertDocument(1);
    dlg.InsertDocument(2);  // not there: the nearest folder above it
    // The environment belongs to the whole process, so it is put back before the results are
    // checked.
    if (old != nullptr)
        setenv("KELF_DATA_DIR", saved.c_str(), 1);
    else
        unsetenv("KELF_DATA_DIR");
    // The first call finds the user template folder; the second finds only its parent, so it opens
    // "vorlagen".
    EXPECT_EQ(shown, (std::vector<fs::path>{data / "vorlagen" / "ANWENDERVORLAGEN", data / "vorlagen"}));
    EXPECT_EQ(Plain(), "Anfang\r");
}

// ---- settings ----

TEST_F(EditorImport, SettingsGreyTheWarningsWithoutErrorMarksAndKeepTheirValues) {
    pos.m_calcDoc.iPage = 3;
    // The defaults (the settings of earlier runs are kept in the test's configuration).
    for (const char* name : {"bGenErrors", "bVariableOverwritten", "bUnknownVar"}) WriteSetting(name, 1);
    for (const char* name : {"ltCmd", "ltHide"}) WriteSetting(name, 0);
    ui::ModalRunner::instance().QueueScript("DlgSettings", [](ui::Dialog& d) {
        // Defaults: errors and both warnings marked, the protocol plain and shown.
        EXPECT_EQ(d.IsDlgButtonChecked(DlgSettings::IDC_GEN_ERRORS), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(DlgSettings::IDC_UNKNOWN_VAR), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(DlgSettings::IDC_LT_HIDE), 0);
        EXPECT_EQ(d.GetDlgItemInt(DlgSettings::IDC_START_PAGE), 3);
        EXPECT_TRUE(d.GetDlgItem(DlgSettings::IDC_VARIABLE_OVERWRITTEN)->IsWindowEnabled());
        // Clears the mark for errors, which must grey both warnings at once and leave their ticks
        // alone.
        d.GetControl<ui::Button>(DlgSettings::IDC_GEN_ERRORS)->Click();
        EXPECT_FALSE(d.GetDlgItem(DlgSettings::IDC_VARIABLE_OVERWRITTEN)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(DlgSettings::IDC_UNKNOWN_VAR)->IsWindowEnabled());
        d.GetControl<ui::Button>(DlgSettings::IDC_LT_HIDE)->Click();
        d.SetDlgItemText(DlgSettings::IDC_START_PAGE, "7");
        d.ClickOK();
    });
    dlg.OnCommand(kCmdSettings);
    // Each default passed here is the opposite of the expected value, so a setting that was not
    // written fails the check.
    EXPECT_EQ(ReadSetting("bGenErrors", 1), 0);
    // Greyed does not mean cleared: both warnings are still stored as 1 although errors are
    // switched off.
    EXPECT_EQ(ReadSetting("bVariableOverwritten", 0), 1);
    EXPECT_EQ(ReadSetting("bUnknownVar", 0), 1);
    EXPECT_EQ(ReadSetting("ltHide", 0), 1);
    EXPECT_EQ(ReadSetting("ltCmd", 1), 0);
    // The start page is kept in the document and not among the settings, hence the separate check.
    EXPECT_EQ(pos.m_calcDoc.iPage, 7);

    // Opened again: the warnings greyed from the start; Cancel writes nothing.
    ui::ModalRunner::instance().QueueScript("DlgSettings", [](ui::Dialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(DlgSettings::IDC_GEN_ERRORS), 0);
        EXPECT_FALSE(d.GetDlgItem(DlgSettings::IDC_UNKNOWN_VAR)->IsWindowEnabled());
        EXPECT_EQ(d.IsDlgButtonChecked(DlgSettings::IDC_UNKNOWN_VAR), 1);
        // Changes a setting and the page number before Cancel, so the checks below would notice if
        // either were written: bGenErrors must stay 0 and the page 7, not 9.
        d.GetControl<ui::Button>(DlgSettings::IDC_GEN_ERRORS)->Click();
        d.SetDlgItemText(DlgSettings::IDC_START_PAGE, "9");
        d.ClickCancel();
    });
    dlg.OnCommand(kCmdSettings);
    EXPECT_EQ(ReadSetting("bGenErrors", 1), 0);
    EXPECT_EQ(pos.m_calcDoc.iPage, 7);
}

}  // namespace
