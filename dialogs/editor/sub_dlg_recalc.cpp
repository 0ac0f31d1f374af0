// The editor's recalculation with its take-overs, and the input values.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "common/calcdoc/formula_engine.h"
#include "common/calcdoc/rtf_text.h"
#include "common/calcdoc/sub_data.h"
#include "common/vardef/var_def_list.h"
#include "common/vardef/wert_uebernahme.h"
#include "dialogs/editor/caret_after_rewrite.h"
#include "dialogs/editor/dlg_input_val.h"
#include "dialogs/editor/sub_dlg.h"
#include "foundation/controls/progress_dlg.h"
#include "foundation/controls/string_utils.h"
#include "foundation/expr/angle_unit.h"
#include "foundation/expr/variable_table.h"
#include "platform/tramo/tramo.h"

namespace {

constexpr int kProgressTitle = 40051;  // "Berechne aktuelles Dokument"

bool IsTakeOver(const std::vector<std::string>& parts) {
    return parts.size() == 3 && parts[0].size() == 2 && (parts[0][0] == 'L' || parts[0][0] == 'l') &&
           (parts[0][1] == 'T' || parts[0][1] == 't');
}

const ImportData* FindByPath(const std::vector<ImportData>& records, const std::string& varPath) {
    for (const ImportData& r : records)
        if (SameVarPath(r.varPath, varPath)) return &r;
    return nullptr;
}

// The decimals that write the entered value whole: the line's own, more where the value has more, since
// the calculation goes on with what the line shows, not with what was typed.
int EingabeStellen(double v, int decimals) {
    int d = std::max(decimals, 0);
    for (; d < 10; ++d) {
        const std::string text = FormulaFixed(v, d);
        double zurueck = 0.0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), zurueck);
        if (r.ec == std::errc() && zurueck == v) break;
    }
    return d;
}

// Writes the entered value into a line that assigns it. A line that shows the assigned number ("q = 18.00")
// takes it in place of that number; one whose value comes from an expression ("q = 9*2", "q = 18 = 18.00")
// takes it in place of the expression, since every recalculation starts again from what the line says.
// False when the line has no place for it.
bool WriteInputValue(FormulaLine& line, double v) {
    if (line.kind == kFormulaAssign && line.resultPos >= 0) {
        line.decimals = EingabeStellen(v, line.decimals);
        line.expression = FormulaFixed(v, line.decimals);
        return true;
    }
    if (line.kind != kFormulaAssign && line.kind != kFormulaAssignDisplay) return false;
    const std::size_t eq = line.rtf.find('=');
    if (eq == std::string::npos) return false;
    std::size_t from = eq + 1;
    // The expression ends at the display's "=", or at the unit's bracket (a bracket part is never part of
    // it).
    std::size_t to = line.kind == kFormulaAssignDisplay ? line.rtf.find('=', from) : line.rtf.find('[', from);
    if (to == std::string::npos) {
        if (line.kind == kFormulaAssignDisplay) return false;
        to = line.rtf.size();
    }
    const std::string value = FormulaFixed(v, EingabeStellen(v, 0));
    std::string replaced;
    const std::size_t at = line.expression.empty() ? std::string::npos : line.rtf.find(line.expression, from);
    if (at != std::string::npos && at + line.expression.size() <= to) {
        from = at;
        to = at + line.expression.size();
        replaced = value;
    } else {
        // The expression is formatted inside (no piece of text holds it whole): it goes with its formatting.
        replaced = " " + value + " ";
    }
    line.rtf.replace(from, to - from, replaced);
    if (line.resultPos >= static_cast<int>(to))
        line.resultPos += static_cast<int>(replaced.size()) - static_cast<int>(to - from);
    line.expression = value;
    return true;
}

}  // namespace

