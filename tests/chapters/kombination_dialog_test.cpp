// The combination dialogs driven headless through the modal runner, the grid
// drivers and scripted message answers.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "chapters/kombination/lk_dlg.h"
#include "chapters/kombination/lk_kollektiv_dlg.h"
#include "chapters/kombination/rupa_dlg_einwirkung.h"
#include "common/loadcomb/lk_eingabe_stand.h"
#include "foundation/grid/grid_test_driver.h"
#include "platform/qxdom/qxdom.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"

namespace {

using G = CLKEinwirkungGrid;

// Settings as the slab's loads chapter leaves them: EC, combinations over the
// load cases, load case 1 permanent (action 1), load cases 2 and 3 variable
// (action 2), the standard actions, persistent and quasi-permanent checks.
void Einstellungen(CLKData& lk) {
    // Called from SetUp, a failed ASSERT in here still keeps the test body from running; called
    // from within a test, it just returns early.
    lk.SetNorm(3);
    lk.SetModus(3);
    lk.mitAlternativLasten = true;
    // Switches 0 and 3 are the two checks named above. The check-box test at the end relies on
    // exactly these two being on.
    lk.checkSwitches.fill(false);
    lk.checkSwitches[0] = lk.checkSwitches[3] = true;
    // Each pair is load case, then action. The call below derives the actions from this list, so
    // the list has to be filled first; the three pairs give two actions.
    lk.lastfaelle = {{1, 1}, {2, 2}, {3, 2}};
    ASSERT_TRUE(lk.SetVereinfachteEinwirkungen());
}

// Flattens each combination into one line so that whole lists can be compared and printed on
// failure. The fourth member of LKKombination is left out, so a difference there does not show up.
std::vector<std::string> Texte(const std::vector<LKKombination>& k) {
    std::vector<std::string> out;
    for (const LKKombination& c : k) out.push_back(c.art + " " + c.regel + " " + c.regelUser);
    return out;
}

// What a fresh generation from the settings gives.
std::vector<std::string> Neu(const CLKData& lk) {
    // Generates on a copy, so asking for the expected result leaves the combinations under test
    // untouched.
    CLKData kopie(lk);
    EXPECT_TRUE(kopie.CalcKombinationen(0));
    return Texte(kopie.results);
}

class LKDialog : public ::testing::Test {
protected:
    void SetUp() override { Einstellungen(lk); }

    // Runs the dialog with the script; returns its result.
    int Lauf(std::function<void(LKDlg&)> skript, bool manuell = false) {
        // Queued before the dialog opens. A script that makes the dialog open the rules dialog
        // also needs a call to Regeln beforehand, since that dialog is modal too and takes its own
        // script.
        ui::ModalRunner::instance().QueueScript("LKDlg",
                                                [skript](ui::Dialog& d) { skript(static_cast<LKDlg&>(d)); });
        // Held in the fixture rather than on the stack, so a test can still ask for the number of
        // generations and the result once the dialog has closed. The next Lauf replaces it.
        dlg = std::make_unique<LKDlg>(lk, manuell);
        return dlg->DoModal();
    }
    static void Klick(ui::Dialog& d, int id) { d.GetControl<ui::Button>(id)->Click(); }
    // The rules dialog, answered with `ende` (IDOK or IDCANCEL) after `skript`.
    static void Regeln(int ende, std::function<void(LKKollektivDlg&)> skript = {}) {
        ui::ModalRunner::instance().QueueScript("LKKollektivDlg", [ende, skript](ui::Dialog& d) {
            // The script is optional, and calling an empty std::function would throw
            // std::bad_function_call.
            if (skript) skript(static_cast<LKKollektivDlg&>(d));
            ende == ui::IDOK ? d.ClickOK() : d.ClickCancel();
        });
    }
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> out;
        for (const auto& r : ui::MessageService::instance().records()) out.push_back(r.text);
        return out;
    }

    ui::ScopedModalScripts scripts;
    ui::ScopedScriptedMessages messages;
    // The data behind the dialog. Edits go to the dialog's own working copy and reach this object
    // on OK, which is why tests read Arbeitskopie() while the dialog is open and lk afterwards.
    CLKData lk;
    std::unique_ptr<LKDlg> dlg;
};

