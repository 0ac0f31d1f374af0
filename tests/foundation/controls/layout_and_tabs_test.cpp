#include <gtest/gtest.h>

#include "foundation/controls/layout_anchors.h"
#include "foundation/controls/main_dlg_base.h"

namespace {

TEST(LayoutAnchors, ShareTruncatesWithTheSinglePrecisionHundredth) {
    // 200 * 50 * 0.009999999776482582 = 99.99999... -> 99
    EXPECT_EQ(CLayoutAnchors::Share(200, 50), 99);
    EXPECT_EQ(CLayoutAnchors::Share(200, 100), 199);
    EXPECT_EQ(CLayoutAnchors::Share(100, 100), 99);
    EXPECT_EQ(CLayoutAnchors::Share(400, 25), 99);
    EXPECT_EQ(CLayoutAnchors::Share(200, 0), 0);
}

TEST(LayoutAnchors, RepositionKeepsMarginsAfterAResize) {
    ui::Window parent, child, footer;
    parent.CreateWindow(nullptr, 0, "", {0, 0, 300, 300}, ui::WS_VISIBLE);
    child.CreateWindow(&parent, 1, "", {0, 0, 10, 10}, ui::WS_VISIBLE);
    footer.CreateWindow(&parent, 2, "", {0, 0, 10, 10}, ui::WS_VISIBLE);
    CLayoutAnchors anchors;
    anchors.Add(&child, 0, 0, 100, 100, 5, 5, -5, -5);
    anchors.Add(&footer, 0, 100, 100, 100, 5, -30, -5, -5);  // a band 25 px high at the bottom

    anchors.Reposition({0, 0, 200, 100});
    // right = -5 + share(200, 100) = -5 + 199 = 194; bottom = -5 + 99 = 94
    EXPECT_EQ(child.GetRect(), (ui::Rect{5, 5, 194, 94}));
    EXPECT_EQ(child.GetRect().Width(), 189);
    EXPECT_EQ(child.GetRect().Height(), 89);
    EXPECT_EQ(footer.GetRect(), (ui::Rect{5, 69, 194, 94}));

    anchors.Reposition({0, 0, 0, 100});  // width 0: nothing moves
    anchors.Reposition({0, 0, 300, -1});
    EXPECT_EQ(child.GetRect(), (ui::Rect{5, 5, 194, 94}));
}

TEST(LayoutAnchors, ChildRectIsRelativeToTheParentsWindowRectangle) {
    ui::Dialog dlg;
    ui::DialogTemplate t;
    t.clientSize = {200, 100};
    t.controls = {{ui::ControlKind::Edit, 10, "", {20, 30, 120, 50}}};
    ASSERT_TRUE(dlg.CreateIndirect(t, nullptr));
    dlg.MoveWindow({100, 100, 306, 229});
    ui::Rect r{1, 2, 3, 4};
    GetChildWindowRect(&dlg, dlg.GetDlgItem(10), r);
    // Frame 3 px and caption 23 px lie between the window and the client origin.
    EXPECT_EQ(r, (ui::Rect{23, 56, 123, 76}));
    ui::Rect unchanged{1, 2, 3, 4};
    GetChildWindowRect(&dlg, nullptr, unchanged);
    EXPECT_EQ(unchanged, (ui::Rect{1, 2, 3, 4}));
}

class MainDlg : public CMainDlgBase {
public:
    int hookCalls = 0;
    void OnTabChanged() override { ++hookCalls; }
};

struct TabCase {
    bool vomo;
    int selectedBefore;  // tab index
    int n;               // SelectTab argument (page id for the page-id control)
    int hookCalls;
    int selectedAfter;
};

class SelectTabTable : public ::testing::TestWithParam<TabCase> {};

TEST_P(SelectTabTable, SelectsAndCallsTheHook) {
    const TabCase& c = GetParam();
    MainDlg dlg;
    ASSERT_TRUE(dlg.Create(nullptr));
    CVomoTabCtrl vomo;
    ui::TabCtrl plain;
    ui::TabCtrl& tab = c.vomo ? static_cast<ui::TabCtrl&>(vomo) : plain;
    tab.CreateWindow(&dlg, 14010, "", {0, 0, 300, 200}, ui::WS_VISIBLE);
    for (int i = 0; i < 4; ++i) tab.InsertItem(i, "Tab " + std::to_string(i));
    // Page ids 0, 20, 30, 40 for the tabs 0..3 (tabs addressed by page id).
    vomo.entries = {{0, 0, "Tab 0"}, {1, 20, "Tab 1"}, {2, 30, "Tab 2"}, {3, 40, "Tab 3"}};
    tab.SetCurSel(c.selectedBefore);
    dlg.SelectTab(c.n, &tab);
    EXPECT_EQ(dlg.hookCalls, c.hookCalls);
    EXPECT_EQ(tab.GetCurSel(), c.selectedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    MainDlgBase, SelectTabTable,
    ::testing::Values(TabCase{false, 2, 2, 0, 2},    // already selected: nothing
                      TabCase{false, 0, 0, 1, 0},    // tab 0 always calls the hook
                      TabCase{false, 1, 3, 1, 3},    // plain control: by index
                      TabCase{true, 2, 30, 0, 2},    // page id of the selected tab: nothing
                      TabCase{true, 0, 0, 1, 0},     // page id 0: hook even when selected
                      TabCase{true, 0, 40, 1, 3},    // by page id
                      TabCase{true, 1, 99, 1, 1}));  // unknown id: selection stays, hook runs

TEST(VomoTabCtrl, PageIdsMapToTabs) {
    ui::Window parent;
    parent.CreateWindow(nullptr, 0, "", {0, 0, 100, 100}, ui::WS_VISIBLE);
    CVomoTabCtrl tab;
    tab.CreateWindow(&parent, 1, "", {0, 0, 100, 100}, ui::WS_VISIBLE);
    EXPECT_EQ(tab.GetCurSelId(), -1);  // no tab
    tab.InsertItem(0, "A");
    tab.InsertItem(1, "C");
    tab.entries = {{0, 7, "A"}, {1, 9, "C"}};
    EXPECT_EQ(tab.GetCurSelId(), 7);
    EXPECT_EQ(tab.SetCurSelById(9), 7);
    EXPECT_EQ(tab.GetCurSel(), 1);
    EXPECT_EQ(tab.SetCurSelById(8), -1);  // no such page: nothing changes
    EXPECT_EQ(tab.GetCurSel(), 1);
    tab.entries.pop_back();  // the selected tab has no entry
    EXPECT_EQ(tab.GetCurSelId(), -1);
}

TEST(MainDlgBase, EnterAndEscapeDoNotCloseAndInitialSizeIsKept) {
    MainDlg dlg;
    ui::DialogTemplate t;
    t.clientSize = {400, 300};
    ASSERT_TRUE(dlg.CreateIndirect(t, nullptr));
    EXPECT_EQ(dlg.initialWidth, 406);
    EXPECT_EQ(dlg.initialHeight, 329);
    dlg.SendKeyDown(ui::VK_RETURN);
    dlg.SendKeyDown(ui::VK_ESCAPE);
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_TRUE(dlg.IsWindowVisible());
}

}  // namespace
