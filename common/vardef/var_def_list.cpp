/*
 * Keeps the ordered rows of the preamble table, reads and writes them as the "vardef" element and
 * evaluates them from top to bottom. Variable and sum rows own a table each, and these form a
 * chain that starts at table_; a formula looks up names in the nearest such table above it and,
 * through the parents, in those further up. Rechain only connects the tables, while UpdateVarTable
 * also computes and stores the numbers. Changes to the row order must be followed by one of them,
 * because the chain consists of raw pointers into the rows. Slots may be null, and loops over the
 * rows have to allow for that.
 */
#include "common/vardef/var_def_list.h"

#include <algorithm>

#include "foundation/expr/angle_unit.h"
#include "foundation/expr/typed_formula.h"
#include "platform/tramo/tramo.h"

namespace {

constexpr double kVarDefVersion = 1.1;
// A slot count beyond this is not believed from the document alone: a corrupt
// count must not allocate gigabytes of empty slots. The list is then as long
// as its highest stored index needs.
constexpr int kMaxTrustedSlots = 1 << 16;

// A negative count becomes 0, and one up to 65536 is taken as stored. Above that the highest
// usable "idx" decides: a stored count of 1000000 with a highest index of 11 gives 12 slots.
int TrustedSlotCount(QXDOM_HANDLE vardef, const char* countName, const char* childName) {
    const int stored = std::max(QXDOM_GetInt(vardef, countName), 0);
    if (stored <= kMaxTrustedSlots) return stored;
    int needed = 0;
    for (QXDOM_HANDLE child = QXDOM_FindFirstChild(vardef, childName); child != 0;
         child = QXDOM_FindNextChild(child, childName)) {
        const int index = QXDOM_GetInt(child, "idx");
        // The upper bound also keeps index + 1 from overflowing, since index is then below another
        // int.
        if (index >= 0 && index < stored) needed = std::max(needed, index + 1);
    }
    return std::min(needed, stored);
}

// Empties an element in place (attributes and children), so that it keeps its
// place among its siblings.
void EmptyElement(QXDOM_HANDLE element) {
    // The names are collected first, so that the walk over the attributes never has to continue
    // from one that was just deleted.
    std::vector<std::string> names;
    for (QXDOM_HANDLE attr = QXDOM_GetFirstAttrHandle(element); attr != 0;
         attr = QXDOM_GetNextAttrHandle(attr))
        names.push_back(QXDOM_GetAttrNameByHandle(attr));
    for (const std::string& name : names) QXDOM_DeleteAttr(element, name);
    // The first child is looked up afresh after each deletion. The break is needed because a child
    // that cannot be deleted would be found again without end.
    for (QXDOM_HANDLE child = QXDOM_FindFirstChild(element, ""); child != 0;
         child = QXDOM_FindFirstChild(element, ""))
        if (QXDOM_DeleteElement(child) == 0) break;
}

}  // namespace

CVarDefList::CVarDefList() {
    table_.SetParent(nullptr);
    // The definitions take angles in the user's unit, as the position's own formulas do.
    table_.SetAngleUnit(ReadAngleUnit());
}

CVarDefList::~CVarDefList() = default;

// Null means either an index out of range or an empty slot. The row stays owned by the list, so
// the pointer ends with the row.
CVarDefEntry* CVarDefList::GetAt(int index) const {
    if (index < 0 || index >= GetSize()) return nullptr;
    return rows_[static_cast<std::size_t>(index)].get();
}

// Takes ownership even when the index is out of range; the row passed in is then destroyed. A null
// row empties the slot.
void CVarDefList::SetAt(int index, std::unique_ptr<CVarDefEntry> row) {
    if (index < 0 || index >= GetSize()) return;
    rows_[static_cast<std::size_t>(index)] = std::move(row);
    // The replaced row is gone, and with it perhaps the table that the rows below were pointing
    // to, so the chain has to be rebuilt at once.
    Rechain();
}

