// The editor's database import and its settings.
#include "common/calcdoc/sub_data.h"
#include "dialogs/editor/dlg_settings.h"
#include "dialogs/editor/mat_dlg.h"
#include "dialogs/editor/sub_dlg.h"

// Runs two modal dialogs and uses their result only after OK: the import needs a document and at
// least one row, while the settings also open without a document, starting at page 1, and then
// drop the chosen page.
void SubDlg::ImportDatabase() {
    if (document == nullptr) return;
    MatDlg dlg(document, this);
    if (dlg.DoModal() != ui::IDOK) return;
    int rows = 0;
    const std::vector<std::string> cells = DatabaseTableCells(dlg.Title(), dlg.Rows(), rows);
    if (rows == 0) return;
    editor_.InsertTable(rows, static_cast<int>(DatabaseTableWidths().size()), DatabaseTableWidths(), cells);
    editor_.SetFocus();
}

void SubDlg::ShowSettings() {
    DlgSettings dlg(this);
    dlg.startPage = document != nullptr ? document->iPage : 1;
    if (dlg.DoModal() != ui::IDOK) return;
    if (document != nullptr) document->iPage = dlg.startPage;
}
