#include "dialogs/kelf_dlg_base.h"

bool CKelfDlgBase::OnToolTipNeedText(ToolTipAnfrage& request) const {
    request.text = nullptr;
    // A tool named by an id rather than by its window is not one of ours.
    if (!request.byWindow || request.tool == nullptr) return false;
    const int id = request.tool->GetDlgCtrlID();
    for (const auto& [controlId, text] : m_toolTips) {
        if (controlId == id) {
            request.text = text.c_str();
            return true;
        }
    }
    return false;
}
