#include "chapters/vortext/dlg_import_val.h"

#include <algorithm>
#include <tuple>

#include "common/position/base_data.h"
#include "common/vardef/text_format.h"
#include "common/vardef/wert_uebernahme.h"
#include "dialogs/diagnosen_zeigen.h"
#include "foundation/util/shell_documents.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"

namespace {

std::string T(const char* text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "DlgImportVal", text);
}

void DefiniereVorlage() {
    if (ui::DialogTemplates::instance().Find(DlgImportVal::IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Wertübernahme";
    // The taken values' grid below the choices, across the dialog's width: their path, name and value
    // side by side need more than a third of a window that the screen's width still holds.
    t.clientSize = {910, 460};
    t.controls = {
        {ControlKind::Button,
         0,
         "Bitte wählen Sie eine Position",
         {5, 5, 295, 235},
         ui::WS_VISIBLE | ui::BS_GROUPBOX},
        {ControlKind::ListCtrl, DlgImportVal::IDC_POSITIONEN, "", {10, 20, 290, 230}, V},
        {ControlKind::Button,
         0,
         "Werte durch 'Doppelklick' auswählen / entfernen",
         {300, 5, 905, 235},
         ui::WS_VISIBLE | ui::BS_GROUPBOX},
        {ControlKind::TreeCtrl,
         DlgImportVal::IDC_WERTE,
         "",
         {305, 20, 900, 230},
         V | ui::TVS_HASLINES | ui::TVS_HASBUTTONS | ui::TVS_LINESATROOT},
        {ControlKind::Button, DlgImportVal::IDC_NEHMEN, ">", {305, 240, 335, 260}, V},
        {ControlKind::Button, DlgImportVal::IDC_LASSEN, "<", {340, 240, 370, 260}, V},
        {ControlKind::Button, DlgImportVal::IDC_ALLE_LASSEN, "<<", {375, 240, 405, 260}, V},
        {ControlKind::Button, 0, "Übernommene Werte", {5, 265, 905, 420}, ui::WS_VISIBLE | ui::BS_GROUPBOX},
        {ControlKind::Custom, DlgImportVal::IDC_GRID, "", {10, 280, 900, 415}, V},
        {ControlKind::Button, ui::IDOK, "OK", {650, 430, 730, 452}, V | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {735, 430, 815, 452}, V},
        {ControlKind::Button, DlgImportVal::IDC_HILFE, "Hilfe", {820, 430, 900, 452}, V},
    };
    ui::DialogTemplates::instance().Define(DlgImportVal::IDD, std::move(t));
}

std::string WertText(const ImportData& d) {
    return FormatFixed(d.value, 2) + " " + d.unit;
}

}  // namespace

// ---- grid of taken values ----

void ImportValGrid::InitGrid() {
    Init(1, 3, 1, 0);
    SetTitleCell(0, 0, TRAMO_Translate("Vomo Eingabe", "morv_i_common", "ImportValGrid", "Beschreibung"));
    SetTitleCell(0, 1, TRAMO_Translate("Vomo Eingabe", "morv_i_common", "ImportValGrid", "Variable"));
    SetTitleCell(0, 2, TRAMO_Translate("Vomo Eingabe", "morv_i_common", "ImportValGrid", "Wert/Einheit"));
    SetColumnWeight(0, 60);
    SetColumnWeight(1, 20);
    SetColumnWeight(2, 20);
    FitColumns();
}

void ImportValGrid::InitRow(int row) {
    SetCellReadOnly(row, 0, true);
    SetCellReadOnly(row, 2, true);
}

void ImportValGrid::Fill() {
    ChangeRowCount(static_cast<int>(records.size()) + 1);
    RemoveContextMenuItems();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SetCellText(row, 0, records[i].varPath);
        SetCellText(row, 1, records[i].varName);
        SetCellText(row, 2, WertText(records[i]));
    }
    if (!records.empty())
        AddContextMenuItem(1, 0, static_cast<int>(records.size()), 3,
                           TRAMO_Translate("Vomo Eingabe", "morv_i_common", "ImportValGrid", "Wert löschen"),
                           kWertLoeschen);
    Redraw();
}

void ImportValGrid::Store() {
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].varName = GetCellText(static_cast<int>(i) + 1, 1);
}

void ImportValGrid::AddRecord(const ImportData& record) {
    Store();
    auto it = std::find_if(records.begin(), records.end(),
                           [&](const ImportData& r) { return SameVarPath(r.varPath, record.varPath); });
    if (it != records.end())
        *it = record;
    else
        records.push_back(record);
    Fill();
}

void ImportValGrid::RemoveRecord(const std::string& varPath) {
    Store();
    std::erase_if(records, [&](const ImportData& r) { return SameVarPath(r.varPath, varPath); });
    Fill();
}

void ImportValGrid::OnContextMenuCommand(int row, int, int id) {
    if (id != kWertLoeschen || row < 1 || row > static_cast<int>(records.size())) return;
    Store();
    records.erase(records.begin() + (row - 1));
    Fill();
    if (onChanged) onChanged();
}

// ---- dialog ----

DlgImportVal::DlgImportVal(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefiniereVorlage();
}

ui::TreeCtrl& DlgImportVal::Tree() const {
    return *GetControl<ui::TreeCtrl>(IDC_WERTE);
}

ui::ListCtrl& DlgImportVal::Liste() const {
    return *GetControl<ui::ListCtrl>(IDC_POSITIONEN);
}

std::filesystem::path DlgImportVal::Ordner() const {
    return position_ ? position_->GetProjectFolder() : std::filesystem::path();
}

