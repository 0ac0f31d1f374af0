/*
 * Re-reads the taken-over rows of a preamble table, tells the user once which values are out of
 * date, and adds or merges newly chosen ones. The matching functions work through the list's
 * public row interface and go by varPath, so a row's index means nothing beyond the current call.
 * One dialog, set for the whole program, serves every list. The add and merge functions change
 * rows only; variable tables are left to the caller, whereas CheckWertUebernahmen refreshes them
 * itself.
 */
#include "common/vardef/wert_uebernahme.h"

#include <algorithm>
#include <cctype>

#include "common/settings/reg_settings.h"
#include "common/vardef/text_format.h"
#include "platform/tramo/tramo.h"

namespace {

// The function-local static is created on first use, so the dialog can be set during static
// initialisation elsewhere.
CVarDefList::UnavailableValuesDialog& Dialog() {
    static CVarDefList::UnavailableValuesDialog dialog;
    return dialog;
}

// Without the dialog the unavailable values are told as a warning and every row stays.
PositionsMeldung UnavailableValuesMessage(const std::vector<std::string>& lines) {
    std::string text = TRAMO_Translate(
        "Vomo Eingabe", "morv_i_common", "ImportData",
        "Folgende übernommene Werte sind nicht verfügbar. Es wird mit den alten, nicht aktuellen Werten "
        "weitergerechnet:");
    for (const std::string& line : lines) text += "\n" + line;
    return {MeldungsArt::Warnung, std::move(text)};
}

std::string HeadingText(const char* className) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", className, "Lastübernahmen");
}

// Null for an empty slot, an index out of range or a row of another kind, so callers need just
// this one test. The list keeps ownership.
CVarDefWertUebernahme* TakenAt(const CVarDefList& list, int index) {
    return dynamic_cast<CVarDefWertUebernahme*>(list.GetAt(index));
}

bool HasTakenRow(const CVarDefList& list) {
    for (int i = 0; i < list.GetSize(); ++i)
        if (TakenAt(list, i) != nullptr) return true;
    return false;
}

bool BeginsWithHeading(const CVarDefList& list) {
    const CVarDefEntry* first = list.GetAt(0);
    return first != nullptr && first->GetKind() == kVarDefUeberschrift;
}

std::unique_ptr<CVarDefEntry> Heading(const char* className) {
    auto heading = std::make_unique<CVarDefUeberschrift>();
    heading->title = HeadingText(className);
    return heading;
}

std::unique_ptr<CVarDefEntry> TakenRow(const ImportData& record) {
    auto row = std::make_unique<CVarDefWertUebernahme>();
    row->data = record;
    return row;
}

}  // namespace

bool SameVarPath(const std::string& a, const std::string& b) {
    // The four-iterator form of std::equal also compares lengths, so "P1" does not match "P1\A".
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

void CVarDefList::SetUnavailableValuesDialog(UnavailableValuesDialog dialog) {
    Dialog() = std::move(dialog);
}

bool CVarDefList::ReportUnavailableValues() {
    std::vector<std::string> lines;
    // Runs parallel to `lines`: indices[k] is the row that line k speaks of, which is how an
    // emptied line finds its row again.
    std::vector<int> indices;
    for (int i = 0; i < GetSize(); ++i) {
        const CVarDefEntry* row = GetAt(i);
        if (row == nullptr || row->GetFehlerText().empty()) continue;
        const ImportData& data = static_cast<const CVarDefWertUebernahme*>(row)->data;
        lines.push_back(FormatText("%s [%s] = %.2lf", {data.varPath, data.unit, data.value}));
        indices.push_back(i);
    }
    std::int32_t enabled = 1;
    settings::theRegSettings().ReadLong("", "bLTWarning", &enabled, 1);
    if (warned != 0 || enabled == 0 || lines.empty()) return false;
    // Set before the dialog opens, so a nested call cannot open a second one.
    warned = 1;
    if (!Dialog()) {
        Melde(UnavailableValuesMessage(lines));
        return true;
    }
    if (Dialog()(lines)) {
        // Goes backwards because RemoveAt shifts later rows: with rows 2 and 5 to remove, taking 2
        // first would move 5 to 4. The size test covers a dialog that returns fewer lines than it
        // got.
        for (std::size_t k = indices.size(); k-- > 0;)
            if (k < lines.size() && lines[k].empty()) RemoveAt(indices[k]);
    }
    return true;
}

void CVarDefList::CheckWertUebernahmen() {
    for (int i = 0; i < GetSize(); ++i)
        if (auto* taken = TakenAt(*this, i)) taken->data.Update(GetProjectFolder());
    ReportUnavailableValues();
    // Must come last, since the report may have removed rows whose variables would otherwise still
    // be counted.
    UpdateVarTable();
}

void AddWertUebernahme(CVarDefList& list, const ImportData& record) {
    bool matched = false;
    // Runs on after a match, so duplicates of one varPath all receive the record.
    for (int i = 0; i < list.GetSize(); ++i) {
        if (auto* taken = TakenAt(list, i); taken && SameVarPath(taken->data.varPath, record.varPath)) {
            taken->data = record;
            matched = true;
        }
    }
    if (matched) return;
    if (!HasTakenRow(list) && list.GetSize() > 0 && !BeginsWithHeading(list))
        list.Add(Heading("DlgSimpleImportVal"));
    list.Add(TakenRow(record));
}

void MergeWertUebernahmen(CVarDefList& list, const std::vector<ImportData>& chosen) {
    const auto isChosen = [&](const std::string& varPath) {
        return std::any_of(chosen.begin(), chosen.end(),
                           [&](const ImportData& record) { return SameVarPath(record.varPath, varPath); });
    };
    // The row after which new values go; -1 means there is no such place and they are appended.
    int last = -1;
    for (int i = 0; i < list.GetSize();) {
        CVarDefWertUebernahme* taken = TakenAt(list, i);
        if (taken == nullptr) {
            ++i;
        } else if (isChosen(taken->data.varPath)) {
            last = i;
            ++i;
        } else {
            list.RemoveAt(i);
            // The gap becomes the insertion point. With heading, A, formula and only B chosen, A
            // leaves index 1, last becomes 0 and B is inserted at 1.
            last = i - 1;
        }
    }
    for (int i = 0; i < list.GetSize(); ++i) {
        CVarDefWertUebernahme* taken = TakenAt(list, i);
        if (taken == nullptr) continue;
        // The first chosen record with this varPath wins.
        for (const ImportData& record : chosen) {
            if (SameVarPath(record.varPath, taken->data.varPath)) {
                taken->data = record;
                break;
            }
        }
    }
    bool added = false;
    for (const ImportData& record : chosen) {
        // Looked up in the list as it is now, so a second chosen record with the same varPath
        // finds the row just added and is dropped.
        bool carried = false;
        for (int i = 0; i < list.GetSize() && !carried; ++i)
            if (auto* taken = TakenAt(list, i)) carried = SameVarPath(taken->data.varPath, record.varPath);
        if (carried) continue;
        if (!HasTakenRow(list) && !added && list.GetSize() > 0 && !BeginsWithHeading(list)) {
            list.Add(Heading("DlgImportVal"));
            last = list.GetSize() - 1;
        }
        // `last` moves along with each new row, which keeps the order of `chosen`: with last = 2
        // in a list of five, two new records land at 3 and 4.
        if (last == -1 || last == list.GetSize() - 1) {
            list.Add(TakenRow(record));
            last = list.GetSize() - 1;
        } else {
            list.InsertAt(last + 1, TakenRow(record));
            last = last + 1;
        }
        added = true;
    }
}
