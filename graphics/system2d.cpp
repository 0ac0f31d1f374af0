#include "graphics/system2d.h"

#include "graphics/auswahl_regeln.h"
#include "graphics/balken_zeichnung.h"
#include "graphics/beschriftung.h"
#include "graphics/modell2d.h"
#include "graphics/modell_grenzen.h"
#include "model/kelf_data.h"
#include "platform/vistra/graph2d.h"

namespace kelf::grafik {

void BeginGraph2D(const CKelfData& model, CVistra2D& g) {
    g.Clear();
    g.SetStatusText(" ", 9, 15);
    g.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    g.SetInputMode(0);
    g.ShowAxes(true, false, "X", false, "Y");
    g.AddMenuItem(Tx("Export nach QX-FOLB"), 10, true, false);
    // Only the points decide the window; without any the graph fits what little is drawn.
    const ModellGrenzen grenzen = CalcExtents(model, true);
    if (grenzen.leer || grenzen.ModellDiagonale <= 0.0)
        g.SetViewWindow(0, 0, 0, 0);
    else
        g.SetViewWindow(grenzen.XMin, grenzen.YMin, grenzen.XMax, grenzen.YMax);
}

void BildFenster(const CKelfData& model, CVistra2D& g, bool zoom) {
    const CKelfDarstellung& d = model.Darstellung;
    if (zoom &&
        (d.Zoom_xmin_2D != 0.0 || d.Zoom_ymin_2D != 0.0 || d.Zoom_xmax_2D != 0.0 || d.Zoom_ymax_2D != 0.0))
        g.SetViewWindow(d.Zoom_xmin_2D, d.Zoom_ymin_2D, d.Zoom_xmax_2D, d.Zoom_ymax_2D);
    else
        g.SetViewWindow(0, 0, 0, 0);
}

void DrawGraph2D(const CKelfData& model, const Ansicht2D& ansicht, CVistra2D& g,
                 const WarnungsSenke& warnung) {
    BeginGraph2D(model, g);

    // The lines', plates' and supports' names may stand anywhere along them: placed after these.
    const bool zuerst = ansicht.OrtsTexteZuerst;
    if (zuerst) {
        DrawLasten2D(model, ansicht, g, warnung, LastTeile::Texte);
        DrawPunktTexte2D(model, ansicht, g);
    }
    g.SetPickId(0, 3);
    g.SetPen(0, 0, 3, true);
    DrawBereiche2D(model, ansicht, g);
    DrawAuflager2D(model, ansicht, g, warnung);
    DrawBalken2D(model, ansicht, g, false);
    DrawLinien2D(model, ansicht, g);
    DrawDurchstanzpunkte2D(model, g);
    DrawPunkte2D(model, ansicht, g, !zuerst);
    if (model.Darstellung.Bemassung != 0) DrawMassketten2D(model, ansicht, g);
    for (const std::int32_t id : HervorgehobeneIds(model, ansicht))
        g.HighlightObject(id, kAuswahlFarbe, 0, 3);
    DrawLasten2D(model, ansicht, g, warnung, zuerst ? LastTeile::Pfeile : LastTeile::Alles);
    if (ansicht.Auswahlmodus == 16 && ansicht.AuswahlId != 0)
        g.HighlightObject(ansicht.AuswahlId, kAuswahlFarbe, 0, 3);
    g.Refresh();
}

}  // namespace kelf::grafik