bool DlgImportVal::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_common", "DlgImportVal", this);
    SubclassDlgItem(IDC_GRID, grid_);
    for (auto [id, knopf, tipp] : {std::tuple{IDC_NEHMEN, &nehmen_, "gewählten Wert übernehmen"},
                                   std::tuple{IDC_LASSEN, &lassen_, "markierten Wert entfernen"},
                                   std::tuple{IDC_ALLE_LASSEN, &alleLassen_, "alle Werte entfernen"}}) {
        SubclassDlgItem(id, *knopf);
        (void)knopf->SetTooltipText(
            TRAMO_Translate("Vomo Eingabe", "morv_i_common", "DlgImportVal", tipp).c_str());
    }
    grid_.InitGrid();
    grid_.onChanged = [this] {
        UpdateGrid(true);
        Neuladen();
    };
    On(IDC_WERTE, ui::EventType::DoubleClick, [this](ui::Event&) { OnDoppelklick(); });
    On(IDC_NEHMEN, ui::EventType::Click, [this](ui::Event&) { OnNehmen(); });
    On(IDC_LASSEN, ui::EventType::Click, [this](ui::Event&) { OnLassen(); });
    On(IDC_ALLE_LASSEN, ui::EventType::Click, [this](ui::Event&) { OnAlleLassen(); });
    On(IDC_POSITIONEN, ui::EventType::SelChange, [this](ui::Event&) {
        if (Liste().GetSelectedCount() != 1) return;
        const int item = Liste().GetNextItem(-1, ui::LVNI_SELECTED);
        ansicht_.Lade(Ordner(), Liste().GetItemText(item, 0) + ".qxx", Tree());
        Neuladen();
    });
    On(IDC_HILFE, ui::EventType::Click,
       [](ui::Event&) { kelf::Gestartet(util::OpenHelpDocument(T("help\\Lastübernahme Einzelwerte.pdf"))); });

    if (position_)
        for (int i = 0; i < position_->m_varDefs.GetSize(); ++i)
            if (const auto* row = dynamic_cast<const CVarDefWertUebernahme*>(position_->m_varDefs.GetAt(i));
                row && !row->data.varPath.empty())
                genommen_.push_back(row->data);
    positionen_ = vortext::ProjektPositionen(Ordner());
    vortext::FuellePositionsListe(Liste(), positionen_);
    if (!genommen_.empty()) {
        const std::string& pfad = genommen_.back().varPath;
        SelectPosition(pfad.substr(0, pfad.find('\\')));
    }
    UpdateGrid(false);
    return ok;
}

void DlgImportVal::SelectPosition(const std::string& name) {
    for (int i = 0; i < Liste().GetItemCount(); ++i) {
        if (Liste().GetItemText(i, 0) != name) continue;
        Liste().SetItemState(i, ui::LVIS_SELECTED, ui::LVIS_SELECTED);
        Liste().EnsureVisible(i);
        break;
    }
    ansicht_.Lade(Ordner(), name + ".qxx", Tree());
    Neuladen();
}

// Marks the taken values of the shown position in bold and selects one of them.
void DlgImportVal::Neuladen() {
    ansicht_.fett.clear();
    for (const ImportData& d : genommen_) {
        for (const auto& [pfad, item] : ansicht_.itemVonPfad) {
            if (!SameVarPath(pfad, d.varPath)) continue;
            ansicht_.fett.insert(item);
            Tree().EnsureVisible(item);
            Tree().SelectItem(item);
        }
    }
}

void DlgImportVal::TakeItem(ui::HTREEITEM item) {
    if (item == 0) return;
    const ImportData* wert = ansicht_.Wert(Tree(), item);
    if (wert == nullptr) {
        for (ui::HTREEITEM c = Tree().GetChildItem(item); c != 0; c = Tree().GetNextSiblingItem(c))
            TakeItem(c);
        return;
    }
    if (ansicht_.fett.contains(item)) return;
    ansicht_.fett.insert(item);
    ImportData kopie = *wert;
    kopie.varName = MakeImportVarName(ansicht_.datei, wert->varName);
    grid_.AddRecord(kopie);
}

void DlgImportVal::ReleaseItem(ui::HTREEITEM item) {
    if (item == 0) return;
    const ImportData* wert = ansicht_.Wert(Tree(), item);
    if (wert == nullptr) {
        for (ui::HTREEITEM c = Tree().GetChildItem(item); c != 0; c = Tree().GetNextSiblingItem(c))
            ReleaseItem(c);
        return;
    }
    if (!ansicht_.fett.erase(item)) return;
    grid_.RemoveRecord(wert->varPath);
}

void DlgImportVal::OnDoppelklick() {
    const ui::HTREEITEM item = Tree().GetSelectedItem();
    ReleaseItem(item);
    TakeItem(item);
    UpdateGrid(true);
}

void DlgImportVal::OnNehmen() {
    TakeItem(Tree().GetSelectedItem());
    UpdateGrid(true);
}

void DlgImportVal::OnLassen() {
    ReleaseItem(Tree().GetSelectedItem());
    UpdateGrid(true);
}

void DlgImportVal::OnAlleLassen() {
    grid_.records.clear();
    grid_.Fill();
    UpdateGrid(true);
    Neuladen();
}

void DlgImportVal::UpdateGrid(bool save) {
    if (save) {
        grid_.Store();
        genommen_ = grid_.records;
        return;
    }
    for (const ImportData& d : genommen_) grid_.AddRecord(d);
    grid_.Fill();
}

void DlgImportVal::OnOK() {
    UpdateGrid(true);
    if (position_) position_->MergeWertUebernahmen(genommen_);
    EndDialog(ui::IDOK);
}
