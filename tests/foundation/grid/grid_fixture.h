/*
 * Lets a test script a grid through callbacks and then read back, as plain text, which hooks ran
 * and in what order. The helper functions build the dialog that hosts such grids. A test describes
 * the controls, creates the dialog, attaches its grid objects to the grid controls and then calls
 * InitGrid.
 */
#pragma once
// A typed grid that records its hooks, and a dialog to put grids in.

#include <functional>
#include <string>
#include <vector>

#include "foundation/grid/typed_grid_ctrl.h"
#include "platform/ui/dialog.h"

namespace gridfixture {

inline std::string At(int row, int col) {
    return std::to_string(row) + "," + std::to_string(col);
}

// Entries have the form "name row,col", some with a number at the end, and tests compare them
// literally, so changing a wording here breaks those tests.
class RecordingGrid : public CTypedGridCtrl {
public:
    std::vector<std::string> log;
    std::function<void(RecordingGrid&)> build;         // InitGrid
    std::function<void(RecordingGrid&, int)> rowInit;  // InitRow

    void InitGrid() override {
        // An unset callback is skipped, because calling an empty std::function throws.
        if (build) build(*this);
    }
    void InitRow(int row) override {
        // Logged before the callback, so hooks set off by rowInit appear after this entry.
        log.push_back("initrow " + std::to_string(row));
        if (rowInit) rowInit(*this, row);
    }
    void OnCellCheckChanged(int row, int col) override { log.push_back("check " + At(row, col)); }
    void OnCellComboClosed(int row, int col, int index) override {
        log.push_back("combo " + At(row, col) + " " + std::to_string(index));
    }
    void OnCellButtonClicked(int row, int col) override { log.push_back("button " + At(row, col)); }
    void OnCellSelecting(int row, int col) override {
        log.push_back("selecting " + At(row, col));
        // Selecting and edit start are passed on to the base class; the other cell hooks only
        // record.
        CTypedGridCtrl::OnCellSelecting(row, col);
    }
    void OnCellKeyMove(int row, int col, int key) override {
        log.push_back("keymove " + At(row, col) + " " + std::to_string(key));
    }
    void OnCellEdited(int row, int col, int type) override {
        log.push_back("edited " + At(row, col) + " " + std::to_string(type));
    }
    void OnCellEditStart(int row, int col, int type) override {
        log.push_back("editstart " + At(row, col) + " " + std::to_string(type));
        CTypedGridCtrl::OnCellEditStart(row, col, type);
    }
    void OnCellClicked(int row, int col) override { log.push_back("clicked " + At(row, col)); }
    void OnContextMenuCommand(int row, int col, int id) override {
        log.push_back("command " + At(row, col) + " " + std::to_string(id));
    }
    // Entries of the log that start with `prefix`.
    std::vector<std::string> Only(const std::string& prefix) const {
        // Matches at the start only and keeps the order; "edit" would catch both "editstart" and
        // "edited".
        std::vector<std::string> out;
        for (const auto& s : log)
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
    }
};

// A dialog of the given client size whose controls come from `controls`.
inline bool MakeDialog(ui::Dialog& dlg, std::vector<ui::ControlSpec> controls, ui::Size size = {600, 400}) {
    ui::DialogTemplate t;
    t.clientSize = size;
    t.controls = std::move(controls);
    return dlg.CreateIndirect(t, nullptr);
}

inline ui::ControlSpec GridSpec(int id, const std::string& text, ui::Rect rect) {
    // The tab stop style lets Tab navigation reach the control.
    return {ui::ControlKind::Custom, id, text, rect, ui::WS_VISIBLE | ui::WS_TABSTOP | ui::WS_CHILD};
}

inline ui::ControlSpec EditSpec(int id, const std::string& text, ui::Rect rect) {
    return {ui::ControlKind::Edit, id, text, rect, ui::WS_VISIBLE | ui::WS_TABSTOP | ui::WS_CHILD};
}

}  // namespace gridfixture