// Every action with one load case: nothing to split, the flag's column stays hidden; it shows as soon
// as an action gains a second load case, and the line under the options names the split after a
// generation.
TEST_F(LKDialog, TheSplitFlagShowsWhereAnActionHoldsSeveralLoadCases) {
    lk.lastfaelle = {{1, 1}, {2, 2}};
    Regeln(ui::IDOK);
    Lauf([](LKDlg& d) {
        G& g = d.grid;
        EXPECT_FALSE(g.IsColumnVisible(G::kNichtAufteilen));
        // Changes the working copy behind the grid's back; the column reacts only after
        // ExchangeData(false) has carried the data into the grid.
        d.Arbeitskopie().lastfaelle = {{1, 1}, {2, 2}, {3, 2}};
        g.ExchangeData(false);
        EXPECT_TRUE(g.IsColumnVisible(G::kNichtAufteilen));
        // Still empty although the action now holds two load cases: the line reports what a
        // generation did, and none has run yet.
        EXPECT_EQ(d.GetDlgItemText(LKDlg::IDC_FELDWEISE), "");
        Klick(d, LKDlg::IDC_REGELN_ANSEHEN);
        EXPECT_NE(d.GetDlgItemText(LKDlg::IDC_FELDWEISE).find("Einwirkung 2 (Lastfälle 2, 3)"),
                  std::string::npos)
            << d.GetDlgItemText(LKDlg::IDC_FELDWEISE);
        d.ClickCancel();
    });
}

TEST_F(LKDialog, ShowsOneRowPerActionWithGroupDependentReadOnlyCells) {
    Lauf([](LKDlg& d) {
        G& g = d.grid;
        // Row 0 is the header, so action k of the fixture sits in row k, and the last row is the
        // empty one for new entries.
        ASSERT_EQ(g.GetRowCount(), 4);  // header, actions 1 and 2, the empty row
        EXPECT_EQ(g.GetCellInt(1, G::kEinw), 1);
        // The list text ends in a blank and separates with " , ", and the comparison is exact.
        EXPECT_EQ(g.GetItemText(1, G::kLastfaelle), "1 ");
        EXPECT_EQ(g.GetItemText(2, G::kLastfaelle), "2 , 3 ");
        EXPECT_EQ(g.GetCellComboIndex(2, G::kGruppe), 1);
        // Permanent: no category, duration or alternative group; variable: all of them.
        for (const int c : {G::kKategorie, G::kKled}) {
            EXPECT_FALSE(g.IsCellEditable(1, c)) << c;
            EXPECT_TRUE(g.IsCellEditable(2, c)) << c;
        }
        EXPECT_FALSE(g.IsCellEditable(1, G::kLastfaelle));
        EXPECT_FALSE(g.IsColumnVisible(G::kBeiwerte));
        // Action 2 holds two load cases, split field by field unless its flag is set: the flag shows.
        EXPECT_TRUE(g.IsColumnVisible(G::kNichtAufteilen));
        // Lauf was called without its second argument, so the dialog is not in manual mode and
        // offers no button for generating.
        EXPECT_FALSE(d.GetDlgItem(LKDlg::IDC_REGELN_ERZEUGEN)->IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(LKDlg::IDC_HOEHE)->IsWindowVisible());  // code 3
        // Choosing the permanent group for action 2 makes its category cells read-only
        // and sets category 0 with the permanent duration class.
        ASSERT_TRUE(gridtest::CloseComboWithItem(g, 2, G::kGruppe, 0));
        EXPECT_FALSE(g.IsCellEditable(2, G::kKategorie));
        EXPECT_EQ(g.GetCellComboIndex(2, G::kKled), 0);
        const LKEinwirkung& a = d.Arbeitskopie().einwirkungen[1];
        EXPECT_EQ(a.indexGruppeHHHH, 0);
        EXPECT_EQ(a.indexKategorie, 0);
        EXPECT_EQ(a.indexKLED, 0);
        // Back to a variable group: the duration class of its category 1.
        ASSERT_TRUE(gridtest::CloseComboWithItem(g, 2, G::kGruppe, 1));
        EXPECT_TRUE(g.IsCellEditable(2, G::kKategorie));
        // The duration class is worked out again from group and category; the one held before the
        // switch to permanent is not remembered.
        EXPECT_EQ(d.Arbeitskopie().einwirkungen[1].indexKLED, d.Arbeitskopie().GetDefaultKLED(1, 1));
        d.ClickCancel();
    });
}