void CVarDefList::InsertAt(int index, std::unique_ptr<CVarDefEntry> row) {
    // An index out of range is moved to the nearest end: with three rows, -1 inserts at the front
    // and 99 appends.
    index = std::clamp(index, 0, GetSize());
    rows_.insert(rows_.begin() + index, std::move(row));
    Rechain();
}

void CVarDefList::RemoveAt(int index) {
    if (index < 0 || index >= GetSize()) return;
    rows_.erase(rows_.begin() + index);
    Rechain();
}

void CVarDefList::Move(int from, int to) {
    const int n = GetSize();
    if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
    const auto first = rows_.begin();
    // `to` is the row's index after the move, and the rows between shift by one place. From A B C
    // D, Move(0, 2) gives B C A D and Move(2, 0) gives C A B D.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    Rechain();
}

void CVarDefList::SetEntryType(int index, int kind) {
    if (index < 0 || index >= GetSize()) return;
    const CVarDefEntry* old = GetAt(index);
    // Choosing the same kind again must not lose what was entered. A change of kind starts with a
    // default row and drops the old content; an unknown kind leaves an empty slot.
    if (old != nullptr && old->GetKind() == kind) return;
    SetAt(index, CreateVarDefEntry(kind));
}

void CVarDefList::SetSize(int n) {
    // Added slots are null until SetAt or SetEntryType fills them; rows cut off at the end are
    // destroyed.
    rows_.resize(static_cast<std::size_t>(std::max(n, 0)));
    Rechain();
}

void CVarDefList::RemoveAll() {
    rows_.clear();
    bPageBreak = 0;
    warned = 0;
}

// With a handler set, the message goes straight to it; otherwise it is kept in meldungen for
// later.
void CVarDefList::Melde(PositionsMeldung meldung) {
    if (melde)
        melde(meldung);
    else
        meldungen.push_back(std::move(meldung));
}

void CVarDefList::ReadData(QXDOM_HANDLE input) {
    const QXDOM_HANDLE vardef = QXDOM_FindFirstChild(input, "vardef");
    // A document without the element leaves the rows and the page-break setting as they were.
    if (vardef == 0) return;
    if (QXDOM_FindNextChild(vardef, "vardef") != 0) {
        Melde({MeldungsArt::Warnung,
               TRAMO_Translate(
                   "Vomo Eingabe", "morv_i_common", "DlgVarDef",
                   "Die Vortexttabelle ist im Dokument mehrfach vorhanden. Es wird die erste gelesen; "
                   "die weiteren bleiben unverändert im Dokument.")});
    }
    // Version 0 selects the older layout with "var" children. WriteData always writes 1.1, so a
    // table in that layout is converted when it is saved.
    if (QXDOM_GetDouble(vardef, "version") == 0.0) {
        ReadDataOld(vardef);
    } else {
        const int count = TrustedSlotCount(vardef, "numOfEntries", "entry");
        rows_.clear();
        rows_.resize(static_cast<std::size_t>(count));
        for (QXDOM_HANDLE entry = QXDOM_FindFirstChild(vardef, "entry"); entry != 0;
             entry = QXDOM_FindNextChild(entry, "entry")) {
            const int index = QXDOM_GetInt(entry, "idx");
            // Entries may stand in any order, since "idx" decides the slot. One outside the count
            // is skipped, and of two with the same index the later one stays.
            if (index < 0 || index >= count) continue;
            std::unique_ptr<CVarDefEntry> row = CreateVarDefEntry(QXDOM_GetInt(entry, "type"));
            // A type without a class leaves the slot null, and the rows after it keep their
            // positions.
            if (row) row->ReadData(entry, [this](const PositionsMeldung& m) { Melde(m); });
            rows_[static_cast<std::size_t>(index)] = std::move(row);
        }
        bPageBreak = QXDOM_GetInt(vardef, "bPageBreak");
    }
    // Re-reads the sources after the rows are in place. The return value is not needed here,
    // because a failure stays in the record's error text, where HasUnavailableValues finds it. The
    // rows are not chained by reading; UpdateVarTable does that before the values are used.
    for (auto& row : rows_)
        if (auto* taken = dynamic_cast<CVarDefWertUebernahme*>(row.get()))
            taken->data.Update(GetProjectFolder());
}

