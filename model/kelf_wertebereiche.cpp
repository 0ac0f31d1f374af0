#include "model/kelf_wertebereiche.h"

#include <cmath>
#include <cstdio>

#include "model/kelf_eingabe.h"

namespace kelf {

namespace {

enum Zeile {
    kKoordinate,
    kDicke,
    kDeckung,
    kPunktlast,
    kLinienlast,
    kFlaechenlast,
    kEigengewicht,
    kTemperatur,
    kLastfall,
    kNetz
};

// The row of a load's values: each kind has the unit the loads chapter shows.
Zeile LastZeile(std::int32_t typ) {
    switch (typ) {
        case CKelfLast::kPunktlast:
        case CKelfLast::kGeomPunktlast:
            return kPunktlast;
        case CKelfLast::kLinienlast:
        case CKelfLast::kGeomLinienlast:
            return kLinienlast;
        case CKelfLast::kVolumenlast:
            return kEigengewicht;
        case CKelfLast::kTemperaturlast:
            return kTemperatur;
        default:
            return kFlaechenlast;
    }
}

std::string Zahl(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

class Pruefung {
public:
    explicit Pruefung(std::vector<std::string>& probleme) : probleme_(probleme) {}
    void Wert(const std::string& was, Zeile z, double v) {
        const Wertebereich& b = Wertebereiche()[z];
        if (std::isfinite(v) && v >= b.min && v <= b.max) return;
        std::string text = was + " (" + b.feld + "): ";
        const std::string einheit = *b.einheit != '\0' ? std::string(" ") + b.einheit : std::string();
        // A load-case number is written whole: "2.14748e+09" hides which number it was.
        const std::string wert =
            z == kLastfall && std::abs(v) < 1e15 ? std::to_string(static_cast<long long>(v)) : Zahl(v);
        text += std::isfinite(v) ? wert + einheit : std::string("keine endliche Zahl");
        text += " liegt nicht zwischen " + Zahl(b.min) + " und " + Zahl(b.max) + einheit;
        probleme_.push_back(std::move(text));
    }

private:
    std::vector<std::string>& probleme_;
};

}  // namespace

const std::vector<Wertebereich>& Wertebereiche() {
    static const std::vector<Wertebereich> tabelle = {
        {"Koordinate", "m", -1e5, 1e5},
        {"Plattendicke", "cm", 1.0, 1000.0},
        {"Betondeckung", "cm", 0.0, 100.0},
        {"Punktlast", "kN", -1e6, 1e6},
        {"Linienlast", "kN/m", -1e6, 1e6},
        {"Flächenlast", "kN/m²", -1e6, 1e6},
        {"Eigengewicht", "kN/m³", -1e6, 1e6},
        {"Temperaturlast", "°C", -1e6, 1e6},
        {"Lastfall", "", 1.0, static_cast<double>(kMeisteLastfaelle)},
        {"Netzgröße", "m", 0.001, 100.0},
    };
    return tabelle;
}

std::vector<std::string> PruefeWertebereiche(const CKelfEingabe& m) {
    std::vector<std::string> probleme;
    Pruefung p(probleme);
    for (const CKelfPunkt& pt : m.Punkte) {
        const std::string name = "Punkt " + std::to_string(pt.PunktNummer);
        p.Wert(name + " X", kKoordinate, pt.X.GetValue());
        p.Wert(name + " Y", kKoordinate, pt.Y.GetValue());
    }
    for (const CKelfRegion& r : m.Regionen) {
        const std::string name = (r.IstLoch() ? "Loch " : "Platte ") + std::to_string(r.RegionsNummer);
        if (!r.IstLoch()) p.Wert(name + " Dicke", kDicke, r.RegionDicke);
        p.Wert(name + " Betondeckung oben x", kDeckung, r.RegionCox);
        p.Wert(name + " Betondeckung oben y", kDeckung, r.RegionCoy);
        p.Wert(name + " Betondeckung unten x", kDeckung, r.RegionCux);
        p.Wert(name + " Betondeckung unten y", kDeckung, r.RegionCuy);
    }
    for (const CKelfLast& l : m.Lasten) {
        const std::string name = "Last " + std::to_string(l.LastNummer);
        p.Wert(name + " Lastfall", kLastfall, l.LastFallnummer);
        p.Wert(name + " Wert", LastZeile(l.LastTyp), l.Pza.GetValue());
        p.Wert(name + " Endwert", LastZeile(l.LastTyp), l.Pze.GetValue());
    }
    // Zero or less is the automatic size.
    if (!(m.Netzgroesse <= 0.0)) p.Wert("Netzgröße", kNetz, m.Netzgroesse);
    return probleme;
}

}  // namespace kelf