TEST_F(LKDialog, CancelUndoesEveryEditAlsoAfterViewingTheRules) {
    // An entry no generation would produce, so the test can tell whether viewing the rules has
    // replaced the stored combinations.
    lk.results = {{"Ed", "alt", "alt", ""}};
    const std::string vorher = LKEingabeStand(lk);
    Regeln(ui::IDOK);
    const int r = Lauf([](LKDlg& d) {
        G& g = d.grid;
        ASSERT_TRUE(gridtest::CloseComboWithItem(g, 2, G::kKategorie, 3));
        // Row 3 is the empty row, so this adds a third action that Cancel has to drop again.
        ASSERT_TRUE(gridtest::EditCell(g, 3, G::kEinw, "7"));
        Klick(d, LKDlg::IDC_GAMMA_SUP15);
        Klick(d, LKDlg::IDC_GAMMA_INF);
        Klick(d, LKDlg::IDC_REGELN_ANSEHEN);
        // Makes sure the generation really ran; otherwise the unchanged results below would prove
        // nothing.
        EXPECT_EQ(d.Generierungen(), 1);
        d.ClickCancel();
    });
    EXPECT_EQ(r, ui::IDCANCEL);
    EXPECT_EQ(LKEingabeStand(lk), vorher);
    EXPECT_DOUBLE_EQ(lk.GInfFactor, 1.0);
    EXPECT_EQ(Texte(lk.results), (std::vector<std::string>{"Ed alt alt"}));
}

TEST_F(LKDialog, OkAfterOnlyViewingKeepsTheViewedCombinations) {
    Regeln(ui::IDOK);
    EXPECT_EQ(Lauf([](LKDlg& d) {
                  Klick(d, LKDlg::IDC_REGELN_ANSEHEN);
                  d.ClickOK();
              }),
              ui::IDOK);
    // Viewing generated once and OK took that result over instead of computing it again.
    EXPECT_EQ(dlg->Generierungen(), 1);
    ASSERT_FALSE(lk.results.empty());
    EXPECT_EQ(Texte(lk.results), Neu(lk));
}

