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
    const auto scrollt = [&hoch](const ui::Window* w) {
        return std::find(hoch.begin(), hoch.end(), w) != hoch.end();
    };
    // The scrolling controls in rows: side by side (overlapping in height) they give up height together,
    // one above the other each its own share. A row gives up at most what leaves each of its controls
    // `mindestens` high.
    struct Reihe {
        int oben, unten, spielraum, weniger = 0;
    };
    std::vector<Reihe> reihen;
    int reicht = 0;
    for (const auto& lage : m_vorlagenLage) {
        // References, not a structured binding: clang before 16 cannot capture a binding in a lambda.
        ui::Window* const w = lage.first;
        const ui::Rect& r = lage.second;
        if (!ui::IsWindow(w)) continue;
        reicht = std::max(reicht, r.bottom);
        if (cy <= 0 || !scrollt(w)) continue;
        const auto neben = std::find_if(reihen.begin(), reihen.end(), [&r](const Reihe& x) {
            return r.top < x.unten && x.oben < r.bottom;
        });
        if (neben == reihen.end()) {
            reihen.push_back({r.top, r.bottom, std::max(0, r.Height() - mindestens)});
        } else {
            neben->oben = std::min(neben->oben, r.top);
            neben->unten = std::max(neben->unten, r.bottom);
            neben->spielraum = std::min(neben->spielraum, std::max(0, r.Height() - mindestens));
        }
    }
    // What the page lacks in height, shared among the rows by the height each can give.
    int spielraum = 0;
    for (const Reihe& x : reihen) spielraum += x.spielraum;
    int fehlt = std::clamp(reicht + kUnten - cy, 0, spielraum);
    for (std::size_t i = 0; i < reihen.size() && fehlt > 0; ++i) {
        int rest = 0;
        for (std::size_t j = i; j < reihen.size(); ++j) rest += reihen[j].spielraum;
        reihen[i].weniger =
            i + 1 == reihen.size()
                ? fehlt
                : static_cast<int>(static_cast<long long>(fehlt) * reihen[i].spielraum / rest);
        fehlt -= reihen[i].weniger;
    }
    // How far a line of the template moves up: by what the rows ending above it gave up.
    const auto hoeher = [&reihen](int y) {
        int d = 0;
        for (const Reihe& x : reihen)
            if (x.unten <= y) d += x.weniger;
        return d;
    };
    for (const auto& [w, r] : m_vorlagenLage) {
        const bool rechts = r.right >= breite - kRand;
        // Without a height to follow, the controls away from the right edge are the page's own to place.
        if (!ui::IsWindow(w) || (!rechts && reihen.empty())) continue;
        ui::Rect neu = r;
        if (rechts) neu.right += mehr;
        if (scrollt(w)) {
            // Its top moves with the rows above it, its bottom by its own row's share as well.
            const int d = hoeher(r.top);
            int eigene = 0;
            for (const Reihe& x : reihen)
                if (r.top < x.unten && x.oben < r.bottom) eigene = x.weniger;
            neu.top -= d;
            neu.bottom -= d + eigene;
        } else {
            // A frame around a scrolling control shrinks with it; what lies below moves up.
            neu.top -= hoeher(r.top);
            neu.bottom -= hoeher(r.bottom);
        }
        if (neu == w->GetRect()) continue;
        w->MoveWindow(neu);
        if (auto* grid = dynamic_cast<CTypedGridCtrl*>(w)) grid->FitColumns();
    }
}
