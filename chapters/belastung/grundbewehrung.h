#pragma once
// CGrundbewehrung: the modal dialog "Grundbewehrung pro Bereich:" that lays a
// basic reinforcement into the plates of the slab (four layers each, see
// CGrundBewGrid), chooses how the shear reinforcement is provided and copies
// one plate's basic reinforcement to another plate or to all plates.
//
// The dialog edits a copy of the model's basic reinforcement records (one per
// plate number; entry 0 summarises) and writes it back on OK ("Beenden") only;
// "Abbrechen" leaves the model as it was. On OK every plate with a basic
// reinforcement takes the chosen shear mode, and the summary says whether any
// plate has one. A model without regions is refused with a message.

#include <vector>

#include "chapters/belastung/bewehrung_katalog.h"
#include "chapters/belastung/grund_bew_grid.h"
#include "platform/ui/dialog.h"

class CKelfData;

class CGrundbewehrung : public ui::Dialog {
public:
    enum : int {
        IDD = 2071,
        IDC_PLATTE = 14267,
        IDC_PLATTE_TEXT = 14269,
        IDC_SCHUB_1 = 14265,
        IDC_SCHUB_2 = 14264,
        IDC_SCHUB_3 = 14266,
        IDC_SCHUB_GRUPPE = 14268,
        IDC_SETZEN = 14156,
        IDC_LOESCHEN = 14158,
        IDC_ALLE_LOESCHEN = 14207,
        IDC_UEBERTRAGEN = 14157,
        IDC_ZIEL_TEXT = 14270,
        IDC_ZIEL = 14271,
        IDC_GRID = 14326,
    };

    explicit CGrundbewehrung(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CGrundbewehrung"; }

    // The model (not owned); its catalogue of meshes follows its mesh standard
    // unless the caller sets `katalog` and `katalogGesetzt`.
    void SetData(CKelfData* model) { m_model = model; }

    bool OnInitDialog() override;
    void OnOK() override;
    void OnSelchangePlatte();
    void OnSetzen();
    void OnLoeschen();
    void OnAlleLoeschen();
    void OnUebertragen();

    CGrundBewGrid& Grid() { return m_grid; }
    // The working copy (committed on OK).
    std::vector<CKelfGrundbewehrung>& Kopie() { return m_kopie; }

    int m_schub = 0;  // radio value; shear mode = value + 1
    kelf::belastung::BewehrungsKatalog katalog;
    bool katalogGesetzt = false;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    CKelfGrundbewehrung& Record(int platte);
    void ZeigeUebertragen(bool an);
    // The plate numbers (holes excluded) in the model's order.
    std::vector<int> Platten() const;

    CKelfData* m_model = nullptr;
    std::vector<CKelfGrundbewehrung> m_kopie;
    CGrundBewGrid m_grid;
};

// Registers the dialog's template (repeating is harmless).
void DefineGrundbewehrungTemplate();
