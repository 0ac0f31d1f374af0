#include "platform/ui_qt/plan_window_place.h"

#include <algorithm>
#include <array>

namespace ui_qt {

namespace {

// Pixels between the window and the drawing's edge (or the edge of the drawing area).
constexpr int kAbstand = 8;

bool Erlaubt(const PlanRoom& room, const QRect& r, bool ueberSteuerelementen = false) {
    if (!room.screen.isEmpty() && !room.screen.contains(r)) return false;
    if (!ueberSteuerelementen && room.coversControls && room.coversControls(r)) return false;
    return !OverDrawnPoint(room, r);
}

}  // namespace

long long OverPlan(const PlanRoom& room, const QRect& window) {
    long long pixel = 0;
    for (const QRect& r : room.plan.intersected(window))
        pixel += static_cast<long long>(r.width()) * r.height();
    return pixel;
}

bool OverDrawnPoint(const PlanRoom& room, const QRect& window) {
    return std::any_of(room.drawn.begin(), room.drawn.end(), [&](QPoint p) { return window.contains(p); });
}

std::optional<PlanWindowPlace> PlaceBesidePlan(const PlanRoom& room, QSize size) {
    const int w = size.width(), h = size.height();
    // Beside the drawing: the plan stays whole in sight. Level with the drawing's lower edge first, where
    // the status line tells how the input ends.
    const QRect& d = room.drawing;
    const std::array<QPoint, 6> daneben{QPoint(d.left() - kAbstand - w, d.bottom() + 1 - h),
                                        QPoint(d.right() + 1 + kAbstand, d.bottom() + 1 - h),
                                        QPoint(d.left(), d.bottom() + 1 + kAbstand),
                                        QPoint(d.right() + 1 - w, d.bottom() + 1 + kAbstand),
                                        QPoint(d.left(), d.top() - kAbstand - h),
                                        QPoint(d.right() + 1 - w, d.top() - kAbstand - h)};
    for (const QPoint p : daneben)
        if (const QRect r(p, size); !r.intersects(d) && Erlaubt(room, r)) return PlanWindowPlace{p, 0, true};
    // Over the drawing: the corner that hides least of the plan, the lower left first (a result view's
    // legend stands at the right).
    const QRect& a = room.area;
    const int links = a.left() + kAbstand, rechts = a.right() + 1 - kAbstand - w;
    const int oben = a.top() + kAbstand, unten = a.bottom() + 1 - kAbstand - h;
    const std::array<QPoint, 4> ecken{QPoint(links, unten), QPoint(rechts, unten), QPoint(links, oben),
                                      QPoint(rechts, oben)};
    std::optional<PlanWindowPlace> beste;
    // A window wider than the drawing (at a large font) reaches over a control beside it from every
    // corner: then the corner over the least of the plan all the same.
    for (const bool ueberSteuerelementen : {false, true}) {
        for (QPoint p : ecken) {
            // A window larger than the screen's room is kept on the screen.
            if (!room.screen.isEmpty()) {
                p.setX(std::clamp(p.x(), room.screen.left(),
                                  std::max(room.screen.left(), room.screen.right() + 1 - w)));
                p.setY(std::clamp(p.y(), room.screen.top(),
                                  std::max(room.screen.top(), room.screen.bottom() + 1 - h)));
            }
            const QRect r(p, size);
            if (!Erlaubt(room, r, ueberSteuerelementen)) continue;
            if (const long long ueber = OverPlan(room, r); !beste || ueber < beste->overPlan)
                beste = PlanWindowPlace{p, ueber, false};
        }
        if (beste) break;
    }
    return beste;
}

}  // namespace ui_qt
