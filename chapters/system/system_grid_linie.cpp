#include "chapters/system/system_grid_linie.h"

#include <iterator>

#include "model/editing/nummern_eingabe.h"
#include "model/kelf_data.h"
#include "platform/ui/message_service.h"

namespace kelf::system {

void CKelfDlgSystemGridLinie::InitGrid() {
    Spalten({{"Liniennummer", 10}, {"Anfangspunkt", 10}, {"Endspunkt", 10}}, "Liniendefinition");
}

void CKelfDlgSystemGridLinie::InitRow(int row) {
    for (int c = 0; c < 3; ++c) SetCellType(row, c, GRIDCELL_INT);
}

void CKelfDlgSystemGridLinie::ExchangeModel(bool save) {
    if (m_model == nullptr) return;
    if (save) {
        Redraw();
        return;
    }
    const int n = static_cast<int>(m_model->Linien.GetCount());
    ChangeRowCount(n + 2);
    int row = 1;
    for (const CKelfLinie& l : m_model->Linien) {
        InitRow(row);
        SetCellInt(row, 0, l.LinienNummer);
        const CKelfPunkt* a = l.StartPunkt.Get();
        const CKelfPunkt* b = l.EndPunkt.Get();
        SetCellInt(row, 1, a != nullptr ? a->PunktNummer : 0);
        SetCellInt(row, 2, b != nullptr ? b->PunktNummer : 0);
        ++row;
    }
    InitRow(row);
    for (int c = 0; c < 3; ++c) SetCellText(row, c, "");
    NachAufbau(3);
}

void CKelfDlgSystemGridLinie::OnCellEdited(int row, int col, int /*type*/) {
    if (Gesperrt()) return;
    if (col >= 0 && col <= 2) {
        const int nummer = GetCellInt(row, 0);
        const int anfang = GetCellInt(row, 1);
        const int ende = GetCellInt(row, 2);
        if (nummer < 1 || anfang < 1 || ende < 1) return;  // the row is not complete yet
        const NummernErgebnis punkte = PruefeLinienPunkte(*m_model, anfang, ende);
        switch (punkte.fehler) {
            case NummernFehler::PunkteGleich:
                Melde(T("Anfangspunkt und Endpunkt identisch. Eingabe nicht zulässig."));
                return;
            case NummernFehler::AnfangFehlt:
                Melde(T("Anfangspunkt nicht vorhanden. Eingabe nicht zulässig."));
                return;
            case NummernFehler::EndeFehlt:
                Melde(T("Endpunkt nicht vorhanden. Eingabe nicht zulässig."));
                return;
            default:
                break;
        }
        const auto doppelt = [&] {
            Melde(
                T("Linie mit Nummer = %d bereits vorhanden. Bitte andere Liniennummer eingeben.", {nummer}));
        };
        const auto imBereich = [&](int linie, int bereich) {
            Melde(T("Linie %d gehört zu Bereich %d. Für Änderung bitte zuerst Bereich loeschen.",
                    {linie, bereich}));
        };
        const int n = Datensaetze();
        if (row == n + 1 || m_model->Linien.IsEmpty()) {
            if (!LinieMitNummer(*m_model, nummer, anfang, ende)) {
                doppelt();
                return;
            }
            AppendRow();
            InitRow(GetRowCount() - 1);
            for (int c = 0; c < 3; ++c) SetCellText(GetRowCount() - 1, c, "");
            NachAufbau(3);
        } else if (row >= 1 && row <= n) {
            auto it = m_model->Linien.begin();
            std::advance(it, row - 1);
            if (nummer == it->LinienNummer) {
                const NummernErgebnis e = LinieNeuePunkte(*m_model, nummer, anfang, ende);
                if (e.fehler == NummernFehler::LinieInBereich) {
                    imBereich(nummer, e.bereich);
                    return;
                }
                if (!e.geaendert) return;
            } else if (m_model->GetLinie(nummer) != nullptr) {
                doppelt();
                return;
            } else if (const int bereich = BereichMitLinie(*m_model, nummer); bereich != 0) {
                imBereich(nummer, bereich);
                return;
            } else {
                // As for points: said, and the rebuild shows the line's own number again, so the end
                // points typed next into the row reach the line.
                Melde(
                    T("Linie %d behält ihre Nummer: die Nummer einer vorhandenen Linie lässt sich nicht "
                      "ändern.",
                      {it->LinienNummer}));
                return;
            }
        }
    }
    Neuzeichnen();
}

void CKelfDlgSystemGridLinie::OnContextMenuCommand(int row, int /*col*/, int id) {
    if (id != kLoeschen || m_model == nullptr || row < 1) return;
    if (row - 1 >= static_cast<int>(m_model->Linien.GetCount())) return;
    auto it = m_model->Linien.begin();
    std::advance(it, row - 1);
    const int nummer = it->LinienNummer;
    if (nummer == 0) return;
    const NummernErgebnis e = LinieLoeschen(*m_model, nummer);
    if (e.fehler == NummernFehler::LinieInBereich) {
        ui::MessageBox(T("Linie kann nicht gelöscht werden, da die Linie %d zum Bereich %d gehört.",
                         {nummer, e.bereich}));
        return;
    }
    if (!e) return;
    ExchangeModel(false);
    Neuzeichnen();
}

}  // namespace kelf::system
