/*
 * Finds the position files of a project folder and reads the exported values of one of them into a
 * tree. ProjektPositionen supplies the rows that FuellePositionsListe shows; ExportAnsicht holds
 * the records of the loaded file and the handles of their tree items. The item data ties the two
 * together, and Wert turns it back into a record. Each Lade starts by clearing all of this, so
 * record pointers and item handles obtained earlier must not be used after it.
 */
#include "chapters/vortext/projekt_exporte.h"

#include <algorithm>

#include "common/settings/prog_db.h"
#include "common/vardef/export_values.h"
#include "common/vardef/opened_document.h"
#include "common/vardef/position_file.h"
#include "common/vardef/text_format.h"
#include "foundation/controls/tree_path.h"
#include "platform/qxdom/qxdom.h"
#include "platform/tramo/tramo.h"

namespace vortext {

namespace fs = std::filesystem;

namespace {
constexpr int kWertIcon = 173;
}

std::vector<ProjektPosition> ProjektPositionen(const fs::path& folder) {
    std::vector<std::string> dateien;
    std::error_code ec;
    // With the error code a missing folder gives an empty range instead of an exception, and so an
    // empty list.
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        // Four is the length of ".qxx", so a name consisting only of the extension is dropped.
        if (!e.is_regular_file(ec) || name.size() <= 4) continue;
        std::string ext = name.substr(name.size() - 4);
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".qxx") dateien.push_back(name);
    }
    // Directory iteration has no defined order. The comparison is by bytes, so "B.qxx" comes
    // before "a.qxx".
    std::sort(dateien.begin(), dateien.end());
    std::vector<ProjektPosition> out;
    for (const std::string& datei : dateien) {
        const settings::ProgDBEntry* eintrag = settings::theProgDB().FindByFile((folder / datei).string());
        if (eintrag == nullptr) continue;  // a program the registry does not know
        ProjektPosition p;
        p.name = datei.substr(0, datei.size() - 4);
        // A progId "A1" gives "QX-A1"; with moduleName "B" it gives "QX-A1/B".
        p.programm = "QX-" + eintrag->progId + (eintrag->moduleName.empty() ? "" : "/" + eintrag->moduleName);
        p.icon = settings::theProgDB().GetIconIndex(eintrag->iconId);
        out.push_back(std::move(p));
    }
    return out;
}

void FuellePositionsListe(ui::ListCtrl& list, const std::vector<ProjektPosition>& positionen) {
    list.DeleteAllItems();
    if (list.GetColumnCount() == 0) {
        // The columns are created on the first fill only. They share the width 60 to 40 and leave
        // about one percent free: a width of 404 gives about 240 and 160.
        const int breite = list.GetClientRect().Width();
        list.InsertColumn(0, "Position", 0, static_cast<int>(breite * 0.6 / 1.01));
        list.InsertColumn(1, "Programm", 0, static_cast<int>(breite * 0.4 / 1.01));
    }
    for (std::size_t i = 0; i < positionen.size(); ++i) {
        const int item = list.InsertItem(static_cast<int>(i), positionen[i].name);
        list.SetItemText(item, 1, positionen[i].programm);
        list.SetItemData(item, i);
    }
}

void ExportAnsicht::Lade(const fs::path& folder, const std::string& name, ui::TreeCtrl& tree) {
    // itemVonPfad and fett hold item handles, which become void when the tree is emptied below.
    itemVonPfad.clear();
    fett.clear();
    werte.clear();
    tree.DeleteAllItems();
    datei = name;
    const PositionFile pf = ResolvePositionFile(folder, name);
    if (!pf.accepted) return;
    const OpenedDocument doc(QXDOM_OpenDoc(pf.path.string()));
    if (doc.Get() == 0) return;
    const QXDOM_HANDLE exports = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc.Get()), "exports");
    if (exports == 0) {
        // This item gets no record number, so Wert treats it like a folder.
        tree.InsertItem(FormatText(TRAMO_Translate("Vomo Eingabe", "morv_i_common", "DlgImportVal",
                                                   "Die Datei '%s' exportiert keine Ergebnisse!"),
                                   {name}));
        return;
    }
    std::vector<std::string> zeilen;
    const std::string basis = name.size() > 4 ? name.substr(0, name.size() - 4) : name;
    // Fills both vectors in parallel: line i describes record i.
    CollectExportValues(exports, basis, zeilen, werte);
    const int icon = settings::theProgDB().GetIconIndex(kWertIcon);
    for (std::size_t i = 0; i < zeilen.size() && i < werte.size(); ++i) {
        // The tree shows a single position, so the first path part is cut off: "A\Lasten\g"
        // becomes "Lasten\g". A line without a backslash gets no item.
        const auto strich = zeilen[i].find('\\');
        if (strich == std::string::npos) continue;
        ui::HTREEITEM item = 0;
        if (!InsertTreeItemByPath(item, zeilen[i].substr(strich + 1), &tree)) continue;
        // Skipped lines leave gaps but do not shift the numbers, because i counts the records and
        // not the items.
        tree.SetItemData(item, i + 1);
        tree.SetItemImage(item, icon, icon);
        // If two records share a varPath, the later item replaces the earlier one in the map.
        itemVonPfad[werte[i].varPath] = item;
    }
}

const ImportData* ExportAnsicht::Wert(const ui::TreeCtrl& tree, ui::HTREEITEM item) const {
    if (item == 0 || !tree.IsItem(item)) return nullptr;
    const std::uintptr_t k = tree.GetItemData(item);
    // With five records, data 5 gives werte[4], while 0 and 6 give null. The pointer refers into
    // werte.
    return k >= 1 && k <= werte.size() ? &werte[k - 1] : nullptr;
}

}  // namespace vortext
