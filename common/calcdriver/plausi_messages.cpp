/*
 * Counts messages by type and takes the user to the input field behind one, working from the
 * outside in: tab, grid cell, then control.
 */
#include "common/calcdriver/plausi_messages.h"

#include <algorithm>

#include "foundation/controls/main_dlg_base.h"
#include "platform/ui/event.h"
#include "platform/ui/window.h"

int PlausiMessages::CountType(int type) const {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                          [type](const PlausiMessage& m) { return m.type == type; }));
}

// A control alone does not count: a message with only control set is not jumped to.
bool PlausiMessages::HasLocation(const PlausiMessage& m) {
    return m.tab >= 0 || m.grid != nullptr || m.row >= 0 || m.col >= 0;
}

void PlausiMessages::JumpToField(const PlausiMessage& message) const {
    if (!HasLocation(message) || mainDlg == nullptr || tabCtrl == nullptr) return;
    mainDlg->SelectTab(message.tab, tabCtrl);
    if (message.grid != nullptr) message.grid->GotoCell(message.row, message.col);
    if (message.control != nullptr) {
        message.control->SetFocus();
        if (message.sendCommand && message.control->GetParent() != nullptr) {
            // The parent gets the event as a command from the control itself, with the control's
            // id as both id and command.
            ui::Event e;
            e.type = ui::EventType::Command;
            e.id = message.control->GetDlgCtrlID();
            e.command = e.id;
            e.source = message.control;
            message.control->GetParent()->OnNotify(e);
        }
    }
    mainDlg->Invalidate();
}