// The older layout knows just headings and variables. Its rows keep the default format, decimals
// and text height, and no variable is marked as exported.
void CVarDefList::ReadDataOld(QXDOM_HANDLE vardef) {
    const int count = TrustedSlotCount(vardef, "numOfVars", "var");
    rows_.clear();
    rows_.resize(static_cast<std::size_t>(count));
    for (QXDOM_HANDLE var = QXDOM_FindFirstChild(vardef, "var"); var != 0;
         var = QXDOM_FindNextChild(var, "var")) {
        const int index = QXDOM_GetInt(var, "idx");
        if (index < 0 || index >= count) continue;
        if (QXDOM_GetInt(var, "bHeader") != 0) {
            auto heading = std::make_unique<CVarDefUeberschrift>();
            heading->title = QXDOM_GetString(var, "name");
            rows_[static_cast<std::size_t>(index)] = std::move(heading);
        } else {
            auto variable = std::make_unique<CVarDefVariable>();
            variable->desc = QXDOM_GetString(var, "name");
            variable->varName = QXDOM_GetString(var, "shortName");
            variable->value.ReadDom(var, "val");
            variable->unit = QXDOM_GetString(var, "unit");
            rows_[static_cast<std::size_t>(index)] = std::move(variable);
        }
    }
}

void CVarDefList::WriteData(QXDOM_HANDLE input) const {
    if (input == 0) return;
    QXDOM_HANDLE vardef = QXDOM_FindFirstChild(input, "vardef");
    // Tells whether a second "vardef" exists. ReadData takes the first one, so deleting that would
    // bring the second to the front on the next reading.
    const bool othersKept = vardef != 0 && QXDOM_FindNextChild(vardef, "vardef") != 0;
    // Without rows the element goes, unless it carries the page-break setting the user chose.
    if (rows_.empty() && !othersKept && bPageBreak == 0) {
        if (vardef != 0) QXDOM_DeleteElement(vardef);
        return;
    }
    // The element that was read is rewritten in place; with duplicates an
    // empty list is written as an empty table so that a duplicate left in the
    // document does not come back as the first one.
    if (vardef != 0)
        EmptyElement(vardef);
    else
        vardef = QXDOM_AddChildElement(input, "vardef");
    QXDOM_SetDouble(vardef, "version", kVarDefVersion);
    // Empty slots are counted but get no entry. Rows at 0 and 2 with a gap between them give a
    // count of 3 and the indexes 0 and 2, so the gap is there again after reading.
    QXDOM_SetInt(vardef, "numOfEntries", GetSize());
    for (int i = 0; i < GetSize(); ++i) {
        const CVarDefEntry* row = GetAt(i);
        if (row == nullptr) continue;
        const QXDOM_HANDLE entry = QXDOM_AddChildElement(vardef, "entry");
        QXDOM_SetInt(entry, "idx", i);
        QXDOM_SetInt(entry, "type", row->GetKind());
        row->WriteData(entry);
    }
    QXDOM_SetInt(vardef, "bPageBreak", bPageBreak);
}

