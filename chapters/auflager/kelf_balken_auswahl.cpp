#include "chapters/auflager/kelf_balken_auswahl.h"

#include "common/vardef/text_format.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"

namespace kelf::auflager {

void DefineBalkenAuswahlTemplate() {
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Auswahl eines Balkens";
    t.clientSize = {300, 300};
    t.controls = {
        {ControlKind::Static, 0, "Auswahl durch Mausklick in Balkenliste", {10, 10, 290, 26}, V},
        {ControlKind::ListBox, CKelfBalkenAuswahl::IDC_LISTE, "", {10, 30, 290, 200}, T | ui::WS_BORDER},
        {ControlKind::Button,
         CKelfBalkenAuswahl::IDC_GRAFISCH,
         "Grafische Auswahl per Mausklick\nin der XY-Ansicht",
         {10, 210, 290, 250},
         T},
        {ControlKind::Button, ui::IDOK, "OK", {100, 264, 190, 290}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {200, 264, 290, 290}, T},
    };
    ui::DialogTemplates::instance().Define(CKelfBalkenAuswahl::IDD, std::move(t));
}

CKelfBalkenAuswahl::CKelfBalkenAuswahl(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefineBalkenAuswahlTemplate();
}

bool CKelfBalkenAuswahl::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfBalkenAuswahl", this);
    GrafischeWahl = 0;
    auto* liste = GetControl<ui::ListBox>(IDC_LISTE);
    liste->ResetContent();
    LinienNummern.clear();
    if (model_ != nullptr) {
        const std::string format =
            TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfBalkenAuswahl", "Balken Linie%d");
        for (const CKelfBalkenErgebnis& b : model_->BalkenErgebnisse) {
            liste->InsertString(static_cast<int>(LinienNummern.size()),
                                FormatText(format, {static_cast<long>(b.LinienNummer)}));
            LinienNummern.push_back(b.LinienNummer);
        }
    }
    On(IDC_GRAFISCH, ui::EventType::Click, [this](ui::Event&) { OnGrafisch(); });
    return ok;
}

void CKelfBalkenAuswahl::OnGrafisch() {
    GrafischeWahl = 1;
    OnOK();
}

void CKelfBalkenAuswahl::OnOK() {
    const auto* liste = GetControl<ui::ListBox>(IDC_LISTE);
    const int wahl = liste == nullptr ? -1 : liste->GetCurSel();
    Ergebnis = GrafischeWahl != 0 ? kGrafischeAuswahl : (wahl < 0 ? kKeineAuswahl : wahl);
    EndDialog(ui::IDOK);
}

}  // namespace kelf::auflager
