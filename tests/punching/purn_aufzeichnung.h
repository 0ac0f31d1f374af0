/*
 * Each drawing call is appended to a public list in call order, so a test can hand this target to
 * drawing code and then inspect the strokes and texts.
 */
#pragma once
// A drawing target that records what the primitives draw.

#include <string>
#include <utility>
#include <vector>

#include "punching/purn_zeichenflaeche.h"

namespace purntest {

struct Strich {
    std::string was;  // "Linie", "Polygon", "Ellipse", "Rechteck"
    // Corner points in the order passed: two for all kinds except "Polygon", which keeps its whole
    // span.
    std::vector<PurnBildPunkt> punkte;
    PurnStift stift;
    PurnFarbe fuellung;
};

class Aufzeichnung : public IPurnZeichenflaeche {
public:
    // Reports the public stift below, which a test may set beforehand; drawing calls leave it
    // unchanged.
    PurnStift AktuellerStift() const override { return stift; }
    void Linie(PurnBildPunkt a, PurnBildPunkt b, const PurnStift& s) override {
        // A line has no fill, so fuellung stays a value-initialised PurnFarbe.
        striche.push_back({"Linie", {a, b}, s, {}});
    }
    void Polygon(std::span<const PurnBildPunkt> p, const PurnStift& rand, PurnFarbe f) override {
        // Copies the points, since the span does not own them.
        striche.push_back({"Polygon", {p.begin(), p.end()}, rand, f});
    }
    void Ellipse(PurnBildPunkt a, PurnBildPunkt b, const PurnStift& rand, PurnFarbe f) override {
        striche.push_back({"Ellipse", {a, b}, rand, f});
    }
    void Rechteck(PurnBildPunkt a, PurnBildPunkt b, const PurnStift& rand, PurnFarbe f) override {
        striche.push_back({"Rechteck", {a, b}, rand, f});
    }

    void Text(PurnBildPunkt p, const std::string& t) override { texte.push_back({p, t}); }

    PurnStift stift{PurnFarbe{}, 1, PurnLinienStil::Voll};
    std::vector<Strich> striche;
    std::vector<std::pair<PurnBildPunkt, std::string>> texte;
};

}  // namespace purntest
