// The variable-definition page and its grid, and the value take-over
// dialogs, driven headless on a slab position in a private project folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "chapters/vortext/dlg_import_val.h"
#include "chapters/vortext/dlg_simple_import_val.h"
#include "chapters/vortext/dlg_taken_values_lost.h"
#include "chapters/vortext/dlg_var_def.h"
#include "common/settings/prog_db.h"
#include "common/settings/reg_settings.h"
#include "common/vardef/export_values.h"
#include "common/vardef/wert_uebernahme.h"
#include "dialogs/kapitel_register.h"
#include "foundation/controls/tree_path.h"
#include "foundation/grid/grid_test_driver.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"

namespace {

namespace fs = std::filesystem;

// Base fixture for the take-over tests and, through Seite, for the grid tests. GoogleTest builds a
// new object for each test, so folder, model, scripted messages and queued dialog scripts start
// afresh, while the program database and the settings are global and are set again in SetUp.
class Vortext : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(projekt_.valid());
        // Registering STUE makes a position with that progname one of a known program, which the
        // take-over dialogs need before they list it.
        settings::ProgDBEntry s;
        s.progId = "STUE";
        s.moduleName = "";
        s.progName = "Stütze";
        settings::theProgDB().Add("STUE", "", s);
        model_.SetProjectFolder(projekt_.path());
        // With bWemo set to 1 the page would show the document editor in place of the grid that
        // these tests drive.
        settings::theRegSettings().WriteLong("", "bWemo", 0);
    }

    // A column position "S1" exporting two values below "Auflager" and one at the top.
    void Quelle(double a = 85.0) {
        // Only the value of A can be varied through the argument. A failed ASSERT in here leaves
        // this helper, not the calling test.
        const QXDOM_HANDLE doc = QXDOM_CreateDoc((projekt_.path() / "S1.qxx").string());
        const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
        QXDOM_SetString(root, "progname", "STUE");
        QXDOM_SetString(root, "modulename", "");
        QXDOM_AddChildElement(root, "info");
        const QXDOM_HANDLE exports = QXDOM_AddChildElement(root, "exports");
        // The backslash in the path makes "Auflager" a folder in the dialog's tree with A and M
        // below it; "h" has no backslash and stands at the top level.
        WriteExportValue(exports, "Auflager\\A", "A", "A", a, "kN");
        WriteExportValue(exports, "Auflager\\M", "M", "M", 12.5, "kNm");
        WriteExportValue(exports, "h", "h", "h", 0.3, "m");
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
        // A position of a program the registry does not know.
        const QXDOM_HANDLE fremd = QXDOM_CreateDoc((projekt_.path() / "X1.qxx").string());
        // This name is not added to the program database, so the folder holds two positions but
        // the dialog may list only one.
        QXDOM_SetString(QXDOM_GetRootElement(fremd), "progname", "UNBEKANNT");
        QXDOM_SaveDoc(fremd);
        QXDOM_CloseDoc(fremd);
    }

    std::vector<ImportData> Uebernahmen() {
        std::vector<ImportData> out;
        // Read from the model on each call, so a test can compare the rows before and after a
        // dialog.
        model_.m_varDefs.GetWertUebernahmen(out);
        return out;
    }

    // The item of a backslash path; a value item is named by the text before its " [unit] = value".
    static ui::HTREEITEM Item(const ui::TreeCtrl& tree, const std::string& pfad) {
        // ebene is the item whose children are searched, and 0 stands for the top level. Each path
        // part found becomes the parent for the next part.
        ui::HTREEITEM ebene = 0, item = 0;
        std::size_t von = 0;
        while (von <= pfad.size()) {
            // Without a further backslash find gives npos, and min cuts that to the length. For
            // "Auflager\A" (10 characters) the parts are 0 to 8 and 9 to 10; then von is 11 and
            // the loop ends.
            const std::size_t bis = std::min(pfad.find('\\', von), pfad.size());
            const std::string name = pfad.substr(von, bis - von);
            item = 0;
            for (ui::HTREEITEM c = tree.GetChildItem(ebene); c != 0; c = tree.GetNextSiblingItem(c)) {
                const std::string text = tree.GetItemText(c);
                // The " [" after the name keeps a short name from matching a longer one: "A" finds
                // "A [kN] = 85.00" but not "Auflager".
                if (text == name || text.rfind(name + " [", 0) == 0) {
                    item = c;
                    break;
                }
            }
            // One missing part ends the search with 0, which tests also use to show that an item
            // is gone.
            if (item == 0) return 0;
            ebene = item;
            von = bis + 1;
        }
        return item;
    }

    // Members are destroyed in reverse order, so the folder outlives the model that was given its
    // path.
    os::PrivateTempFolder projekt_{"kelf-vortext-test"};
    CKelfData model_;
    ui::ScopedScriptedMessages meldungen_;
    ui::ScopedModalScripts skripte_;
};

