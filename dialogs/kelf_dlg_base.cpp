#include "dialogs/kelf_dlg_base.h"

#include "foundation/grid/typed_grid_ctrl.h"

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

void CKelfDlgBase::FolgeRechtemRand(int cx) {
    const ui::DialogTemplate* vorlage = ui::DialogTemplates::instance().Find(TemplateId());
    if (vorlage == nullptr || cx <= 0) return;
    const int breite = vorlage->clientSize.cx;
    // What reaches within this of the template's right edge belongs to the right edge.
    constexpr int kRand = 20;
    if (m_vorlagenLage.empty())
        for (ui::Window* c : Children())
            if (ui::IsWindow(c) && (c->GetStyle() & ui::WS_POPUP) == 0)
                m_vorlagenLage.emplace_back(c, c->GetRect());
    const int mehr = std::max(0, cx - breite);
    for (const auto& [w, r] : m_vorlagenLage) {
        if (!ui::IsWindow(w) || r.right < breite - kRand) continue;
        w->MoveWindow({r.left, r.top, r.right + mehr, r.bottom});
        if (auto* grid = dynamic_cast<CTypedGridCtrl*>(w)) grid->FitColumns();
    }
}
