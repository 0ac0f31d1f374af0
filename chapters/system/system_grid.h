#pragma once
// The common part of the system chapter's three tables (points, lines,
// regions): one row per record in the model's list order under the title row,
// and one empty input row at the end.
//
// An edit is checked and stored as soon as the cell edit ends. A refused edit
// never opens a box while the grid is still ending the edit: the grid leaves
// the message with its chapter (kind 1 points, 2 lines, 3 regions), and
// while a message waits every further edit is ignored. The chapter's timer
// rebuilds the grid from the model and then shows the message.
//
// Cells are editable only while the chapter's manual-input flag is set; the
// context command "löschen" (id 1) works in both states.

#include <string>
#include <string_view>

#include "foundation/grid/typed_grid_ctrl.h"

class CKelfData;

namespace kelf::system {

class CKelfDlgSystem;

class SystemGrid : public CTypedGridCtrl {
public:
    static constexpr int kLoeschen = 1;

    SystemGrid(int art, std::string_view klasse) : m_art(art), m_klasse(klasse) {
        m_bGroupHeader = 1;
        SetEntryRow(true);
    }

    void Verbinde(CKelfData* model, CKelfDlgSystem* kapitel) {
        m_model = model;
        m_kapitel = kapitel;
    }
    CKelfData* Model() const { return m_model; }

    // false: rebuild the rows from the model; true: only redraw (every edit is
    // stored when it ends).
    virtual void ExchangeModel(bool save) = 0;
    // Number of records shown.
    int Datensaetze() const { return GetRowCount() - 2; }

protected:
    std::string T(std::string_view text) const;
    std::string T(std::string_view format, std::initializer_list<int> zahlen) const;
    // The edit is to be ignored: a message waits, or the grid has no model.
    bool Gesperrt() const;
    // Leaves the message with the chapter (kind of this grid).
    void Melde(const std::string& text);
    // Titles, weights and the group title of the columns.
    void Spalten(std::initializer_list<std::pair<std::string_view, int>> spalten, std::string_view gruppe);
    // Read-only state of the data and input rows by the manual-input flag,
    // and the context menu over the data rows.
    void NachAufbau(int spalten);
    void Kontextmenue(int spalten);
    void Neuzeichnen();

    CKelfData* m_model = nullptr;
    CKelfDlgSystem* m_kapitel = nullptr;

private:
    int m_art;
    std::string m_klasse;
};

}  // namespace kelf::system
