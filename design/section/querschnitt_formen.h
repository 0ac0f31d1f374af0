#pragma once
// Standard section shapes as corner points, and bar rows along an edge.
//
// Coordinates are in the caller's unit (cm); y runs across the section, z = 0 is
// the bottom edge and z is negative upward. Outlines are counter-clockwise in
// the (y, z) plane, so their shoelace area is positive; a hole entered
// clockwise has a negative area.
//
// A generator may add behind the outline a "strip" polygon of 4 points: the
// strip of depth t below the bottom edge (`streifenStart` is the index of its
// first point in y/z, -1 when there is none).

#include <span>
#include <vector>

namespace design {

class Trace;

struct QuerschnittsPunkte {
    std::vector<double> y;
    std::vector<double> z;
    int umrissAnzahl = 0;    // points of the outline (the first umrissAnzahl of y/z)
    int streifenStart = -1;  // first point of the strip polygon, -1 without strip
    int streifenAnzahl = 0;  // 4 with strip, else 0
};

// Signed shoelace area (edge i -> i + 1, the last edge closing to the first
// point) and perimeter of a polygon.
double Polygonflaeche(std::span<const double> y, std::span<const double> z, double* umfang = nullptr);

// Rectangle b x h: (-b/2, 0), (-b/2, -h), [mitte: (0, -h)], (b/2, -h), (b/2, 0).
QuerschnittsPunkte QuerschnittRechteck(double b, double h, double t, bool mitte = false);

// First flanged shape, dimensions d[0..11] = d1 ... d12, strip d13.
QuerschnittsPunkte QuerschnittProfilA(std::span<const double, 12> d, double t, bool zusatzpunkte = false);

// Second flanged shape, d[0..11] = d1 ... d12, d[12..14] = d14 ... d16, strip d13.
QuerschnittsPunkte QuerschnittProfilB(std::span<const double, 15> d, double t, bool zusatzpunkte = false);

// 20 points on a circle of diameter D about (0, 0).
QuerschnittsPunkte QuerschnittKreis(double D);

// The given points unchanged.
QuerschnittsPunkte QuerschnittPolygon(std::span<const double> y, std::span<const double> z);

// 20 points of a circle at angles +-0.1*pi*i (richtung 1: +, else -):
// y = yc + r sin(theta), z = zc + r cos(theta).
void Kreispunkte(int richtung, double yc, double zc, double r, std::vector<double>& y,
                 std::vector<double>& z);

// One polygon of a composite section: kind 0 circle (p1, p2 centre, p3 radius),
// 1 rectangle (p1, p2 centre, p3 width, p4 height), 2 point pairs (p1, p2),
// (p3, p4), ...; 3 the same pairs shifted by the point numbered p[18] (1-based)
// of the polygons before it.
struct TeilPolygon {
    int art = 0;
    int punktAnzahl = 0;  // for kinds 2 and 3
    double p[20] = {};
};

// Composite section: each polygon occupies 20 places of y/z (unused places 0).
// `anzahlProPolygon` receives the point count of each polygon.
QuerschnittsPunkte QuerschnittZusammengesetzt(std::span<const TeilPolygon> polygone,
                                              std::vector<int>* anzahlProPolygon = nullptr);

// Bar row along the edge P1 -> P2 at distance g from both ends and g to the
// side (mirrored with `umkehren`), bars at spacing s. y values come back with
// inverted sign. Result: number of bars, 0 when s <= 0, -1 for an edge shorter
// than 0.001.
struct KantenReihe {
    double ys = 0, zs = 0, ye = 0, ze = 0;  // first and last bar
    double dy = 0, dz = 0;                  // step between bars
};
// `trace`: where the step is traced; none: nothing is written.
int TrafoKante(double y1, double z1, double y2, double z2, double g, double s, bool umkehren,
               KantenReihe& out, Trace* trace = nullptr);

}  // namespace design
