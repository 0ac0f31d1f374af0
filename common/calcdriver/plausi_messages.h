#pragma once
// Typed plausibility messages of a module's input check (second version).
//
// A message is an error (type 0x2000) or a warning (0x3000); its text is a
// backslash path shown as tree levels. It may point to the input field it is
// about: a chapter tab of the module's main dialog, a cell of a grid, a
// control to focus. The module's check (CBaseData::CheckPlausibilityV2) fills
// the list and sets the main dialog and its tab control; the driver shows the
// list and jumps to the field the user chose.

#include <string>
#include <vector>

namespace ui {
class Window;
class TabCtrl;
}  // namespace ui
class CMainDlgBase;

inline constexpr int kPlausiError = 0x2000;
inline constexpr int kPlausiWarning = 0x3000;

// A grid whose cell a message can show (the module's typed grids).
class PlausiGridTarget {
public:
    virtual ~PlausiGridTarget() = default;
    virtual void GotoCell(int row, int col) = 0;
};

struct PlausiMessage {
    int kind = 0;                      // icon: even the error icon, odd the warning icon
    int type = kPlausiError;           // kPlausiError or kPlausiWarning; the counters use it
    std::string text;                  // backslash path
    int tab = -1;                      // chapter tab to show
    PlausiGridTarget* grid = nullptr;  // grid whose cell to show (not owned)
    int row = -1;
    int col = -1;
    ui::Window* control = nullptr;  // control to focus (not owned)
    bool sendCommand = false;       // after focusing, send the control's command to its parent
};

class PlausiMessages {
public:
    int GetCount() const { return static_cast<int>(messages.size()); }
    PlausiMessage GetAt(int index) const { return messages.at(static_cast<std::size_t>(index)); }
    int CountType(int type) const;
    int CountErrors() const { return CountType(kPlausiError); }
    int CountWarnings() const { return CountType(kPlausiWarning); }
    // A location: tab >= 0, a grid, row >= 0 or col >= 0.
    static bool HasLocation(const PlausiMessage& message);
    // Selects the tab, goes to the grid cell, focuses the control (and sends
    // its command when asked), then redraws the main dialog. Nothing without a
    // location or without main dialog and tab control.
    void JumpToField(const PlausiMessage& message) const;

    CMainDlgBase* mainDlg = nullptr;  // not owned
    ui::TabCtrl* tabCtrl = nullptr;   // not owned
    std::vector<PlausiMessage> messages;
};
