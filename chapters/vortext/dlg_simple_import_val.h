#pragma once
// The simplified value take-over: pick one exported value of a position of
// the project. After OK the caller reads the chosen record (its varName is
// the name under which the value will be known) and adds it with AddToData.
// The last chosen position and value are remembered for the whole run.

#include <filesystem>
#include <string>
#include <vector>

#include "chapters/vortext/projekt_exporte.h"
#include "platform/ui/dialog.h"

class CBaseData;

class DlgSimpleImportVal : public ui::Dialog {
public:
    static constexpr int IDD = 536;
    static constexpr int IDC_POSITIONEN = 11076;
    static constexpr int IDC_WERTE = 11077;
    static constexpr int IDC_HILFE = 9;

    DlgSimpleImportVal(std::filesystem::path projectFolder, ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "DlgSimpleImportVal"; }
    bool OnInitDialog() override;
    // Closes only when a value is selected.
    void OnOK() override;

    void ZeigePosition(int listItem);
    // Adds the chosen value to the position's variable definitions.
    void AddToData(CBaseData& position) const;

    ui::TreeCtrl& Tree() const { return *GetControl<ui::TreeCtrl>(IDC_WERTE); }
    ui::ListCtrl& Liste() const { return *GetControl<ui::ListCtrl>(IDC_POSITIONEN); }

    ImportData gewaehlt;

    static std::string& LetztePosition();
    static std::string& LetzterPfad();

private:
    std::filesystem::path ordner_;
    vortext::ExportAnsicht ansicht_;
    std::vector<vortext::ProjektPosition> positionen_;
};
