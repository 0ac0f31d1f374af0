#include "chapters/system/system_grid_region.h"

#include <iterator>
#include <vector>

#include "chapters/system/kelf_dlg_abfrage.h"
#include "chapters/system/kelf_dlg_system.h"
#include "chapters/system/platten_parameter.h"
#include "chapters/system/system_umgebung.h"
#include "dialogs/rueckfrage_zeigen.h"
#include "model/editing/nummern_eingabe.h"
#include "model/kelf_data.h"
#include "platform/ui/message_service.h"

namespace kelf::system {

namespace {

std::string LinienText(const CKelfRegion& r) {
    std::string text;
    const int n = std::clamp(static_cast<int>(r.RegionMaxLinien), 0, CKelfRegion::kMaxLinien);
    for (int i = 0; i < n; ++i) {
        if (!text.empty()) text += ',';
        text += std::to_string(r.RegLinienNummer[static_cast<std::size_t>(i)]);
    }
    return text;
}

}  // namespace

void CKelfDlgSystemGridRegion::InitGrid() {
    Spalten({{"Platten-/Lochnr.", 25}, {"Linienliste(z.B. 1,2,3,4)", 50}, {"Art", 25}}, "Bereichsdefinition");
}

void CKelfDlgSystemGridRegion::InitRow(int row) {
    SetCellType(row, 0, GRIDCELL_INT);
    SetCellType(row, 1, GRIDCELL_TEXT);
    SetCellType(row, kArt, GRIDCELL_TEXT);
}

std::string CKelfDlgSystemGridRegion::Art(const CKelfRegion& r) const {
    if (r.RegionGeschlossen == 0) return T("offen");
    return T(r.IstLoch() ? "Loch" : "Platte");
}

void CKelfDlgSystemGridRegion::ZeigeArten() {
    int row = 1;
    for (const CKelfRegion& r : m_model->Regionen) {
        if (row > Datensaetze()) break;
        SetCellText(row, kArt, Art(r));
        ++row;
    }
}

void CKelfDlgSystemGridRegion::ExchangeModel(bool save) {
    if (m_model == nullptr) return;
    if (save) {
        Redraw();
        return;
    }
    const int n = static_cast<int>(m_model->Regionen.GetCount());
    ChangeRowCount(n + 2);
    int row = 1;
    for (CKelfRegion& r : m_model->Regionen) {
        // A region that names a missing line cannot be closed; it stays for
        // the user to mend or delete.
        if (FehlendeRegionsLinie(*m_model, r) != 0) r.RegionGeschlossen = 0;
        InitRow(row);
        SetCellInt(row, 0, r.RegionsNummer);
        SetCellText(row, 1, LinienText(r));
        SetCellText(row, kArt, Art(r));
        ++row;
    }
    InitRow(row);
    SetCellText(row, 0, "");
    SetCellText(row, 1, "");
    SetCellText(row, kArt, "");
    if (m_abgelehnt) {
        // The number cell is typed: its raw text goes back as it was typed.
        SetItemText(row, 0, m_abgelehnt->first);
        SetCellText(row, 1, m_abgelehnt->second);
    }
    m_abgelehnt.reset();
    // What a row is follows from the model, never from typing.
    for (int r = 1; r < GetRowCount(); ++r) SetCellReadOnly(r, kArt, true);
    NachAufbau(2);
    Kontextmenue(3);
}

void CKelfDlgSystemGridRegion::OnCellEdited(int row, int col, int /*type*/) {
    if (Gesperrt()) return;
    if (col == 0 || col == 1) {
        const int nummer = GetCellInt(row, 0);
        const std::string liste = GetCellText(row, 1);
        const auto doppelt = [&] {
            Melde(T("Bereich mit Nummer = %d bereits vorhanden. Bitte andere Bereichsnummer eingeben.",
                    {nummer}));
        };
        const int n = Datensaetze();
        if (row >= 1 && row <= n) {
            auto it = m_model->Regionen.begin();
            std::advance(it, row - 1);
            const NummernErgebnis e = RegionUmnummerieren(*m_model, it->RegionsNummer, nummer);
            if (e.fehler == NummernFehler::NummerKleinerEins) {
                Melde(T("Bitte Zahl>0 eingeben"));
                return;
            }
            if (e.fehler == NummernFehler::NummerVergeben) {
                doppelt();
                return;
            }
        } else if (row == n + 1) {
            const bool listeLeer = liste.find_first_not_of(" \t") == std::string::npos;
            if (nummer == 0 && listeLeer) return;
            const std::string nummerText = GetItemText(row, 0);
            bool abgelehnt = true;
            if (nummer < 1) {
                Melde(T("Bitte Zahl>0 eingeben"));
            } else if (m_model->GetRegion(nummer) != nullptr) {
                doppelt();
            } else if (listeLeer) {
                return;  // the row waits for its list
            } else {
                abgelehnt = !NeueRegion(nummer, liste);
            }
            if (abgelehnt) {
                m_abgelehnt.emplace(nummerText, liste);
                return;
            }
        }
    }
    Neuzeichnen();
}

bool CKelfDlgSystemGridRegion::NeueRegion(int nummer, const std::string& liste) {
    const std::vector<int> linien = CKelfData::ParseListe(liste);
    CKelfRegion vorlage;
    vorlage.Winkel_xv = 90.0;
    vorlage.Material.alfat = 0.00001f;
    (m_kapitel != nullptr ? m_kapitel->Umgebung() : StandardUmgebung()).RegionVorgaben(*m_model, vorlage);
    const NummernErgebnis e = RegionMitNummer(*m_model, nummer, linien, vorlage);
    switch (e.fehler) {
        case NummernFehler::Keiner:
            break;
        case NummernFehler::ZuVieleLinien:
            Melde(T("Maximal 100 Linien pro Region zulässig."));
            return false;
        case NummernFehler::ZuWenigLinien:
            Melde(T("Region muss sich aus mindestens 3 Linien zusammensetzen"));
            return false;
        case NummernFehler::LinieFehlt:
            Melde(T("Linie mit der Nummer %d nicht vorhanden. Bitte Liste ändern.", {e.nummer}));
            return false;
        case NummernFehler::LinieZweiBereiche:
            Melde(
                T("Falsche Liniennummer. Linie mit der Nummer %d gehört bereits zu 2 Regionen.", {e.nummer}));
            return false;
        case NummernFehler::LinieDoppelt:
            Melde(T("Linie mit der Nummer %d mehrfach angegeben. Bitte Liste ändern.", {e.nummer}));
            return false;
        default:
            Melde(T("Bereich mit Nummer = %d bereits vorhanden. Bitte andere Bereichsnummer eingeben.",
                    {nummer}));
            return false;
    }
    AppendRow();
    InitRow(GetRowCount() - 1);
    SetCellText(GetRowCount() - 1, 0, "");
    SetCellText(GetRowCount() - 1, 1, "");
    SetCellText(GetRowCount() - 1, kArt, "");
    SetCellReadOnly(GetRowCount() - 1, kArt, true);
    NachAufbau(2);
    Kontextmenue(3);
    Schlusspruefung();
    // The answer to plate or hole shows in the new row.
    if (m_model->GetRegion(nummer) != nullptr) ZeigeArten();
    return true;
}

void CKelfDlgSystemGridRegion::Schlusspruefung() {
    std::vector<int> nummern;
    for (const CKelfRegion& r : m_model->Regionen) nummern.push_back(r.RegionsNummer);
    for (const int nr : nummern) {
        CKelfRegion* r = m_model->GetRegion(nr);
        if (r == nullptr) continue;
        if (!RegionGeschlossen(*m_model, *r)) {
            Melde(T("Die Linien der Region %d bilden keinen geschlossen Polygonzug.", {nr}));
            r->RegionGeschlossen = 0;
            continue;
        }
        if (r->RegionGeschlossen == 1) continue;
        PlatteOderLoch(*r);
    }
}

void CKelfDlgSystemGridRegion::PlatteOderLoch(CKelfRegion& region) {
    CKelfDlgAbfrage abfrage(this);
    if (abfrage.DoModal() == ui::IDOK) {
        CPlattenParameter dlg(this);
        dlg.SetData(m_model);
        dlg.SetRegion(&region);
        dlg.DoModal();
        region.RegionGeschlossen = 1;
        return;
    }
    region.RegionGeschlossen = 1;
    if (m_model->FindPlatteForLoch(region) == 1) return;
    // A hole needs a plate around it: the region goes again, and the user
    // hears why once the table has ended the edit.
    const int nummer = region.RegionsNummer;
    RegionEntfernen(*m_model, nummer);
    ExchangeModel(false);
    Melde(T("Das Loch %d liegt in keiner Platte. Bitte zuerst die Platte eingeben.", {nummer}));
}

void CKelfDlgSystemGridRegion::OnContextMenuCommand(int row, int /*col*/, int id) {
    if (id != kLoeschen || m_model == nullptr || row < 1) return;
    if (row - 1 >= static_cast<int>(m_model->Regionen.GetCount())) return;
    auto it = m_model->Regionen.begin();
    std::advance(it, row - 1);
    const int nummer = it->RegionsNummer;
    if (nummer == 0) return;
    const std::string frage = it->IstLoch() ? T("Soll das Loch %d wirklich gelöscht werden?", {nummer})
                                            : T("Soll die Platte %d wirklich gelöscht werden?", {nummer});
    if (ui::MessageBox(frage, "", ui::MsgButtons::YesNo) != ui::MsgAnswer::Yes) return;
    // The model refuses a plate that still holds holes, with its message.
    if (!Gezeigt(m_model->DeletePlatte(nummer))) return;
    ExchangeModel(false);
    Neuzeichnen();
}

}  // namespace kelf::system
