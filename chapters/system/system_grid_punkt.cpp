#include "chapters/system/system_grid_punkt.h"

#include <cmath>
#include <iterator>

#include "model/editing/nummern_eingabe.h"
#include "model/editing/punkte_linien.h"
#include "model/kelf_data.h"
#include "platform/ui/message_service.h"

namespace kelf::system {

namespace {

constexpr double kLeer = 0.00001;  // m; coordinates below it count as not typed

void Koordinatenformat(CTypedGridCtrl& g, int row) {
    for (const int c : {1, 2}) g.SetCellFormat(row, c, "%lf", "%.2lf [m]", 1.0);
}

}  // namespace

void CKelfDlgSystemGridPunkt::InitGrid() {
    Spalten({{"Punktnummer", 10}, {"X-Koordinate", 10}, {"Y-Koordinate", 10}}, "Punktdefinition");
}

void CKelfDlgSystemGridPunkt::InitRow(int row) {
    SetCellType(row, 0, GRIDCELL_INT);
    SetCellType(row, 1, GRIDCELL_FORMULA);
    SetCellType(row, 2, GRIDCELL_FORMULA);
    Koordinatenformat(*this, row);
}

void CKelfDlgSystemGridPunkt::ExchangeModel(bool save) {
    if (m_model == nullptr) return;
    if (save) {
        Redraw();
        return;
    }
    if (m_model->Punkte.IsEmpty()) PunktMitNummer(*m_model, 1, 0.0, 0.0);
    const int n = static_cast<int>(m_model->Punkte.GetCount());
    ChangeRowCount(n + 2);
    int row = 1;
    for (CKelfPunkt& p : m_model->Punkte) {
        InitRow(row);
        SetCellInt(row, 0, p.PunktNummer);
        SetCellFormula(row, 1, p.X);
        SetCellFormula(row, 2, p.Y);
        ++row;
    }
    InitRow(row);
    for (int c = 0; c < 3; ++c) SetCellText(row, c, "");
    NachAufbau(3);
}

void CKelfDlgSystemGridPunkt::OnCellEdited(int row, int col, int /*type*/) {
    if (Gesperrt()) return;
    if (col >= 0 && col <= 2) {
        const int nummer = GetCellInt(row, 0);
        const CFormulaValue x = GetCellFormula(row, 1);
        const CFormulaValue y = GetCellFormula(row, 2);
        const int n = Datensaetze();
        const auto doppelt = [&] {
            Melde(T("Punkt mit Nummer = %d bereits vorhanden. Bitte andere Punktnummer eingeben.", {nummer}));
        };
        if (row >= 1 && row <= n) {
            auto it = m_model->Punkte.begin();
            std::advance(it, row - 1);
            if (nummer == it->PunktNummer) {
                PunktVerschieben(*m_model, nummer, x, y);
            } else if (m_model->GetPunkt(nummer) != nullptr) {
                doppelt();
                return;
            } else {
                // An existing point keeps its number. Said, not silently kept: the rebuild after the
                // message shows the point's own number again, so coordinates typed next into the row
                // reach the point instead of being dropped for a row whose number names no point.
                Melde(
                    T("Punkt %d behält seine Nummer: die Nummer eines vorhandenen Punktes lässt sich "
                      "nicht ändern.",
                      {it->PunktNummer}));
                return;
            }
        } else if (row == n + 1) {
            if (nummer == 0 && std::fabs(x.GetValue()) < kLeer && std::fabs(y.GetValue()) < kLeer) return;
            const NummernErgebnis e = PunktMitNummer(*m_model, nummer, x, y);
            if (e.fehler == NummernFehler::NummerKleinerEins) {
                Melde(T("Bitte eine Nummer >=1 eingeben."));
                return;
            }
            if (!e) {
                doppelt();
                return;
            }
            AppendRow();
            InitRow(n + 2);
            for (int c = 0; c < 3; ++c) SetCellText(n + 2, c, "");
            if (m_kapitel != nullptr) NachAufbau(3);
        }
    }
    Neuzeichnen();
}

void CKelfDlgSystemGridPunkt::OnContextMenuCommand(int row, int /*col*/, int id) {
    if (id != kLoeschen || m_model == nullptr || row < 1) return;
    if (row - 1 >= static_cast<int>(m_model->Punkte.GetCount())) return;
    auto it = m_model->Punkte.begin();
    std::advance(it, row - 1);
    const int nummer = it->PunktNummer;
    if (nummer == 0) return;
    // A support left with no point would carry nothing, and a column would vanish without a word.
    if (const std::vector<std::string> darauf = kelf::AufPunkt(*m_model, nummer); !darauf.empty()) {
        ui::MessageBox(T("Der Punkt %d kann nicht gelöscht werden, da auf ihm steht: ", {nummer}) +
                       kelf::Aufzaehlung(darauf) + ".");
        return;
    }
    const NummernErgebnis e = PunktLoeschen(*m_model, nummer);
    if (e.fehler == NummernFehler::AnfangVonLinie) {
        ui::MessageBox(T("Der Punkt %d kann nicht gelöscht werden, da er Anfangspunkt der Linie %d ist.",
                         {nummer, e.nummer}));
        return;
    }
    if (e.fehler == NummernFehler::EndeVonLinie) {
        ui::MessageBox(T("Der Punkt %d kann nicht gelöscht werden, da er Endpunkt der Linie %d ist.",
                         {nummer, e.nummer}));
        return;
    }
    if (!e) return;  // the last point stays, without a message
    ExchangeModel(false);
    Neuzeichnen();
}

}  // namespace kelf::system