void CVarDefList::WriteExports(QXDOM_HANDLE exports) const {
    if (exports == 0) return;
    const auto writeValue = [exports](const std::string& desc, const std::string& varName, double value,
                                      const std::string& unit) {
        // A value written by an earlier save is replaced, not repeated: a
        // stale first copy would be what other positions take over.
        QXDOM_HANDLE element = QXDOM_FindFirstChildWithAttr(exports, "desc", desc);
        // Other elements, such as folders, can carry the same "desc"; only one named "value" may
        // be overwritten. Two exported rows with the same description therefore share one element,
        // and the lower row's value stays.
        while (element != 0 && QXDOM_GetElementName(element) != "value")
            element = QXDOM_FindNextChildWithAttr(element, "desc", desc);
        if (element == 0) element = QXDOM_AddChildElement(exports, "value");
        QXDOM_SetString(element, "desc", desc);
        QXDOM_SetString(element, "varName", varName);
        QXDOM_SetDouble(element, "val", value);
        QXDOM_SetString(element, "unit", unit);
    };
    for (const auto& row : rows_) {
        if (const auto* variable = dynamic_cast<const CVarDefVariable*>(row.get())) {
            // A variable's table holds just its own variable, so the first item is the one wanted.
            // It is empty before UpdateVarTable has run, and then the formula is evaluated
            // instead.
            if (variable->bExported == 1) {
                // The number cached by the last UpdateVarTable, not a fresh evaluation.
                const auto it = variable->table.GetVariables().begin();
                const double value =
                    variable->table.GetVariables().empty() ? variable->value.GetValue() : it->second.value;
                writeValue(variable->desc, variable->varName, value, variable->unit);
            }
        } else if (const auto* sum = dynamic_cast<const CVarDefSummeTabelle*>(row.get())) {
            if (sum->bExported == 1) writeValue(sum->desc, sum->varName, sum->value, sum->unit);
        }
    }
}

// Connects the tables without computing anything. For the rows a, b and a calculation, a sees
// table_, b sees a's table and the calculation sees b's, whose parents lead back to table_. Other
// kinds do not change the provider.
void CVarDefList::Rechain() {
    CVariableTable* provider = &table_;
    for (auto& row : rows_) {
        if (auto* variable = dynamic_cast<CVarDefVariable*>(row.get())) {
            // The formula gets the provider before the row's own table takes over that part, so a
            // variable cannot see itself.
            variable->value.SetVariableTable(*provider);
            variable->table.SetParent(provider);
            provider = &variable->table;
        } else if (auto* calculation = dynamic_cast<CVarDefBerechnung*>(row.get())) {
            calculation->value.SetVariableTable(*provider);
        } else if (auto* sum = dynamic_cast<CVarDefSummeTabelle*>(row.get())) {
            sum->table.SetParent(provider);
            provider = &sum->table;
        }
    }
}

// Recomputes the whole table in one pass from top to bottom. Each formula finds the finished
// numbers of the rows above it, which is why the order of the steps matters. Existing numbers are
// removed first, so that a renamed or deleted variable does not linger.
void CVarDefList::UpdateVarTable() {
    for (auto& row : rows_) {
        if (auto* variable = dynamic_cast<CVarDefVariable*>(row.get())) variable->table.RemoveAll();
        if (auto* sum = dynamic_cast<CVarDefSummeTabelle*>(row.get())) sum->table.RemoveAll();
    }
    table_.RemoveAll();
    table_.SetParent(nullptr);
    for (auto& row : rows_) {
        // Taken values go into the root table before the first formula is evaluated, so a row can
        // use them even when the take-over row stands below it.
        if (const auto* taken = dynamic_cast<const CVarDefWertUebernahme*>(row.get())) {
            const ImportData& data = taken->data;
            // The name is qualified by replacing the last part of the path: varPath
            // "P1\Auflager\A1" with varName "P1_A1" gives "P1\Auflager\P1_A1". A path without a
            // backslash leaves the bare varName.
            const std::size_t slash = data.varPath.rfind('\\');
            const std::string fullName =
                slash == std::string::npos ? data.varName : data.varPath.substr(0, slash + 1) + data.varName;
            table_.SetVariable(fullName, data.desc, data.unit, data.value);
        }
    }

    // Adds up bare numbers without regard to their units. A variable of 2 and a calculation of 3
    // give 5 in a sum row; after another variable of 4 the next sum row shows 9, because a sum row
    // neither resets the total nor adds to it.
    double sum = 0.0;
    CVariableTable* provider = &table_;
    for (auto& row : rows_) {
        // An empty slot does not end a group: the sum runs on across it.
        if (!row) continue;
        switch (row->GetKind()) {
            case kVarDefVariable: {
                auto& variable = static_cast<CVarDefVariable&>(*row);
                variable.value.SetVariableTable(*provider);
                variable.table.SetParent(provider);
                const double value = variable.value.GetValue();
                // Stores the computed number under the variable's name. WriteExports and
                // GetVariables later read it from here and do not evaluate the formula again.
                variable.table.SetVariable(variable.varName, variable.desc, variable.unit, value);
                sum += value;
                provider = &variable.table;
                break;
            }
            case kVarDefBerechnung: {
                auto& calculation = static_cast<CVarDefBerechnung&>(*row);
                calculation.value.SetVariableTable(*provider);
                sum += calculation.value.GetValue();
                break;
            }
            case kVarDefWertUebernahme:
                sum += static_cast<CVarDefWertUebernahme&>(*row).data.value;
                break;
            case kVarDefSummeTabelle: {
                auto& total = static_cast<CVarDefSummeTabelle&>(*row);
                total.value = sum;
                total.table.SetParent(provider);
                total.table.SetVariable(total.varName, total.desc, total.unit, sum);
                provider = &total.table;
                break;
            }
            default:  // heading, text, picture, sketch: a new group starts
                sum = 0.0;
                break;
        }
    }
}

