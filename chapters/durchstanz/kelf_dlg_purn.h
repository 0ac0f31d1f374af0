#pragma once
// CKelfDlgPurn: the punching-shear chapter of the main dialog (tab 8). After
// the slab is calculated the engineer lists the points to check (columns under
// the slab, loads on it), chooses per point the column type, the measure and
// the combinations that act on it, and checks all points at once. Each point
// is one punching record (CPurnDaten) in the model's array.
//
// The chapter holds the index of the current record (−1: none), the three
// grids (points, geometry, column head), the combination list, the stud-rail
// and bent-up bar controls and the span edits of the current record. It joins
// the model as an attachment, so that the model's reader makes the first
// record current after reading punching records.
//
// Messages go through the message service, each once; the take-over itself
// (punching/modell) collects them. Units as in CPurnDaten: lengths cm, spans m.

#include <string>
#include <vector>

#include "chapters/durchstanz/kelf_dlg_purn_grid.h"
#include "chapters/durchstanz/kelf_dlg_purn_sys_grid.h"
#include "chapters/durchstanz/kelf_dlg_purn_sys_grid_kopf.h"
#include "chapters/durchstanz/purn_punkt_eingabe.h"
#include "dialogs/kelf_dlg_base.h"
#include "model/kelf_anbindung.h"

class CPurnDaten;
struct CKelfPunkt;

namespace kelf::durchstanz {

class CKelfDlgPurn : public CKelfDlgBase {
public:
    enum : int {
        IDD = 2079,
        IDC_PUNKTE = 14308,
        IDC_GEOMETRIE = 26001,
        IDC_KOPF = 26003,
        IDC_KOLLEKTIVE = 14309,
        IDC_ALLE_BERECHNEN = 14156,
        IDC_DUEBEL_GRUPPE = 26024,
        IDC_DUEBEL_DM_TEXT = 26025,
        IDC_DUEBEL_DM = 26026,
        IDC_DUEBEL_BILD_TEXT = 26027,
        IDC_DUEBEL_BILD = 26028,
        IDC_AUFBIEGUNG_TEXT = 26012,
        IDC_AUFBIEGUNG = 26010,
        IDC_SPANN_GRUPPE = 26039,
        IDC_LX_TEXT = 26038,
        IDC_LX = 26035,
        IDC_LY_TEXT = 26037,
        IDC_LY = 26036,
    };

    explicit CKelfDlgPurn(ui::Window* parent = nullptr);
    ~CKelfDlgPurn() override;
    const char* GetRuntimeClassName() const override { return "CKelfDlgPurn"; }

    // ---- chapter page protocol ----
    void SetData(CKelfData* model) override;
    void StoreChapter(int tab) override;
    void LoadChapter(int tab) override;
    void EndEdit() override;
    void OnKapitelSchritt(KapitelSchritt schritt) override;
    bool OnInitDialog() override;
    void OnSize(int cx, int cy) override;

    // The preview's point input (not owned; null: the button does nothing).
    void SetPunktEingabe(IPurnPunktEingabe* eingabe) { eingabe_ = eingabe; }
    IPurnPunktEingabe* PunktEingabe() const { return eingabe_; }

    CKelfData* Model() const { return model_; }
    int Aktuell() const { return aktuell_; }
    void SetAktuell(int index) { aktuell_ = index; }
    // The current record; null when none.
    CPurnDaten* AktuellerFall() const;

    // ---- operations ----
    void FillKollektivListe();
    void ShowDuebelAuswahl();
    void SaveDuebelAuswahl();
    void ShowSchubaufbiegung();
    void SaveSchubaufbiegung();
    void ShowStuetzweiten();
    void OnLxKillFocus() { OnStuetzweite(true); }
    void OnLyKillFocus() { OnStuetzweite(false); }
    void OnAllePunkteBerechnen();
    void OnKollektivAuswahl() { ApplyKollektivAuswahl(); }
    // The combination list, the stud-rail and bent-up bar controls of the current record.
    void Auffrischen();
    // The points grid refilled and the two record grids laid out again.
    void NeuAufbauen();

    // ---- the take-over (punching/modell), messages shown ----
    int SelectOrAddPunkt(int nr, int punktNummer);
    void UpdatePunktFromModel(bool neu, bool punktGeaendert, const CKelfPunkt* punkt, int ibTyp, int fall);
    void AussparungenNeuSuchen(const CKelfPunkt& punkt);
    void ApplyKollektivAuswahl();

    // Shows every message once, in order.
    static void Zeige(const std::vector<std::string>& meldungen);

    CKelfDlgPurnGrid& PunkteGrid() { return punkte_; }
    CKelfDlgPurnSysGrid& GeometrieGrid() { return geometrie_; }
    CKelfDlgPurnSysGridKopf& KopfGrid() { return kopf_; }

    std::string LxText = "6.00";
    std::string LyText = "6.00";

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    struct Anbindung : IKelfAnbindung {
        CKelfDlgPurn* kapitel = nullptr;
        void SetPurnPunktIndex(int index) override { kapitel->aktuell_ = index; }
    };

    void OnStuetzweite(bool x);
    void Zeigen(std::initializer_list<int> ids, bool zeigen);
    // Whether the spans are asked for: SIA 262, or a bedded slab under any code but DIN 1045-1.
    bool StuetzweitenGefragt() const;

    CKelfData* model_ = nullptr;
    int aktuell_ = -1;
    CKelfDlgPurnGrid punkte_;
    CKelfDlgPurnSysGrid geometrie_;
    CKelfDlgPurnSysGridKopf kopf_;
    Anbindung anbindung_;
    IPurnPunktEingabe* eingabe_ = nullptr;
};

// The arrangement names of the stud rails offered for a column (`Fall`, the
// column's sides Bst and Dst in cm).
std::vector<std::string> DuebelAnordnungen(int fall, double bst, double dst);

// Registers the chapter's dialog template (repeating is harmless).
void DefinePurnTemplate();

}  // namespace kelf::durchstanz