// ---- the page and its grid ----

class Seite : public Vortext {
protected:
    void SetUp() override {
        // The base part comes first: it sets bWemo to 0 and gives the model its project folder
        // before the page is created.
        Vortext::SetUp();
        seite_.SetData(&model_);
        ASSERT_TRUE(seite_.Create(DlgVarDef::IDD, nullptr));
        seite_.ShowWindow(true);
        // Fills the grid from the model, so it has to follow SetData and Create.
        seite_.LoadChapter(kTabVortext);
    }
    VarDefGrid& G() { return seite_.Grid(); }
    // A variable row typed in through the new-row line.
    void Variable(const std::string& name, const std::string& formel) {
        // The new-row line is the last row. Choosing a kind in column 0 turns it into a variable
        // at the same index and adds a new empty line below, so row stays right for the name in
        // column 2 and the expression in column 3.
        const int row = G().GetRowCount() - 1;
        ASSERT_TRUE(gridtest::CloseComboWithItem(G(), row, 0, kVarDefVariable));
        ASSERT_TRUE(gridtest::EditCell(G(), row, 2, name));
        ASSERT_TRUE(gridtest::EditCell(G(), row, 3, formel));
    }
    // List index i is grid row i + 1 because of the header. The result is null when the entry is
    // of another kind.
    CVarDefVariable* Var(int i) { return dynamic_cast<CVarDefVariable*>(model_.m_varDefs.GetAt(i)); }

    DlgVarDef seite_;
};

TEST_F(Seite, NewRowLineBecomesAVariableAndNamesAreCheckedAtEntry) {
    EXPECT_EQ(G().GetRowCount(), 2);  // header and the new-row line
    Variable("a", "2*3");
    EXPECT_EQ(G().GetRowCount(), 3);
    ASSERT_EQ(model_.m_varDefs.GetSize(), 1);
    ASSERT_NE(Var(0), nullptr);
    EXPECT_EQ(Var(0)->varName, "a");
    EXPECT_DOUBLE_EQ(Var(0)->value.GetValue(), 6.0);

    // Not a name, and a name already taken: refused with a message, old name kept.
    for (const char* falsch : {"1x", "a b"}) {
        // EditCell returns true even when the page refuses the name, so the refusal shows only in
        // the old name kept in model and grid.
        ASSERT_TRUE(gridtest::EditCell(G(), 1, 2, falsch));
        EXPECT_EQ(Var(0)->varName, "a") << falsch;
        EXPECT_EQ(G().GetCellText(1, 2), "a");
    }
    Variable("b", "a+1");
    // The expression refers to the row above: a is 6, so a+1 gives 7.
    EXPECT_DOUBLE_EQ(Var(1)->value.GetValue(), 7.0);
    ASSERT_TRUE(gridtest::EditCell(G(), 2, 2, "a"));
    EXPECT_EQ(Var(1)->varName, "b");
    // One message for each refusal: "1x", "a b" and the second "a".
    EXPECT_GE(ui::MessageService::instance().records().size(), 3u);

    // A new expression with the same number is stored.
    ASSERT_TRUE(gridtest::EditCell(G(), 1, 3, "3+3"));
    // Both 2*3 and 3+3 give 6, so comparing numbers alone would miss the edit; the text has to be
    // checked.
    EXPECT_EQ(Var(0)->value.GetText(), "3+3");

    // Another kind replaces the row and its content.
    ASSERT_TRUE(gridtest::CloseComboWithItem(G(), 1, 0, kVarDefUeberschrift));
    // The entry is a new object of another class, so a pointer taken from Var(0) before the change
    // must not be used after it.
    ASSERT_NE(dynamic_cast<CVarDefUeberschrift*>(model_.m_varDefs.GetAt(0)), nullptr);
    EXPECT_FALSE(G().IsCellEditable(1, 2));
}

