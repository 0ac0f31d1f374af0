// The editor's new-table and change-table commands: the table's rows go
// through the table dialog and are written back into the table's RTF.

#include <algorithm>
#include <string>
#include <vector>

#include "common/calcdoc/rtf_table_row.h"
#include "common/calcdoc/rtf_text.h"
#include "common/calcdoc/sub_data.h"
#include "dialogs/editor/editor_text.h"
#include "dialogs/editor/grid_dlg.h"
#include "dialogs/editor/sub_dlg.h"

namespace {

// Writes the dialog's rows back into `text`, from the last row to the first
// so that the positions of the earlier rows stay valid. A row read from the
// text replaces its old text (or only loses it when it is past `kept`); a
// row added in the dialog goes in at `added`.
void WriteBackRows(std::string& text, const std::vector<RtfTableRow>& rows, std::size_t kept,
                   std::size_t added) {
    for (std::size_t i = rows.size(); i-- > 0;) {
        const RtfTableRow& row = rows[i];
        std::string rtf;
        const bool keep = i < kept && row.GetRtf(rtf);
        if (row.start >= 0 && row.end >= row.start && static_cast<std::size_t>(row.end) <= text.size()) {
            const auto start = static_cast<std::size_t>(row.start);
            text.erase(start, static_cast<std::size_t>(row.end) - start);
            if (keep) text.insert(start, rtf);
        } else if (row.start < 0 && keep && added <= text.size()) {
            text.insert(added, rtf);
        }
    }
}

// The position of the first cell of the table that begins at or after `from`; `from` when there is none.
long FirstCellFrom(const richtext::RichDocument& doc, long from) {
    std::size_t at = 0;
    for (const richtext::Paragraph& p : doc.paragraphs) {
        if (p.format.inTable && static_cast<long>(at) >= from) return static_cast<long>(at);
        at += p.Length();
    }
    return from;
}

}  // namespace

void SubDlg::NewTable() {
    if (document == nullptr) return;
    CTableProp& prop = document->tableProp;
    std::string text = OleRichEditCtrl::BuildTableRtf(prop.nRow, prop.nCol, prop.colWidths, {});
    GridDlg dlg(this);
    ParseRtfTableRows(text, dlg.rows);
    dlg.columnCount = prop.nCol;
    dlg.rowCount = prop.nRow;
    if (dlg.DoModal() != ui::IDOK) {
        editor_.SetFocus();
        return;
    }
    prop.nCol = dlg.columnCount;
    prop.nRow = dlg.rowCount;
    prop.colWidths.clear();
    if (!dlg.rows.empty()) {
        const std::vector<int>& edges = dlg.rows[0].cellEdges;
        for (std::size_t k = 0; k < edges.size() && static_cast<int>(k) < prop.nCol; ++k)
            prop.colWidths.push_back(edges[k] - (k == 0 ? 0 : edges[k - 1]));
    }
    const std::size_t end = text.find("\\par}");
    WriteBackRows(text, dlg.rows, dlg.VisibleRows().size(), end == std::string::npos ? text.size() - 1 : end);
    CRtfData data;
    SetRtfBlockText(data, text);
    long selStart = 0, selEnd = 0;
    editor_.GetSelection(selStart, selEnd);
    editor_.StreamIn(data, true);
    // What is typed next belongs into the new table: the caret goes into its first cell.
    const long cell = FirstCellFrom(editor_.Document(), std::min(selStart, selEnd));
    editor_.SetSelection(cell, cell);
    editor_.SetFocus();
}

void SubDlg::ChangeTable() {
    CRtfData selection;
    editor_.StreamOut(selection, true);
    std::string text = RtfBlockText(selection);
    if (!ChangeTableText(text)) return;
    SetRtfBlockText(selection, text);
    editor_.StreamIn(selection, true);
    editor_.SetFocus();
}

bool SubDlg::ChangeTableText(std::string& text) {
    std::vector<RtfTableRow> rows;
    if (text.find("\\nestcell") != std::string::npos || ParseRtfTableRows(text, rows) < 0) {
        wemo::EditorInform(wemo::EditorText("Verschachtelte Tabellen bitte in MS-WORD bearbeiten."));
        return false;
    }
    if (rows.empty()) {
        wemo::EditorInform(wemo::EditorText("Bitte zunächst die zu ändernde Tabelle markieren."));
        return false;
    }
    GridDlg dlg(this);
    dlg.rows = std::move(rows);
    if (dlg.DoModal() != ui::IDOK) {
        editor_.SetFocus();
        return false;
    }
    const std::size_t last = text.rfind('}');
    WriteBackRows(text, dlg.rows, dlg.VisibleRows().size(), last == std::string::npos ? text.size() : last);
    return true;
}
