#pragma once
// The drawing primitives of the punching pictures. Each draws into the given
// target (nothing for a null target) in integer logical units (see
// IPurnZeichenflaeche); lines get their own pen, filled shapes are outlined
// with the target's current pen.

#include <span>

#include "punching/purn_zeichenflaeche.h"

// One-unit lines at the top-left and bottom-right corners, so that a picture's
// bounds cover the whole frame.
void MarkiereBildecken(IPurnZeichenflaeche* ziel, int left, int top, int right, int bottom);
// `stil` 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot, anything else solid.
void ZeichneLinie(IPurnZeichenflaeche* ziel, int x1, int y1, int x2, int y2, PurnFarbe farbe, int stil);
void ZeichneLinieBreit(IPurnZeichenflaeche* ziel, int x1, int y1, int x2, int y2, int breite, PurnFarbe farbe,
                       int stil);
void ZeichnePolygon(IPurnZeichenflaeche* ziel, std::span<const PurnBildPunkt> punkte, PurnFarbe farbe);
void ZeichneKreis(IPurnZeichenflaeche* ziel, int x, int y, int radius, PurnFarbe farbe);
void ZeichneRechteck(IPurnZeichenflaeche* ziel, int left, int top, int right, int bottom, PurnFarbe farbe);
// Outlined and filled in the one colour.
void ZeichneRechteckVoll(IPurnZeichenflaeche* ziel, int left, int top, int right, int bottom,
                         PurnFarbe farbe);
// Lines between consecutive points of the first |n| points; for n < 0 also the
// closing line from the last point back to the first (n = −1: a line from the
// point to itself). |n| beyond the points given is cut to them.
void ZeichnePolylinie(IPurnZeichenflaeche* ziel, std::span<const PurnBildPunkt> punkte, int n,
                      PurnFarbe farbe, int stil);
