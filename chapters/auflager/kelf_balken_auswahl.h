#pragma once
// CKelfBalkenAuswahl: the modal choice of the beam whose design is shown: one
// entry "Balken Linie<n>" per beam design record of the model, in array order,
// or the request to pick the beam in the graphic view.
//
// After IDOK, Ergebnis is the index of the chosen entry (= the index of the
// record in the model's BalkenErgebnisse), -1 when none is selected, -2 when the
// graphic pick was asked for.

#include <vector>

#include "platform/ui/dialog.h"

class CKelfData;

namespace kelf::auflager {

class CKelfBalkenAuswahl : public ui::Dialog {
public:
    enum : int { IDD = 2084, IDC_LISTE = 14315, IDC_GRAFISCH = 14156 };
    static constexpr int kKeineAuswahl = -1;
    static constexpr int kGrafischeAuswahl = -2;

    explicit CKelfBalkenAuswahl(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfBalkenAuswahl"; }
    void SetData(CKelfData* model) { model_ = model; }

    bool OnInitDialog() override;
    void OnOK() override;
    void OnGrafisch();

    int Ergebnis = kKeineAuswahl;
    int GrafischeWahl = 0;
    // Line number of each list entry, in list order.
    std::vector<int> LinienNummern;

private:
    CKelfData* model_ = nullptr;
};

void DefineBalkenAuswahlTemplate();

}  // namespace kelf::auflager
