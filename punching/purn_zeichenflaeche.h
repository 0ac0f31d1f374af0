#pragma once
// IPurnZeichenflaeche: what the punching pictures draw into. A picture is 240 ×
// 240 logical units, x to the right and y downwards, the column centre at the
// picture centre. The target owns a current pen (black, one unit wide, solid
// for a fresh picture) that outlines filled shapes; the drawing primitives
// (purn_zeichnen.h) pass their own pen for lines and never change the current
// one. A caller without a picture passes no target, and nothing is drawn.

#include <span>
#include <string>

#include "punching/purn_farben.h"

inline constexpr int kPurnBildGroesse = 240;  // logical units per side of a punching picture

struct PurnBildPunkt {
    int x = 0;
    int y = 0;
    friend bool operator==(const PurnBildPunkt&, const PurnBildPunkt&) = default;
};

enum class PurnLinienStil { Voll = 0, Gestrichelt = 1, Gepunktet = 2, StrichPunkt = 3, StrichPunktPunkt = 4 };

struct PurnStift {
    PurnFarbe farbe;
    int breite = 0;  // logical units; 0 the thinnest line the target draws
    PurnLinienStil stil = PurnLinienStil::Voll;
    friend bool operator==(const PurnStift&, const PurnStift&) = default;
};

class IPurnZeichenflaeche {
public:
    virtual ~IPurnZeichenflaeche() = default;

    // The pen that outlines filled shapes.
    virtual PurnStift AktuellerStift() const { return PurnStift{PurnFarbe{}, 1, PurnLinienStil::Voll}; }

    virtual void Linie(PurnBildPunkt a, PurnBildPunkt b, const PurnStift& stift) = 0;
    // A closed polygon filled with `fuellung` and outlined with `rand`.
    virtual void Polygon(std::span<const PurnBildPunkt> punkte, const PurnStift& rand,
                         PurnFarbe fuellung) = 0;
    // The ellipse inside the box (left, top) to (right, bottom).
    virtual void Ellipse(PurnBildPunkt linksOben, PurnBildPunkt rechtsUnten, const PurnStift& rand,
                         PurnFarbe fuellung) = 0;
    virtual void Rechteck(PurnBildPunkt linksOben, PurnBildPunkt rechtsUnten, const PurnStift& rand,
                          PurnFarbe fuellung) = 0;
    // A label whose text begins at the point (its baseline's left end); a target without text ignores it.
    virtual void Text(PurnBildPunkt, const std::string&) {}
    // A label's width and height (above its point) in units as the target prints it; 0 when the
    // target does not know it.
    virtual int TextBreite(const std::string&) const { return 0; }
    virtual int TextHoehe(const std::string&) const { return 0; }
};
