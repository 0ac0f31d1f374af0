/*
 * Lets the user pick one exported value of a project position and hands back its record. Selecting
 * a row in the position list loads that position's file into ansicht_ and the tree, and the data
 * of the selected tree item leads OnOK back to the record it copies into gewaehlt. Two
 * function-level statics carry the position and the tree path from one dialog object to the next,
 * so a reopened dialog starts at the remembered place. AddToData belongs after a DoModal that
 * returned IDOK, since OnOK is what fills gewaehlt.
 */
#include "chapters/vortext/dlg_simple_import_val.h"

#include <algorithm>

#include "common/position/base_data.h"
#include "dialogs/diagnosen_zeigen.h"
#include "foundation/controls/string_utils.h"
#include "foundation/controls/tree_path.h"
#include "foundation/util/shell_documents.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"

namespace {

void DefiniereVorlage() {
    // The registry outlives the dialog object, so a later dialog finds the template under IDD and
    // skips building it again.
    if (ui::DialogTemplates::instance().Find(DlgSimpleImportVal::IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Wertübernahme";
    // Wide enough for the second frame's title in a desktop's font.
    t.clientSize = {480, 400};
    t.controls = {
        {ControlKind::Button,
         0,
         "Bitte wählen Sie eine Position",
         {5, 5, 215, 360},
         ui::WS_VISIBLE | ui::BS_GROUPBOX},
        {ControlKind::ListCtrl, DlgSimpleImportVal::IDC_POSITIONEN, "", {10, 20, 210, 355}, V},
        {ControlKind::Button,
         0,
         "Bitte wählen Sie den gewünschten Wert",
         {220, 5, 475, 360},
         ui::WS_VISIBLE | ui::BS_GROUPBOX},
        {ControlKind::TreeCtrl,
         DlgSimpleImportVal::IDC_WERTE,
         "",
         {225, 20, 470, 355},
         V | ui::TVS_HASLINES | ui::TVS_HASBUTTONS | ui::TVS_LINESATROOT},
        {ControlKind::Button, ui::IDOK, "OK", {220, 370, 300, 392}, V | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {305, 370, 385, 392}, V},
        {ControlKind::Button, DlgSimpleImportVal::IDC_HILFE, "Hilfe", {390, 370, 470, 392}, V},
    };
    ui::DialogTemplates::instance().Define(DlgSimpleImportVal::IDD, std::move(t));
}

// Ignores case byte by byte; the sizes are compared first because std::equal reads b for the whole
// length of a. The casts are needed since tolower is undefined for negative char values.
bool Gleich(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string& DlgSimpleImportVal::LetztePosition() {
    static std::string text;
    return text;
}

std::string& DlgSimpleImportVal::LetzterPfad() {
    static std::string text;
    return text;
}

DlgSimpleImportVal::DlgSimpleImportVal(std::filesystem::path projectFolder, ui::Window* parent)
    : ui::Dialog(IDD, parent), ordner_(std::move(projectFolder)) {
    DefiniereVorlage();
}

bool DlgSimpleImportVal::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_common", "DlgSimpleImportVal", this);
    On(IDC_POSITIONEN, ui::EventType::SelChange, [this](ui::Event&) {
        // With no row or several rows selected, the tree and the remembered position stay as they
        // are.
        if (Liste().GetSelectedCount() != 1) return;
        const int item = Liste().GetNextItem(-1, ui::LVNI_SELECTED);
        // The position is remembered on selection, even if the dialog is then cancelled, whereas
        // the path is written only in OnOK.
        LetztePosition() = Liste().GetItemText(item, 0);
        ZeigePosition(item);
    });
    On(IDC_WERTE, ui::EventType::DoubleClick, [this](ui::Event&) { OnOK(); });
    On(IDC_HILFE, ui::EventType::Click,
       [](ui::Event&) { kelf::Gestartet(util::ShowHtmlHelp("Grundlagen.chm", "Last_bernahme.htm")); });
    positionen_ = vortext::ProjektPositionen(ordner_);
    vortext::FuellePositionsListe(Liste(), positionen_);
    for (int i = 0; i < Liste().GetItemCount(); ++i) {
        // On first use LetztePosition is empty and matches no row, because ProjektPositionen drops
        // names with nothing before the extension.
        if (!Gleich(Liste().GetItemText(i, 0), LetztePosition())) continue;
        Liste().SetItemState(i, ui::LVIS_SELECTED, ui::LVIS_SELECTED);
        ZeigePosition(i);
        ui::HTREEITEM item = 0;
        // ZeigePosition has to come first, since the path is searched among the items it has just
        // inserted.
        if (!LetzterPfad().empty()) SelectTreeItemByPath(item, LetzterPfad(), &Tree(), false);
        break;
    }
    return ok;
}

void DlgSimpleImportVal::ZeigePosition(int listItem) {
    ansicht_.Lade(ordner_, Liste().GetItemText(listItem, 0) + ".qxx", Tree());
}

void DlgSimpleImportVal::OnOK() {
    UpdateData(true);
    const ui::HTREEITEM item = Tree().GetSelectedItem();
    const ImportData* wert = ansicht_.Wert(Tree(), item);
    // Wert gives null for a folder, the message item or no selection, so a double click that
    // merely opens a folder does not close the dialog.
    if (wert == nullptr) return;
    gewaehlt = *wert;
    GetTreeItemPath(LetzterPfad(), item, &Tree());
    // gewaehlt is a copy, so the new name leaves the exported name in ansicht_ untouched.
    gewaehlt.varName = MakeImportVarName(ansicht_.datei, wert->varName);
    EndDialog(ui::IDOK);
}

void DlgSimpleImportVal::AddToData(CBaseData& position) const {
    position.AddWertUebernahme(gewaehlt);
}
