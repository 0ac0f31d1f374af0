// Lines with their labels and the background lines; points with a dot and
// their labels and the background points.
#include <cmath>

#include "graphics/auswahl_regeln.h"
#include "graphics/beschriftung.h"
#include "graphics/linien_band.h"
#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
#include "platform/vistra/graph2d.h"

namespace kelf::grafik {

namespace {

// Whether a support's or a beam's band is drawn along the line: its name keeps off the band.
bool TraegtBand(const CKelfData& model, int linie) {
    const CKelfDarstellung& d = model.Darstellung;
    const auto nennt = [&](const std::string& liste) {
        for (const int nr : CKelfData::ParseListe(liste))
            if (nr == linie) return true;
        return false;
    };
    if (d.SymbolAuflager != 0)
        for (const CKelfAuflager& s : model.Auflager)
            if (s.AuflagerTyp != CKelfAuflager::kPunktlager && nennt(s.Liste)) return true;
    if (d.SymbolBalken != 0)
        for (const CKelfBalken& b : model.Balken)
            if (nennt(b.Liste)) return true;
    return false;
}

}  // namespace

void DrawLinien2D(const CKelfData& model, const Ansicht2D& a, CVistra2D& g, bool beschriften) {
    const CKelfDarstellung& d = model.Darstellung;
    const bool waehlbar = Waehlbar(kObjektLinie, a.Auswahlmodus);
    for (const CKelfLinie& l : model.Linien) {
        if (l.StartPunkt.IsNull() || l.EndPunkt.IsNull()) continue;
        const double x1 = l.StartPunkt.Get()->X.GetValue(), y1 = l.StartPunkt.Get()->Y.GetValue();
        const double x2 = l.EndPunkt.Get()->X.GetValue(), y2 = l.EndPunkt.Get()->Y.GetValue();
        if (waehlbar) g.SetPickId(ObjektId(l.LinienNummer, kObjektLinie), 3);
        g.SetPen(d.ColorSymbolLinie, d.SymbolLinie != 0 ? 0 : 4, 3, true);
        g.DrawLine(x1, y1, x2, y2);
        if (beschriften && d.SchriftLinie != 0) {
            g.SetPen(d.ColorSchriftLinie, 0, 3, true);
            g.DrawLineText(x1, y1, x2, y2, BandAbstand(TraegtBand(model, l.LinienNummer), a.Fangradius),
                           Schriftgroesse(d.SchriftGroesseLinie, a.SchriftFaktor),
                           LinienText(d.TypSchriftLinie, l.LinienNummer, std::hypot(x2 - x1, y2 - y1)));
        }
        g.SetPickId(0, 0);
    }
    if (d.DXFPunkt == 0) return;
    g.SetPen(0, 0, 3, true);
    for (const CKelfDXFLinie& l : model.DXFLinien) {
        if (l.StartDXFPunkt.IsNull() || l.EndDXFPunkt.IsNull()) continue;
        g.SetPen(l.DXFLinienColor, 0, 3, true);
        g.DrawLine(l.StartDXFPunkt.Get()->X.GetValue(), l.StartDXFPunkt.Get()->Y.GetValue(),
                   l.EndDXFPunkt.Get()->X.GetValue(), l.EndDXFPunkt.Get()->Y.GetValue());
    }
}

void DrawPunktTexte2D(const CKelfData& model, const Ansicht2D& a, CVistra2D& g) {
    const CKelfDarstellung& d = model.Darstellung;
    if (d.SchriftPunkt == 0) return;
    const bool waehlbar = Waehlbar(kObjektPunkt, a.Auswahlmodus);
    for (const CKelfPunkt& p : model.Punkte) {
        const double x = p.X.GetValue(), y = p.Y.GetValue();
        if (waehlbar) g.SetPickId(ObjektId(p.PunktNummer, kObjektPunkt), 3);
        g.SetPen(d.ColorSchriftPunkt, 0, 3, true);
        g.DrawText(x, y, 0, Schriftgroesse(d.SchriftGroessePunkt, a.SchriftFaktor),
                   PunktText(d.TypSchriftPunkt, p.PunktNummer, x, y));
        g.SetPickId(0, 0);
    }
}

void DrawPunkte2D(const CKelfData& model, const Ansicht2D& a, CVistra2D& g, bool beschriften) {
    const CKelfDarstellung& d = model.Darstellung;
    const bool waehlbar = Waehlbar(kObjektPunkt, a.Auswahlmodus);
    for (const CKelfPunkt& p : model.Punkte) {
        if (d.SymbolPunkt == 0) break;
        if (waehlbar) g.SetPickId(ObjektId(p.PunktNummer, kObjektPunkt), 3);
        // A dot of fixed size: a circle of the catch radius (half a metre) read as a round column or
        // an opening in every picture. The catch circles belong to a running input alone.
        g.SetPen(d.ColorSymbolPunkt, 0, 0, true);
        g.DrawCircle(p.X.GetValue(), p.Y.GetValue(), 0.0);
        g.SetPickId(0, 0);
    }
    if (beschriften) DrawPunktTexte2D(model, a, g);
    if (d.DXFPunkt == 0) return;
    for (const CKelfDXFPunkt& p : model.DXFPunkte) {
        if (waehlbar) g.SetPickId(p.DXFPunktUID, 3);
        g.SetPen(p.DXFPunktColor, 0, 3, true);
        g.DrawCircle(p.X.GetValue(), p.Y.GetValue(), 0);
        g.SetPickId(0, 0);
    }
}

}  // namespace kelf::grafik
