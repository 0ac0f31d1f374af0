#include "chapters/balken/balken_eingabe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "design/beam/balken_lauf.h"
#include "evaluation/ausgabe_text.h"
#include "model/kelf_balken_ergebnis.h"
#include "model/kelf_norm_tabelle.h"

namespace kelf::balken {

namespace {

// " %lf" in the C locale.
void Zahl(std::string& s, double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    s += ' ';
    s.append(buf, r.ptr);
}

void Ganz(std::string& s, long long v) {
    s += ' ';
    s += std::to_string(v);
}

void Zeile(std::string& s, std::initializer_list<long long> ganz, std::initializer_list<double> zahlen = {}) {
    for (const long long g : ganz) Ganz(s, g);
    for (const double z : zahlen) Zahl(s, z);
    s += '\n';
}

// Half width of a bar row: the width between the covers, halved; too narrow a beam takes b − 7 cm.
double HalbeBreite(double b, double deckung) {
    const double f = (b - 2.0 * deckung) / 2.0;
    return f < 1.0 ? (b - 7.0) / 2.0 : f;
}

}  // namespace

double StatischeHoehe(const CKelfBalkenErgebnis& balken, bool unten) {
    return balken.Hoehe.GetValue() * 100.0 - (unten ? balken.Cu : balken.Co).GetValue();
}

std::optional<std::string> PruefeBalkenEingabe(const CKelfBalkenErgebnis& balken) {
    const std::string linie = std::to_string(balken.LinienNummer);
    if (!(balken.Teff.GetValue() > 0.0 && balken.Theta.GetValue() > 0.0))
        return ausgabe::Formatiere(
            ausgabe::Tr("Balken Linie %d: Teff und Theta müssen größer als 0 sein. Die "
                        "Bemessung wird nicht durchgeführt.",
                        "CKelfDlgBalkenBemessung"),
            {linie});
    // Bars on the very edge lie outside the concrete and every design of the beam fails; bars
    // that meet or cross each other leave no lever arm.
    const double h = balken.Hoehe.GetValue() * 100.0;
    const double co = balken.Co.GetValue(), cu = balken.Cu.GetValue();
    if (!(co > 0.0 && cu > 0.0) || !(co + cu < h))
        return ausgabe::Formatiere(
            ausgabe::Tr("Balken Linie %d: die Betondeckungen d1 und d2 müssen größer als 0 und zusammen "
                        "kleiner als die Balkenhöhe sein. Die Bemessung wird nicht durchgeführt.",
                        "CKelfDlgBalkenBemessung"),
            {linie});
    return std::nullopt;
}

std::string BalkenEingabeText(const CKelfBalkenErgebnis& balken, int modellNorm) {
    const double b = balken.Breite.GetValue() * 100.0;
    const double h = balken.Hoehe.GetValue() * 100.0;
    const double co = balken.Co.GetValue();
    const double cu = balken.Cu.GetValue();
    const double T = balken.Teff.GetValue();
    const double t = b / 2.0 - T;
    const double cot = 1.0 / std::tan(balken.Theta.GetValue() * std::numbers::pi / 180.0);
    std::string s;
    const int bemNorm = kelf::BemNormVonModell(modellNorm);
    const design::Torsionswand wand = design::BalkenTorsionswand(bemNorm, b, h, T, co, cu);
    Zeile(s, {bemNorm, 1, 3, 0, 0});
    // Concrete, second material, steel: the section's steel is the one its stirrups and torsion bars are
    // designed with, and the bar rows below carry it too, so the engineer's steel is the one designed.
    Zeile(s, {balken.BetonID, 0, balken.StahlID});
    Zeile(s, {}, {b, h});
    Zeile(s, {}, {0.0});
    Zeile(s, {0});
    s += " 4";
    Zahl(s, wand.tef);
    Ganz(s, 1);
    Ganz(s, 0);
    Ganz(s, 0);
    Ganz(s, 0);
    Zahl(s, cot);
    Zahl(s, 0.0);
    Ganz(s, static_cast<long long>(std::min(t, h) / T + 0.5));
    s += '\n';
    for (std::size_t i = 0; i < 4; ++i) Zeile(s, {}, {wand.y[i], wand.z[i]});
    Zeile(s, {4, 0});
    const std::string null = " 0 0 0 0 0 0 0.000000 0.000000 0.000000 0.000000 0.000000\n";
    s += null;
    Zeile(s, {balken.StahlID, 1, 2, 0, 4, 0}, {HalbeBreite(b, co), kEinheitsflaeche, co, 0.0, 100.0});
    s += null;
    Zeile(s, {balken.StahlID, 1, 1, 0, 4, 0}, {HalbeBreite(b, cu), kEinheitsflaeche, cu, 0.0, 100.0});
    Zeile(s, {0});
    Zeile(s, {0, 0});
    return s;
}

}  // namespace kelf::balken
