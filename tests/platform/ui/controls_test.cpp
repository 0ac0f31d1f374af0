/*
 * Drives the list-like, tree, tab, progress and spin controls through calls that mimic clicks and
 * typing, then checks the selection, text and position they keep. Each test makes its controls
 * with the fixture's Make, which creates them as visible children of one parent window; a control
 * has to be created this way before it is used. Return values are checked as closely as state,
 * since they carry indexes, counts or the position before a step.
 */
#include "platform/ui/controls.h"

#include <gtest/gtest.h>

#include "platform/ui/tab_ctrl.h"
#include "platform/ui/tree_ctrl.h"

namespace {

using namespace ui;

// The controls are locals of a test body, so they are destroyed before the parent, which belongs
// to the fixture.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { parent.CreateWindow(nullptr, 0, "", {0, 0, 400, 300}, WS_VISIBLE); }
    template <class T>
    void Make(T& c, unsigned style, int id = 1) {
        // ASSERT_TRUE can only stand in a function returning void, hence no result from Make. The
        // id matters where the parent listens for a child's events, as in the spin test.
        ASSERT_TRUE(c.CreateWindow(&parent, id, "", {0, 0, 200, 200}, WS_VISIBLE | style));
    }
    Window parent;
};

TEST_F(ControlsTest, SortedComboKeepsSelectionAndDataThroughInserts) {
    ComboBox combo;
    Make(combo, CBS_DROPDOWNLIST | CBS_SORT);
    combo.SetItemData(combo.AddString("b"), 2);
    combo.SetCurSel(0);
    // "A" goes in at 0 and pushes "b" to 1, so both the selection and the item data 2 have to move
    // along with "b".
    EXPECT_EQ(combo.AddString("A"), 0);  // sorted ignoring case
    EXPECT_EQ(combo.AddString("c"), 2);
    EXPECT_EQ(combo.GetCurSel(), 1);  // still "b"
    EXPECT_EQ(combo.GetItemData(1), 2u);
    EXPECT_EQ(combo.SetCurSel(7), -1);  // out of range clears
    EXPECT_EQ(combo.GetWindowText(), "");
    combo.TypeText("x");  // a drop list takes no typed text
    EXPECT_EQ(combo.GetWindowText(), "");
    // DeleteString returns the number of entries left, here 3 - 1 = 2. With "b" and "c" remaining,
    // the searches below ignore case and start at the top for -1.
    EXPECT_EQ(combo.DeleteString(0), 2);
    EXPECT_EQ(combo.FindStringExact(-1, "C"), 1);
    EXPECT_EQ(combo.SelectString(-1, "B"), 0);
}

TEST_F(ControlsTest, ListBoxSingleAndMultipleSelection) {
    ListBox single, multi, extended;
    Make(single, 0, 1);
    Make(multi, LBS_MULTIPLESEL, 2);
    Make(extended, LBS_EXTENDEDSEL, 3);
    for (ListBox* l : {&single, &multi, &extended})
        for (const char* s : {"a", "b", "c"}) l->AddString(s);
    single.ClickItem(0);
    single.ClickItem(2);
    EXPECT_EQ(single.GetCurSel(), 2);
    EXPECT_EQ(single.SetSel(1), -1);  // no multiple selection here
    multi.ClickItem(0);
    multi.ClickItem(2);
    multi.ClickItem(0);  // a click toggles
    EXPECT_EQ(multi.GetSelItems(), (std::vector<int>{2}));
    extended.ClickItem(0);
    extended.ClickItem(1);  // without Ctrl: replaces
    // The flag set here makes the click add item 2 to item 1 instead of replacing it.
    extended.ClickItem(2, {false, true, false});
    EXPECT_EQ(extended.GetSelItems(), (std::vector<int>{1, 2}));
}

