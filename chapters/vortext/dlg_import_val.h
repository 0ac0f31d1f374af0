#pragma once
// The value take-over dialog ("Wertübernahme"): pick a position of the
// project, mark any of its exported values (double click, or the take and
// release buttons; a folder takes or releases everything below it), rename
// the taken values in the grid, and on OK merge them into the position's
// variable definitions. The dialog works on copies: Cancel changes nothing.
//
// Taken values are shown in bold in the tree of the position they come from.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "chapters/vortext/projekt_exporte.h"
#include "common/vardef/import_data.h"
#include "foundation/controls/flat_button.h"
#include "foundation/grid/typed_grid_ctrl.h"
#include "platform/ui/dialog.h"

class CBaseData;

// The grid of the taken values: "Beschreibung" (varPath), "Variable"
// (editable), "Wert/Einheit".
class ImportValGrid : public CTypedGridCtrl {
public:
    static constexpr int kWertLoeschen = 1;

    void InitGrid() override;
    void InitRow(int row) override;
    void OnContextMenuCommand(int row, int col, int id) override;

    // Replaces a record with the same varPath (any case), else appends; fills again.
    void AddRecord(const ImportData& record);
    void RemoveRecord(const std::string& varPath);
    void Fill();
    // The edited variable names into the records.
    void Store();

    std::vector<ImportData> records;
    std::function<void()> onChanged;  // after "Wert löschen"
};

class DlgImportVal : public ui::Dialog {
public:
    static constexpr int IDD = 522;
    static constexpr int IDC_POSITIONEN = 11076;
    static constexpr int IDC_WERTE = 11077;
    static constexpr int IDC_GRID = 11079;
    static constexpr int IDC_NEHMEN = 11080;
    static constexpr int IDC_LASSEN = 11081;
    static constexpr int IDC_ALLE_LASSEN = 11082;
    static constexpr int IDC_HILFE = 9;

    explicit DlgImportVal(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "DlgImportVal"; }

    void SetData(CBaseData* position) { position_ = position; }

    bool OnInitDialog() override;
    void OnOK() override;

    // ---- what the user does ----
    void SelectPosition(const std::string& name);
    void TakeItem(ui::HTREEITEM item);
    void ReleaseItem(ui::HTREEITEM item);
    void OnDoppelklick();
    void OnNehmen();
    void OnLassen();
    void OnAlleLassen();

    ui::TreeCtrl& Tree() const;
    ui::ListCtrl& Liste() const;
    ImportValGrid& Grid() { return grid_; }
    const vortext::ExportAnsicht& Ansicht() const { return ansicht_; }
    const std::vector<ImportData>& Genommen() const { return genommen_; }

private:
    void UpdateGrid(bool save);
    void Neuladen();
    std::filesystem::path Ordner() const;

    CBaseData* position_ = nullptr;
    CFlatButton alleLassen_;
    CFlatButton lassen_;
    CFlatButton nehmen_;
    ImportValGrid grid_;
    vortext::ExportAnsicht ansicht_;
    std::vector<vortext::ProjektPosition> positionen_;
    std::vector<ImportData> genommen_;
};
