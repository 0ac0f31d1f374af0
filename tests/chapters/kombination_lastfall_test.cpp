// The load-case assignment grid: one row per load case with its action, the
// number of load cases, and the inputs it refuses.
#include <gtest/gtest.h>

#include "chapters/kombination/lk_lastfall_grid.h"
#include "common/loadcomb/lk_data.h"
#include "foundation/grid/grid_test_driver.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_service.h"

namespace {

using L = CLKLastfallGrid;

class Zuordnung : public ::testing::Test {
protected:
    void SetUp() override {
        lk.SetNorm(3);
        lk.SetModus(3);
        lk.lastfaelle = {{1, 1}, {2, 2}};
        ASSERT_TRUE(lk.SetVereinfachteEinwirkungen());  // actions 1 and 2
        ui::DialogTemplate t;
        t.clientSize = {300, 300};
        t.controls = {{ui::ControlKind::Custom,
                       10,
                       "Lastfälle",
                       {0, 0, 300, 300},
                       ui::WS_VISIBLE | ui::WS_TABSTOP | ui::WS_CHILD}};
        ASSERT_TRUE(dlg.CreateIndirect(t, nullptr));
        ASSERT_TRUE(dlg.SubclassDlgItem(10, grid));
        grid.SetLKData(&lk);
        grid.InitGrid();
        grid.ExchangeData(false);
    }
    std::vector<std::pair<int, int>> Paare() const {
        std::vector<std::pair<int, int>> p;
        for (const LKLastfall& l : lk.lastfaelle) p.emplace_back(l.lf, l.einw);
        return p;
    }
    using P = std::vector<std::pair<int, int>>;

    ui::ScopedScriptedMessages messages;
    CLKData lk;
    ui::Dialog dlg;
    L grid;
};

TEST_F(Zuordnung, NumberOfLoadCasesKeepsOneRowPerLoadCase) {
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_FALSE(grid.IsCellEditable(1, L::kLastfall));
    grid.SetNumLastfaelle(4);
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(Paare(), (P{{1, 1}, {2, 2}, {3, 0}, {4, 0}}));
    EXPECT_EQ(grid.GetCellInt(4, L::kLastfall), 4);
    ASSERT_TRUE(gridtest::EditCell(grid, 3, L::kEinwirkung, "2"));
    grid.ExchangeData(true);
    EXPECT_EQ(Paare(), (P{{1, 1}, {2, 2}, {3, 2}, {4, 0}}));
    grid.SetNumLastfaelle(2);
    EXPECT_EQ(Paare(), (P{{1, 1}, {2, 2}}));
    grid.SetNumLastfaelle(0);
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_TRUE(lk.lastfaelle.empty());
}

TEST_F(Zuordnung, RefusesNumbersThatNameNoActionButKeepsUnassigned) {
    struct Fall {
        const char* text;
        bool angenommen;
        int einw;
    } faelle[] = {
        {"7", false, 2}, {"abc", false, 2}, {"-1", false, 2}, {"2,5", false, 2},
        {"0", true, 0},  {"", true, 0},     {"1", true, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        grid.ExchangeData(false);
        ui::MessageService::instance().clear();
        gridtest::EditCell(grid, 2, L::kEinwirkung, f.text);
        grid.ExchangeData(true);
        EXPECT_EQ(Paare(), (P{{1, 1}, {2, f.einw}}));
        EXPECT_EQ(ui::MessageService::instance().records().empty(), f.angenommen);
        lk.lastfaelle[1].einw = 2;
    }
    gridtest::EditCell(grid, 2, L::kEinwirkung, "9");
    ASSERT_FALSE(ui::MessageService::instance().records().empty());
    EXPECT_EQ(ui::MessageService::instance().records().back().text,
              "Die Einwirkung 9 ist nicht definiert; die Zuordnung wird nicht übernommen.");
}

TEST_F(Zuordnung, WithoutAnyActionTheStandardActionsCount) {
    lk.einwirkungen.clear();
    for (const char* text : {"1", "3", "4"}) gridtest::EditCell(grid, 1, L::kEinwirkung, text);
    grid.ExchangeData(true);
    EXPECT_EQ(Paare(), (P{{1, 3}, {2, 2}}));
    EXPECT_EQ(ui::MessageService::instance().records().size(), 1u);  // 4 refused
}

TEST_F(Zuordnung, SimplifiedRulesChooseFromTheTwoStandardActions) {
    lk.SetModus(1);
    lk.lastfaelle = {{1, 1}, {2, 2}, {3, 5}, {4, 0}};
    grid.ExchangeData(false);
    EXPECT_EQ(grid.GetCellType(1, L::kEinwirkung), GRIDCELL_DROPLIST);
    EXPECT_EQ(grid.GetItemText(1, L::kEinwirkung), "ständige Last");
    EXPECT_EQ(grid.GetItemText(2, L::kEinwirkung), "Verkehr additiv");
    EXPECT_EQ(grid.GetItemText(3, L::kEinwirkung), "");  // no standard action
    ASSERT_TRUE(gridtest::CloseComboWithItem(grid, 4, L::kEinwirkung, 1));
    grid.ExchangeData(true);
    EXPECT_EQ(Paare(), (P{{1, 1}, {2, 2}, {3, 0}, {4, 2}}));
}

}  // namespace
