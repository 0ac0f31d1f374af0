#pragma once
// CKelfDlgLasten: the chapter "Belastung" of the main dialog (tab 5). The loads
// grid, the assignment of load cases to actions, the building of the load
// combinations ("Einwirkungskomb. bilden") with the list of the collectives,
// the load case the drawings show and the load-ratio factor of the 3D load
// symbols. Every change goes into the slab model at once.
//
// The load-case table of the model stays per action, as stored documents and
// the load-transfer exports read it (entry k carries the title and load cases
// of action k); the titles are computed from the combination settings without
// writing anything into the position document. The loads grid shows each load
// case with the title of its own action.

#include <string>
#include <vector>

#include "chapters/belastung/kelf_dlg_lasten_grid.h"
#include "chapters/kombination/lk_lastfall_grid.h"
#include "dialogs/kelf_dlg_base.h"
#include "model/kelf_anbindung.h"

class CKelfData;

class CKelfDlgLasten : public CKelfDlgBase {
public:
    enum : int {
        IDD = 2022,
        IDC_LASTEN_GRID = 14070,
        IDC_LASTFALL_GRID = 14071,
        IDC_KOLLEKTIVE = 14073,
        IDC_KOLLEKTIVE_TEXT = 14074,
        IDC_EINWIRKUNGSKOMB = 14075,
        IDC_LASTFALL_TEXT = 14245,
        IDC_LASTFALL = 14072,
        IDC_FAKTOR_TEXT = 14303,
        IDC_FAKTOR = 14304,
    };

    explicit CKelfDlgLasten(ui::Window* parent = nullptr);
    ~CKelfDlgLasten() override;
    const char* GetRuntimeClassName() const override { return "CKelfDlgLasten"; }

    void SetData(CKelfData* model) override;
    bool OnInitDialog() override;
    void StoreChapter(int tab) override;
    void LoadChapter(int tab) override;
    void EndEdit() override;
    void OnKapitelSchritt(KapitelSchritt step) override;

    // The load-case filter: "alle", then the load cases in order of first use.
    void FillLastfallCombo();
    // The collective table of the model and its list from the generated combinations.
    void FillLastkollektive();
    // The list of the model's collective table as it stands. The table is what the stored
    // results were calculated with, so showing the chapter never rebuilds it; only a table
    // without combinations is filled from the generated combinations (FillLastkollektive).
    void ZeigeLastkollektive();
    // The load-case table of the model from the combination settings.
    void FillLastfaelle();

    void OnSelchangeLastfall();
    void OnEinwirkungskombinationen();
    void OnKillfocusLastverhaeltnisfaktor();

    CKelfDlgLastenGrid& LastenGrid() { return m_lastenGrid; }
    CLKLastfallGrid& LastfallGrid() { return m_lastfallGrid; }
    CKelfData* Model() const { return m_model; }

    int m_faktor = 0;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnSize(int cx, int cy) override;

private:
    static void BildeLastkollektive(CKelfData& model);
    void ListeLastkollektive();
    void RecalcLayout();

    // Registered in the model, which refills the loads grid through it after a graphic edit.
    struct Anbindung : IKelfAnbindung {
        CKelfDlgLasten* kapitel = nullptr;
        void RefillViews(CKelfData& model) override;
    };

    Anbindung m_anbindung;
    CKelfDlgLastenGrid m_lastenGrid;
    CLKLastfallGrid m_lastfallGrid;
    CKelfData* m_model = nullptr;
};

// Registers the chapter's dialog template (repeating is harmless).
void DefineLastenTemplate();