TEST_F(ControlsTest, TreeDeleteCollapseAndHitTest) {
    TreeCtrl tree;
    Make(tree, TVS_HASBUTTONS | TVS_LINESATROOT);
    HTREEITEM a = tree.InsertItem("a");
    HTREEITEM a1 = tree.InsertItem("a1", a);
    HTREEITEM b = tree.InsertItem("b", TVI_ROOT, TVI_FIRST);
    EXPECT_EQ(tree.GetRootItem(), b);
    tree.EnsureVisible(a1);
    tree.SelectItem(a1);
    tree.Expand(a, TreeExpand::Collapse);  // the selection moves out of the hidden subtree
    EXPECT_EQ(tree.GetSelectedItem(), a);
    unsigned flags = 0;
    // Row 1 is "a" at depth 0: its button lies in the first indent, its text from 19.
    EXPECT_EQ(tree.HitTest({5, 20}, &flags), a);
    EXPECT_EQ(flags, TVHT_ONITEMBUTTON);
    tree.Click({5, 20});
    EXPECT_TRUE(tree.IsExpanded(a));
    // With "a" open again the rows are b, a and a1, each 16 high, so they end at 48 and y = 49
    // hits nothing.
    EXPECT_EQ(tree.HitTest({5, 3 * 16 + 1}, &flags), 0u);
    EXPECT_EQ(flags, TVHT_BELOW);
    // Deleting "a" takes its child with it. The selection was on "a" and is cleared rather than
    // passed on to "b".
    EXPECT_TRUE(tree.DeleteItem(a));
    EXPECT_FALSE(tree.IsItem(a1));
    EXPECT_EQ(tree.GetSelectedItem(), 0u);
    EXPECT_EQ(tree.GetCount(), 1);
}

TEST_F(ControlsTest, TabInsertKeepsTheSelectedTab) {
    TabCtrl tabs;
    Make(tabs, 0);
    EXPECT_EQ(tabs.GetCurSel(), -1);
    tabs.InsertItem(0, "System");
    EXPECT_EQ(tabs.GetCurSel(), 0);
    tabs.InsertItem(1, "Lasten");
    tabs.SetCurSel(1);
    tabs.InsertItem(0, "Vortext");
    EXPECT_EQ(tabs.GetItemText(tabs.GetCurSel()), "Lasten");
    // An index out of range leaves the selected tab alone, unlike the combo box, which clears its
    // selection.
    EXPECT_EQ(tabs.SetCurSel(5), -1);
    EXPECT_EQ(tabs.GetCurSel(), 2);
    Rect r;
    tabs.GetItemRect(1, r);  // "Vortext" is 7 x 6 + 12 = 54 wide from x = 2
    EXPECT_EQ(r, (Rect{56, 0, 56 + 6 * 6 + 12, TabCtrl::kTabHeight}));
}

TEST_F(ControlsTest, ProgressBarWrapsPastTheUpperEnd) {
    ProgressCtrl bar;
    Make(bar, 0);
    bar.SetRange32(0, 100);
    bar.SetStep(40);
    // StepIt returns the position before the step, so the third call gives 80 while the bar has
    // already wrapped.
    EXPECT_EQ(bar.StepIt(), 0);
    EXPECT_EQ(bar.StepIt(), 40);
    EXPECT_EQ(bar.StepIt(), 80);
    EXPECT_EQ(bar.GetPos(), 20);  // 120 starts over from the lower end
}

TEST_F(ControlsTest, SpinClampsAndARefusedStepDoesNotMove) {
    SpinButtonCtrl spin;
    Edit buddy;
    Make(spin, 0, 1);
    Make(buddy, 0, 2);
    spin.SetBuddy(&buddy);
    spin.SetRange32(0, 2);
    bool refuse = false;
    // The parent hears of a step before it takes effect; a nonzero result refuses it.
    parent.On(1, EventType::DeltaPos, [&](Event& e) { e.result = refuse ? 1 : 0; });
    spin.Step(5);
    EXPECT_EQ(spin.GetPos32(), 2);
    EXPECT_EQ(buddy.GetWindowText(), "2");
    refuse = true;
    // The step would lead to 1, which is inside the range, so only the refusal can keep the
    // position at 2.
    spin.Step(-1);
    EXPECT_EQ(spin.GetPos32(), 2);
}

}  // namespace