TEST_F(Seite, ContextCommandsMoveCopyFormatAndDelete) {
    Variable("a", "1");
    Variable("b", "2");
    Variable("c", "3");
    // Joins the names in list order, so one string compare checks a whole move; an entry that is
    // no variable shows as "?".
    const auto namen = [&] {
        std::string s;
        for (int i = 0; i < model_.m_varDefs.GetSize(); ++i) {
            const auto* v = dynamic_cast<const CVarDefVariable*>(model_.m_varDefs.GetAt(i));
            s += v ? v->varName : "?";
        }
        return s;
    };
    G().OnContextMenuCommand(1, 1, VarDefGrid::kHoch);    // first row up: nothing
    G().OnContextMenuCommand(3, 1, VarDefGrid::kRunter);  // last row down: nothing
    EXPECT_EQ(namen(), "abc");
    // Row 3 is c, so moving it to the start turns abc into cab; the next command sends it from row
    // 1 back to the end.
    G().OnContextMenuCommand(3, 1, VarDefGrid::kAnfang);
    EXPECT_EQ(namen(), "cab");
    G().OnContextMenuCommand(1, 1, VarDefGrid::kEnde);
    EXPECT_EQ(namen(), "abc");
    G().OnContextMenuCommand(2, 1, VarDefGrid::kHoch);
    EXPECT_EQ(namen(), "bac");
    EXPECT_EQ(G().GetCellText(1, 2), "b");  // the grid shows the list again

    // Bold, a text height and digits are the row's own: a copy starts plain.
    ui::PopupMenu menu = gridtest::ChooseContextCommand(G(), 1, 1, "Format\\Fett");
    EXPECT_FALSE(menu.IsEmpty());
    EXPECT_EQ(Var(0)->format, 1);
    // The command number carries the value as an offset from its base: + 12 sets text height 12,
    // and + 4 in the next line sets four digits.
    G().OnContextMenuCommand(1, 1, VarDefGrid::kSchriftStandard + 12);
    G().OnContextMenuCommand(1, 3, VarDefGrid::kStellenErst + 4);
    EXPECT_EQ(Var(0)->textHeight, 12);
    EXPECT_EQ(Var(0)->digits, 4);
    G().OnContextMenuCommand(1, 1, VarDefGrid::kKopieren);
    ASSERT_EQ(model_.m_varDefs.GetSize(), 4);
    // The copy lands directly below its source and keeps the name b, although typing a name
    // already taken is refused.
    EXPECT_EQ(Var(1)->varName, "b");
    EXPECT_DOUBLE_EQ(Var(1)->value.GetValue(), 2.0);
    EXPECT_EQ(Var(1)->format, 0);
    EXPECT_EQ(Var(1)->textHeight, 0);
    EXPECT_EQ(Var(1)->digits, kVarDefDefaultDigits);

    G().OnContextMenuCommand(1, 0, VarDefGrid::kLoeschen);
    EXPECT_EQ(model_.m_varDefs.GetSize(), 3);
    G().OnContextMenuCommand(G().GetRowCount() - 1, 0, VarDefGrid::kLoeschen);  // new-row line: nothing
    EXPECT_EQ(model_.m_varDefs.GetSize(), 3);
}

