#include "platform/ui_qt/label_check.h"

#include <algorithm>
#include <cmath>

#include "platform/vistra/label_layout.h"
#include "platform/vistra/scene2d.h"

namespace ui_qt {

namespace {

// Half a pixel: the rounding of a text's box, not a fault.
constexpr double kToleranz = 0.5;
// Pixels between two labels on one line below which they read as one word.
constexpr double kLuecke = 3.0;

vistra::Box Huelle(const GraphWidget::PaintedLabel& l) {
    vistra::Box b;
    for (const vistra::Pt p : l.corners) b.Add(p);
    return b;
}

QString Zitat(const std::string& text) {
    return QStringLiteral("\"") + QString::fromStdString(text) + QStringLiteral("\"");
}

// A leader ends on the outline of its own label: that one does not strike it through.
bool EndetAmRand(const std::array<vistra::Pt, 2>& linie, const vistra::Box& b) {
    for (const vistra::Pt p : linie) {
        const bool innen = b.Contains(p, 1.0);
        const bool amRand = std::min({std::abs(p.x - b.xmin), std::abs(p.x - b.xmax), std::abs(p.y - b.ymin),
                                      std::abs(p.y - b.ymax)}) <= 1.0;
        if (innen && amRand) return true;
    }
    return false;
}

}  // namespace

std::vector<QString> CheckLabels(std::span<const GraphWidget::PaintedLabel> labels,
                                 std::span<const std::array<vistra::Pt, 2>> lines, double width,
                                 double height, std::span<const std::array<vistra::Pt, 2>> fillEdges) {
    std::vector<QString> out;
    std::vector<std::pair<vistra::Box, const GraphWidget::PaintedLabel*>> boxen;
    for (const GraphWidget::PaintedLabel& l : labels)
        if (!l.text.empty()) boxen.push_back({Huelle(l), &l});
    for (const auto& [b, l] : boxen)
        if (b.xmin < -kToleranz || b.ymin < -kToleranz || b.xmax > width + kToleranz ||
            b.ymax > height + kToleranz)
            out.push_back(Zitat(l->text) + QStringLiteral(" reicht über den Rand der Grafik"));
    // A line along the edge of a label's box or just touching it leaves the text readable.
    for (const auto& [b, l] : boxen) {
        const vistra::Box innen{b.xmin + 1.0, b.ymin + 1.0, b.xmax - 1.0, b.ymax - 1.0};
        for (const auto& linie : lines)
            if (vistra::SegmentCrossesBox(linie[0], linie[1], innen) && !EndetAmRand(linie, b)) {
                out.push_back(Zitat(l->text) + QStringLiteral(" wird von einer Linie durchgestrichen"));
                break;
            }
    }
    for (const auto& [b, l] : boxen) {
        const vistra::Box innen{b.xmin + 1.0, b.ymin + 1.0, b.xmax - 1.0, b.ymax - 1.0};
        for (const auto& kante : fillEdges)
            if (vistra::SegmentCrossesBox(kante[0], kante[1], innen)) {
                out.push_back(Zitat(l->text) + QStringLiteral(" steht halb auf einer gefüllten Fläche"));
                break;
            }
    }
    std::sort(boxen.begin(), boxen.end(),
              [](const auto& a, const auto& b) { return a.first.xmin < b.first.xmin; });
    for (std::size_t i = 0; i < boxen.size(); ++i)
        for (std::size_t j = i + 1; j < boxen.size() && boxen[j].first.xmin < boxen[i].first.xmax; ++j) {
            const vistra::Box& a = boxen[i].first;
            const vistra::Box& b = boxen[j].first;
            const double w = std::min(a.xmax, b.xmax) - std::max(a.xmin, b.xmin);
            const double h = std::min(a.ymax, b.ymax) - std::max(a.ymin, b.ymin);
            if (w > kToleranz && h > kToleranz)
                out.push_back(Zitat(boxen[i].second->text) + QStringLiteral(" überdeckt ") +
                              Zitat(boxen[j].second->text));
        }
    // Two labels on one line closer than a narrow space read as one ("TR1RB2").
    for (std::size_t i = 0; i < boxen.size(); ++i)
        for (std::size_t j = i + 1; j < boxen.size() && boxen[j].first.xmin < boxen[i].first.xmax + kLuecke;
             ++j) {
            const vistra::Box& a = boxen[i].first;
            const vistra::Box& b = boxen[j].first;
            const double luecke = b.xmin - a.xmax;
            const double h = std::min(a.ymax, b.ymax) - std::max(a.ymin, b.ymin);
            if (luecke >= -kToleranz && luecke < kLuecke &&
                h > 0.5 * std::min(a.ymax - a.ymin, b.ymax - b.ymin))
                out.push_back(Zitat(boxen[i].second->text) + QStringLiteral(" und ") +
                              Zitat(boxen[j].second->text) +
                              QStringLiteral(" stehen ohne Abstand nebeneinander"));
        }
    return out;
}

std::vector<QString> CheckLabels(const GraphWidget& graph) {
    std::vector<std::array<vistra::Pt, 2>> linien, kanten;
    if (const vistra::Scene2D* s = graph.Scene(); s != nullptr && !graph.PaintedLabels().empty()) {
        // The lines of the picture as the paint placed it, the leaders of moved labels among them.
        const vistra::LabelLayout layout =
            vistra::LayOutLabels(*s, graph.DrawingArea().width(), graph.DrawingArea().height());
        linien = vistra::DrawnStrokes(*s, layout.view);
        for (const vistra::LabelLeader& l : vistra::LabelLeaders(*s, layout.view, layout.offsets))
            linien.push_back({l.from, l.to});
        for (const vistra::Object2D& o : s->Objects()) {
            if (o.kind != vistra::ObjectKind::Polygon || !s->LayerShown(o.layer) || !o.ShownPen().Fills())
                continue;
            for (const auto& kontur : o.contours)
                for (std::size_t k = 0; k < kontur.size(); ++k)
                    kanten.push_back({layout.view.ToPixel(kontur[k]),
                                      layout.view.ToPixel(kontur[(k + 1) % kontur.size()])});
        }
    }
    return CheckLabels(graph.PaintedLabels(), linien, graph.DrawingArea().width(),
                       graph.DrawingArea().height(), kanten);
}

}  // namespace ui_qt
