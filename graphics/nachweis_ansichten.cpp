#include "graphics/nachweis_ansichten.h"

#include <cmath>
#include <vector>

#include "graphics/ansicht2d.h"
#include "graphics/region_flaeche.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"
#include "model/region_dicke.h"
#include "platform/vistra/graph2d.h"
#include "platform/vistra/iso_lines.h"
#include "platform/vistra/number_format.h"

namespace kelf::grafik {

namespace {

std::string Z2(double v) {
    return vistra::FormatNumber("%.2lf", v);
}

}  // namespace

std::string NachweisStatusText(int ansicht, int drawGray) {
    switch (ansicht) {
        case 0:
            return drawGray == 1 ? "Extremum LK Weiss: as >0.0 / Schwarz:  as=0.0"
                                 : "Extremum LK Rot: as >0.0 / Blau: as=0.0";
        case 1:
            return "Übergang ROT/BLAU Hauptmomentennullinie";
        case 2:
            return "Verformungsnachweis";
        default:
            return {};
    }
}

void DrawVorzeichenFeld(CVistra2D& g, std::span<const double> dreiecke, int drawGray) {
    // Two equal bands whose common boundary is the sign limit.
    g.DrawIsoAreas(dreiecke, kVorzeichenGrenze - 1.0, kVorzeichenGrenze + 1.0, 2, drawGray);
}

int DrawNulllinien(CVistra2D& g, std::span<const double> dreiecke) {
    int n = 0;
    g.SetPen(0, 0, 3, true);
    for (const vistra::IsoLine& l : vistra::ExtractIsoLines(dreiecke, kVorzeichenGrenze)) {
        if (!l.closed || l.points.size() < 3) continue;
        std::vector<double> x, y;
        for (const vistra::Pt& p : l.points) x.push_back(p.x), y.push_back(p.y);
        g.DrawPolygon(x, y);
        ++n;
    }
    return n;
}

std::string SchlankheitsText(int typ, double li, double dickeCm) {
    const double d = kelf::CmInMetern(dickeCm);
    const double r = li / d;
    const std::string kopf = "li/d=" + Z2(li) + "/" + Z2(d) + "=" + Z2(r);
    if (typ == 0) return kopf + (r >= 35.0 ? ">35" : "<35");
    const double grenze = 150.0 / li;
    return kopf + (r >= grenze ? ">" : "<") + "150.0/li=" + Z2(grenze);
}

void DrawVerformungsAnsicht(CVistra2D& g, const CKelfData& m, double schriftFaktor) {
    const CKelfDarstellung& d = m.Darstellung;
    for (const bool loch : {false, true}) {
        g.SetPen(loch ? d.ColorObjektLoch : d.ColorObjektPlatte, 0, 0, true);
        for (const CKelfRegion& r : m.Regionen) {
            if (r.IstLoch() != loch) continue;
            const Umriss u = UmrissVon(m, r);
            std::vector<double> x, y;
            for (const EbenenPunkt& p : u.Ecken()) x.push_back(p.x), y.push_back(p.y);
            g.DrawPolygon(x, y);
        }
    }
    g.SetPen(d.ColorSchriftPlatte, 0, 3, true);
    const int groesse = Schriftgroesse(d.SchriftGroessePlatte, schriftFaktor);
    for (const CKelfVerformung& v : m.Verformungen) {
        const CKelfRegion* platte = v.Platte.Get();
        if (platte == nullptr || !(v.li > 0.1) || !(v.dicke > 0.0)) continue;
        const Flaechenwerte f = RegionFlaechenwerte(m, *platte);
        g.DrawText(f.cx, f.cy, 0, groesse, SchlankheitsText(v.Typ, v.li, v.dicke));
    }
}

}  // namespace kelf::grafik
