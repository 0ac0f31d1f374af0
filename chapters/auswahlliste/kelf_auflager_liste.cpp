/*
 * Lists the numbers of the model's points, lines or plates in a list box and turns the picked rows
 * back into list text. Objekte collects the numbers that Art asks for, OnInitDialog makes one row
 * of each and marks those named in Liste, and OnOK reads the marks and rewrites Liste. Row i of
 * the list box belongs to ItemNummern[i], so both must keep the same order and length while the
 * dialog is open. Art, Liste and the model have to be set before DoModal.
 */
#include "chapters/auswahlliste/kelf_auflager_liste.h"

#include <algorithm>

#include "model/editing/liste_text.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"

namespace kelf::auswahl {
namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfAuflagerListe", text);
}

}  // namespace

void DefineAuflagerListeTemplate() {
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Plattenliste";
    t.clientSize = {220, 300};
    t.controls = {
        {ControlKind::ListBox, IDC_AUSWAHL_LISTE, "", {10, 10, 210, 220}, T | ui::LBS_MULTIPLESEL},
        {ControlKind::Static, 0, "Mehrfachausahl durch Mausklick", {10, 225, 210, 241}, V},
        {ControlKind::Button, IDC_ALLE_AUSWAEHLEN, "alle auswählen", {10, 245, 210, 265}, T},
        {ControlKind::Button, ui::IDOK, "OK", {10, 272, 105, 292}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {115, 272, 210, 292}, T},
    };
    ui::DialogTemplates::instance().Define(IDD_AUFLAGER_LISTE, std::move(t));
}

CKelfAuflagerListe::CKelfAuflagerListe(ui::Window* parent) : CKelfDlgBase(IDD_AUFLAGER_LISTE, parent) {
    // The base has been given just the id, so the template is registered here, ahead of DoModal.
    DefineAuflagerListeTemplate();
    SetModalBehaviour(true);
    // OK only hands back a list; the grid that opened the dialog decides what to store.
    SetModalDefault(ui::IDCANCEL);
}

std::vector<int> CKelfAuflagerListe::Objekte() const {
    std::vector<int> out;
    // Without a model the result is empty and the dialog opens with no rows.
    if (m_model == nullptr) return out;
    if (Art == kPunkte) {
        for (const CKelfPunkt& p : m_model->Punkte) out.push_back(p.PunktNummer);
    } else if (Art == kLinien) {
        for (const CKelfLinie& l : m_model->Linien) out.push_back(l.LinienNummer);
    } else {
        // A hole is stored as a region too but is no plate, so its number is left out.
        for (const CKelfRegion& r : m_model->Regionen)
            if (!r.IstLoch()) out.push_back(r.RegionsNummer);
    }
    return out;
}

int CKelfAuflagerListe::DoModal() {
    if (Art != kAllePlatten) return CKelfDlgBase::DoModal();
    // Every plate, without the user: nothing to show.
    ItemNummern = Objekte();
    // Liste and ItemNummern are set as if every plate had been picked, so the caller handles this
    // kind like a confirmed dialog.
    Liste = ListeText(ItemNummern);
    return ui::IDOK;
}

bool CKelfAuflagerListe::OnInitDialog() {
    CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfAuflagerListe", this);
    const char* titel = Art == kPunkte ? "Punkteliste" : Art == kLinien ? "Linienliste" : "Plattenliste";
    SetWindowText(Tr(titel));

    auto* liste = GetControl<ui::ListBox>(IDC_AUSWAHL_LISTE);
    if (liste == nullptr) return true;
    liste->ResetContent();
    // The translated pattern is filled by text replacement, so "Punkt%d" with number 7 gives
    // "Punkt7". A translation without "%d" is shown unchanged.
    const std::string format = Tr(Art == kPunkte ? "Punkt%d" : Art == kLinien ? "Linie%d" : "Platte%d");
    ItemNummern = Objekte();
    for (const int n : ItemNummern) {
        std::string text = format;
        if (const std::size_t p = text.find("%d"); p != std::string::npos)
            text.replace(p, 2, std::to_string(n));
        liste->InsertString(liste->GetCount(), text);
    }
    if (!Liste.empty()) {
        // With rows for 1, 3 and 7 and the start list "3,7,99", rows 1 and 2 are marked and 99
        // matches nothing.
        const std::vector<int> start = CKelfData::ParseListe(Liste);
        for (std::size_t i = 0; i < ItemNummern.size(); ++i)
            if (std::find(start.begin(), start.end(), ItemNummern[i]) != start.end())
                liste->SetSel(static_cast<int>(i), true);
    }
    On(IDC_ALLE_AUSWAEHLEN, ui::EventType::Click, [this](ui::Event&) { AlleAuswaehlen(); });
    return true;
}

void CKelfAuflagerListe::AlleAuswaehlen() {
    if (auto* liste = GetControl<ui::ListBox>(IDC_AUSWAHL_LISTE))
        for (int i = 0; i < liste->GetCount(); ++i) liste->SetSel(i, true);
}

void CKelfAuflagerListe::OnOK() {
    // The marks are read before the base class ends the dialog. Liste changes only once the dialog
    // has really ended with OK; until then it keeps the start list.
    const auto* liste = GetControl<ui::ListBox>(IDC_AUSWAHL_LISTE);
    std::vector<int> gewaehlt;
    if (liste != nullptr)
        for (int i = 0; i < liste->GetCount() && static_cast<std::size_t>(i) < ItemNummern.size(); ++i)
            if (liste->GetSel(i)) gewaehlt.push_back(ItemNummern[static_cast<std::size_t>(i)]);
    CKelfDlgBase::OnOK();
    if (IsEnded() && GetResult() == ui::IDOK) Liste = ListeText(gewaehlt);
}

}  // namespace kelf::auswahl