TEST_F(Seite, StoreAndLoadKeepEveryKind) {
    auto v = std::make_unique<CVarDefVariable>();
    v->varName = "q";
    v->desc = "Nutzlast";
    v->unit = "kN/m²";
    v->value.SetText("2.5");
    v->bExported = 1;
    model_.m_varDefs.Add(std::move(v));
    auto t = std::make_unique<CVarDefText>();
    t->text = "frei";
    model_.m_varDefs.Add(std::move(t));
    auto a = std::make_unique<CVarDefAbbildung>();
    a->fileName = "bild.emf";
    a->dWidth = 12.0;
    model_.m_varDefs.Add(std::move(a));
    // The entries were added to the model behind the grid's back, so the page has to load again
    // before its cells show them.
    seite_.LoadChapter(kTabVortext);
    // Three entries, the header and the new-row line.
    EXPECT_EQ(G().GetRowCount(), 5);
    EXPECT_EQ(G().GetCellText(1, 1), "Nutzlast");
    EXPECT_EQ(G().GetCellComboText(1, 4), "kN/m²");
    EXPECT_EQ(G().GetCellText(3, 1), "bild.emf");
    seite_.StoreChapter(kTabVortext);
    // Looked up again through the list, since the unique_ptr v gave up its object when it was
    // moved into Add.
    const auto* q = dynamic_cast<CVarDefVariable*>(model_.m_varDefs.GetAt(0));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->desc, "Nutzlast");
    EXPECT_EQ(q->bExported, 1);
    EXPECT_DOUBLE_EQ(q->value.GetValue(), 2.5);
    EXPECT_EQ(dynamic_cast<CVarDefText*>(model_.m_varDefs.GetAt(1))->text, "frei");
    EXPECT_DOUBLE_EQ(dynamic_cast<CVarDefAbbildung*>(model_.m_varDefs.GetAt(2))->dWidth, 12.0);
}

TEST_F(Seite, SketchWithoutProgramSaysSoAndChangesNothing) {
    const int row = G().GetRowCount() - 1;
    ASSERT_TRUE(gridtest::CloseComboWithItem(G(), row, 0, kVarDefSkizze));
    gridtest::ClickCellButton(G(), 1, 2);
    const auto& m = ui::MessageService::instance().records();
    ASSERT_FALSE(m.empty());
    // Looks for one word only, so the rest of the message may change.
    EXPECT_NE(m.back().text.find("Skizzenprogramm"), std::string::npos);
    EXPECT_TRUE(dynamic_cast<CVarDefSkizze*>(model_.m_varDefs.GetAt(0))->fileBuffer.empty());
}

// ---- value take-over ----

