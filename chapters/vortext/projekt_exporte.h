#pragma once
// The positions of a project folder and the values they export, as the value
// take-over dialogs show them: a list of positions (files "*.qxx" whose
// program the module registry knows, sorted by name) and a tree of the
// exported values of one position, one item per value below its folders.
//
// Files are opened read-only by bare name inside the project folder and
// closed again at once.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/vardef/import_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/tree_ctrl.h"

namespace vortext {

struct ProjektPosition {
    std::string name;      // file name without ".qxx"
    std::string programm;  // "QX-" id, "/" module name when it has one
    int icon = 0;
};

std::vector<ProjektPosition> ProjektPositionen(const std::filesystem::path& folder);
// Two columns "Position" and "Programm"; item data = place in `positionen`.
void FuellePositionsListe(ui::ListCtrl& list, const std::vector<ProjektPosition>& positionen);

// The values of the position shown in a tree. Item data k stands for werte[k - 1].
struct ExportAnsicht {
    std::string datei;  // file name shown, with ".qxx"
    std::vector<ImportData> werte;
    std::map<std::string, ui::HTREEITEM> itemVonPfad;  // varPath -> item
    std::set<ui::HTREEITEM> fett;                      // items marked as taken

    // Replaces the tree by the exports of `datei`; a file without exports
    // shows one message item; one that cannot be opened leaves the tree empty.
    void Lade(const std::filesystem::path& folder, const std::string& datei, ui::TreeCtrl& tree);
    // The record of a value item, or null for a folder or the message item.
    const ImportData* Wert(const ui::TreeCtrl& tree, ui::HTREEITEM item) const;
};

}  // namespace vortext