TEST_F(LKDialog, OkGeneratesAgainWhenAnythingChangedAfterViewing) {
    struct Fall {
        const char* name;
        std::function<void(LKDlg&)> aendern;
    };
    // Each change touches a different input of the generation, and any one of them alone must make
    // the viewed combinations out of date.
    const Fall faelle[] = {
        {"category",
         [](LKDlg& d) { ASSERT_TRUE(gridtest::CloseComboWithItem(d.grid, 2, G::kKategorie, 4)); }},
        {"gamma_G,sup", [](LKDlg& d) { Klick(d, LKDlg::IDC_GAMMA_SUP15); }},
        {"group", [](LKDlg& d) { ASSERT_TRUE(gridtest::CloseComboWithItem(d.grid, 2, G::kGruppe, 0)); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CLKData frisch;
        Einstellungen(frisch);
        // The previous case wrote its changes into lk on OK; starting from fresh settings keeps
        // the cases independent.
        lk = frisch;
        Regeln(ui::IDOK);
        Lauf([&f](LKDlg& d) {
            Klick(d, LKDlg::IDC_REGELN_ANSEHEN);
            f.aendern(d);
            d.ClickOK();
        });
        // One generation for viewing and one on OK, because the change came in between.
        EXPECT_EQ(dlg->Generierungen(), 2);
        EXPECT_EQ(Texte(lk.results), Neu(lk));
    }
}

TEST_F(LKDialog, OkWithoutViewingGeneratesOnceAndManualRulesNever) {
    lk.results.clear();
    Lauf([](LKDlg& d) { d.ClickOK(); });
    EXPECT_EQ(dlg->Generierungen(), 1);
    EXPECT_EQ(Texte(lk.results), Neu(lk));

    // A hand-written rule that has to come through OK exactly as it stands.
    lk.results = {{"Ed", "1.35*(1)", "1.35*(1)", ""}};
    lk.userRules = true;
    Lauf(
        [](LKDlg& d) {
            EXPECT_TRUE(d.GetDlgItem(LKDlg::IDC_REGELN_ERZEUGEN)->IsWindowVisible());
            Klick(d, LKDlg::IDC_GAMMA_SUP15);
            d.ClickOK();
        },
        true);
    EXPECT_EQ(dlg->Generierungen(), 0);
    EXPECT_EQ(Texte(lk.results), (std::vector<std::string>{"Ed 1.35*(1) 1.35*(1)"}));
    // The settings are written back even though nothing was generated. The factor is 1.5 / 1.35 =
    // 10/9.
    EXPECT_DOUBLE_EQ(lk.GInfFactor, 10.0 / 9.0);
}

TEST_F(LKDialog, GeneratingByHandShowsTheNewRulesForEditingWithoutGeneratingTwice) {
    lk.userRules = true;
    lk.results.clear();
    // Edits the first rule inside the dialog that the generate button opens. The list must already
    // hold the new combinations at that point, although lk.results was emptied before.
    Regeln(ui::IDOK, [](LKKollektivDlg& d) {
        ASSERT_FALSE(d.Arbeitskopie().results.empty());
        EXPECT_TRUE(gridtest::EditCell(d.grid, 1, CLKKollektivGrid::kRegel, "1.5*(1)"));
    });
    Lauf(
        [](LKDlg& d) {
            Klick(d, LKDlg::IDC_REGELN_ERZEUGEN);
            EXPECT_EQ(d.Generierungen(), 1);
            d.ClickOK();
        },
        true);
    EXPECT_EQ(dlg->Generierungen(), 1);
    ASSERT_FALSE(lk.results.empty());
    // The edit is still there after OK; a second generation would have overwritten it.
    EXPECT_EQ(lk.results[0].regel, "1.5*(1)");
}

TEST_F(LKDialog, TextsGoThroughTheLocalisation) {
    // The German source text is the key, so it must match the dialog's string character for
    // character, including the %s that takes the rejected input.
    tramo::AddTranslation("morv_i_common", "Lastgruppe", "Load group");
    tramo::AddTranslation("morv_i_common", "Einwirkung löschen", "Delete action");
    tramo::AddTranslation(
        "morv_i_common", "Die Einwirkungsnummer \"%s\" ist keine ganze Zahl ab 0; sie wird nicht übernommen.",
        "\"%s\" is no action number.");
    Lauf([this](LKDlg& d) {
        EXPECT_EQ(d.grid.GetItemText(0, G::kGruppe), "Load group");
        ASSERT_FALSE(d.grid.GetContextMenuItems().empty());
        EXPECT_EQ(d.grid.GetContextMenuItems()[0].text, "Delete action");
        gridtest::EditCell(d.grid, 1, G::kEinw, "x");
        EXPECT_EQ(Meldungen(), (std::vector<std::string>{"\"x\" is no action number."}));
        d.ClickCancel();
    });
    // The catalogue is shared by the whole process; left filled, it would turn the German texts
    // that other tests expect into these translations.
    tramo::ClearCatalogue();
}

TEST_F(LKDialog, BadActionNumbersAreRefusedAsTyped) {
    Lauf([this](LKDlg& d) {
        G& g = d.grid;
        // Letters, a negative number, a fraction, an empty text, and a value beyond the 2147483647
        // that a 32-bit int can hold.
        for (const char* falsch : {"abc", "-2", "1.5", "", "99999999999"}) {
            SCOPED_TRACE(falsch);
            // Exactly one message is expected per input, so those of the previous input have to go
            // first.
            ui::MessageService::instance().clear();
            gridtest::EditCell(g, 2, G::kEinw, falsch);
            EXPECT_EQ(g.GetCellInt(2, G::kEinw), 2);
            ASSERT_EQ(Meldungen().size(), 1u);
            EXPECT_NE(Meldungen()[0].find("keine ganze Zahl ab 0"), std::string::npos) << Meldungen()[0];
        }
        EXPECT_EQ(d.Arbeitskopie().einwirkungen.size(), 2u);
        // 0 turns into 1.
        ASSERT_TRUE(gridtest::EditCell(g, 2, G::kEinw, "0"));
        // Unlike the inputs above, 0 is accepted by the edit and then raised to the lowest number
        // in use, 1.
        EXPECT_EQ(g.GetCellInt(2, G::kEinw), 1);
        d.ClickCancel();
    });
}

TEST_F(LKDialog, DuplicateActionNumbersKeepTheDialogOpenNamingTheNumber) {
    lk.useLoadCases = false;  // the actions stay as typed
    bool offen = false;
    Lauf([&offen, this](LKDlg& d) {
        ASSERT_TRUE(gridtest::EditCell(d.grid, 1, G::kEinw, "2"));
        // Drops whatever the edit itself may have reported, so the list checked below holds only
        // what OK says.
        ui::MessageService::instance().clear();
        d.ClickOK();
        // Noted while the script is still running, because the corrected second OK closes the
        // dialog and the state could not be seen afterwards.
        offen = !d.IsEnded();
        EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Einwirkung 2 ist mehrfach definiert worden"}));
        ASSERT_TRUE(gridtest::EditCell(d.grid, 1, G::kEinw, "1"));
        d.ClickOK();
    });
    EXPECT_TRUE(offen);
    EXPECT_TRUE(dlg->IsEnded());
    EXPECT_EQ(dlg->GetResult(), ui::IDOK);
}

TEST_F(LKDialog, NewRowOnFirstEntryAndDeletingAnAction) {
    lk.useLoadCases = false;
    Lauf([](LKDlg& d) {
        G& g = d.grid;
        ASSERT_EQ(g.GetRowCount(), 4);
        // Filling any cell of the empty row makes it a real row and puts a new empty one below it,
        // so the count goes from 4 to 5.
        ASSERT_TRUE(gridtest::CloseComboWithItem(g, 3, G::kGruppe, 1));  // a list entry in the empty row
        EXPECT_EQ(g.GetRowCount(), 5);
        // A row without an action number stays out of the working copy, so the grid can show more
        // rows than there are actions.
        EXPECT_EQ(d.Arbeitskopie().einwirkungen.size(), 2u);  // no number yet
        ASSERT_TRUE(gridtest::EditCell(g, 3, G::kEinw, "4"));
        EXPECT_EQ(g.GetRowCount(), 5);
        ASSERT_EQ(d.Arbeitskopie().einwirkungen.size(), 3u);
        EXPECT_EQ(d.Arbeitskopie().einwirkungen[2].einw, 4);
        // The group was chosen before the number existed; it must have been kept in the grid and
        // taken over once the row became an action.
        EXPECT_EQ(d.Arbeitskopie().einwirkungen[2].indexGruppe, 1);
        gridtest::ChooseContextCommand(g, 1, G::kEinw, G::kEinwirkungLoeschen);
        ASSERT_EQ(d.Arbeitskopie().einwirkungen.size(), 2u);
        EXPECT_EQ(d.Arbeitskopie().einwirkungen[0].einw, 2);
        // Five rows less the deleted one: header, actions 2 and 4, and the empty row.
        EXPECT_EQ(g.GetRowCount(), 4);
        d.ClickCancel();
    });
    EXPECT_EQ(lk.einwirkungen.size(), 2u);
}

TEST_F(LKDialog, TakeOverActionCannotBeEdited) {
    lk.useLoadCases = false;
    lk.einwirkungen[1].readonly = true;
    Lauf([](LKDlg& d) {
        // Steps through the columns by number, so it covers every cell from the action number to
        // the alternative group as long as the enumerators between them stay consecutive.
        for (int c = G::kEinw; c <= G::kAlternativ; ++c) EXPECT_FALSE(d.grid.IsCellEditable(2, c)) << c;
        EXPECT_FALSE(gridtest::EditCell(d.grid, 2, G::kEinw, "5"));
        d.ClickOK();
    });
    // OK rebuilds the actions from the rows, and the flag has no cell of its own in this check, so
    // it has to travel with its row.
    ASSERT_EQ(lk.einwirkungen.size(), 2u);
    EXPECT_TRUE(lk.einwirkungen[1].readonly);  // kept with its row
}

TEST_F(LKDialog, HeightIsTakenAsTypedAndShownInWholeMetres) {
    // The height field belongs to code 2; under code 3, the fixture's setting, it is hidden.
    lk.SetNorm(2);
    lk.schneeHoehe = 523.4;
    Lauf([](LKDlg& d) {
        EXPECT_TRUE(d.GetDlgItem(LKDlg::IDC_HOEHE)->IsWindowVisible());
        // The number is set right-aligned in eight characters: five blanks and "523" here, four
        // blanks and "1201" further down.
        EXPECT_EQ(d.GetDlgItemText(LKDlg::IDC_HOEHE), "     523");
        d.ClickOK();
    });
    EXPECT_DOUBLE_EQ(lk.schneeHoehe, 523.4);  // an untouched field does not round the height
    Lauf([this](LKDlg& d) {
        d.GetControl<ui::Edit>(LKDlg::IDC_HOEHE)->TypeText("Berg");
        d.ClickOK();
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(Meldungen().back(), "Die Höhe über NN ist keine Zahl.");
        d.GetControl<ui::Edit>(LKDlg::IDC_HOEHE)->TypeText("1200,75");
        d.ClickOK();
    });
    EXPECT_DOUBLE_EQ(lk.schneeHoehe, 1200.75);
    Lauf([](LKDlg& d) {
        // 1200.75 is rounded, not cut off, for display; the stored value keeps its decimals.
        EXPECT_EQ(d.GetDlgItemText(LKDlg::IDC_HOEHE), "    1201");
        d.ClickCancel();
    });
}

TEST_F(LKDialog, RefusedGenerationIsReportedAndNothingIsWritten) {
    lk.results = {{"Ed", "alt", "alt", ""}};
    // Makes the generation refuse, so OK can neither produce combinations nor close the dialog.
    lk.locked = true;
    Lauf([this](LKDlg& d) {
        Klick(d, LKDlg::IDC_GAMMA_SUP15);
        d.ClickOK();
        EXPECT_FALSE(d.IsEnded());
        ASSERT_FALSE(Meldungen().empty());
        EXPECT_NE(Meldungen().back().find("konnten nicht erzeugt werden"), std::string::npos);
        d.ClickCancel();
    });
    EXPECT_EQ(dlg->GetResult(), ui::IDCANCEL);
    // The click had changed the factor in the working copy; a partial write on the failed OK would
    // show up here as 10/9.
    EXPECT_DOUBLE_EQ(lk.GInfFactor, 1.0);
    EXPECT_EQ(Texte(lk.results), (std::vector<std::string>{"Ed alt alt"}));
}

TEST_F(LKDialog, RoundTripThroughTheDocumentShowsTheSameState) {
    std::vector<std::vector<std::string>> vorher;
    // Collects what a user would see: the text of every cell, hidden columns included, whether the
    // category can be edited in each row, and the two check boxes.
    const auto zustand = [](LKDlg& d) {
        std::vector<std::vector<std::string>> z;
        for (int r = 0; r < d.grid.GetRowCount(); ++r) {
            z.emplace_back();
            for (int c = 0; c < G::kSpalten; ++c) z.back().push_back(d.grid.GetItemText(r, c));
            z.back().push_back(std::to_string(d.grid.IsCellEditable(r, G::kKategorie)));
        }
        z.push_back({std::to_string(d.IsDlgButtonChecked(LKDlg::IDC_GAMMA_SUP15)),
                     std::to_string(d.IsDlgButtonChecked(LKDlg::IDC_GAMMA_INF))});
        return z;
    };
    Lauf([&](LKDlg& d) {
        ASSERT_TRUE(gridtest::CloseComboWithItem(d.grid, 2, G::kKategorie, 2));
        Klick(d, LKDlg::IDC_GAMMA_SUP15);
        d.ClickOK();
    });
    // Taken from a newly opened dialog, not from the one that was edited, so both states compared
    // have been built from stored data.
    Lauf([&](LKDlg& d) {
        vorher = zustand(d);
        d.ClickCancel();
    });
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    lk.WriteData(QXDOM_GetRootElement(doc));
    CLKData gelesen;
    gelesen.ReadData(QXDOM_GetRootElement(doc));
    // Runs the code number read from the document through SetNorm before the data is used, just as
    // the fixture does for its own settings.
    gelesen.SetNorm(gelesen.lknorm);
    QXDOM_CloseDoc(doc);
    EXPECT_EQ(Texte(gelesen.results), Texte(lk.results));
    lk = gelesen;
    Lauf([&](LKDlg& d) {
        EXPECT_EQ(zustand(d), vorher);
        d.ClickCancel();
    });
}

class Kollektive : public LKDialog {
protected:
    void SetUp() override {
        // Overriding hides the base version, so it has to be called here: it fills the settings
        // that the generation below works from.
        LKDialog::SetUp();
        ASSERT_TRUE(lk.CalcKombinationen(0));
        ASSERT_GE(lk.results.size(), 2u);
    }
    int Oeffnen(std::function<void(LKKollektivDlg&)> skript, int ende) {
        Regeln(ende, std::move(skript));
        // Opens the rules dialog directly on lk, without LKDlg around it, so OK writes straight
        // into the data the test looks at.
        LKKollektivDlg d(lk);
        return d.DoModal();
    }
};

TEST_F(Kollektive, WithoutManualRulesTheListIsReadOnly) {
    const auto vorher = Texte(lk.results);
    Oeffnen(
        [](LKKollektivDlg& d) {
            // Header and empty row make the difference of 2; the empty row is there even when
            // nothing can be edited.
            EXPECT_EQ(d.grid.GetRowCount(), static_cast<int>(d.Arbeitskopie().results.size()) + 2);
            EXPECT_EQ(d.grid.GetCellInt(2, CLKKollektivGrid::kNummer), 2);
            EXPECT_FALSE(gridtest::EditCell(d.grid, 1, CLKKollektivGrid::kArt, "X"));
            EXPECT_TRUE(d.grid.GetContextMenuItems().empty());
        },
        ui::IDOK);
    EXPECT_EQ(Texte(lk.results), vorher);
}

TEST_F(Kollektive, ManualRulesEditCopyDeleteAndCancel) {
    // This flag on the data is what opens the list for editing; without it, the test above finds
    // the cells locked and the context menu empty.
    lk.userRules = true;
    const std::vector<LKKombination> alt = lk.results;
    const std::size_t n = alt.size();
    using K = CLKKollektivGrid;
    Oeffnen(
        [n](LKKollektivDlg& d) {
            K& g = d.grid;
            ASSERT_TRUE(gridtest::EditCell(g, 1, K::kRegel, "1.5*(1)"));
            // The copy goes to the end, giving n + 1 combinations; deleting the second one next
            // brings the count back to n.
            gridtest::ChooseContextCommand(g, static_cast<int>(n), K::kArt, K::kKopieren);  // the last one
            gridtest::ChooseContextCommand(g, 2, K::kArt, K::kLoeschen);
            // A rule alone in the empty row adds a row but no combination.
            ASSERT_TRUE(gridtest::EditCell(g, static_cast<int>(n) + 1, K::kRegel, "1*(2)"));
            // Header, n combinations, the row holding a rule but no kind, and a new empty row: n +
            // 3.
            EXPECT_EQ(g.GetRowCount(), static_cast<int>(n) + 3);
            EXPECT_EQ(d.Arbeitskopie().results.size(), n);
        },
        ui::IDOK);
    ASSERT_EQ(lk.results.size(), n);
    EXPECT_EQ(lk.results[0].regel, "1.5*(1)");
    EXPECT_EQ(lk.results[0].regelUser, "1.5*(1)");
    // With the second combination deleted, the former third one moves up to index 1.
    EXPECT_EQ(lk.results[1].regel, alt[2].regel);  // unchanged rules keep their formula
    // The last entry is the copy of the old last combination, and the original now stands just
    // before it at n - 2.
    EXPECT_EQ(lk.results[n - 1].regel, alt[n - 1].regel);
    EXPECT_EQ(lk.results[n - 2].art, alt[n - 1].art);

    const auto vorher = Texte(lk.results);
    Oeffnen(
        [](LKKollektivDlg& d) {
            ASSERT_TRUE(gridtest::EditCell(d.grid, 1, K::kArt, ""));  // the row is no combination any more
            // Three rows are not combinations: the header, the row whose kind was cleared, and the
            // empty row.
            EXPECT_EQ(d.Arbeitskopie().results.size(), d.grid.GetRowCount() - 3u);
        },
        ui::IDCANCEL);
    EXPECT_EQ(Texte(lk.results), vorher);
}

TEST(RupaDlgEinwirkung, OkReadsTheBoxesCancelKeepsThemAndTheTickedChecksAreGenerated) {
    ui::ScopedModalScripts scripts;
    ui::ScopedScriptedMessages messages;
    CLKData lk;
    Einstellungen(lk);
    RupaDlgEinwirkung dlg;
    dlg.LiesEinstellungen(lk);
    // The boxes hold 0 or 1, so a sum of 2 means both are ticked, and the sum of 0 below means
    // that none of the other four is.
    EXPECT_EQ(dlg.tragStaendig + dlg.gebrQuasiStaendig, 2);
    EXPECT_EQ(dlg.gebrHaeufig + dlg.gebrSelten + dlg.tragAussergewoehnlich + dlg.manuellAendern, 0);

    ui::ModalRunner::instance().QueueScript("RupaDlgEinwirkung", [](ui::Dialog& d) {
        for (const int id : {RupaDlgEinwirkung::IDC_GEBR_HAEUFIG, RupaDlgEinwirkung::IDC_TRAG_STAENDIG})
            d.GetControl<ui::Button>(id)->Click();
        d.ClickCancel();
    });
    EXPECT_EQ(dlg.DoModal(), ui::IDCANCEL);
    // The click had unticked this box in the dialog; after Cancel the member still holds its old
    // value.
    EXPECT_EQ(dlg.tragStaendig, 1);
    EXPECT_EQ(dlg.gebrHaeufig, 0);

    // Persistent off, frequent and rare on.
    ui::ModalRunner::instance().QueueScript("RupaDlgEinwirkung", [](ui::Dialog& d) {
        // The same object is shown again and starts from the values Cancel preserved, so one click
        // unticks the persistent check and ticks the other two.
        for (const int id : {RupaDlgEinwirkung::IDC_GEBR_HAEUFIG, RupaDlgEinwirkung::IDC_TRAG_STAENDIG,
                             RupaDlgEinwirkung::IDC_GEBR_SELTEN})
            d.GetControl<ui::Button>(id)->Click();
        d.ClickOK();
    });
    EXPECT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg.tragStaendig, 0);
    EXPECT_EQ(dlg.gebrQuasiStaendig, 1);
    EXPECT_EQ(dlg.gebrHaeufig, 1);
    EXPECT_EQ(dlg.gebrSelten, 1);
    dlg.SchreibeEinstellungen(lk);
    ASSERT_TRUE(lk.CalcKombinationen(0));
    std::set<std::string> arten;
    // Many combinations share a kind; the set reduces them to the distinct ones.
    for (const LKKombination& k : lk.results) arten.insert(k.art);
    // No plain "Ed" appears because the persistent check was unticked, while "Ed,perm" comes from
    // the quasi-permanent check that nobody touched.
    EXPECT_EQ(arten, (std::set<std::string>{"Ed,perm", "Ed,frequ", "Ed,rare"}));
}

}  // namespace
