#pragma once
// PurnSzene: a punching picture drawn into a 2D graph (a scene that renders to
// PNG, SVG or PDF, or any other CVistra2D). It sets the graph up for the 240 ×
// 240 unit picture with y downwards and turns each drawing call into pens,
// fills and outlines of the graph (a polygon outlined in its fill's colour is
// filled only). Ellipses that are not circles become polygons of 72 points.

#include "platform/vistra/graph2d.h"
#include "punching/purn_zeichenflaeche.h"

class PurnSzene : public IPurnZeichenflaeche {
public:
    // Clears `graph` (not owned) and sets it up: client area and view window
    // of the picture, y downwards.
    explicit PurnSzene(CVistra2D& graph);

    PurnStift AktuellerStift() const override { return stift_; }
    void SetzeStift(const PurnStift& stift) { stift_ = stift; }

    void Linie(PurnBildPunkt a, PurnBildPunkt b, const PurnStift& stift) override;
    void Polygon(std::span<const PurnBildPunkt> punkte, const PurnStift& rand, PurnFarbe fuellung) override;
    void Ellipse(PurnBildPunkt linksOben, PurnBildPunkt rechtsUnten, const PurnStift& rand,
                 PurnFarbe fuellung) override;
    void Rechteck(PurnBildPunkt linksOben, PurnBildPunkt rechtsUnten, const PurnStift& rand,
                  PurnFarbe fuellung) override;
    void Text(PurnBildPunkt ort, const std::string& text) override;
    int TextBreite(const std::string& text) const override;
    int TextHoehe(const std::string& text) const override;

private:
    void Fuellung(PurnFarbe farbe);
    void Rand(const PurnStift& stift);

    CVistra2D& graph_;
    PurnStift stift_{PurnFarbe{}, 1, PurnLinienStil::Voll};
};
