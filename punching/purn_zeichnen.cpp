#include "punching/purn_zeichnen.h"

#include <algorithm>
#include <cstdlib>

namespace {

PurnLinienStil Stil(int stil) {
    return stil >= 1 && stil <= 4 ? static_cast<PurnLinienStil>(stil) : PurnLinienStil::Voll;
}

}  // namespace

void MarkiereBildecken(IPurnZeichenflaeche* ziel, int left, int top, int right, int bottom) {
    if (ziel == nullptr) return;
    const PurnStift stift = ziel->AktuellerStift();
    ziel->Linie({left, top}, {left + 1, top}, stift);
    ziel->Linie({right - 1, bottom}, {right, bottom}, stift);
}

void ZeichneLinie(IPurnZeichenflaeche* ziel, int x1, int y1, int x2, int y2, PurnFarbe farbe, int stil) {
    ZeichneLinieBreit(ziel, x1, y1, x2, y2, 0, farbe, stil);
}

void ZeichneLinieBreit(IPurnZeichenflaeche* ziel, int x1, int y1, int x2, int y2, int breite, PurnFarbe farbe,
                       int stil) {
    if (ziel == nullptr) return;
    ziel->Linie({x1, y1}, {x2, y2}, PurnStift{farbe, breite, Stil(stil)});
}

void ZeichnePolygon(IPurnZeichenflaeche* ziel, std::span<const PurnBildPunkt> punkte, PurnFarbe farbe) {
    if (ziel == nullptr || punkte.empty()) return;
    ziel->Polygon(punkte, ziel->AktuellerStift(), farbe);
}

void ZeichneKreis(IPurnZeichenflaeche* ziel, int x, int y, int radius, PurnFarbe farbe) {
    if (ziel == nullptr) return;
    ziel->Ellipse({x - radius, y - radius}, {x + radius, y + radius}, ziel->AktuellerStift(), farbe);
}

void ZeichneRechteck(IPurnZeichenflaeche* ziel, int left, int top, int right, int bottom, PurnFarbe farbe) {
    if (ziel == nullptr) return;
    ziel->Rechteck({left, top}, {right, bottom}, ziel->AktuellerStift(), farbe);
}

void ZeichneRechteckVoll(IPurnZeichenflaeche* ziel, int left, int top, int right, int bottom,
                         PurnFarbe farbe) {
    if (ziel == nullptr) return;
    ziel->Rechteck({left, top}, {right, bottom}, PurnStift{farbe, 0, PurnLinienStil::Voll}, farbe);
}

void ZeichnePolylinie(IPurnZeichenflaeche* ziel, std::span<const PurnBildPunkt> punkte, int n,
                      PurnFarbe farbe, int stil) {
    if (ziel == nullptr) return;
    const std::size_t anzahl = std::min(static_cast<std::size_t>(std::abs(n)), punkte.size());
    if (anzahl == 0) return;
    for (std::size_t i = 1; i < anzahl; ++i)
        ZeichneLinie(ziel, punkte[i - 1].x, punkte[i - 1].y, punkte[i].x, punkte[i].y, farbe, stil);
    if (n < 0)
        ZeichneLinie(ziel, punkte[anzahl - 1].x, punkte[anzahl - 1].y, punkte[0].x, punkte[0].y, farbe, stil);
}