TEST_F(Vortext, ValuesTakenRenamedReleasedAndMerged) {
    Quelle();
    // First run: pick S1, take the folder "Auflager" (two values), rename one, OK.
    ui::ModalRunner::instance().QueueScript("DlgImportVal", [&](ui::Dialog& d) {
        auto& dlg = dynamic_cast<DlgImportVal&>(d);
        ASSERT_EQ(dlg.Liste().GetItemCount(), 1) << "only positions of known programs";
        dlg.Liste().ClickItem(0);
        const ui::HTREEITEM ordner = Item(dlg.Tree(), "Auflager");
        ASSERT_NE(ordner, 0u);
        // Selecting a folder and taking it takes the values below it, here A and M; "h" lies
        // outside and stays free.
        dlg.Tree().SelectItem(ordner);
        dlg.OnNehmen();
        EXPECT_EQ(dlg.Grid().records.size(), 2u);
        dlg.OnNehmen();  // taken values stay taken once
        EXPECT_EQ(dlg.Grid().records.size(), 2u);
        EXPECT_EQ(dlg.Ansicht().fett.size(), 2u);
        // Row 1 below the header is the first record, A, and column 1 holds its name.
        ASSERT_TRUE(gridtest::EditCell(dlg.Grid(), 1, 1, "Auflagerkraft"));
        dlg.ClickOK();
    });
    DlgImportVal erst;
    erst.SetData(&model_);
    ASSERT_EQ(erst.DoModal(), ui::IDOK);
    auto werte = Uebernahmen();
    ASSERT_EQ(werte.size(), 2u);
    EXPECT_EQ(werte[0].varName, "Auflagerkraft");
    // A value that was not renamed gets the position's name, an underscore and its own name: S1
    // and M give S1_M.
    EXPECT_DOUBLE_EQ(werte[0].value, 85.0);
    EXPECT_EQ(werte[1].varName, "S1_M");

    // Second run: the source is selected again with its taken values in bold;
    // releasing one and cancelling changes nothing.
    ui::ModalRunner::instance().QueueScript("DlgImportVal", [&](ui::Dialog& d) {
        auto& dlg = dynamic_cast<DlgImportVal&>(d);
        EXPECT_EQ(dlg.Ansicht().datei, "S1.qxx");
        EXPECT_EQ(dlg.Ansicht().fett.size(), 2u);
        dlg.Tree().SelectItem(Item(dlg.Tree(), "Auflager\\M"));
        // Releasing changes only the dialog's own records; the model changes on OK, so after the
        // cancel both rows are still there.
        dlg.OnLassen();
        EXPECT_EQ(dlg.Grid().records.size(), 1u);
        dlg.ClickCancel();
    });
    DlgImportVal abbruch;
    abbruch.SetData(&model_);
    EXPECT_EQ(abbruch.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(Uebernahmen().size(), 2u);

    // Third run: release M, take "h", OK: merged.
    ui::ModalRunner::instance().QueueScript("DlgImportVal", [&](ui::Dialog& d) {
        auto& dlg = dynamic_cast<DlgImportVal&>(d);
        dlg.Tree().SelectItem(Item(dlg.Tree(), "Auflager\\M"));
        dlg.OnLassen();
        dlg.Tree().SelectItem(Item(dlg.Tree(), "h"));
        // A double click takes the selected value just as OnNehmen does.
        dlg.OnDoppelklick();
        dlg.ClickOK();
    });
    DlgImportVal zwei;
    zwei.SetData(&model_);
    ASSERT_EQ(zwei.DoModal(), ui::IDOK);
    werte = Uebernahmen();
    // Two rows less M plus h makes two again, and A keeps the name given in the first run, so the
    // merge does not rebuild rows that stay.
    ASSERT_EQ(werte.size(), 2u);
    EXPECT_EQ(werte[0].varName, "Auflagerkraft");
    EXPECT_EQ(werte[1].varName, "S1_h");

    // All released and OK: no take-over row is left.
    ui::ModalRunner::instance().QueueScript("DlgImportVal", [&](ui::Dialog& d) {
        auto& dlg = dynamic_cast<DlgImportVal&>(d);
        dlg.OnAlleLassen();
        EXPECT_TRUE(dlg.Ansicht().fett.empty());
        dlg.ClickOK();
    });
    DlgImportVal leer;
    leer.SetData(&model_);
    ASSERT_EQ(leer.DoModal(), ui::IDOK);
    EXPECT_TRUE(Uebernahmen().empty());
}

TEST_F(Vortext, SimpleTakeOverNeedsAValueAndRemembersIt) {
    Quelle();
    ui::ModalRunner::instance().QueueScript("DlgSimpleImportVal", [&](ui::Dialog& d) {
        auto& dlg = dynamic_cast<DlgSimpleImportVal&>(d);
        dlg.Liste().ClickItem(0);
        dlg.Tree().SelectItem(Item(dlg.Tree(), "Auflager"));
        dlg.ClickOK();  // a folder: stays open
        EXPECT_FALSE(dlg.IsEnded());
        dlg.Tree().SelectItem(Item(dlg.Tree(), "Auflager\\A"));
        dlg.ClickOK();
    });
    DlgSimpleImportVal dlg(projekt_.path());
    ASSERT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg.gewaehlt.varName, "S1_A");
    // The dialog gets only the folder, not the model, so the chosen value reaches the variable
    // definitions through this call.
    dlg.AddToData(model_);
    ASSERT_EQ(Uebernahmen().size(), 1u);
    EXPECT_DOUBLE_EQ(Uebernahmen()[0].value, 85.0);

    ui::ModalRunner::instance().QueueScript("DlgSimpleImportVal", [&](ui::Dialog& d) {
        auto& wieder = dynamic_cast<DlgSimpleImportVal&>(d);
        std::string pfad;
        // This is a new dialog object, so the last choice must be kept outside the object for the
        // value to be selected again.
        GetTreeItemPath(pfad, wieder.Tree().GetSelectedItem(), &wieder.Tree());
        // A prefix test: rfind from position 0 can match only at the start, which leaves the
        // number after the unit open.
        EXPECT_EQ(pfad.rfind("Auflager\\A [kN]", 0), 0u) << pfad;
        wieder.ClickCancel();
    });
    DlgSimpleImportVal wieder(projekt_.path());
    EXPECT_EQ(wieder.DoModal(), ui::IDCANCEL);
}

