// The editor's take-over commands open the position's take-over dialogs once
// the variable-definition library has installed them.
#include <gtest/gtest.h>

#include "chapters/vortext/dlg_import_val.h"
#include "chapters/vortext/dlg_simple_import_val.h"
#include "chapters/vortext/editor_wertuebernahme.h"
#include "common/calcdoc/rtf_text.h"
#include "common/vardef/export_values.h"
#include "dialogs/editor/sub_dlg.h"
#include "foundation/controls/tree_path.h"
#include "platform/ui/modal_runner.h"
#include "tests/dialogs/editor/editor_page_fixture.h"

namespace {

class EditorTakeOver : public EditorPageTest {
protected:
    void SetUp() override {
        EditorPageTest::SetUp();
        vortext::InstalliereEditorWertuebernahme();
        // A source position of the project exporting a support force of 85 kN.
        const QXDOM_HANDLE source = NewDocument("S1.qxx");
        WriteExportValue(QXDOM_AddChildElement(QXDOM_GetRootElement(source), "exports"), "Auflager\\A", "A",
                         "A", 85.0, "kN");
        ASSERT_EQ(QXDOM_SaveDoc(source), 1);
        QXDOM_CloseDoc(source);
    }

    ui::ScopedModalScripts scripts_;
};

TEST_F(EditorTakeOver, TheCommandOpensTheDialogOnThePositionAndRecalculates) {
    Load("\\cf1 c = S1_A*2 [kN] = 0.00\\par\\cf0 Ende\\par");
    ui::ModalRunner::instance().QueueScript("DlgImportVal", [](ui::Dialog& d) {
        auto& take = dynamic_cast<DlgImportVal&>(d);
        // The positions of this position's project folder.
        ASSERT_EQ(take.Liste().GetItemCount(), 2);
        const int source = take.Liste().GetItemText(0, 0) == "S1" ? 0 : 1;
        ASSERT_EQ(take.Liste().GetItemText(source, 0), "S1");
        take.Liste().ClickItem(source);
        ui::HTREEITEM item = 0;
        ASSERT_TRUE(FindTreeItemByPath(item, 0, "Auflager", &take.Tree(), false));  // its one value
        take.Tree().SelectItem(item);
        take.OnNehmen();
        d.ClickOK();
    });
    dlg.OnCommand(wemo::kCmdValueTakeOver);
    std::vector<ImportData> taken;
    pos.m_varDefs.GetWertUebernahmen(taken);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].varName, "S1_A");
    EXPECT_DOUBLE_EQ(taken[0].value, 85.0);
    // Recalculated at once: 2 x 85 kN.
    dlg.ExchangeDocument(true);
    EXPECT_NE(RtfBlockText(pos.m_calcDoc.rtfData).find("c = S1_A*2 [kN] = 170.00"), std::string::npos)
        << RtfBlockText(pos.m_calcDoc.rtfData);

    // A document without its position opens nothing.
    const std::size_t shown = ui::ModalRunner::instance().Records().size();
    SubData loose;
    SubDlg other;
    other.document = &loose;
    other.Create(SubDlg::IDD, nullptr);
    other.OnCommand(wemo::kCmdValueTakeOver);
    EXPECT_EQ(ui::ModalRunner::instance().Records().size(), shown);
    other.DestroyWindow();
}

TEST_F(EditorTakeOver, ASingleValueIsAddedToThePositionAndItsNameInserted) {
    Load("x = \\par");
    dlg.Editor().SetSelection(4, 4);
    ui::ModalRunner::instance().QueueScript("DlgSimpleImportVal", [](ui::Dialog& d) {
        auto& take = dynamic_cast<DlgSimpleImportVal&>(d);
        const int source = take.Liste().GetItemText(0, 0) == "S1" ? 0 : 1;
        take.Liste().ClickItem(source);
        ui::HTREEITEM folder = 0;
        ASSERT_TRUE(FindTreeItemByPath(folder, 0, "Auflager", &take.Tree(), false));
        take.Tree().SelectItem(take.Tree().GetChildItem(folder));
        d.ClickOK();
    });
    dlg.InsertSingleValue();
    EXPECT_EQ(Text(), "x = S1_A\r");
    std::vector<ImportData> taken;
    pos.m_varDefs.GetWertUebernahmen(taken);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_DOUBLE_EQ(taken[0].value, 85.0);
}

}  // namespace
