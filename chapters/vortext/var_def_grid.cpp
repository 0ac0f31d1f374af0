/*
 * Edits the variable definitions of a position as a grid whose cells change with the kind of each
 * row. Row 0 holds the titles, rows 1 to n mirror entries 0 to n-1 of m_varDefs, and the last row
 * is an input line that becomes an entry once it has a kind. The combo index in column 0 is that
 * kind; it selects the cell types in SetupRow and the entry class on storing. ExchangeData copies
 * between grid and list, and the edit handlers mostly end in RefreshValues, which stores, shows
 * results and updates the position. Code that changes the list directly must reload the grid
 * before the next store.
 */
#include "chapters/vortext/var_def_grid.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "chapters/vortext/dlg_import_val.h"
#include "chapters/vortext/variablen_name.h"
#include "common/position/base_data.h"
#include "common/settings/reg_settings.h"
#include "common/vardef/formel_wie_getippt.h"
#include "common/vardef/text_format.h"
#include "dialogs/diagnosen_zeigen.h"
#include "foundation/expr/typed_formula.h"
#include "foundation/grid/grid_column_titles.h"
#include "foundation/util/process_util.h"
#include "foundation/util/program_folders.h"
#include "platform/os/folders.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/message_service.h"

namespace {

constexpr int kSpalten = 6;
constexpr int kFormelSpalte = 3;
// The background of a formula that does not evaluate; the text on it stays black and readable.
constexpr ui::Colour kNichtAuswertbar = ui::RGB(255, 170, 170);

std::string T(const char* text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "VarDefGrid", text);
}

