#include "chapters/system/dxf_zeichnung.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace kelf::system {

namespace {

std::vector<std::string_view> Felder(std::string_view zeile, std::size_t hoechstens) {
    std::vector<std::string_view> f;
    while (f.size() + 1 < hoechstens) {
        const std::size_t tab = zeile.find('\t');
        if (tab == std::string_view::npos) break;
        f.push_back(zeile.substr(0, tab));
        zeile.remove_prefix(tab + 1);
    }
    f.push_back(zeile);
    return f;
}

template <class Zahl>
bool Lies(std::string_view text, Zahl& wert) {
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if constexpr (std::is_floating_point_v<Zahl>)
        if (!std::isfinite(wert)) return false;
    return fehler == std::errc{} && ende == text.data() + text.size();
}

std::string Zahl(double wert) {
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return fehler == std::errc{} ? std::string(puffer, ende) : std::string("0");
}

}  // namespace

double MeterJe(DxfEinheit einheit) {
    switch (einheit) {
        case DxfEinheit::cm:
            return 0.01;
        case DxfEinheit::mm:
            return 0.001;
        default:
            return 1.0;
    }
}

const char* EinheitText(DxfEinheit einheit) {
    return einheit == DxfEinheit::cm ? "cm" : einheit == DxfEinheit::mm ? "mm" : "m";
}

std::optional<DxfEinheit> EinheitAusInsunits(int code) {
    switch (code) {
        case 4:
            return DxfEinheit::mm;
        case 5:
            return DxfEinheit::cm;
        case 6:
            return DxfEinheit::m;
        default:
            return std::nullopt;
    }
}

std::string InsunitsText(int code) {
    static constexpr const char* kNamen[] = {"ohne Einheit",
                                             "Zoll",
                                             "Fuß",
                                             "Meilen",
                                             "Millimeter",
                                             "Zentimeter",
                                             "Meter",
                                             "Kilometer",
                                             "Mikrozoll",
                                             "Tausendstel Zoll",
                                             "Yard",
                                             "Ångström",
                                             "Nanometer",
                                             "Mikrometer",
                                             "Dezimeter",
                                             "Dekameter",
                                             "Hektometer",
                                             "Gigameter",
                                             "Astronomische Einheiten",
                                             "Lichtjahre",
                                             "Parsec"};
    if (code < 0 || code >= static_cast<int>(std::size(kNamen))) return {};
    return kNamen[code];
}

bool LiesDxfInhalt(std::string_view text, DxfInhalt& aus, std::string& fehler) {
    DxfInhalt inhalt;
    int nummer = 0;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
        ++nummer;
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        if (zeile.empty()) continue;
        const std::vector<std::string_view> f = Felder(zeile, 8);
        bool gut = false;
        if (f[0] == "einheit" && f.size() == 2) {
            gut = Lies(f[1], inhalt.insunits);
        } else if (f[0] == "ebene" && f.size() == 8) {
            DxfEbene e;
            e.name = std::string(f[7]);
            gut = Lies(f[1], e.objekte) && Lies(f[2], e.uebersprungen) && e.objekte >= 0 &&
                  e.uebersprungen >= 0;
            if (gut && f[3] != "-") {
                e.hatBereich = true;
                gut = Lies(f[3], e.xmin) && Lies(f[4], e.ymin) && Lies(f[5], e.xmax) && Lies(f[6], e.ymax);
            }
            if (gut) inhalt.ebenen.push_back(std::move(e));
        }
        if (!gut) {
            fehler = "Die Liste des Zeichnungskonverters ist in Zeile " + std::to_string(nummer) +
                     " nicht lesbar: " + std::string(zeile.substr(0, 80));
            return false;
        }
    }
    aus = std::move(inhalt);
    return true;
}

std::vector<std::string> KonverterOptionen(const DxfAuswahl& auswahl) {
    std::vector<std::string> o{"--einheit", EinheitText(auswahl.einheit)};
    if (auswahl.versatzX != 0.0 || auswahl.versatzY != 0.0) {
        o.insert(o.end(), {"--versatz", Zahl(auswahl.versatzX), Zahl(auswahl.versatzY)});
    }
    if (!auswahl.alleEbenen)
        for (const std::string& e : auswahl.ebenen) o.insert(o.end(), {"--ebene", e});
    return o;
}

}  // namespace kelf::system
