#pragma once
// CKelfDlgErgebnisse: the results chapter (tab "Ergebnisse"). The engineer
// chooses a result type and a case in two trees; the chapter computes the
// node values and the section diagrams (ergebnis_werte.h), sets the 3D
// deflection factor, reads out every value of the group at a clicked node,
// collects output points, keeps the section lines in its grid and starts the
// basic reinforcement and the beam design.
//
// The current type and case live in the model (ErgebnisKomponente,
// ErgebnisFall) and survive chapter changes; the trees are rebuilt from the
// model whenever the chapter is shown, and a remembered path that no longer
// exists selects the first visible item.

#include <string>

#include "chapters/ergebnisse/ergebnis_umgebung.h"
#include "chapters/ergebnisse/ergebnis_werte.h"
#include "chapters/ergebnisse/kelf_dlg_ergebnisse_grid.h"
#include "dialogs/kelf_dlg_base.h"
#include "platform/ui/tree_ctrl.h"

class CKelfData;

namespace kelf::ergebnisse {

enum : int {
    IDD_KELF_ERGEBNISSE = 2024,
    IDC_ERG_FALLBAUM = 14152,
    IDC_ERG_ABLESUNG = 14153,
    IDC_ERG_TYPBAUM = 14154,
    IDC_ERG_FAKTORSPUR = 14155,
    IDC_ERG_GRUNDBEWEHRUNG = 14156,
    IDC_ERG_FAKTOR = 14195,
    IDC_ERG_SCHNITTGRID = 14196,
    IDC_ERG_AUSGABEPUNKTE = 14207,
    IDC_ERG_LISTE = 14305,
    IDC_ERG_BALKEN = 14314,
};

class CKelfDlgErgebnisse : public CKelfDlgBase {
public:
    explicit CKelfDlgErgebnisse(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfDlgErgebnisse"; }

    void SetData(CKelfData* model) override;
    void SetUmgebung(IErgebnisUmgebung* u) { umgebung_ = u != nullptr ? u : &StandardErgebnisUmgebung(); }
    void StoreChapter(int) override { ExchangeModel(true); }
    void LoadChapter(int) override {
        ExchangeModel(false);
        grid_.ZeigeModell();
    }

    bool OnInitDialog() override;
    // The controls at the right edge take the width the page has beyond its template; on a page lower than
    // its controls reach, the two trees give up height so that the buttons below stay in sight.
    void OnSize(int cx, int cy) override;
    bool ExchangeModel(bool save);
    // Reads both trees into the model and computes the values (all section lines, or only `linie`).
    int CalcErgebnisWerte(int linie = 0);
    void UpdateBettungsZweig();
    void OnLastfallAuswahl();
    void OnErgebnisartAuswahl();
    void OnVerformungsfaktor();

    // The read-out at the point (m) the 2D view reports.
    void ShowWerteAtCursor(double x, double y);
    void OnAusgabepunkte();
    void OnListeKillFocus();
    void OnGrundbewehrung();
    void OnBalkenbemessung();
    void OpenBalkenBemessung(int linie);

    ui::TreeCtrl& TypBaum() { return typBaum_; }
    ui::TreeCtrl& FallBaum() { return fallBaum_; }
    CKelfDlgErgebnisseGrid& Grid() { return grid_; }
    const ErgebnisZustand& Zustand() const { return zustand_; }
    IErgebnisUmgebung& Umgebung() { return *umgebung_; }
    CKelfData* Model() { return model_; }
    bool AusgabepunktModus() const { return ausgabepunkte_; }

    std::string Ablesung;
    std::string Faktor;
    std::string Liste;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void Faktoranzeige();

    CKelfData* model_ = nullptr;
    IErgebnisUmgebung* umgebung_;
    ui::TreeCtrl typBaum_;
    ui::TreeCtrl fallBaum_;
    CKelfDlgErgebnisseGrid grid_;
    ErgebnisZustand zustand_;
    std::string fallPfad_;
    std::string typPfad_;
    int letzterTyp_ = 101;
    bool ausgabepunkte_ = false;
    bool baut_ = false;  // the trees are being rebuilt: their selection notices are not the user's
};

void DefineErgebnisseTemplate();

}  // namespace kelf::ergebnisse
