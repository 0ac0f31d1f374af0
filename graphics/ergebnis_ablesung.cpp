#include "graphics/ergebnis_ablesung.h"

#include <array>
#include <cmath>

#include "graphics/ergebnis_ansicht.h"
#include "graphics/modell_grenzen.h"
#include "model/kelf_data.h"
#include "model/knoten_am_punkt.h"
#include "model/results/ergebnis_feld.h"
#include "platform/vistra/graph2d.h"

namespace kelf::grafik {

namespace {

// " [LK7]": the governing combination stored as a number.
std::string Massgebend(double kombination) {
    std::string t = " [LK";
    t += std::to_string(static_cast<int>(kombination));
    t += ']';
    return t;
}

}  // namespace

std::string ErgebnisTooltip(const CKelfData& m, const ErgebnisAnsicht& a, double x, double y) {
    const ModellGrenzen b = CalcExtents(m, true);
    if (b.leer || x >= b.XMax || x <= b.XMin || y >= b.YMax || y <= b.YMin) return std::string();
    const int knoten = KnotenAmPunkt(m, x, y);
    const int art = a.ErgebnisTyp;
    if (knoten < 0 || !IstFeldArt(art) || PruefeAnsicht(m, a)) return std::string();
    const CKelfDarstellung& d = m.Darstellung;
    if (d.SchriftErgebnis == 0) return std::string();
    const CErgebnisFeld& feld = FeldVon(m, art);
    const double wert =
        AblesungsWert(m, knoten, a.ErgebnisFall, art, a.BettungsKomponente) * Anzeigefaktor(art);
    const bool lkExtremum = a.ErgebnisFall == feld.SlotCombinationExtremum();
    static constexpr std::array<const char*, 8> kNamen{"v", "mxx", "myy", "mxy", "vx", "vy", "v,res", "ved"};
    static constexpr std::array<const char*, 8> kBewehrung{"as unten u",   "as unten v",   "as oben u",
                                                           "as oben v",    "as schub u,l", "as schub v,l",
                                                           "as schub u,w", "as schub v,w"};
    std::string name;
    if (art <= 7) {
        name = kNamen[static_cast<std::size_t>(art)];
    } else if (art <= 24) {
        name = kBewehrung[static_cast<std::size_t>(art - 17)];
        if (lkExtremum) name += Massgebend(feld.Get(knoten, a.ErgebnisFall, art + 8));
    } else {
        name = "s";
        if (lkExtremum)
            name += Massgebend(feld.Get(knoten, a.ErgebnisFall, a.BettungsKomponente != 0 ? 3 : 2));
    }
    std::string einheit(1, '[');
    einheit += Einheit(art);
    einheit += ']';
    const std::string zahl =
        std::isnan(wert) ? std::string(kNichtBemessenKurz) : Zahl(wert, m.Nachkommastellen);
    switch (d.TypSchriftErgebnis) {
        case 0:
        case 1:
            return zahl;
        case 2:
            return einheit;
        case 3:
            return name + "=" + zahl;
        case 4:
            return name + " " + einheit;
        case 5:
            return name + "=" + zahl + " " + einheit;
        case 6:
            return zahl + " " + einheit;
        default:
            return std::string();
    }
}

void ShowErgebnisTooltip(CVistra2D& g, const CKelfData& m, const ErgebnisAnsicht& a, double x, double y) {
    g.SetToolTipText(ErgebnisTooltip(m, a, x, y));
}

}  // namespace kelf::grafik