TEST_F(Vortext, LostValuesAreRemovedOnlyWhenChosenAndConfirmed) {
    // Each line is a path split at the backslashes, so the tree has S1 with the folder Auflager
    // and its two values, and S2 with h.
    const std::vector<std::string> zeilen = {"S1\\Auflager\\A [kN] = 85.00", "S1\\Auflager\\M [kNm] = 12.50",
                                             "S2\\h [m] = 0.30"};
    ui::ModalRunner::instance().QueueScript("DlgTakenValuesLost", [&](ui::Dialog& d) {
        auto& dlg = dynamic_cast<DlgTakenValuesLost&>(d);
        dlg.Tree().SelectItem(Item(dlg.Tree(), "S1\\Auflager"));
        dlg.EntferneAuswahl();
        // Auflager was all that S1 held, so S1 goes with it and no empty branch is left.
        EXPECT_EQ(Item(dlg.Tree(), "S1"), 0u);
        dlg.ClickOK();
    });
    std::vector<std::string> ok = zeilen;
    EXPECT_TRUE(DlgTakenValuesLost::Zeige(ok));
    // Removed lines become empty strings instead of being erased, so the remaining ones keep their
    // index and a caller can match them to its own list.
    EXPECT_EQ(ok, (std::vector<std::string>{"", "", zeilen[2]}));

    ui::ModalRunner::instance().QueueScript("DlgTakenValuesLost", [&](ui::Dialog& d) {
        auto& dlg = dynamic_cast<DlgTakenValuesLost&>(d);
        dlg.Tree().SelectItem(Item(dlg.Tree(), "S2"));
        dlg.EntferneAuswahl();
        dlg.ClickCancel();
    });
    std::vector<std::string> abbruch = zeilen;
    EXPECT_FALSE(DlgTakenValuesLost::Zeige(abbruch));
    // The removal in the tree is dropped on cancel, and the caller's vector stays as it was.
    EXPECT_EQ(abbruch, zeilen);

    ui::ModalRunner::instance().QueueScript(
        "DlgTakenValuesLost", [&](ui::Dialog& d) { dynamic_cast<DlgTakenValuesLost&>(d).AlleEntfernen(); });
    std::vector<std::string> alle = zeilen;
    // The script never clicks OK, so AlleEntfernen itself has to end the dialog as confirmed.
    EXPECT_TRUE(DlgTakenValuesLost::Zeige(alle));
    for (const std::string& z : alle) EXPECT_TRUE(z.empty());
}

}  // namespace
