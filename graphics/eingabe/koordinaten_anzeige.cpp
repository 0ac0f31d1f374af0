#include "graphics/eingabe/koordinaten_anzeige.h"

#include <charconv>
#include <cmath>

namespace kelf::grafik {

std::string KoordinatenText(double v) {
    if (!std::isfinite(v)) return {};
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::fixed, 2);
    std::string s(puffer, r.ptr);
    if (s == "-0.00") s = "0.00";
    return s;
}

void KoordinatenAnzeige::Zeige(EbenenPunkt p, bool weitererPunkt) {
    if (!offen) return;
    switch (auswahl) {
        case kDelta:
            x = KoordinatenText(p.x - bezug.x);
            y = KoordinatenText(p.y - bezug.y);
            if (weitererPunkt) {
                bezug = p;
                bezugX = KoordinatenText(p.x);
                bezugY = KoordinatenText(p.y);
            }
            return;
        case kBezugspunkt:
            bezug = p;
            x = bezugX = KoordinatenText(p.x);
            y = bezugY = KoordinatenText(p.y);
            return;
        default:
            x = KoordinatenText(p.x);
            y = KoordinatenText(p.y);
            return;
    }
}

void KoordinatenAnzeige::SetzeBezug(EbenenPunkt p) {
    bezug = p;
    bezugX = KoordinatenText(p.x);
    bezugY = KoordinatenText(p.y);
    auswahl = kDelta;
    deltaLayout = true;
}

}  // namespace kelf::grafik
