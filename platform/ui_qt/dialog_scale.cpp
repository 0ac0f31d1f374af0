/*
 * Derives two stretch factors from a Qt font and applies them to coordinates, rounding to the
 * nearest pixel towards the screen and down on the way back, so a round trip can lose a pixel.
 */
#include "platform/ui_qt/dialog_scale.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/ui/font.h"
#include "platform/ui/text_metric.h"

namespace ui_qt {

namespace {
// Dialog texts as they run: the mean advance of a sample, not of the widest letter.
constexpr const char16_t* kSample =
    u"Berechnung der Platte mit Lastfällen, Auflagern und Bewehrung 0123456789";
}  // namespace

DialogScale DialogScale::Of(const QFont& font) {
    const QFontMetricsF fm(font);
    const QString sample = QString::fromUtf16(kSample);
    const ui::Font layer;
    const double advance = fm.horizontalAdvance(sample) / static_cast<double>(sample.size());
    DialogScale s;
    // With 6 layer pixels a character, a mean advance of 7.5 gives 1.25, while 5 stays at 1.0.
    s.x = std::max(1.0, advance / ui::CharAdvance(layer));
    s.y = std::max(1.0, fm.lineSpacing() / static_cast<double>(ui::LineHeight(layer)));
    return s;
}

int DialogScale::ScreenX(int v) const {
    return static_cast<int>(std::lround(v * x));
}
int DialogScale::ScreenY(int v) const {
    return static_cast<int>(std::lround(v * y));
}
int DialogScale::LayerX(int v) const {
    return static_cast<int>(std::floor(v / x));
}
int DialogScale::LayerY(int v) const {
    return static_cast<int>(std::floor(v / y));
}

QRect DialogScale::ToScreen(const ui::Rect& r) const {
    // Edges are rounded, not the width: at x = 1.25, edges 10 and 21 become 13 and 26, where a
    // neighbour starting at 21 also begins.
    const int l = ScreenX(r.left), t = ScreenY(r.top);
    // An inverted rectangle gets size 0, not a negative one.
    return QRect(l, t, std::max(0, ScreenX(r.right) - l), std::max(0, ScreenY(r.bottom) - t));
}

}  // namespace ui_qt
