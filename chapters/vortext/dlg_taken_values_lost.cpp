/*
 * Shows the report lines of lost taken values as a tree and lets the user clear some or all of
 * them. The vector lines is the working state: Aufbauen turns its nonempty entries into tree
 * items, and EntferneAuswahl follows the item data back to the entries, clears them and rebuilds
 * the tree. A cleared line stays in the vector as an empty string, so the indexes keep matching
 * the caller's rows. Zeige edits a copy and writes it back only after IDOK.
 */
#include "chapters/vortext/dlg_taken_values_lost.h"

#include "foundation/controls/tree_path.h"
#include "foundation/grid/popup_menu_tree.h"

namespace {

void DefiniereVorlage() {
    if (ui::DialogTemplates::instance().Find(DlgTakenValuesLost::IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Wertübernahme";
    t.clientSize = {420, 360};
    t.controls = {
        {ControlKind::Static,
         0,
         "Die folgenden übernommenen Werte sind nicht mehr verfügbar. Durch die Auswahl von \"Alle "
         "entfernen\", "
         "bzw. \"Rechte Maustaste->Entfernen\" können Sie diese Verweise aufheben.",
         {5, 5, 415, 40}},
        {ControlKind::TreeCtrl,
         DlgTakenValuesLost::IDC_BAUM,
         "",
         {5, 45, 415, 280},
         V | ui::TVS_HASLINES | ui::TVS_HASBUTTONS | ui::TVS_LINESATROOT},
        {ControlKind::Static,
         0,
         "HINWEIS: Falls Sie diese Verweise entfernen, erhalten die Variablen den Wert 0. Andernfalls wird "
         "mit "
         "den zuletzt gültigen Werten gerechnet.",
         {5, 285, 415, 320}},
        {ControlKind::Button, DlgTakenValuesLost::IDC_ALLE, "Alle entfernen", {5, 330, 125, 352}, V},
        {ControlKind::Button, ui::IDOK, "OK", {250, 330, 330, 352}, V | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {335, 330, 415, 352}, V},
    };
    ui::DialogTemplates::instance().Define(DlgTakenValuesLost::IDD, std::move(t));
}

}  // namespace

DlgTakenValuesLost::DlgTakenValuesLost(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefiniereVorlage();
}

bool DlgTakenValuesLost::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    On(IDC_ALLE, ui::EventType::Click, [this](ui::Event&) { AlleEntfernen(); });
    On(IDC_BAUM, ui::EventType::RButtonUp, [this](ui::Event& e) {
        // The command works on the selected item, not on the one under the pointer, so without a
        // selection there is no menu.
        if (Tree().GetSelectedItem() == 0) return;
        CPopupMenuTree menu;
        menu.AddItem("Übernahme entfernen", kEntfernen, false, false);
        if (menu.TrackMenu(e.point.x, e.point.y, this) == kEntfernen) EntferneAuswahl();
    });
    // Builds from lines, which therefore has to be filled before DoModal, as Zeige does.
    Aufbauen();
    return ok;
}

void DlgTakenValuesLost::Aufbauen() {
    Tree().DeleteAllItems();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        ui::HTREEITEM item = 0;
        if (InsertTreeItemByPath(item, lines[i], &Tree())) Tree().SetItemData(item, i + 1);
    }
    if (Tree().GetCount() == 0) return;
    std::vector<ui::HTREEITEM> alle;
    // CollectTreeItems starts from a single item, so the top-level siblings are walked here.
    for (ui::HTREEITEM r = Tree().GetRootItem(); r != 0; r = Tree().GetNextSiblingItem(r))
        CollectTreeItems(r, &Tree(), alle, true);
    for (const ui::HTREEITEM item : alle) Tree().Expand(item, ui::TreeExpand::Expand);
    Tree().SelectItem(Tree().GetRootItem());
}

void DlgTakenValuesLost::EntferneAuswahl() {
    std::vector<ui::HTREEITEM> items;
    // The item data must be read before Aufbauen deletes the items, as the handles are void
    // afterwards.
    CollectTreeItems(Tree().GetSelectedItem(), &Tree(), items, true);
    for (const ui::HTREEITEM item : items) {
        const std::uintptr_t k = Tree().GetItemData(item);
        // With three lines, data 3 clears lines[2], while 0 or 4 clears nothing.
        if (k >= 1 && k <= lines.size()) lines[k - 1].clear();
    }
    Aufbauen();
}

void DlgTakenValuesLost::AlleEntfernen() {
    for (std::string& l : lines) l.clear();
    EndDialog(ui::IDOK);
}

bool DlgTakenValuesLost::Zeige(std::vector<std::string>& lines) {
    DlgTakenValuesLost dlg;
    dlg.lines = lines;
    // Leaving by any result but IDOK drops the copy, including the lines already cleared in it.
    if (dlg.DoModal() != ui::IDOK) return false;
    lines = dlg.lines;
    return true;
}
