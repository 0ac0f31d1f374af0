/*
 * Checks when a click on the checkbox tree notifies its owner, and what the application object
 * reports from the start. The fixture builds a real dialog with a two-level tree, derives click
 * points from the text rectangle that the control itself reports, and stores each callback with
 * the check state read back at that moment. That pairing shows whether the callback comes before
 * or after the toggle.
 */
#include <gtest/gtest.h>

#include "foundation/controls/ausgabe_tree_ctrl.h"
#include "foundation/controls/dlg_kelf_app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_service.h"

namespace {

// Records each call with the item's check state at the time of the call.
struct RecordingOwner : CAusgabeTreeOwner {
    // Must be set before a click reaches the tree, because OnItemChecked reads the state through
    // it.
    CAusgabeTreeCtrl* tree = nullptr;
    std::vector<std::pair<ui::HTREEITEM, bool>> calls;
    void OnItemChecked(ui::HTREEITEM* item) override { calls.push_back({*item, tree->GetCheck(*item)}); }
};

class AusgabeTree : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateIndirect(ui::DialogTemplate{}, nullptr));
        ASSERT_TRUE(tree.CreateWindow(
            &parent, 100, "", {0, 0, 300, 200},
            ui::WS_VISIBLE | ui::TVS_HASBUTTONS | ui::TVS_LINESATROOT | ui::TVS_CHECKBOXES));
        root = tree.InsertItem("Systemdaten");
        child = tree.InsertItem("Punkte", root);
        // The child needs a visible row, as the clicks aim at its text rectangle.
        tree.Expand(root, ui::TreeExpand::Expand);
        owner.tree = &tree;
        tree.owner = &owner;
    }
    // Returns a point dx pixels left of the label and 5 px below its top; a negative dx lands
    // inside the text.
    ui::Point LeftOfText(ui::HTREEITEM item, int dx) {
        ui::Rect r;
        EXPECT_TRUE(tree.GetItemRect(item, r, true));
        return {r.left - dx, r.top + 5};
    }

    ui::Dialog parent;
    CAusgabeTreeCtrl tree;
    RecordingOwner owner;
    ui::HTREEITEM root = 0, child = 0;
};

TEST_F(AusgabeTree, ClickTenPixelsLeftOfTextCallsOwnerOnceAfterTheCheckChanged) {
    tree.SendLButtonDown(LeftOfText(child, 10));
    ASSERT_EQ(owner.calls.size(), 1u);
    EXPECT_EQ(owner.calls[0].first, child);
    EXPECT_TRUE(owner.calls[0].second);  // already toggled when the owner is called
    tree.SendLButtonDown(LeftOfText(child, 10));
    ASSERT_EQ(owner.calls.size(), 2u);
    EXPECT_FALSE(owner.calls[1].second);
}

TEST_F(AusgabeTree, ClicksOutsideTheCheckZoneCallNobody) {
    tree.SendLButtonDown(LeftOfText(child, 20));  // further left: indent / expand button
    tree.SendLButtonDown(LeftOfText(child, -3));  // on the text
    tree.SendLButtonDown({50, 16 * 5});           // below the last item
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_FALSE(tree.GetCheck(child));
}

TEST_F(AusgabeTree, ClickWithoutOwnerOnlyToggles) {
    // SetUp installed an owner, so it is taken away to check that the toggle does not depend on
    // one.
    tree.owner = nullptr;
    tree.SendLButtonDown(LeftOfText(root, 10));
    EXPECT_TRUE(tree.GetCheck(root));
}

TEST(DlgKelfApp, ExistsFromLoadAndNeedsNoLibraryOrWarning) {
    ui::ScopedScriptedMessages scripted;
    EXPECT_TRUE(TheApp().IsRichEditAvailable());
    CDlgKelfApp another;
    EXPECT_TRUE(another.IsRichEditAvailable());
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

}  // namespace
