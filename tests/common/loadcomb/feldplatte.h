#pragma once
// A slab of n fields of 6 × 6 m in a row, written as a position text from scratch as a new user
// would write it: walls along every edge and between the fields, 24 cm, C25/30, BSt 500 SB after
// DIN 1045-1 (DIN 1055-100 combines), self-weight in load case 1 (action 1, permanent) and 3 kN/m²
// of office load (category B) as load cases 2, 3, … in action 2.

#include <string>
#include <vector>

namespace feldplatte {

inline constexpr double kFeld = 6.0;  // m

// The position text: `felder` fields; the imposed load as the load cases `lastfaelle` (each a list
// of loaded fields, from 1), all in action 2 with the flag `nichtAufteilen`.
inline std::string Platte(int felder, const std::vector<std::vector<int>>& lastfaelle, bool nichtAufteilen,
                          double netz = 0.5) {
    const auto z = [](double v) { return std::to_string(v); };
    std::string punkte, linien, regionen, lasten, zuordnung;
    // Points: bottom row 1 … n+1 at y = 0, top row n+2 … 2n+2 at y = 6, both from x = 0.
    for (int i = 0; i <= felder; ++i) {
        punkte += "<Punkt PunktNummer=\"" + std::to_string(i + 1) + "\" XKoord=\"" + z(i * kFeld) +
                  "\" YKoord=\"0\"/>\n";
        punkte += "<Punkt PunktNummer=\"" + std::to_string(felder + 2 + i) + "\" XKoord=\"" + z(i * kFeld) +
                  "\" YKoord=\"" + z(kFeld) + "\"/>\n";
    }
    // Lines: bottom 1 … n, top n+1 … 2n, verticals 2n+1 … 3n+1 (x = 0 … n·6).
    const auto linie = [&](int nr, int a, int b, int r1, int r2) {
        linien += "<Linie LinienNummer=\"" + std::to_string(nr) + "\" StartPunkt=\"" + std::to_string(a) +
                  "\" EndPunkt=\"" + std::to_string(b) + "\" Region1=\"" + std::to_string(r1) +
                  "\" Region2=\"" + std::to_string(r2) + "\"/>\n";
    };
    for (int i = 1; i <= felder; ++i) {
        linie(i, i, i + 1, i, 0);
        linie(felder + i, felder + 1 + i, felder + 2 + i, i, 0);
    }
    for (int i = 0; i <= felder; ++i)
        linie(2 * felder + 1 + i, i + 1, felder + 2 + i, i == 0 ? 1 : i, i == 0 || i == felder ? 0 : i + 1);
    std::string alle;
    for (int i = 1; i <= felder; ++i) {
        regionen += "<Region RegionsNummer=\"" + std::to_string(i) +
                    "\" RegionGeschlossen=\"1\" RegionDicke=\"24\" RegionBetonID=\"3\" RegionStahlID=\"1\" "
                    "RegionCox=\"3\" RegionCoy=\"3\" RegionCux=\"3\" RegionCuy=\"3\" Winkel_xu=\"0\" "
                    "Winkel_xv=\"90\"><Material nue=\"0.2\"/><RegionsLinien>";
        for (const int l : {i, 2 * felder + 1 + i, felder + i, 2 * felder + i})
            regionen += "<LinienNr RegLinienNummer=\"" + std::to_string(l) + "\"/>";
        regionen += "</RegionsLinien></Region>\n";
        alle += (i > 1 ? "," : "") + std::to_string(i);
    }
    std::string stuetzen;
    for (int l = 1; l <= 3 * felder + 1; ++l) stuetzen += (l > 1 ? "," : "") + std::to_string(l);
    lasten += "<LastDaten LastNummer=\"1\" LastFallnummer=\"1\" LastTyp=\"4\" Pza=\"25\" Liste=\"" + alle +
              "\"/>\n";
    zuordnung += "<lastfall lf=\"1\" einw=\"1\"/>";
    for (std::size_t k = 0; k < lastfaelle.size(); ++k) {
        std::string liste;
        for (const int f : lastfaelle[k]) liste += (liste.empty() ? "" : ",") + std::to_string(f);
        const std::string lf = std::to_string(k + 2);
        lasten += "<LastDaten LastNummer=\"" + lf + "\" LastFallnummer=\"" + lf +
                  "\" LastTyp=\"3\" Pza=\"3\" Liste=\"" + liste + "\"/>\n";
        zuordnung += "<lastfall lf=\"" + lf + "\" einw=\"2\"/>";
    }
    return "<root progname=\"KELF\" modulename=\"\" version=\"13.64\"><info/><input>\n"
           "<system Norm=\"0\" Netzgroesse=\"" +
           z(netz) + "\">\n<PunktDaten>\n" + punkte + "</PunktDaten>\n<LinienDaten>\n" + linien +
           "</LinienDaten>\n<RegionsDaten>\n" + regionen +
           "</RegionsDaten>\n</system>\n<Auflager><AuflagerDaten AuflagerNummer=\"1\" AuflagerTyp=\"2\" "
           "vz=\"-1\" rx=\"0\" ry=\"0\" Liste=\"" +
           stuetzen + "\"/></Auflager>\n<Belastung>\n" + lasten +
           "</Belastung>\n<Einwirkungen TragSV=\"1\"/>\n<lastUeberlagerung><lastfaelle>" + zuordnung +
           "</lastfaelle><einwirkungen><einwirkung einw=\"1\" indexGruppe=\"0\" indexGruppeHHHH=\"0\"/>"
           "<einwirkung einw=\"2\" indexGruppe=\"1\" indexGruppeHHHH=\"1\" indexKategorie=\"0\" "
           "einwNichtAufteilen=\"" +
           std::string(nichtAufteilen ? "1" : "0") +
           "\"/></einwirkungen></lastUeberlagerung>\n</input></root>\n";
}

}  // namespace feldplatte
