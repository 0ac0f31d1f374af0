#pragma once
// CKelfDlgSystem: the chapter "System" of the main dialog (tab 2), where the
// slab's geometry is typed in: the points, lines and regions tables side by
// side; below them the plate box with "ändern" (plate parameters), the check
// box that unlocks the tables, the getting-started PDF, the import of a
// drawing as background, and the (hidden) FE log import.
//
// Deferred messages: a table that refuses an input while its cell edit is
// still ending leaves the message here (kind 1 points, 2 lines, 3 regions);
// while one waits the tables ignore every edit. The chapter's 200 ms timer
// (id 1) rebuilds the table concerned from the model and then shows the
// message in a box with an OK button.
//
// The chapter is attached to its model as a view: every editing operation of
// the model that asks the views to refill rebuilds the three tables.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "chapters/system/system_grid_linie.h"
#include "chapters/system/system_grid_punkt.h"
#include "chapters/system/system_grid_region.h"
#include "chapters/system/system_umgebung.h"
#include "dialogs/kelf_dlg_base.h"
#include "dialogs/programm_aufsicht.h"
#include "model/kelf_anbindung.h"

namespace kelf::system {

class CKelfDlgSystem : public CKelfDlgBase {
public:
    enum : int {
        IDD = 2009,
        IDC_GRID_PUNKT = 14032,
        IDC_GRID_LINIE = 14033,
        IDC_GRID_REGION = 14034,
        IDC_PLATTE_TEXT = 14236,
        IDC_PLATTE = 14237,
        IDC_AENDERN = 14156,
        IDC_MANUELL = 14249,
        IDC_PDF = 14208,
        IDC_DXF = 14207,
        IDC_LOG_IMPORT = 14332,
    };
    static constexpr int kTimer = 1;
    static constexpr int kTimerMs = 200;

    explicit CKelfDlgSystem(ui::Window* parent = nullptr);
    ~CKelfDlgSystem() override;
    const char* GetRuntimeClassName() const override { return "CKelfDlgSystem"; }

    void SetData(CKelfData* model) override;
    void SetUmgebung(ISystemUmgebung* umgebung) {
        m_umgebung = umgebung != nullptr ? umgebung : &StandardUmgebung();
    }
    ISystemUmgebung& Umgebung() const { return *m_umgebung; }

    bool OnInitDialog() override;
    void StoreChapter(int tab) override;
    void LoadChapter(int tab) override;
    void EndEdit() override;
    void WartendePruefung() override;

    // true: the page's own controls into the model; false: rebuild the page.
    void ExchangeModel(bool save);
    void FillPlattenCombo();

    // ---- deferred messages ----
    bool MeldungWartet() const { return m_meldungsArt > 0; }
    int MeldungsArt() const { return m_meldungsArt; }
    void SetzeMeldung(int art, std::string text);
    bool ManuelleEingabe() const { return m_manuell != 0; }

    // ---- handlers ----
    void OnAendern();
    void OnPlattenAuswahl();
    void OnManuell();
    void OnPdf();
    void OnDwgDxfImport();
    // The import of the drawing at `pfad` (the file dialog's choice).
    void ImportiereZeichnung(const std::string& pfad);
    void OnLogImport();
    // The log import button follows the manual-input check box.
    void ZeigeLogImport();

    CKelfDlgSystemGridPunkt& GridPunkt() { return m_gridPunkt; }
    CKelfDlgSystemGridLinie& GridLinie() { return m_gridLinie; }
    CKelfDlgSystemGridRegion& GridRegion() { return m_gridRegion; }

    int m_manuell = 0;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnTimer(int timerId) override;
    void OnSize(int cx, int cy) override;

private:
    class Anbindung : public IKelfAnbindung {
    public:
        explicit Anbindung(CKelfDlgSystem& kapitel) : m_kapitel(kapitel) {}
        void RefillViews(CKelfData& model) override;

    private:
        CKelfDlgSystem& m_kapitel;
    };

    SystemGrid* Grid(int art);
    void GridsNeu();
    // Runs the drawing converter with the options in its folder, its standard output into `ausgabe` and
    // read back into `bericht`; false when it could not start, ran out of time or refused the drawing
    // (the user was told why).
    bool Konvertiere(const std::vector<std::string>& optionen, const std::filesystem::path& ordner,
                     const std::filesystem::path& ausgabe, std::string& bericht);

    CKelfData* m_model = nullptr;
    ISystemUmgebung* m_umgebung;
    Anbindung m_anbindung{*this};
    int m_meldungsArt = 0;
    std::string m_meldung;
    CKelfDlgSystemGridPunkt m_gridPunkt;
    CKelfDlgSystemGridLinie m_gridLinie;
    CKelfDlgSystemGridRegion m_gridRegion;
    ProgrammAufsicht m_programme;
};

}  // namespace kelf::system
