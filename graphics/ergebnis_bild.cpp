#include "graphics/ergebnis_bild.h"

#include <algorithm>

#include "graphics/farbskala.h"
#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "platform/vistra/graph2d.h"
#include "platform/vistra/scene2d.h"

namespace kelf::grafik {

namespace {

constexpr double kDpi = 100.0;

struct Groesse {
    int breite, hoehe;
};

Groesse BildGroesse(const ErgebnisBildAuftrag& a) {
    if (a.breite <= 0 || a.hoehe <= 0) return {600, 400};
    return {a.breite, a.hoehe};
}

}  // namespace

double BildFaktor(int breitePx, int hoehePx) {
    const double b = breitePx * 2.54 / kDpi, h = hoehePx * 2.54 / kDpi;
    if (!(b > 0.0) || !(h > 0.0)) return 1.0;
    return h / b >= 1.40625 ? 22.5 / h : 16.0 / b;
}

namespace {

Ergebnis2DBericht ZeichneBild(const CKelfData& model, const ErgebnisAnsicht& ansicht, double schriftFaktor,
                              CVistra2D& bild, ErgebnisRaster* raster) {
    Ansicht2D a;
    a.SchriftFaktor = schriftFaktor;
    Ergebnis2DKontext kontext;
    kontext.raster = raster;
    Ergebnis2DBericht bericht = DrawErgebnisGraph2D(model, a, ansicht, bild, kontext);
    BildFenster(model, bild, bericht.gezeichnet);
    return bericht;
}

}  // namespace

bool ZeichneErgebnisBild2D(const CKelfData& model, const ErgebnisAnsicht& ansicht, double schriftFaktor,
                           bool legende, CVistra2D& graph, ErgebnisRaster* raster, const LegendenMass* mass) {
    if (!legende) return ZeichneBild(model, ansicht, schriftFaktor, graph, raster).gezeichnet;
    return DrawLegende2D(graph, model, ansicht, Knotenwerte(model, ansicht, ansicht.ErgebnisTyp),
                         schriftFaktor, mass);
}

LegendenMass LegendeFuer(int hoehePx, int breitePx) {
    LegendenMass m;
    m.hoehePx = hoehePx;
    // Wide enough for "-1234.56" beside the bar at the text size of the height.
    m.schriftPunkt = std::clamp(hoehePx / 75, 7, 12);
    m.breitePx = breitePx > 0 ? breitePx : std::max(57, m.schriftPunkt * 12);
    return m;
}

ErgebnisBildErgebnis DrawErgebnisBild2D(const CKelfData& model, const ErgebnisBildAuftrag& auftrag,
                                        vistra::Scene2D& bild, vistra::Scene2D& legende) {
    ErgebnisBildErgebnis e;
    const Groesse g = BildGroesse(auftrag);
    const double faktor = BildFaktor(g.breite, g.hoehe);
    bild.SetClientArea(0, 0, g.breite, g.hoehe);
    e.bericht = ZeichneBild(model, auftrag.ansicht, faktor, bild, auftrag.raster);
    if (!e.bericht.gezeichnet) {
        e.status = vistra::Status::Error(e.bericht.text);
        return e;
    }
    if (!auftrag.titel.empty()) {
        // Under the caller's title the extremes with their unit (or the note of a zero result).
        std::vector<std::string> titel = auftrag.titel;
        if (!e.bericht.text.empty()) titel.push_back(e.bericht.text);
        bild.SetPictureTitle(std::move(titel));
    }
    const LegendenMass mass =
        LegendeFuer(auftrag.legendeHoehe > 0 ? auftrag.legendeHoehe : g.hoehe, auftrag.legendeBreite);
    legende.SetClientArea(0, 0, mass.breitePx, mass.hoehePx);
    legende.SetInteractive(false);
    e.legende = DrawLegende2D(legende, model, auftrag.ansicht, e.bericht.knotenwerte, faktor, &mass);
    return e;
}

ErgebnisBildErgebnis SchreibeErgebnisBild2D(const CKelfData& model, const ErgebnisBildAuftrag& auftrag,
                                            const std::string& bildPfad, const std::string& legendePfad) {
    vistra::Scene2D bild, legende;
    ErgebnisBildErgebnis e = DrawErgebnisBild2D(model, auftrag, bild, legende);
    if (!e.status) return e;
    const Groesse g = BildGroesse(auftrag);
    e.status = bild.SavePicture(bildPfad, vistra::PictureOptions{g.breite, g.hoehe, 96.0, 1.0});
    if (!e.status || !e.legende || legendePfad.empty()) return e;
    e.status = legende.SavePicture(
        legendePfad, vistra::PictureOptions{legende.ClientWidth(), legende.ClientHeight(), 96.0, 1.0});
    return e;
}

}  // namespace kelf::grafik
