// The editor's search and replace commands and its formula overview.
//
// The text window searches forward and ignores letter case and word
// boundaries; the options are kept in the document only so that the dialogs
// show them again.

#include "common/calcdoc/sub_data.h"
#include "dialogs/editor/dlg_formula.h"
#include "dialogs/editor/dlg_replace.h"
#include "dialogs/editor/dlg_search.h"
#include "dialogs/editor/sub_dlg.h"
#include "foundation/expr/variable_table.h"

void SubDlg::ShowSearch() {
    if (document == nullptr) return;
    DlgSearch dlg(this);
    dlg.searchText = document->searchStr;
    dlg.matchCase = document->bCase;
    dlg.wholeWords = document->bWord;
    dlg.direction = document->bDirection;
    dlg.wholeText = 1;
    if (dlg.DoModal() != ui::IDOK) return;
    if (dlg.wholeText != 0) {
        dlg.direction = 1;
        editor_.SetSelection(0, 0);
    }
    document->searchStr = dlg.searchText;
    document->bCase = dlg.matchCase;
    document->bWord = dlg.wholeWords;
    document->bDirection = dlg.direction;
    editor_.FindText(document->searchStr, false);
}

void SubDlg::ShowReplace() {
    if (document == nullptr) return;
    DlgReplace dlg(this);
    dlg.searchText = document->searchStr;
    dlg.replaceText = document->replaceStr;
    dlg.matchCase = document->bCase;
    dlg.wholeWords = document->bWord;
    dlg.direction = document->bDirection;
    dlg.wholeText = 1;
    dlg.replaceAll = 0;
    dlg.confirm = 0;
    if (dlg.DoModal() != ui::IDOK) return;
    if (dlg.wholeText != 0) {
        dlg.direction = 1;
        editor_.SetSelection(0, 0);
    }
    document->searchStr = dlg.searchText;
    document->replaceStr = dlg.replaceText;
    document->bCase = dlg.matchCase;
    document->bWord = dlg.wholeWords;
    document->bDirection = dlg.direction;
    editor_.ReplaceText(document->searchStr, document->replaceStr, dlg.confirm != 0, dlg.replaceAll != 0);
}

void SubDlg::FindNext() {
    if (document != nullptr) editor_.FindText(document->searchStr, false);
}

void SubDlg::ReplaceNext() {
    if (document != nullptr) editor_.ReplaceText(document->searchStr, document->replaceStr, true, false);
}

namespace {

// The overview's "Ergebnis" is the result as the document prints it, rounded to the decimals of its line;
// the position publishes and asks for the variable's own value.
void TakeExactValues(SubData& document) {
    if (document.varTable == nullptr) return;
    CVariableTable& table = *document.varTable;
    for (std::vector<ValueEntry>* values : {&document.exportValues, &document.inputValues})
        for (ValueEntry& value : *values) {
            double exact = 0.0;
            table.ClearErrors();
            if (table.Evaluate(value.varName, exact) && table.GetErrors().empty()) value.val = exact;
        }
}

}  // namespace

void SubDlg::ShowFormulaOverview() {
    if (document == nullptr) return;
    // Fresh variables and the document evaluated once on a copy fill the
    // table; the lines are then read with every value the text defines. The
    // text in the window stays as it is.
    CRtfData prepared;
    editor_.StreamOut(prepared, false);
    SubData::CalcDocument(prepared, editor_.FormulaColor(), *document);
    CRtfData text;
    editor_.StreamOut(text, false);
    std::vector<FormulaLine> lines;
    RichEditCtrl::CalcFormeln(text, editor_.FormulaColor(), lines, document->session, nullptr,
                              document->varTable);
    DlgFormula dlg(lines, document->exportValues, document->inputValues, this);
    if (dlg.DoModal() == ui::IDOK) TakeExactValues(*document);
    editor_.SetFocus();
}