// Fills four parallel vectors in row order, where the same index in each belongs to one variable;
// their former content is dropped.
void CVarDefList::GetVariables(std::vector<std::string>& names, std::vector<std::string>& descriptions,
                               std::vector<std::string>& units, std::vector<double>& values,
                               bool onlyExported) {
    // Recomputes first, so the values are those of the current formulas. It also changes the row
    // tables, which is why the method is not const.
    UpdateVarTable();
    names.clear();
    descriptions.clear();
    units.clear();
    values.clear();
    const auto append = [&](const std::string& name, const std::string& desc, const std::string& unit,
                            double value) {
        names.push_back(name);
        descriptions.push_back(desc);
        units.push_back(unit);
        values.push_back(value);
    };
    for (const auto& row : rows_) {
        if (const auto* variable = dynamic_cast<const CVarDefVariable*>(row.get())) {
            if (onlyExported && variable->bExported != 1) continue;
            const auto& own = variable->table.GetVariables();
            append(variable->varName, variable->desc, variable->unit,
                   own.empty() ? 0.0 : own.begin()->second.value);
        } else if (const auto* sum = dynamic_cast<const CVarDefSummeTabelle*>(row.get())) {
            if (onlyExported && sum->bExported != 1) continue;
            // UpdateVarTable has just set this value, so the sum's own table need not be
            // consulted.
            append(sum->varName, sum->desc, sum->unit, sum->value);
        } else if (const auto* taken = dynamic_cast<const CVarDefWertUebernahme*>(row.get())) {
            // Take-over rows have no export flag and are listed even with onlyExported. The name
            // is built as in UpdateVarTable, so that it matches the one formulas have to use; the
            // two places must stay alike.
            const ImportData& data = taken->data;
            const std::size_t slash = data.varPath.rfind('\\');
            append(
                slash == std::string::npos ? data.varName : data.varPath.substr(0, slash + 1) + data.varName,
                data.desc, data.unit, data.value);
        }
    }
}

