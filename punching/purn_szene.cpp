#include "punching/purn_szene.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/vistra/color.h"
#include "platform/vistra/text_metrics.h"

namespace {

// Fill modes of the graph's pen.
constexpr std::int32_t kGefuellt = 0;
constexpr std::int32_t kUmriss = 3;
// Legible at the printed size of the picture (its 240 units print about 5 cm wide).
constexpr int kPunkt = 9;

std::int32_t Farbe(PurnFarbe f) {
    return vistra::WinColour(f.r, f.g, f.b);
}

}  // namespace

PurnSzene::PurnSzene(CVistra2D& graph) : graph_(graph) {
    graph_.Clear();
    graph_.SetInteractive(false);
    graph_.SetClientArea(0, 0, kPurnBildGroesse, kPurnBildGroesse);
    graph_.SetCoordinateSystem(0, 0, 1, 0, 0, 1);
    graph_.ShowAxes(false, false, "", false, "");
    graph_.SetViewWindow(0, 0, kPurnBildGroesse, kPurnBildGroesse);
}

void PurnSzene::Fuellung(PurnFarbe farbe) {
    graph_.SetPen(Farbe(farbe), 0, kGefuellt, false);
}

void PurnSzene::Rand(const PurnStift& stift) {
    graph_.SetPen(Farbe(stift.farbe), static_cast<std::int32_t>(stift.stil), kUmriss, true);
}

void PurnSzene::Linie(PurnBildPunkt a, PurnBildPunkt b, const PurnStift& stift) {
    Rand(stift);
    graph_.DrawLine(a.x, a.y, b.x, b.y);
}

void PurnSzene::Polygon(std::span<const PurnBildPunkt> punkte, const PurnStift& rand, PurnFarbe fuellung) {
    std::vector<double> x, y;
    for (const PurnBildPunkt& p : punkte) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    Fuellung(fuellung);
    graph_.DrawPolygon(x, y);
    // An outline in the fill's own colour shows nothing the fill does not, and would count as a line.
    if (rand.farbe == fuellung) return;
    Rand(rand);
    graph_.DrawPolygon(x, y);
}

void PurnSzene::Ellipse(PurnBildPunkt lo, PurnBildPunkt ru, const PurnStift& rand, PurnFarbe fuellung) {
    const double cx = (lo.x + ru.x) / 2.0, cy = (lo.y + ru.y) / 2.0;
    const double rx = std::abs(ru.x - lo.x) / 2.0, ry = std::abs(ru.y - lo.y) / 2.0;
    if (rx == ry) {
        Fuellung(fuellung);
        graph_.DrawCircle(cx, cy, rx);
        if (rand.farbe == fuellung) return;
        Rand(rand);
        graph_.DrawCircle(cx, cy, rx);
        return;
    }
    constexpr int kPunkte = 72;
    std::vector<double> x, y;
    for (int i = 0; i < kPunkte; ++i) {
        const double t = 2.0 * std::numbers::pi * i / kPunkte;
        x.push_back(cx + rx * std::cos(t));
        y.push_back(cy + ry * std::sin(t));
    }
    Fuellung(fuellung);
    graph_.DrawPolygon(x, y);
    if (rand.farbe == fuellung) return;
    Rand(rand);
    graph_.DrawPolygon(x, y);
}

void PurnSzene::Rechteck(PurnBildPunkt lo, PurnBildPunkt ru, const PurnStift& rand, PurnFarbe fuellung) {
    Fuellung(fuellung);
    graph_.DrawRectangle(lo.x, lo.y, ru.x, ru.y);
    Rand(rand);
    graph_.DrawRectangle(lo.x, lo.y, ru.x, ru.y);
}

void PurnSzene::Text(PurnBildPunkt ort, const std::string& text) {
    graph_.SetPen(0, 0, kUmriss, true);
    graph_.DrawText(ort.x, ort.y, 0, kPunkt, text);
}

int PurnSzene::TextBreite(const std::string& text) const {
    return static_cast<int>(std::ceil(graph_.GetTextWidth(kPunkt, text)));
}

int PurnSzene::TextHoehe(const std::string& text) const {
    // The picture's units are its pixels (the view of 240 units on 240 pixels).
    return static_cast<int>(std::ceil(vistra::MeasureText(text, vistra::PointsToPixels(kPunkt)).height));
}
