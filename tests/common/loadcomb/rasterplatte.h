#pragma once
// A slab of rectangular fields on a grid, written as a position text from scratch: the grid lines
// at `xs` and `ys` (m) cut it into plates, numbered row by row from the lower left (plate
// i + j·(nx) for column i and row j, from 1). Line supports (rigid, hinged) on chosen grid lines,
// rigid point supports on chosen grid points. Load case 1 is the permanent area load on every
// plate (action 1); the imposed load is given as load cases 2, 3, … each a list of loaded plates,
// all in action 2, either split field by field (variable, indexGruppe 1) or exclusive (indexGruppe
// 2: each load case a loading of its own).

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace rasterplatte {

struct Raster {
    std::vector<double> xs, ys;  // grid lines, ascending
    // Whether the grid segment from (x0, y0) to (x1, y1) is supported (vertical or horizontal).
    std::function<bool(double x0, double y0, double x1, double y1)> gelagert;
    std::vector<std::pair<double, double>> stuetzen;  // point supports at grid points
    double dicke = 22.0;                              // cm
    int norm = 10;                                    // EN 1992-1-1 with the German annex
    int beton = 4;                                    // C30/37
    double netz = 0.5;                                // m
    double g = 7.0, q = 5.0;                          // kN/m²
};

enum class Art { Feldweise, Ausschliessend, Zusammen };

inline std::string Zahl(double v) {
    char t[40];
    std::snprintf(t, sizeof t, "%.6g", v);
    return t;
}

inline std::string Position(const Raster& r, const std::vector<std::vector<int>>& lastfaelle, Art art) {
    const int nx = static_cast<int>(r.xs.size()) - 1, ny = static_cast<int>(r.ys.size()) - 1;
    const auto punkt = [&](int i, int j) { return 1 + i + j * (nx + 1); };
    const auto platte = [&](int i, int j) { return 1 + i + j * nx; };
    std::string punkte, linien, regionen, lager, lasten, zuordnung;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            punkte += "<Punkt PunktNummer=\"" + std::to_string(punkt(i, j)) + "\" XKoord=\"" + Zahl(r.xs[i]) +
                      "\" YKoord=\"" + Zahl(r.ys[j]) + "\"/>\n";
    // Horizontal segments first (row by row), then vertical ones (column by column).
    int nr = 0;
    std::vector<std::vector<int>> rand(static_cast<std::size_t>(nx * ny));
    std::string gelagert;
    const auto linie = [&](int a, int b, int r1, int r2, bool lagerung) {
        ++nr;
        linien += "<Linie LinienNummer=\"" + std::to_string(nr) + "\" StartPunkt=\"" + std::to_string(a) +
                  "\" EndPunkt=\"" + std::to_string(b) + "\" Region1=\"" + std::to_string(r1 ? r1 : r2) +
                  "\" Region2=\"" + std::to_string(r1 ? r2 : 0) + "\"/>\n";
        if (r1) rand[static_cast<std::size_t>(r1 - 1)].push_back(nr);
        if (r2) rand[static_cast<std::size_t>(r2 - 1)].push_back(nr);
        if (lagerung) gelagert += (gelagert.empty() ? "" : ",") + std::to_string(nr);
    };
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i < nx; ++i)
            linie(punkt(i, j), punkt(i + 1, j), j > 0 ? platte(i, j - 1) : 0, j < ny ? platte(i, j) : 0,
                  r.gelagert(r.xs[i], r.ys[j], r.xs[i + 1], r.ys[j]));
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j < ny; ++j)
            linie(punkt(i, j), punkt(i, j + 1), i > 0 ? platte(i - 1, j) : 0, i < nx ? platte(i, j) : 0,
                  r.gelagert(r.xs[i], r.ys[j], r.xs[i], r.ys[j + 1]));
    std::string alle;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int p = platte(i, j);
            // The outline in order: bottom, right, top, left.
            const int unten = 1 + i + j * nx, oben = 1 + i + (j + 1) * nx;
            const int links = (ny + 1) * nx + 1 + j + i * ny, rechts = (ny + 1) * nx + 1 + j + (i + 1) * ny;
            regionen +=
                "<Region RegionsNummer=\"" + std::to_string(p) + "\" RegionGeschlossen=\"1\" RegionDicke=\"" +
                Zahl(r.dicke) + "\" RegionBetonID=\"" + std::to_string(r.beton) +
                "\" RegionStahlID=\"1\" RegionCox=\"3\" RegionCoy=\"3\" RegionCux=\"3\" RegionCuy=\"3\" "
                "Winkel_xu=\"0\" Winkel_xv=\"90\"><Material nue=\"0.2\"/><RegionsLinien>";
            for (const int l : {unten, rechts, oben, links})
                regionen += "<LinienNr RegLinienNummer=\"" + std::to_string(l) + "\"/>";
            regionen += "</RegionsLinien></Region>\n";
            alle += (alle.empty() ? "" : ",") + std::to_string(p);
        }
    if (!gelagert.empty())
        lager +=
            "<AuflagerDaten AuflagerNummer=\"1\" AuflagerTyp=\"2\" vz=\"-1\" rx=\"0\" ry=\"0\" Liste=\"" +
            gelagert + "\"/>\n";
    std::string saeulen;
    for (const auto& [x, y] : r.stuetzen)
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i)
                if (r.xs[i] == x && r.ys[j] == y)
                    saeulen += (saeulen.empty() ? "" : ",") + std::to_string(punkt(i, j));
    if (!saeulen.empty())
        lager +=
            "<AuflagerDaten AuflagerNummer=\"2\" AuflagerTyp=\"1\" vz=\"-1\" rx=\"0\" ry=\"0\" Liste=\"" +
            saeulen + "\"/>\n";
    lasten += "<LastDaten LastNummer=\"1\" LastFallnummer=\"1\" LastTyp=\"3\" Pza=\"" + Zahl(r.g) +
              "\" Liste=\"" + alle + "\"/>\n";
    zuordnung += "<lastfall lf=\"1\" einw=\"1\"/>";
    for (std::size_t k = 0; k < lastfaelle.size(); ++k) {
        std::string liste;
        for (const int f : lastfaelle[k]) liste += (liste.empty() ? "" : ",") + std::to_string(f);
        const std::string lf = std::to_string(k + 2);
        lasten += "<LastDaten LastNummer=\"" + lf + "\" LastFallnummer=\"" + lf + "\" LastTyp=\"3\" Pza=\"" +
                  Zahl(r.q) + "\" Liste=\"" + liste + "\"/>\n";
        zuordnung += "<lastfall lf=\"" + lf + "\" einw=\"2\"/>";
    }
    const std::string gruppe = art == Art::Ausschliessend ? "2" : "1";
    return "<root progname=\"KELF\" modulename=\"\" version=\"13.64\"><info/><input>\n<system Norm=\"" +
           std::to_string(r.norm) + "\" Netzgroesse=\"" + Zahl(r.netz) + "\">\n<PunktDaten>\n" + punkte +
           "</PunktDaten>\n<LinienDaten>\n" + linien + "</LinienDaten>\n<RegionsDaten>\n" + regionen +
           "</RegionsDaten>\n</system>\n<Auflager>" + lager + "</Auflager>\n<Belastung>\n" + lasten +
           "</Belastung>\n<Einwirkungen TragSV=\"1\"/>\n<lastUeberlagerung><lastfaelle>" + zuordnung +
           "</lastfaelle><einwirkungen><einwirkung einw=\"1\" indexGruppe=\"0\" indexGruppeHHHH=\"0\"/>"
           "<einwirkung einw=\"2\" indexGruppe=\"" +
           gruppe + "\" indexGruppeHHHH=\"" + gruppe + "\" indexKategorie=\"0\" einwNichtAufteilen=\"" +
           std::string(art == Art::Zusammen ? "1" : "0") +
           "\"/></einwirkungen></lastUeberlagerung>\n</input></root>\n";
}

}  // namespace rasterplatte
