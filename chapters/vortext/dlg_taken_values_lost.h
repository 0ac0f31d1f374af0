#pragma once
// The dialog of taken values that are no longer available: one tree item per
// report line (by its backslash path); "Übernahme entfernen" in the context
// menu empties the lines of the item and everything below it, "Alle
// entfernen" empties every line and closes with OK. The caller removes the
// rows whose lines are empty after OK; Cancel removes none.

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/tree_ctrl.h"

class DlgTakenValuesLost : public ui::Dialog {
public:
    static constexpr int IDD = 562;
    static constexpr int IDC_BAUM = 11159;
    static constexpr int IDC_ALLE = 11160;
    static constexpr int kEntfernen = 1;

    explicit DlgTakenValuesLost(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "DlgTakenValuesLost"; }
    bool OnInitDialog() override;

    // Empties the lines of the selected item and of every item below it.
    void EntferneAuswahl();
    void AlleEntfernen();
    ui::TreeCtrl& Tree() const { return *GetControl<ui::TreeCtrl>(IDC_BAUM); }

    std::vector<std::string> lines;

    // Runs the dialog on the lines (CVarDefList's dialog of unavailable values).
    static bool Zeige(std::vector<std::string>& lines);

private:
    void Aufbauen();
};
