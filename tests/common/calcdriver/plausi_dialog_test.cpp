// The plausibility dialogs run through scripted modal runs: which buttons each
// version offers, how message paths become tree levels, and what the second
// version answers.

#include <gtest/gtest.h>

#include "common/calcdriver/plau_ctrl.h"
#include "foundation/controls/main_dlg_base.h"
#include "platform/ui/ui.h"

namespace {

// Runs the plausibility dialogs without a user: a script stored under the dialog's name is called
// during DoModal, looks at buttons and tree from inside and ends the dialog with a click. The test
// then checks what DoModal returned and which message was selected. The scripts capture locals by
// reference, so they must run while those are alive. The last test needs no dialog and checks the
// message list itself: its counts, what counts as a location, and the jump to a grid cell.
bool Visible(ui::Dialog& d, int id) {
    // A control that does not exist counts as not visible, so a test for absence holds for hidden
    // and missing buttons alike.
    return d.GetDlgItem(id) != nullptr && d.GetDlgItem(id)->IsWindowVisible();
}
bool Enabled(ui::Dialog& d, int id) {
    return d.GetDlgItem(id) != nullptr && d.GetDlgItem(id)->IsWindowEnabled();
}

// The kind follows the type, 1 for warnings and 0 for errors. With the default tab of -1 the
// message has no location.
PlausiMessage Message(int type, const std::string& text, int tab = -1) {
    PlausiMessage m;
    m.type = type;
    m.kind = type == kPlausiWarning ? 1 : 0;
    m.text = text;
    m.tab = tab;
    return m;
}

ui::HTREEITEM FindItem(const ui::TreeCtrl& tree, const std::string& text) {
    // Item 0 stands for the root. The search goes two levels deep, a node before its children, and
    // the first match wins; 0 means not found.
    for (ui::HTREEITEM i = tree.GetChildItem(0); i != 0; i = tree.GetNextSiblingItem(i)) {
        if (tree.GetItemText(i) == text) return i;
        for (ui::HTREEITEM c = tree.GetChildItem(i); c != 0; c = tree.GetNextSiblingItem(c))
            if (tree.GetItemText(c) == text) return c;
    }
    return 0;
}

class PlausiDialogs : public ::testing::Test {
protected:
    ui::ScopedModalScripts scripts_;
    ui::ScopedScriptedMessages messages_;
};

TEST_F(PlausiDialogs, FirstVersionListsPathsAndOffersOnlyOk) {
    bool checked = false;
    ui::ModalRunner::instance().SetScript("PlauCtrl", [&](ui::Dialog& d) {
        // The cast to a reference throws if another kind of dialog was opened under this name.
        auto& dlg = dynamic_cast<PlauCtrl&>(d);
        // Two messages below one first level share its node.
        const ui::HTREEITEM platte = FindItem(dlg.tree, "Platte");
        // A failure here leaves the lambda early, before checked is set and OK is clicked, so the
        // check after DoModal fails as well.
        ASSERT_NE(platte, 0u);
        EXPECT_EQ(dlg.tree.GetCount(), 4);  // Platte, Dicke fehlt, Beton fehlt, Lasten
        int children = 0;
        for (ui::HTREEITEM c = dlg.tree.GetChildItem(platte); c != 0; c = dlg.tree.GetNextSiblingItem(c))
            ++children;
        EXPECT_EQ(children, 2);
        EXPECT_TRUE(Visible(d, ui::IDOK));
        // "Berechnung starten" would do nothing after this dialog: it is not offered.
        for (int id :
             {IDC_PLAU_START, ui::IDCANCEL, IDC_PLAU_JUMP, IDC_PLAU_NUM_ERRORS, IDC_PLAU_WARNINGS_LABEL})
            EXPECT_FALSE(Visible(d, id)) << id;
        checked = true;
        d.ClickOK();
    });
    PlauCtrl dlg(nullptr);
    // Three messages make four nodes, because the two "Platte" paths share their first level.
    dlg.SetMessages({"Platte\\Dicke fehlt", "Platte\\Beton fehlt", "Lasten"});
    EXPECT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_TRUE(checked);
}

TEST_F(PlausiDialogs, SecondVersionButtonsFollowErrorsAndWarnings) {
    struct Case {
        std::vector<PlausiMessage> list;
        // The two buttons exclude each other: a single error takes away the start button and
        // offers cancelling instead, however many warnings there are.
        bool start, cancel;
        std::string errors, warnings;
    };
    const std::vector<Case> cases = {
        {{Message(kPlausiWarning, "Platte\\dünn"), Message(kPlausiWarning, "Last klein")},
         true,
         false,
         "0",
         "2"},
        {{Message(kPlausiWarning, "Platte\\dünn"), Message(kPlausiError, "Beton fehlt")},
         false,
         true,
         "1",
         "1"},
    };
    for (const Case& c : cases) {
        PlausiMessages list;
        list.messages = c.list;
        // Queued anew for each case, so every dialog gets the script with its own expectations.
        ui::ModalRunner::instance().QueueScript("PlauCtrlV2", [&](ui::Dialog& d) {
            EXPECT_EQ(Visible(d, IDC_PLAU_START), c.start);
            EXPECT_EQ(Visible(d, ui::IDCANCEL), c.cancel);
            EXPECT_FALSE(Visible(d, ui::IDOK));
            EXPECT_TRUE(Visible(d, IDC_PLAU_JUMP));
            EXPECT_EQ(d.GetDlgItemText(IDC_PLAU_NUM_ERRORS), c.errors);
            EXPECT_EQ(d.GetDlgItemText(IDC_PLAU_NUM_WARNINGS), c.warnings);
            EXPECT_EQ(d.GetWindowText(), "Plausibilitätskontrolle v.2.0");
            d.GetControl<ui::Button>(c.start ? IDC_PLAU_START : ui::IDCANCEL)->Click();
        });
        PlauCtrlV2 dlg(nullptr);
        dlg.SetMessages(&list);
        EXPECT_EQ(dlg.DoModal(), c.start ? PlauCtrlV2::kStart : PlauCtrlV2::kCancel);
    }
}

TEST_F(PlausiDialogs, SecondVersionJumpsOnlyFromMessagesWithLocation) {
    PlausiMessages list;
    list.messages = {Message(kPlausiError, "Platte\\Dicke fehlt", 2), Message(kPlausiError, "Beton fehlt")};
    list.messages[1].kind = 3;  // odd kind: the warning icon even for an error
    ui::ModalRunner::instance().QueueScript("PlauCtrlV2", [&](ui::Dialog& d) {
        auto& dlg = dynamic_cast<PlauCtrlV2&>(d);
        const ui::HTREEITEM beton = FindItem(dlg.tree, "Beton fehlt");
        // Starting at -1 makes a call that fills in nothing fail the check below.
        int image = -1, selected = -1;
        dlg.tree.GetItemImage(beton, image, selected);
        EXPECT_EQ(image, 1);
        // The first message is selected at the start, and it has a location.
        EXPECT_EQ(dlg.tree.GetItemText(dlg.tree.GetSelectedItem()), "Dicke fehlt");
        EXPECT_TRUE(Enabled(d, IDC_PLAU_JUMP));
        // The jump button follows the selection: this message has neither tab nor grid nor column.
        dlg.tree.SelectItem(beton);
        EXPECT_FALSE(Enabled(d, IDC_PLAU_JUMP));
        // A path level is no message: nothing to jump to.
        dlg.tree.SelectItem(FindItem(dlg.tree, "Platte"));
        EXPECT_FALSE(Enabled(d, IDC_PLAU_JUMP));
        // Selected again before the click, because the button is disabled while the path level is
        // selected.
        dlg.tree.SelectItem(FindItem(dlg.tree, "Dicke fehlt"));
        d.GetControl<ui::Button>(IDC_PLAU_JUMP)->Click();
    });
    PlauCtrlV2 dlg(nullptr);
    dlg.SetMessages(&list);
    EXPECT_EQ(dlg.DoModal(), PlauCtrlV2::kJump);
    // The selection can still be read after the dialog has closed, and it gives the full path
    // text, not the last part shown in the tree.
    EXPECT_EQ(dlg.GetSelectedMessage().text, "Platte\\Dicke fehlt");
    EXPECT_EQ(dlg.GetSelectedMessage().tab, 2);
}

TEST(PlausiMessagesTest, LocationCountsAndJump) {
    struct Grid : PlausiGridTarget {
        // -9 marks a cell that was not touched; 0 or -1 could be taken for a value passed in.
        int row = -9, col = -9;
        void GotoCell(int r, int c) override { row = r, col = c; }
    } grid;
    PlausiMessage onlyTab = Message(kPlausiError, "a", 1);
    PlausiMessage onlyGrid = Message(kPlausiError, "b");
    onlyGrid.grid = &grid;
    PlausiMessage onlyCol = Message(kPlausiWarning, "c");
    // Column 0 is a real column and by itself enough for a location.
    onlyCol.col = 0;
    EXPECT_TRUE(PlausiMessages::HasLocation(onlyTab));
    EXPECT_TRUE(PlausiMessages::HasLocation(onlyGrid));
    EXPECT_TRUE(PlausiMessages::HasLocation(onlyCol));
    EXPECT_FALSE(PlausiMessages::HasLocation(Message(kPlausiError, "d")));

    PlausiMessages list;
    list.messages = {onlyTab, onlyGrid, onlyCol};
    EXPECT_EQ(list.CountErrors(), 2);
    EXPECT_EQ(list.CountWarnings(), 1);

    // Without the main dialog and its tab control nothing happens.
    PlausiMessage cell = Message(kPlausiError, "e", 0);
    cell.grid = &grid;
    cell.row = 4;
    cell.col = 2;
    list.JumpToField(cell);
    EXPECT_EQ(grid.row, -9);

    CMainDlgBase main;
    CVomoTabCtrl tabs;
    list.mainDlg = &main;
    list.tabCtrl = &tabs;
    // The same message now reaches GotoCell with row 4 and column 2.
    list.JumpToField(cell);
    EXPECT_EQ(grid.row, 4);
    EXPECT_EQ(grid.col, 2);
}

}  // namespace
