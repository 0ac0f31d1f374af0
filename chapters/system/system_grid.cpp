#include "chapters/system/system_grid.h"

#include <string_view>
#include <vector>

#include "chapters/system/kelf_dlg_system.h"
#include "chapters/system/system_text.h"
#include "foundation/grid/grid_column_titles.h"
#include "model/kelf_data.h"

namespace kelf::system {

std::string SystemGrid::T(std::string_view text) const {
    return Tr(m_klasse, text);
}

std::string SystemGrid::T(std::string_view format, std::initializer_list<int> zahlen) const {
    return TrZahlen(m_klasse, format, zahlen);
}

bool SystemGrid::Gesperrt() const {
    return m_model == nullptr || (m_kapitel != nullptr && m_kapitel->MeldungWartet());
}

void SystemGrid::Melde(const std::string& text) {
    if (m_kapitel != nullptr) m_kapitel->SetzeMeldung(m_art, text);
}

void SystemGrid::Spalten(std::initializer_list<std::pair<std::string_view, int>> spalten,
                         std::string_view gruppe) {
    Init(2, static_cast<int>(spalten.size()), 1, 0);
    std::vector<GridColumnTitle> titel;
    for (const auto& [text, gewicht] : spalten) titel.push_back({gruppe, text, gewicht});
    SetColumnTitles(*this, titel, [this](std::string_view text) { return MitTrennstelle(T(text)); });
    FitColumns();
}

void SystemGrid::NachAufbau(int spalten) {
    if (m_kapitel != nullptr) {
        const bool lesen = !m_kapitel->ManuelleEingabe();
        for (int r = 1; r < GetRowCount(); ++r)
            for (int c = 0; c < spalten; ++c) SetCellReadOnly(r, c, lesen);
    }
    Kontextmenue(spalten);
    Redraw();
}

void SystemGrid::Kontextmenue(int spalten) {
    RemoveContextMenuItems();
    if (Datensaetze() > 0) AddContextMenuItem(1, 0, Datensaetze(), spalten - 1, T("löschen"), kLoeschen);
}

void SystemGrid::Neuzeichnen() {
    if (m_model == nullptr) return;
    m_model->Redraw2D(0);
    m_model->Redraw3D(0);
}

}  // namespace kelf::system
