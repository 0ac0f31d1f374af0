// The editor's database import and its settings.
#include "common/calcdoc/editor/dlg_settings.h"
#include "common/calcdoc/editor/mat_dlg.h"
#include "common/calcdoc/editor/sub_dlg.h"
#include "common/calcdoc/sub_data.h"

void SubDlg::ImportDatabase() {
    if (document == nullptr) return;
    MatDlg dlg(document, this);
    if (dlg.DoModal() != ui::IDOK) return;
    int rows = 0;
    const std::vector<std::string> cells = DatabaseTableCells(dlg.Title(), dlg.Rows(), rows);
    // A confirmed dialog without rows leaves the text as it is; `rows` is filled by
    // DatabaseTableCells, so this test must follow it.
    if (rows == 0) return;
    editor_.InsertTable(rows, static_cast<int>(DatabaseTableWidths().size()), DatabaseTableWidths(), cells);
    editor_.SetFocus();
}

void SubDlg::ShowSettings() {
    DlgSettings dlg(this);
    // Without a document the dialog still opens, on page 1, and its result is dropped.
    dlg.startPage = document != nullptr ? document->iPage : 1;
    if (dlg.DoModal() != ui::IDOK) return;
    if (document != nullptr) document->iPage = dlg.startPage;
}