void SubDlg::Recalculate() {
    if (document == nullptr) return;
    long selStart = 0, selEnd = 0;
    editor_.GetSelection(selStart, selEnd);
    const std::string before = editor_.Document().PlainText();
    ProgressDlg progress(kProgressTitle);
    progress.Create(this);
    progress.SetRange(0, 4);
    progress.SetStep(1);
    const auto calculate = [&](bool shown) {
        if (shown) progress.StepIt();
        editor_.StreamOut(document->rtfData, false);
        if (shown) progress.StepIt();
        SubData::CalcDocument(document->rtfData, editor_.FormulaColor(), *document);
        if (shown) progress.StepIt();
        editor_.StreamIn(document->rtfData, false);
        if (shown) progress.StepIt();
    };
    calculate(true);
    progress.DestroyWindow();
    // A value taken over just now calculates at once, not one recalculation later.
    if (TakeOverCommandValues()) calculate(false);
    editor_.SetFocus();
    // Results written back change the length of their lines: the selection keeps its place in the text,
    // so that what is typed next never lands inside a result.
    const std::string after = editor_.Document().PlainText();
    editor_.SetSelection(PlaceAfterRewrite(before, after, selStart),
                         PlaceAfterRewrite(before, after, selEnd));
    ApplyZoom();
    ExchangeDocument(true);
    editor_.Invalidate();
}

bool SubDlg::TakeOverCommandValues() {
    CVarDefList* list = document->varDefs;
    std::vector<std::string> notes(editor_.Commands().size());
    bool changed = false;
    for (std::size_t i = 0; i < editor_.Commands().size(); ++i) {
        std::vector<std::string> parts;
        SplitString(editor_.Commands()[i], '|', parts);
        if (!IsTakeOver(parts)) continue;
        ImportData record;
        record.varPath = parts[1];
        record.varName = parts[2];
        if (list == nullptr) {
            notes[i] = TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "SubDlg",
                                       "Werte können nur in einer Position übernommen werden.");
            continue;
        }
        std::vector<ImportData> before;
        list->GetWertUebernahmen(before);
        const ImportData* old = FindByPath(before, record.varPath);
        if (old != nullptr) {
            record.value = old->value;
            record.unit = old->unit;
        }
        // Only a position file inside the project folder, opened read-only.
        if (record.Update(list->GetProjectFolder()) != ImportData::kFound) {
            // The value keeps what it had; a failed source never enters as a number.
            notes[i] = record.error;
            continue;
        }
        if (old == nullptr || old->value != record.value || old->unit != record.unit ||
            old->varName != record.varName)
            changed = true;
        AddWertUebernahme(*list, record);
    }
    editor_.SetCommandNotes(notes);
    return changed;
}

void SubDlg::EnterInputValues(SubData& doc) {
    if (doc.inputValues.empty()) return;
    std::vector<ValueEntry> values = doc.inputValues;
    DlgInputVal dlg(values, this);
    if (dlg.DoModal() != ui::IDOK) return;
    doc.inputValues = values;

    const std::string text = RtfBlockText(doc.rtfData);
    std::vector<FormulaLine> lines;
    SplitFormulaLines(text, lines, editor_.FormulaColor());
    for (FormulaLine& line : lines) ClassifyLine(line);
    CVariableTable temporary;
    temporary.SetAngleUnit(ReadAngleUnit());  // no position's unit to take
    CVariableTable& table = doc.varTable != nullptr ? *doc.varTable : temporary;
    bool edited = false;
    for (const ValueEntry& value : doc.inputValues) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            FormulaLine& line = lines[i];
            if (line.name != value.varName || !WriteInputValue(line, value.val)) continue;
            EvaluateLine(lines, i, doc.session, table);
            edited = true;
        }
    }
    if (!edited) return;
    WriteBackLines(doc.rtfData, lines);
    if (doc.varTable != nullptr) return;  // the position's own document: its recalculation follows
    // A document brought in from another position: the lines that use the values show what they give, with
    // the variables of the position it goes into.
    CVariableTable fresh;
    fresh.SetAngleUnit(ReadAngleUnit());
    CVariableTable* parent = document != nullptr ? document->varTable : nullptr;
    std::vector<FormulaLine> all;
    CalcFormeln(doc.rtfData, editor_.FormulaColor(), all, doc.session, parent, &fresh);
}
