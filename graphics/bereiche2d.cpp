// Plates and holes: filled outlines (plates first, so that a hole shows over
// its plate whatever the list order), their boundary lines, then the centroid
// square and label of each region.
#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/auswahl_regeln.h"
#include "graphics/beschriftung.h"
#include "graphics/region_flaeche.h"
#include "graphics/system2d.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
#include "platform/vistra/graph2d.h"

namespace kelf::grafik {

namespace {

void Umrisslinien(const CKelfData& model, const CKelfRegion& r, CVistra2D& g) {
    // The stored count is capped at kMaxLinien so that the index stays within the region's line
    // numbers; a count of zero or less draws nothing.
    const int anzahl = std::min(r.RegionMaxLinien, CKelfRegion::kMaxLinien);
    for (int k = 0; k < anzahl; ++k) {
        const CKelfLinie* l = model.GetLinie(r.RegLinienNummer[static_cast<std::size_t>(k)]);
        // A missing line leaves a gap, and the rest of the outline is still drawn.
        if (l == nullptr || l->StartPunkt.IsNull() || l->EndPunkt.IsNull()) continue;
        const CKelfPunkt &a = *l->StartPunkt.Get(), &b = *l->EndPunkt.Get();
        g.DrawLine(a.X.GetValue(), a.Y.GetValue(), b.X.GetValue(), b.Y.GetValue());
    }
}

}  // namespace

void DrawBereiche2D(const CKelfData& model, const Ansicht2D& a, CVistra2D& g) {
    const CKelfDarstellung& d = model.Darstellung;
    const bool waehlbar = Waehlbar(kObjektRegion, a.Auswahlmodus);
    for (const bool loecher : {false, true})
        for (const CKelfRegion& r : model.Regionen) {
            if (r.IstLoch() != loecher) continue;
            // Only a closed region is filled. An open one still shows its boundary lines, so an
            // unfinished outline stays visible.
            if (r.RegionGeschlossen != 0) {
                std::vector<double> x, y;
                for (const CKelfPunkt* p : RegionEckpunkte(model, r)) {
                    x.push_back(p->X.GetValue());
                    y.push_back(p->Y.GetValue());
                }
                if (waehlbar) g.SetPickId(ObjektId(r.RegionsNummer, kObjektRegion), 3);
                g.SetPen(loecher ? d.ColorObjektLoch : d.ColorObjektPlatte, 0, 0, false);
                g.DrawPolygon(x, y);
                // Cleared before the boundary lines, which therefore do not carry the region's id.
                g.SetPickId(0, 0);
            }
            g.SetPen(d.ColorSymbolLinie, 0, 3, true);
            Umrisslinien(model, r, g);
        }

    // The labels wait for a loop of their own, because a fill drawn later would cover them.
    for (const CKelfRegion& r : model.Regionen) {
        const Flaechenwerte w = RegionFlaechenwerte(model, r);
        // Without a valid area there is neither a size for the square nor a label.
        if (!w.gueltig) continue;
        // The plate's name and symbol on its own area, not in a hole around its outline's centroid.
        const EbenenPunkt c = RegionInnenpunkt(model, r);
        const int id = ObjektId(r.RegionsNummer, kObjektRegion);
        if (waehlbar) g.SetPickId(id, 3);
        // Half the side of the square, a tenth of the root of the area: 16 m² gives s = 0.4 and a
        // square 0.8 m wide. With the symbol off it stays 0, and the label sits on the inner point
        // itself.
        double s = 0.0;
        if (d.SymbolPlatte != 0) {
            s = 0.1 * std::sqrt(w.flaeche);
            g.SetPen(d.ColorSymbolPlatte, 0, 0, true);
            g.DrawRectangle(c.x - s, c.y - s, c.x + s, c.y + s);
        }
        if (d.SchriftPlatte != 0) {
            g.SetPen(d.ColorSchriftPlatte, 0, 3, true);
            g.DrawText(c.x, c.y - s, 0, Schriftgroesse(d.SchriftGroessePlatte, a.SchriftFaktor),
                       RegionText(d.TypSchriftPlatte, r.RegionsNummer, r.IstLoch(), w.flaeche));
        }
        if (a.AuswahlId > 0 && a.Auswahlmodus == 30)
            for (const int gewaehlt : a.LastAuswahl) {
                // LastAuswahl also holds points and lines; comparing whole ids, type included,
                // keeps a line with the same number from marking this plate.
                if (gewaehlt != id) continue;
                if (d.SchriftPlatte != 0)
                    g.DrawText(c.x, c.y + s, 0, Schriftgroesse(d.SchriftGroessePlatte, a.SchriftFaktor),
                               "Platte" + std::to_string(r.RegionsNummer));
                // Marks by id, so it relies on the fill and the square having been drawn under
                // that same id.
                g.HighlightObject(id, kAuswahlFarbe, 0, 3);
            }
        g.SetPickId(0, 0);
    }
}

}  // namespace kelf::grafik
