#include "report/system_bild.h"

#include <algorithm>

#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"

namespace kelf::bericht {

void SetzeSystemBildDarstellung(CKelfData& m) {
    if (m.SystemGrafikFrei != 0) return;
    CKelfDarstellung& d = m.Darstellung;
    d.SymbolPunkt = d.SymbolLinie = d.SymbolAuflager = d.SymbolBalken = 1;
    d.SchriftPunkt = d.SchriftLinie = d.SchriftPlatte = d.SchriftAuflager = d.SchriftBalken = 1;
    d.Bemassung = 1;
    // The punching columns in their shape and size: a column otherwise shows as the support's
    // circle whatever its cross-section.
    d.SymbolPurn = 1;
    d.SymbolPlatte = d.SymbolLast = d.SchriftLast = d.SchriftErgebnis = 0;
    d.TypSchriftPunkt = d.TypSchriftLinie = d.TypSchriftPlatte = d.TypSchriftAuflager = d.TypSchriftBalken =
        0;
}

void ZeichneModellBild(const CKelfData& model, grafik::Ansicht2D ansicht, double schriftFaktor,
                       vistra::Scene2D& graph, bool zoom, const grafik::WarnungsSenke& warnung) {
    ansicht.SchriftFaktor = schriftFaktor;
    ansicht.OrtsTexteZuerst = true;
    grafik::DrawGraph2D(model, ansicht, graph, warnung);
    grafik::BildFenster(model, graph, zoom);
}

grafik::Modell3DBericht ZeichneModellBild3D(const CKelfData& model, grafik::Ansicht2D ansicht,
                                            const grafik::ModellAnsicht2D& sicht, int breite, int hoehe,
                                            vistra::Scene3D& graph, const grafik::WarnungsSenke& warnung) {
    graph.SetClientArea(0, 0, breite, hoehe);
    graph.SetFillsFrame(true);
    const auto& block = model.Darstellung.Grafik3D;
    if (std::any_of(block.begin(), block.end(), [](std::uint8_t b) { return b != 0; })) graph.SetView(block);
    ansicht.OrtsTexteZuerst = true;
    return grafik::DrawModell3D(model, ansicht, sicht, graph, nullptr, warnung);
}

}  // namespace kelf::bericht
