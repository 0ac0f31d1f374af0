// The whole road: database values imported in the editor into a copy of the
// bundled example are evaluated by the kelf program as formula lines.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "common/calcdoc/rtf_text.h"
#include "dialogs/editor/mat_dlg.h"
#include "dialogs/editor/sub_dlg.h"
#include "foundation/controls/tree_path.h"
#include "foundation/grid/grid_test_driver.h"
#include "model/kelf_data.h"
#include "platform/ui/modal_runner.h"
#include "tests/dialogs/editor/wemo_lauf.h"
#include "tests/tools/kelf/beispiel_kopie.h"

namespace {

// Runs an import from dialog to finished calculation. The test writes a small document into a copy
// of a position file, drives the editor and its database dialog in process, and saves the result
// over the copy. Only then does it start kelf on that file and search the text it returns. The
// calculation data passes between the two halves through the file alone, so the document must be
// written back and saved before kelf runs.
class ImportKelf : public kelftest::BeispielKopie {};

TEST_F(ImportKelf, ImportedMaterialValuesAreEvaluatedByKelfWemo) {
    ui::ScopedModalScripts scripts;
    const std::filesystem::path pos = Kopie("Decke.qxx");
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        // The formula is stored with the stale result 0.00, so a later 20.00 can only come from an
        // evaluation.
        SetRtfBlockText(d.m_calcDoc.rtfData,
                        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}{\\colortbl "
                        ";\\red7\\green14\\blue255;}\\pard\\f0\\fs20 \\cf1 f = fck/1.5 [N/mm2] = 0.00\\par"
                        "\\cf0 Ende\\par}");
        d.m_calcDoc.isEmpty = 0;
        SubDlg editor;
        editor.document = &d.m_calcDoc;
        ASSERT_TRUE(editor.Create(SubDlg::IDD, nullptr));
        editor.ExchangeDocument(false);
        // The value must land above the formula that uses it, hence the insertion point at the
        // very start.
        editor.Editor().SetSelection(0, 0);
        ui::ModalRunner::instance().QueueScript("MatDlg", [](ui::Dialog& dlg) {
            auto& m = dynamic_cast<MatDlg&>(dlg);
            ui::HTREEITEM item = 0;
            ASSERT_TRUE(FindTreeItemByPath(item, 0, "Beton\\Normalbeton\\EC2\\C30/37", &m.Tree(), false));
            m.Tree().SelectItem(item);
            for (int r = 1; r < m.Grid().GetRowCount(); ++r)
                if (m.Grid().GetCellText(r, MatGrid::kVariable) == "fck")
                    gridtest::ToggleCheck(m.Grid(), r, MatGrid::kActive);
            dlg.ClickOK();
        });
        editor.OnCommand(wemo::kCmdDatabaseImport);
        editor.ExchangeDocument(true);
        editor.DestroyWindow();
        // The import itself leaves the old result standing; this rules out the editor as the
        // source of the 20.00 found below.
        ASSERT_NE(RtfBlockText(d.m_calcDoc.rtfData).find("f = fck/1.5 [N/mm2] = 0.00"), std::string::npos);
        std::filesystem::remove(pos);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }

    const kelftest::WemoLauf w = kelftest::KelfWemo(bin_, pos, ordner_.path());
    ASSERT_TRUE(w.ok) << w.lauf.ausgabe;
    const std::string& text = w.text;
    // EC2 C30/37: fck = 30 N/mm² (EN 1992-1-1 Table 3.1); 30 / 1.5 = 20.
    EXPECT_NE(text.find("f = fck/1.5 [N/mm2] = 20.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Beton - Normalbeton - EC2 - charakteristische Zylinderdruckfestigkeit"),
              std::string::npos)
        << text;
}

}  // namespace
