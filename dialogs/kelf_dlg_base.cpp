#include "dialogs/kelf_dlg_base.h"

#include <algorithm>
#include <limits>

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
    FolgeRaendern(cx, 0, {}, 0);
}

void CKelfDlgBase::FolgeRaendern(int cx, int cy, std::initializer_list<const ui::Window*> hoch,
                                 int mindestens) {
    const ui::DialogTemplate* vorlage = ui::DialogTemplates::instance().Find(TemplateId());
    if (vorlage == nullptr || cx <= 0) return;
    const int breite = vorlage->clientSize.cx;
    // What reaches within this of the template's right edge belongs to the right edge.
    constexpr int kRand = 20;
    // The room kept below the lowest control.
    constexpr int kUnten = 6;
    if (m_vorlagenLage.empty())
        for (ui::Window* c : Children())
            if (ui::IsWindow(c) && (c->GetStyle() & ui::WS_POPUP) == 0)
                m_vorlagenLage.emplace_back(c, c->GetRect());
    const int mehr = std::max(0, cx - breite);
    // How much height the scrolling controls give up, and below which line the others move up.
    int weniger = 0, unterHoch = 0;
    if (cy > 0 && hoch.size() > 0) {
        int reicht = 0, spielraum = std::numeric_limits<int>::max();
        for (const auto& [w, r] : m_vorlagenLage) {
            if (!ui::IsWindow(w)) continue;
            reicht = std::max(reicht, r.bottom);
            if (std::find(hoch.begin(), hoch.end(), w) != hoch.end()) {
                spielraum = std::min(spielraum, r.Height() - mindestens);
                unterHoch = std::max(unterHoch, r.bottom);
            }
        }
        if (spielraum != std::numeric_limits<int>::max())
            weniger = std::clamp(reicht + kUnten - cy, 0, std::max(0, spielraum));
    }
    for (const auto& [w, r] : m_vorlagenLage) {
        const bool rechts = r.right >= breite - kRand;
        // Without a height to follow, the controls away from the right edge are the page's own to place.
        if (!ui::IsWindow(w) || (!rechts && hoch.size() == 0)) continue;
        ui::Rect neu = r;
        if (rechts) neu.right += mehr;
        if (std::find(hoch.begin(), hoch.end(), w) != hoch.end()) {
            neu.bottom -= weniger;
        } else if (weniger > 0 && r.top >= unterHoch) {
            neu.top -= weniger;
            neu.bottom -= weniger;
        }
        if (neu == w->GetRect()) continue;
        w->MoveWindow(neu);
        if (auto* grid = dynamic_cast<CTypedGridCtrl*>(w)) grid->FitColumns();
    }
}