namespace {

// The reason with a hint when the missing name is a variable of a row at or below `index`.
std::string MitHinweis(const std::vector<std::unique_ptr<CVarDefEntry>>& rows, int index, std::string grund) {
    // Takes the missing name from between the first two apostrophes of the reason. Without such a
    // pair, or without "nicht definiert" in the text, the reason is returned unchanged, so this
    // depends on the wording of that message.
    const std::size_t a = grund.find('\'');
    const std::size_t b = a == std::string::npos ? a : grund.find('\'', a + 1);
    if (b == std::string::npos || grund.find("nicht definiert") == std::string::npos) return grund;
    const std::string name = grund.substr(a + 1, b - a - 1);
    // Starts at the row itself, so a variable used in its own formula gets the hint too. Rows are
    // shown counted from 1: a name defined at index 3 is reported as "Zeile 4".
    for (std::size_t i = std::max(index, 0); i < rows.size(); ++i) {
        const auto* v = dynamic_cast<const CVarDefVariable*>(rows[i].get());
        const auto* s = dynamic_cast<const CVarDefSummeTabelle*>(rows[i].get());
        if ((v != nullptr && v->varName == name) || (s != nullptr && s->varName == name))
            return grund + "; " + name + " wird erst in Zeile " + std::to_string(i + 1) +
                   " definiert (eine Variable sieht nur die Zeilen über ihr, ein Zirkelbezug ist nicht "
                   "möglich)";
    }
    return grund;
}

// Names a row for a message by its variable name or description and falls back to the line number
// when that is empty, as in "Variable in Zeile 3".
std::string Zeilenname(const CVarDefEntry& row, int index) {
    if (const auto* v = dynamic_cast<const CVarDefVariable*>(&row))
        return "Variable " + (v->varName.empty() ? "in Zeile " + std::to_string(index + 1) : v->varName);
    if (const auto* c = dynamic_cast<const CVarDefBerechnung*>(&row))
        return "Berechnung " + (c->desc.empty() ? "in Zeile " + std::to_string(index + 1) : c->desc);
    return "Zeile " + std::to_string(index + 1);
}

}  // namespace

std::vector<std::string> CVarDefList::NichtAuswertbar() {
    // The formulas must be chained and the rows above computed first; otherwise names that are
    // defined would be reported as unknown.
    UpdateVarTable();
    std::vector<std::string> fehler;
    for (int i = 0; i < GetSize(); ++i) {
        const CVarDefEntry* row = rows_[i].get();
        const CFormulaValue* wert = nullptr;
        if (const auto* v = dynamic_cast<const CVarDefVariable*>(row)) wert = &v->value;
        if (const auto* c = dynamic_cast<const CVarDefBerechnung*>(row)) wert = &c->value;
        // Only variables and calculations have a formula. Other kinds and empty slots leave the
        // pointer null and are passed over.
        if (wert == nullptr) continue;
        if (std::string grund = FormelFehler(*wert); !grund.empty())
            fehler.push_back(Zeilenname(*row, i) + ": \"" + wert->GetExpression() +
                             "\" lässt sich nicht auswerten (" + MitHinweis(rows_, i, std::move(grund)) +
                             ")");
    }
    return fehler;
}

// Tests a typed formula as if it stood in row `index`, without changing that row. An empty result
// means that it was accepted.
std::string CVarDefList::NichtAuswertbar(int index, const std::string& text) {
    UpdateVarTable();
    // The table a formula of that row sees: the one of the last variable or sum row above it.
    CVariableTable* provider = &table_;
    // An index of 0 or less sees just the root table with the taken values; one past the end sees
    // the whole chain, as a row still to be appended would.
    for (int i = 0; i < std::min(index, GetSize()); ++i) {
        if (auto* v = dynamic_cast<CVarDefVariable*>(rows_[i].get())) provider = &v->table;
        if (auto* s = dynamic_cast<CVarDefSummeTabelle*>(rows_[i].get())) provider = &s->table;
    }
    // The text is tried on a local formula, so the row's own one stays as it is when the text is
    // rejected.
    CFormulaValue probe;
    probe.SetVariableTable(*provider);
    std::string grund;
    if (SetTypedFormula(probe, text, &grund)) return {};
    return "\"" + text + "\" lässt sich nicht auswerten (" + MitHinweis(rows_, index, std::move(grund)) + ")";
}

// Hands out copies in row order. Copying leaves the error text behind, so IsCurrent() of these
// records says nothing about the last update; HasUnavailableValues does.
void CVarDefList::GetWertUebernahmen(std::vector<ImportData>& records) const {
    records.clear();
    for (const auto& row : rows_)
        if (const auto* taken = dynamic_cast<const CVarDefWertUebernahme*>(row.get()))
            records.push_back(taken->data);
}

// Looks only at the outcome stored by the last update and opens no source again.
bool CVarDefList::HasUnavailableValues() const {
    for (const auto& row : rows_)
        if (row && !row->GetFehlerText().empty()) return true;
    return false;
}
