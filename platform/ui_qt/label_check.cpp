#include "platform/ui_qt/label_check.h"

#include <algorithm>

#include "platform/ui_qt/graph_widget.h"

namespace ui_qt {

namespace {

vistra::Box Huelle(const GraphWidget::PaintedLabel& l) {
    vistra::Box b;
    for (const vistra::Pt p : l.corners) b.Add(p);
    return b;
}

QString Zitat(const std::string& text) {
    return QStringLiteral("\"") + QString::fromStdString(text) + QStringLiteral("\"");
}

}  // namespace

std::vector<QString> CheckLabels(const GraphWidget& graph) {
    std::vector<QString> out;
    std::vector<std::pair<vistra::Box, const GraphWidget::PaintedLabel*>> boxen;
    for (const GraphWidget::PaintedLabel& l : graph.PaintedLabels())
        if (!l.text.empty()) boxen.push_back({Huelle(l), &l});
    // Half a pixel: the rounding of a text's box, not a fault.
    constexpr double kToleranz = 0.5;
    for (const auto& [b, l] : boxen)
        if (b.xmin < -kToleranz || b.ymin < -kToleranz || b.xmax > graph.width() + kToleranz ||
            b.ymax > graph.height() + kToleranz)
            out.push_back(Zitat(l->text) + QStringLiteral(" reicht über den Rand der Grafik"));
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
    return out;
}

}  // namespace ui_qt
