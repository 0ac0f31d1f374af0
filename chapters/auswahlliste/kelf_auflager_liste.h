#pragma once
// CKelfAuflagerListe: the modal selection list of points, lines or plates of
// the slab model. A grid that assigns a support, beam, bedding set or load to
// objects presets the kind and the current list, runs the dialog and, on OK,
// takes the list back:
//
//     CKelfAuflagerListe dlg(parent);
//     dlg.SetData(&model);
//     dlg.Art = CKelfAuflagerListe::kPunkte;
//     dlg.Liste = "3,7";
//     if (dlg.DoModal() == ui::IDOK) use(dlg.Liste);  // "3,7,12", "" when nothing is picked
//
// The start list is a stored list and is read leniently; numbers that name no
// object select nothing. Cancel leaves the list as it was. Kind kAllePlatten
// returns every plate without showing anything.

#include <string>
#include <vector>

#include "dialogs/kelf_dlg_base.h"

class CKelfData;

namespace kelf::auswahl {

enum : int {
    IDD_AUFLAGER_LISTE = 2016,
    IDC_AUSWAHL_LISTE = 14058,
    IDC_ALLE_AUSWAEHLEN = 14156,
};

class CKelfAuflagerListe : public CKelfDlgBase {
public:
    static constexpr int kPunkte = 1;
    static constexpr int kLinien = 2;
    static constexpr int kPlatten = 3;  // every other kind but kAllePlatten lists plates too
    static constexpr int kAllePlatten = 4;

    explicit CKelfAuflagerListe(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfAuflagerListe"; }

    void SetData(CKelfData* model) override { m_model = model; }
    int DoModal() override;
    bool OnInitDialog() override;
    void OnOK() override;

    // Selects every item ("alle auswählen").
    void AlleAuswaehlen();

    int Art = kPlatten;
    std::string Liste;
    // Object number of each list item, in item order (filled when the dialog opens).
    std::vector<int> ItemNummern;

private:
    // The numbers of the objects the kind lists, in the model's order.
    std::vector<int> Objekte() const;

    CKelfData* m_model = nullptr;
};

// Registers the dialog's template (repeating is harmless).
void DefineAuflagerListeTemplate();

}  // namespace kelf::auswahl