// ok tells only whether the file could be opened: an empty file gives an empty vector with ok
// true, so callers must test ok and not the size.
std::vector<std::uint8_t> LiesDatei(const std::filesystem::path& pfad, bool& ok) {
    std::ifstream in(pfad, std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok) return {};
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The place of a name here is the combo index that KindOf returns and SetupRow sets, and it also
// selects the row of titles. Reordering the names would therefore relabel existing entries.
const std::vector<std::string>& VarDefGrid::KindNames() {
    static const std::vector<std::string> names = {"Variable",       "Überschrift",  "Berechnung",
                                                   "Freier Text",    "Abbildung",    "Skizze",
                                                   "Wert Übernahme", "Summe Tabelle"};
    return names;
}

const std::vector<std::string>& VarDefGrid::Units() {
    static const std::vector<std::string> units = {"m",      "cm",   "mm",    "m²",    "m³",  "kN",
                                                   "kN/cm²", "kN/m", "kN/m²", "kN/m³", "kNm", "°"};
    return units;
}

void VarDefGrid::InitGrid() {
    // Two rows are what ExchangeData also builds for an empty list: the titles and the input line.
    Init(2, kSpalten, 1, 0);
    SetTitlesForKind(kVarDefVariable);
    FitColumns();
}

void VarDefGrid::NeueZeile() {
    AppendRow();
    InitRow(GetRowCount() - 1);
}

// Lays the input line out as a variable but leaves its kind at -1, which is how ExchangeData
// recognises a line not yet in use. The index has to be reset after SetupRow, because SetupRow
// ends by writing the kind into column 0. The menu is rebuilt because its items are bound to row
// ranges.
void VarDefGrid::InitRow(int row) {
    SetupRow(row, kVarDefVariable);
    SetCellComboIndex(row, 0, -1);
    SetContextMenu();
}

void VarDefGrid::SetTitlesForKind(int kind) {
    static const char* titel[8][kSpalten] = {
        {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable", "Wert/Formel", "Einheit",
         "Export"},
        {"Typ", "Überschrift (Rechte Maustaste für Formatierungen)", "-", "-", "-", "-"},
        {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "-", "Formel", "-", "-"},
        {"Typ", "Text (Rechte Maustaste für Formatierungen)", "-", "-", "-", "-"},
        {"Typ", "Dateiname", "-", "Breite", "Höhe", "-"},
        {"Typ", "-", "-", "Breite", "Höhe", "-"},
        {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable", "Wert", "Einheit",
         "Auswahl"},
        {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable", "Wert", "Einheit",
         "Auswahl"},
    };
    static constexpr int kGewichte[kSpalten] = {14, 37, 10, 10, 6, 8};
    // A kind outside the table, such as the -1 of an unused line, gets the titles of a variable.
    if (kind < 0 || kind > 7) kind = 0;
    GridColumnTitle spalten[kSpalten];
    for (int c = 0; c < kSpalten; ++c) spalten[c] = {"", titel[kind][c], kGewichte[c]};
    // "-" marks a column the kind does not use; it is shown as it is.
    SetColumnTitles(*this, spalten, [](std::string_view text) {
        return text == "-" ? std::string(text) : T(std::string(text).c_str());
    });
}

int VarDefGrid::KindOf(int row) {
    return GetCellComboIndex(row, 0);
}

// Treats the input line as a variable while it has no kind, so that ValidateEdit checks a formula
// typed there before a kind is chosen. Other rows without a kind keep -1.
int VarDefGrid::KindForInput(int row) {
    const int kind = KindOf(row);
    return kind < 0 && row == GetRowCount() - 1 ? kVarDefVariable : kind;
}

// Shows a formula together with its state: white when it is a number or evaluates, otherwise its
// expression on the marking colour. White is set explicitly because the cell may still carry the
// mark of a formula that has since been mended.
void VarDefGrid::ShowFormula(int row, const CFormulaValue& value) {
    SetCellFormula(row, kFormelSpalte, value);
    if (value.IsNumber() || FormelFehler(value).empty()) {
        SetItemBkColour(row, kFormelSpalte, kGridWhite);
        return;
    }
    // Its cached number is none the formula gives: the text is shown, marked, to be mended.
    SetItemText(row, kFormelSpalte, value.GetExpression());
    SetItemBkColour(row, kFormelSpalte, kNichtAuswertbar);
    Invalidate();
}

// Gives a row the cell types, options and locks of a kind, without filling in an entry's values.
// It works in two passes: everything is reset to editable text, then the kind changes the cells it
// needs.
void VarDefGrid::SetupRow(int row, int kind) {
    SetCellType(row, 0, GRIDCELL_DROPLIST);
    std::vector<std::string> arten;
    for (const std::string& n : KindNames()) arten.push_back(T(n.c_str()));
    SetCellComboOptions(row, 0, arten);
    // The row may have had another kind before; without this reset its disabled or read-only cells
    // would survive the change.
    for (int c = 1; c < kSpalten; ++c) {
        SetCellType(row, c, GRIDCELL_TEXT);
        EnableCell(row, c, true);
        SetCellReadOnly(row, c, false);
    }
    SetCellFont(row, 1, "Arial", false, false, -1, kind == kVarDefUeberschrift ? 700 : 400);
    const auto einheit = [&](int col) {
        SetCellType(row, col, GRIDCELL_COMBO);
        SetCellComboOptions(row, col, Units());
    };
    const auto groesse = [&](int col) {
        SetCellType(row, col, GRIDCELL_DOUBLE);
        SetCellFormat(row, col, "%lf", "%.1lf cm", 1.0);
    };
    // Empties the cell as well as disabling it, so no text of an earlier kind stays visible in a
    // column the new kind does not use.
    const auto aus = [&](int col) {
        SetCellText(row, col, "");
        EnableCell(row, col, false);
    };
    switch (kind) {
        case kVarDefVariable:
            SetCellType(row, 3, GRIDCELL_FORMULA);
            einheit(4);
            SetCellType(row, 5, GRIDCELL_CHECK);
            break;
        case kVarDefUeberschrift:
        case kVarDefText:
            for (int c = 2; c <= 4; ++c) aus(c);
            SetCellReadOnly(row, 5, true);
            break;
        case kVarDefBerechnung:
            aus(2);
            SetCellType(row, 3, GRIDCELL_FORMULA);
            einheit(4);
            SetCellReadOnly(row, 5, true);
            break;
        case kVarDefAbbildung:
            SetCellReadOnly(row, 1, true);
            SetCellType(row, 2, GRIDCELL_BUTTON);
            SetCellButtonText(row, 2, T("Datei wählen"));
            groesse(3);
            groesse(4);
            SetCellReadOnly(row, 5, true);
            break;
        case kVarDefSkizze:
            SetCellReadOnly(row, 1, true);
            SetCellType(row, 2, GRIDCELL_BUTTON);
            SetCellButtonText(row, 2, T("Erstellen"));
            groesse(3);
            groesse(4);
            SetCellReadOnly(row, 5, true);
            break;
        case kVarDefWertUebernahme:
            // The contents of such a row come from the take-over dialog, so only the button in
            // column 5 can be used. Column 3 is then turned into a number cell with two decimals.
            for (int c = 1; c <= 4; ++c) SetCellReadOnly(row, c, true);
            SetCellType(row, 3, GRIDCELL_DOUBLE);
            SetCellFormat(row, 3, "%lf", "%.2lf", 1.0);
            SetCellReadOnly(row, 3, true);
            SetCellType(row, 5, GRIDCELL_BUTTON);
            SetCellButtonText(row, 5, T("Auswahl"));
            break;
        case kVarDefSummeTabelle:
            SetCellType(row, 3, GRIDCELL_DOUBLE);
            SetCellFormat(row, 3, "%lf", "%.2lf", 1.0);
            SetCellReadOnly(row, 3, true);
            einheit(4);
            SetCellType(row, 5, GRIDCELL_CHECK);
            break;
        default:
            break;
    }
    // Comes last and overwrites whatever the combo held, so a caller wanting a line without a kind
    // must set -1 afterwards.
    SetCellComboIndex(row, 0, kind);
}

// Lays the row out for the entry's kind and then fills it according to the entry's class. Cells
// that a class does not mention keep what SetupRow left in them. StoreRow is the counterpart and
// has to use the same columns.
void VarDefGrid::ShowRow(int row, const CVarDefEntry& e) {
    SetupRow(row, e.GetKind());
    if (const auto* v = dynamic_cast<const CVarDefVariable*>(&e)) {
        SetCellText(row, 1, v->desc);
        SetCellText(row, 2, v->varName);
        ShowFormula(row, v->value);
        SetCellComboText(row, 4, v->unit);
        SetCellCheck(row, 5, v->bExported);
    } else if (const auto* u = dynamic_cast<const CVarDefUeberschrift*>(&e)) {
        SetCellText(row, 1, u->title);
    } else if (const auto* b = dynamic_cast<const CVarDefBerechnung*>(&e)) {
        SetCellText(row, 1, b->desc);
        ShowFormula(row, b->value);
        SetCellComboText(row, 4, b->unit);
    } else if (const auto* t = dynamic_cast<const CVarDefText*>(&e)) {
        SetCellText(row, 1, t->text);
    } else if (const auto* a = dynamic_cast<const CVarDefAbbildung*>(&e)) {
        SetCellText(row, 1, a->fileName);
        SetCellDouble(row, 3, a->dWidth);
        SetCellDouble(row, 4, a->dHeight);
    } else if (const auto* s = dynamic_cast<const CVarDefSkizze*>(&e)) {
        SetCellDouble(row, 3, s->dWidth);
        SetCellDouble(row, 4, s->dHeight);
    } else if (const auto* w = dynamic_cast<const CVarDefWertUebernahme*>(&e)) {
        std::string pfad;
        // A path such as "A\B" is shown as "A - B". StoreRow does not read this cell back, so the
        // replacement cannot damage the stored path.
        for (const char c : w->data.varPath) pfad += c == '\\' ? std::string(" - ") : std::string(1, c);
        SetCellText(row, 1, pfad);
        SetCellText(row, 2, w->data.varName);
        SetCellDouble(row, 3, w->data.value);
        SetCellText(row, 4, w->data.unit);
    } else if (const auto* m = dynamic_cast<const CVarDefSummeTabelle*>(&e)) {
        SetCellText(row, 1, m->desc);
        SetCellText(row, 2, m->varName);
        SetCellDouble(row, 3, m->value);
        SetCellComboText(row, 4, m->unit);
        SetCellCheck(row, 5, m->bExported);
    }
}

// Writes the cells into an entry whose class must already match the row's kind; ExchangeData sees
// to that beforehand. There is no branch for taken values, so their data stays as the dialog left
// it. Picture and sketch bytes are not held in cells either, and fileBuffer is left alone.
void VarDefGrid::StoreRow(int row, CVarDefEntry& e) {
    if (auto* v = dynamic_cast<CVarDefVariable*>(&e)) {
        v->desc = GetCellText(row, 1);
        v->varName = GetCellText(row, 2);
        v->value = GetCellFormula(row, 3);
        v->unit = GetCellComboText(row, 4);
        v->bExported = GetCellCheck(row, 5);
    } else if (auto* u = dynamic_cast<CVarDefUeberschrift*>(&e)) {
        u->title = GetCellText(row, 1);
    } else if (auto* b = dynamic_cast<CVarDefBerechnung*>(&e)) {
        b->desc = GetCellText(row, 1);
        b->value = GetCellFormula(row, 3);
        b->unit = GetCellComboText(row, 4);
    } else if (auto* t = dynamic_cast<CVarDefText*>(&e)) {
        t->text = GetCellText(row, 1);
    } else if (auto* a = dynamic_cast<CVarDefAbbildung*>(&e)) {
        a->fileName = GetCellText(row, 1);
        a->dWidth = GetCellDouble(row, 3);
        a->dHeight = GetCellDouble(row, 4);
    } else if (auto* s = dynamic_cast<CVarDefSkizze*>(&e)) {
        s->dWidth = GetCellDouble(row, 3);
        s->dHeight = GetCellDouble(row, 4);
    } else if (auto* m = dynamic_cast<CVarDefSummeTabelle*>(&e)) {
        m->desc = GetCellText(row, 1);
        m->varName = GetCellText(row, 2);
        m->value = GetCellDouble(row, 3);
        m->unit = GetCellComboText(row, 4);
        m->bExported = GetCellCheck(row, 5);
    }
}

void VarDefGrid::ExchangeData(bool save) {
    if (!position_) return;
    CVarDefList& list = position_->m_varDefs;
    if (!save) {
        // Shrinking to the title row first throws the old rows away, so no cell state of the
        // previous content is reused. Three entries then give five rows: titles, entries and input
        // line.
        ChangeRowCount(1);
        ChangeRowCount(list.GetSize() + 2);
        // Updated before the rows are filled, so that they show the list's current state.
        list.UpdateVarTable();
        for (int i = 0; i < list.GetSize(); ++i)
            if (const CVarDefEntry* e = list.GetAt(i)) ShowRow(i + 1, *e);
        SetupRow(GetRowCount() - 1, kVarDefVariable);
        SetCellComboIndex(GetRowCount() - 1, 0, -1);
        SetContextMenu();
        return;
    }
    int n = ListRows();
    // The input line counts once it has a kind: with three entries, n is 3 while the line is
    // unused and 4 after a kind is chosen.
    if (KindOf(GetRowCount() - 1) >= 0) ++n;
    list.SetSize(n);
    for (int i = 0; i < n; ++i) {
        const int kind = KindOf(i + 1);
        // A slot can be empty after SetSize has enlarged the list; it gets a new entry of the
        // row's kind. An existing entry has its type adjusted instead, so that the class fits
        // before StoreRow casts it.
        if (list.GetAt(i) == nullptr) {
            list.SetAt(i, CreateVarDefEntry(kind));
        } else {
            list.SetEntryType(i, kind);
        }
        // The test skips a slot for which no entry could be made.
        if (CVarDefEntry* e = list.GetAt(i)) StoreRow(i + 1, *e);
    }
    // Runs after the loop because a formula may use names from other rows, which must all be
    // stored first.
    list.UpdateVarTable();
    Redraw();
}

// Rewrites only the value column, so the other cells keep their contents and layout. It cannot
// replace ExchangeData(false) after a change of kind or row order.
void VarDefGrid::ShowValues() {
    if (!position_) return;
    CVarDefList& list = position_->m_varDefs;
    // Bounded by both list and grid, since the two can differ in length between a store and a
    // reload.
    for (int i = 0; i < list.GetSize() && i + 1 < GetRowCount(); ++i) {
        CVarDefEntry* e = list.GetAt(i);
        if (auto* v = dynamic_cast<CVarDefVariable*>(e)) ShowFormula(i + 1, v->value);
        if (auto* b = dynamic_cast<CVarDefBerechnung*>(e)) ShowFormula(i + 1, b->value);
        if (auto* m = dynamic_cast<CVarDefSummeTabelle*>(e)) SetCellDouble(i + 1, 3, m->value);
    }
}

// Brings list, grid and position into step: the cells are stored first, the values shown next, and
// the position's variables and drawings updated last. Callers also use it to make sure that the
// entry at row - 1 exists and matches the row before they change it.
void VarDefGrid::RefreshValues() {
    if (!position_) return;
    ExchangeData(true);
    ShowValues();
    position_->UpdateVariables();
    position_->Redraw2D(0);
    position_->Redraw3D(0);
}

void VarDefGrid::OnCellSelecting(int row, int col) {
    CTypedGridCtrl::OnCellSelecting(row, col);
    // The titles change only for rows backed by an entry; on the input line those of the last
    // selected entry remain.
    if (!position_ || row < 1 || row > ListRows()) return;
    if (const CVarDefEntry* e = position_->m_varDefs.GetAt(row - 1)) SetTitlesForKind(e->GetKind());
}

// Compares one cell with the stored entry, so that leaving a cell unchanged does not set off a
// recalculation and redraw. Columns without a comparison give false, for example the file name of
// a picture, which is read-only in the grid.
bool VarDefGrid::Changed(int row, int col, const CVarDefEntry& e) {
    const auto formel = [&](const CFormulaValue& stored) {
        CFormulaValue jetzt = GetCellFormula(row, col);
        CFormulaValue alt = stored;
        // An expression that gives the same number is still a new input.
        return jetzt.GetValue() != alt.GetValue() || jetzt.GetText() != alt.GetText();
    };
    if (const auto* v = dynamic_cast<const CVarDefVariable*>(&e)) {
        switch (col) {
            case 1:
                return GetCellText(row, 1) != v->desc;
            case 2:
                return GetCellText(row, 2) != v->varName;
            case 3:
                return formel(v->value);
            case 4:
                return GetCellComboText(row, 4) != v->unit;
            case 5:
                return GetCellCheck(row, 5) != v->bExported;
        }
    } else if (const auto* u = dynamic_cast<const CVarDefUeberschrift*>(&e)) {
        return col == 1 && GetCellText(row, 1) != u->title;
    } else if (const auto* b = dynamic_cast<const CVarDefBerechnung*>(&e)) {
        if (col == 1) return GetCellText(row, 1) != b->desc;
        if (col == 3) return formel(b->value);
        if (col == 4) return GetCellComboText(row, 4) != b->unit;
    } else if (const auto* t = dynamic_cast<const CVarDefText*>(&e)) {
        return col == 1 && GetCellText(row, 1) != t->text;
    } else if (const auto* a = dynamic_cast<const CVarDefAbbildung*>(&e)) {
        if (col == 3) return GetCellDouble(row, 3) != a->dWidth;
        if (col == 4) return GetCellDouble(row, 4) != a->dHeight;
    } else if (const auto* s = dynamic_cast<const CVarDefSkizze*>(&e)) {
        if (col == 3) return GetCellDouble(row, 3) != s->dWidth;
        if (col == 4) return GetCellDouble(row, 4) != s->dHeight;
    } else if (const auto* m = dynamic_cast<const CVarDefSummeTabelle*>(&e)) {
        switch (col) {
            case 1:
                return GetCellText(row, 1) != m->desc;
            case 2:
                return GetCellText(row, 2) != m->varName;
            case 3:
                return GetCellDouble(row, 3) != m->value;
            case 4:
                return GetCellComboText(row, 4) != m->unit;
            case 5:
                return GetCellCheck(row, 5) != m->bExported;
        }
    }
    return false;
}

// Checks a changed name of a variable or table sum against the names in the list. On refusal it
// puts the stored name back and returns false, which keeps OnCellEdited from storing. Other
// columns, kinds without a name of their own and an unchanged name pass unchecked.
bool VarDefGrid::NameAccepted(int row, int col, const CVarDefEntry& e) {
    if (col != 2) return true;
    std::string alt;
    if (const auto* v = dynamic_cast<const CVarDefVariable*>(&e))
        alt = v->varName;
    else if (const auto* m = dynamic_cast<const CVarDefSummeTabelle*>(&e))
        alt = m->varName;
    else
        return true;
    const std::string name = GetCellText(row, 2);
    if (name == alt) return true;
    // Passes the index of the row's own entry; the check of a new line in OnCellEdited has no such
    // entry and omits it.
    const std::string grund = PruefeVariablenName(name, VariablenNamen(position_->m_varDefs, row - 1));
    if (grund.empty()) return true;
    ui::MessageBox(grund, T("Variable"), ui::MsgButtons::Ok, ui::MsgIcon::Warning);
    SetCellText(row, 2, alt);
    return false;
}

// Tests a formula before the cell takes it. Blank text, other columns and kinds without a formula
// go to the base class. The entry index is row - 1, which for the input line lies just behind the
// last entry.
bool VarDefGrid::ValidateEdit(int row, int col, const std::string& text) {
    const int kind = KindForInput(row);
    if (!position_ || col != kFormelSpalte || (kind != kVarDefVariable && kind != kVarDefBerechnung) ||
        text.find_first_not_of(" \t") == std::string::npos || row < 1)
        return CTypedGridCtrl::ValidateEdit(row, col, text);
    const std::string grund = position_->m_varDefs.NichtAuswertbar(row - 1, text);
    if (grund.empty()) return true;
    ui::MessageBox(grund + T(". Bitte ändern"), T("Variable"), ui::MsgButtons::Ok, ui::MsgIcon::Warning);
    // Returning false only says that the text was turned down; refused_ carries it to
    // OnEndEditCell, which puts it back into the cell.
    refused_ = text;
    return false;
}

void VarDefGrid::OnEndEditCell(int row, int col, const std::string& text) {
    // Cleared before the base call, so that a refusal left from an earlier edit is not applied to
    // this cell. If it is set afterwards, the text was refused during this call.
    refused_.reset();
    CTypedGridCtrl::OnEndEditCell(row, col, text);
    if (!refused_ || !position_) return;
    // Falling back to the cell's old value would put a number in place of what was typed (0 in a new
    // row): the formula stays as typed, in the cell and in the row, until the engineer mends it.
    const CFormulaValue typed = FormelWieGetippt(*refused_);
    // Cleared before the grid is changed further, as typed already holds what is needed.
    refused_.reset();
    SetCellFormula(row, col, typed);
    // A refused formula in the input line still makes an entry: the line becomes a variable if it
    // has no kind, and a fresh input line follows it. This comes before RefreshValues, which
    // stores the rows.
    if (row == GetRowCount() - 1) {
        if (KindOf(row) < 0) SetCellComboIndex(row, 0, kVarDefVariable);
        NeueZeile();
    }
    RefreshValues();
}

// Decides what a finished edit means. In the input line it starts a new entry and appends the next
// input line; in an existing row it stores only if the kind no longer fits or the cell differs
// from the entry.
void VarDefGrid::OnCellEdited(int row, int col, int) {
    // A kind chosen in column 0 is taken when its list closes.
    if (!position_ || col == 0) return;
    if (row == GetRowCount() - 1) {
        if (KindOf(row) < 0) {
            // Typed before a kind was chosen: the line is laid out as a variable and becomes one,
            // rather than what was typed being dropped when the grid is stored.
            if (GetItemText(row, col).find_first_not_of(" \t") == std::string::npos) return;
            SetCellComboIndex(row, 0, kVarDefVariable);
        }
        if (col == 2) {
            const std::string name = GetCellText(row, 2);
            const std::string grund = PruefeVariablenName(name, VariablenNamen(position_->m_varDefs));
            // An empty name is accepted here. A refused one is cleared, and the early return means
            // that no new input line is appended.
            if (!name.empty() && !grund.empty()) {
                ui::MessageBox(grund, T("Variable"), ui::MsgButtons::Ok, ui::MsgIcon::Warning);
                SetCellText(row, 2, "");
                return;
            }
        }
        NeueZeile();
        RefreshValues();
        return;
    }
    if (row < 1 || row > ListRows()) return;
    const CVarDefEntry* e = position_->m_varDefs.GetAt(row - 1);
    // Without an entry of the same kind there is nothing to compare the cell with, so the whole
    // grid is stored, which also brings the entry's type into line.
    if (e == nullptr || KindOf(row) != e->GetKind()) {
        RefreshValues();
        return;
    }
    // The values of such a row are set by the take-over dialog and not by typing.
    if (e->GetKind() == kVarDefWertUebernahme) return;
    if (!NameAccepted(row, col, *e)) return;
    if (Changed(row, col, *e)) RefreshValues();
}

// Applies a chosen kind in two steps: RefreshValues stores the row under the new kind, and the
// reload then lays its cells out for it. RefreshValues alone would leave the old cell types, as it
// rewrites only values. The reload rebuilds the rows, so the cell is selected again at the end.
void VarDefGrid::OnCellComboClosed(int row, int col, int) {
    if (col != 0) return;
    if (row == GetRowCount() - 1 && KindOf(row) >= 0) NeueZeile();
    RefreshValues();
    ExchangeData(false);
    GotoCell(row, 0);
}

void VarDefGrid::OnCellButtonClicked(int row, int col) {
    if (!position_) return;
    // A button in the input line first gets a new line below it, so the clicked row counts as an
    // ordinary entry row in the steps that follow.
    if (row == GetRowCount() - 1) NeueZeile();
    const int kind = KindOf(row);
    if (col == 2 && kind == kVarDefAbbildung) PictureButton(row);
    if (col == 2 && kind == kVarDefSkizze) SketchButton(row);
    if (col == 5 && kind == kVarDefWertUebernahme) TakeOverButton();
}

void VarDefGrid::PictureButton(int row) {
    ui::FileDialog dlg(true, "*.emf", "",
                       T("emf Dateien (*.emf)|*.emf|Bitmap Dateien (*.bmp)|*.bmp|Alle Dateien (*.*)|*.*||"),
                       this);
    if (dlg.DoModal() != ui::IDOK) return;
    bool ok = false;
    // The file is read before anything is stored, so cancelling or a failed read leaves list and
    // grid untouched.
    std::vector<std::uint8_t> bytes = LiesDatei(dlg.GetPathName(), ok);
    if (!ok) return;  // a file that cannot be read changes nothing
    // Makes sure that the list holds a picture entry at row - 1 before it is fetched; a kind just
    // chosen might not be stored yet.
    RefreshValues();
    if (auto* a = dynamic_cast<CVarDefAbbildung*>(position_->m_varDefs.GetAt(row - 1))) {
        a->fileName = dlg.GetFileName();
        a->fileBuffer = std::move(bytes);
        // The cell has to follow the entry, because the next RefreshValues writes the cells back
        // and would restore the old file name.
        SetCellText(row, 1, a->fileName);
    }
    RefreshValues();
}

void VarDefGrid::SketchButton(int row) {
    std::string programm;
    settings::theRegSettings().ReadString("", "sketchProgram", &programm, "");
    if (programm.empty()) {
        ui::MessageBox(T("Es ist kein Skizzenprogramm eingestellt."), T("Skizze"), ui::MsgButtons::Ok,
                       ui::MsgIcon::Information);
        return;
    }
    // The program writes its picture into a folder of this run only, so a
    // stale picture of an earlier run can never be taken.
    const os::PrivateTempFolder ordner("kelf-skizze");
    if (!ordner.valid()) return;
    const std::filesystem::path bild = ordner.path() / "xxxx.emf";
    // A failure of the program is reported, but the picture file decides what happens next: if it
    // cannot be opened, the entry keeps its old sketch.
    kelf::ZeigeNachricht(util::RunProcessAndWait({programm, bild.string()}).failure);
    bool ok = false;
    std::vector<std::uint8_t> bytes = LiesDatei(bild, ok);
    if (!ok) return;
    RefreshValues();
    // Needs no matching cell update, since StoreRow copies only the width and height of a sketch.
    if (auto* s = dynamic_cast<CVarDefSkizze*>(position_->m_varDefs.GetAt(row - 1)))
        s->fileBuffer = std::move(bytes);
    RefreshValues();
}

// Stores the grid first, so that the dialog works on the current list. After OK the list may hold
// changes the grid does not show; it is loaded before RefreshValues, whose store would otherwise
// overwrite them with the old rows. The last load shows the rows after recalculation. Cancelling
// skips all of this.
void VarDefGrid::TakeOverButton() {
    RefreshValues();
    DlgImportVal dlg(this);
    dlg.SetData(position_);
    if (dlg.DoModal() != ui::IDOK) return;
    ExchangeData(false);
    RefreshValues();
    ExchangeData(false);
}

// Rebuilds the whole menu, because its items are bound to fixed row ranges and carry check marks
// read from the entries. It therefore has to run again whenever rows are added or removed or a
// format changes.
void VarDefGrid::SetContextMenu() {
    RemoveContextMenuItems();
    if (!position_) return;
    const int n = ListRows();
    if (n < 1) return;
    AddContextMenuItem(1, 0, n, 6, T("Zeile löschen"), kLoeschen);
    AddContextMenuItem(1, 0, n, 6, T("Zeile kopieren"), kKopieren);
    // Moving needs at least two entries. With three, the upward commands cover rows 2 to 3 and the
    // downward ones rows 1 to 2, so the first row cannot go up nor the last one down.
    if (n >= 2) {
        AddContextMenuItem(2, 1, n, 6, "SeparatorUp", -1);
        AddContextMenuItem(2, 1, n, 6, T("Zeile nach oben schieben"), kHoch);
        AddContextMenuItem(2, 1, n, 6, T("Zeile an den Anfang schieben"), kAnfang);
        AddContextMenuItem(1, 0, n - 1, 6, "SeparatorDown", -1);
        AddContextMenuItem(1, 0, n - 1, 6, T("Zeile nach unten schieben"), kRunter);
        AddContextMenuItem(1, 0, n - 1, 6, T("Zeile ans Ende schieben"), kEnde);
    }
    static const char* formate[] = {"Format\\Fett",      "Format\\Kursiv",       "Format\\Unterstrichen",
                                    "Format\\Zentriert", "Format\\Rechtsbündig", "Format\\Blocksatz"};
    static const int groessen[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22};
    CVarDefList& list = position_->m_varDefs;
    for (int r = 1; r <= n; ++r) {
        const CVarDefEntry* e = list.GetAt(r - 1);
        if (!e) continue;
        AddContextMenuItem(r, 1, r, 1, "SeparatorFormat", -1);
        // Bit b of format belongs to the item b: a format of 5 has bits 0 and 2 set and checks
        // "Fett" and "Unterstrichen".
        for (int b = 0; b < 6; ++b)
            AddContextMenuItem(r, 1, r, 1, T(formate[b]), kFormatErst + b, (e->format & (1 << b)) != 0);
        AddContextMenuItem(r, 1, r, 1, T("Schriftgrad\\Standard"), kSchriftStandard, e->textHeight == 0);
        // The command id carries the size itself as an offset, so size 12 is kSchriftStandard + 12
        // and offset 0 means the standard size. The ids must stay below kStellenErst, where the
        // decimal places begin.
        for (const int g : groessen)
            AddContextMenuItem(r, 1, r, 1, "Schriftgrad\\" + std::to_string(g), kSchriftStandard + g,
                               e->textHeight == g);
        const int k = e->GetKind();
        // Only these kinds have a value in column 3 whose decimal places can be chosen.
        if (k == kVarDefVariable || k == kVarDefBerechnung || k == kVarDefWertUebernahme ||
            k == kVarDefSummeTabelle) {
            AddContextMenuItem(r, 3, r, 3, "SeparatorDigits", -1);
            for (int d = 0; d <= 6; ++d)
                AddContextMenuItem(
                    r, 3, r, 3,
                    d == 0 ? T("Nachkommastellen\\Keine") : "Nachkommastellen\\" + std::to_string(d),
                    kStellenErst + d, e->digits == d);
        }
    }
}

// Stores the grid, changes the list and loads it back. The input line has no entry, so commands on
// it are ignored.
void VarDefGrid::OnContextMenuCommand(int row, int, int id) {
    if (!position_) return;
    const int n = ListRows();
    if (row < 1 || row > n) return;
    // Comes before the entry is fetched, since storing may exchange entries whose kind has changed
    // and a pointer taken earlier could be stale.
    RefreshValues();
    CVarDefList& list = position_->m_varDefs;
    const int i = row - 1;
    CVarDefEntry* e = list.GetAt(i);
    if (id == kLoeschen) {
        list.RemoveAt(i);
    } else if (id == kKopieren && e) {
        // The copy is a new object of the same kind, placed directly below the original, which
        // keeps its row.
        auto kopie = CreateVarDefEntry(e->GetKind());
        if (kopie) {
            kopie->Copy(*e);
            list.InsertAt(i + 1, std::move(kopie));
        }
    } else if (id == kHoch || id == kAnfang) {
        // The first entry is already at the top, so neither command has anything to move.
        if (i == 0) return;
        list.Move(i, id == kHoch ? i - 1 : 0);
    } else if (id == kRunter || id == kEnde) {
        if (i == n - 1) return;
        list.Move(i, id == kRunter ? i + 1 : n - 1);
    } else if (id >= kFormatErst && id < kSchriftStandard && e) {
        // Toggles one bit and leaves the others: a format of 1 with id kFormatErst + 1 becomes 3,
        // and the same command again gives 1.
        e->format ^= 1 << (id - kFormatErst);
    } else if (id >= kSchriftStandard && id < kStellenErst && e) {
        // Undoes the offset from SetContextMenu: kSchriftStandard + 12 gives 12, and
        // kSchriftStandard itself gives 0 for the standard size.
        e->textHeight = id - kSchriftStandard;
    } else if (id >= kStellenErst && e) {
        e->digits = id - kStellenErst;
    } else {
        return;
    }
    // The reload has to come before RefreshValues, whose store would otherwise write the old rows
    // over the changed list. It also rebuilds the menu with the new check marks.
    ExchangeData(false);
    RefreshValues();
}
