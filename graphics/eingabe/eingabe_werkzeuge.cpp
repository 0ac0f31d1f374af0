#include "graphics/eingabe/eingabe_werkzeuge.h"

#include <algorithm>

namespace kelf::grafik {

namespace {

// A tool-tip request holds 80 characters with its terminating zero.
constexpr std::size_t kTippZeichen = 79;

}  // namespace

const std::vector<Werkzeug>& Werkzeuge() {
    static const std::vector<Werkzeug> w{
        {44001, "Ploygonale Platte eingeben"},
        {44009, "Rechteckplatte eingeben"},
        {44010, "Loch in PLatte eingeben"},
        {44011, "Linie in PLatte eingeben"},
        {44012, "Punkt in Platte eingeben"},
        {44013, "Punkt- oder Linienlager eingeben"},
        {44014, "Punkt-, Linien- oder Flächenlast eingeben"},
        {44015, "Masskette eingeben"},
        {0, ""},
        {44016, "Plattenpunkt verschieben"},
        {44017, "Plattenlinie verschieben"},
        {44018, "Linie teilen"},
        {44019, "Eine Platte mit Polylinie teilen"},
        {44021, "Plattenparameter ändern"},
        {0, ""},
        {44023, "löschen Mehrfachauswahl"},
        {44024, "Einzelnen Punkt löschen"},
        {44025, "Einzelne Linie löschen"},
        {44026, "Einzelnen Bereich löschen"},
        {44027, "Einzelnes Auflager löschen"},
        {44028, "Einzelne Last löschen"},
        {44029, "Einzelne Masskette löschen"},
        {0, ""},
        {44030, "Einstellungen"},
        {0, ""},
        {44033, "Raster und Fangradius setzen"},
        {0, ""},
        {44031, "Eingabe abbrechen"},
    };
    return w;
}

std::vector<bool> WerkzeugeAktiv(int zustand) {
    const std::size_t n = Werkzeuge().size();
    std::vector<bool> aktiv(n, zustand != 1 && zustand != 2);
    if (zustand == 1)
        for (std::size_t i = n - 5; i < n; ++i) aktiv[i] = true;
    if (zustand == 2) aktiv[n - 5] = true;
    return aktiv;
}

std::string TippText(std::string_view text) {
    std::size_t zeichen = 0, i = 0;
    while (i < text.size() && zeichen < kTippZeichen) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++zeichen;
    }
    return std::string(text.substr(0, std::min(i, text.size())));
}

std::string WerkzeugTipp(int id) {
    for (const Werkzeug& w : Werkzeuge())
        if (id != 0 && w.id == id) return TippText(w.tipp);
    return {};
}

}  // namespace kelf::grafik
