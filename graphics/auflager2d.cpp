// Point supports as filled circles (a column whose cross-section a punching point knows as that
// rectangle or circle), line supports as circles at both ends and a band along the line, each with the
// label of its conditions. Catch radius in cm: r = 0.002 × it (0.1 m by default). A line support is
// named once per run of its lines (lager_namen.h), and the drawing's note says how its unnamed bands read.
#include <set>

#include "graphics/auswahl_regeln.h"
#include "graphics/beschriftung.h"
#include "graphics/lager_namen.h"
#include "graphics/linien_band.h"
#include "graphics/stuetze2d.h"
#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
#include "platform/vistra/graph2d.h"

namespace kelf::grafik {

namespace {

void Kreis(CVistra2D& g, std::int32_t farbe, double x, double y, double r) {
    g.SetPen(farbe, 0, 0, true);
    g.DrawArc(x, y, x + r, y, x + r, y);
    g.SetPen(0, 0, 3, true);
    g.DrawArc(x, y, x + r, y, x + r, y);
}

}  // namespace

void DrawAuflager2D(const CKelfData& model, const Ansicht2D& a, CVistra2D& g, const WarnungsSenke& warnung) {
    const CKelfDarstellung& d = model.Darstellung;
    const double r = 0.002 * a.Fangradius;
    const bool waehlbar = Waehlbar(kObjektAuflager, a.Auswahlmodus);
    const int schrift = Schriftgroesse(d.SchriftGroesseAuflager, a.SchriftFaktor);
    // Without it an unnamed band reads as a support of its own.
    if (d.SchriftAuflager != 0)
        if (const std::string hinweis = LagerNamenHinweis(model); !hinweis.empty()) g.SetNote(hinweis);
    const auto melde = [&](const CKelfAuflager& s, const char* art, int nr) {
        if (warnung)
            warnung("Auflager RB" + std::to_string(s.AuflagerNummer) + ": " + art + " " + std::to_string(nr) +
                    " existiert nicht und wird nicht gezeichnet.");
    };
    for (const CKelfAuflager& s : model.Auflager) {
        if (waehlbar) g.SetPickId(ObjektId(s.AuflagerNummer, kObjektAuflager), 3);
        const std::string text = AuflagerText(d.TypSchriftAuflager, s);
        const std::set<int> benannt =
            s.AuflagerTyp == CKelfAuflager::kPunktlager ? std::set<int>{} : BenannteLagerLinien(model, s);
        for (const int nr : CKelfData::ParseListe(s.Liste)) {
            if (s.AuflagerTyp == CKelfAuflager::kPunktlager) {
                const CKelfPunkt* p = model.GetPunkt(nr);
                if (p == nullptr) {
                    melde(s, "Punkt", nr);
                    continue;
                }
                const double x = p->X.GetValue(), y = p->Y.GetValue();
                // A column whose cross-section is known is drawn as it is in every picture.
                if (d.SymbolAuflager != 0) {
                    if (const auto stuetze = StuetzeAm(model, x, y))
                        DrawStuetze2D(g, d.ColorSymbolAuflager, *stuetze);
                    else
                        Kreis(g, d.ColorSymbolAuflager, x, y, r);
                }
                if (d.SchriftAuflager != 0) {
                    g.SetPen(d.ColorSchriftAuflager, 0, 3, true);
                    // At the support itself: half a metre off it, a label reads as naming whatever lies
                    // there (a beam beside a column); the picture's layout keeps it clear of others.
                    g.DrawText(x, y, 0, schrift, text);
                }
                continue;
            }
            const CKelfLinie* l = model.GetLinie(nr);
            if (l == nullptr || l->StartPunkt.IsNull() || l->EndPunkt.IsNull()) {
                melde(s, "Linie", nr);
                continue;
            }
            const double x1 = l->StartPunkt.Get()->X.GetValue(), y1 = l->StartPunkt.Get()->Y.GetValue();
            const double x2 = l->EndPunkt.Get()->X.GetValue(), y2 = l->EndPunkt.Get()->Y.GetValue();
            if (d.SymbolAuflager != 0) {
                Kreis(g, d.ColorSymbolAuflager, x1, y1, r);
                Kreis(g, d.ColorSymbolAuflager, x2, y2, r);
                // A line of zero length has no direction: its end circles stand for it.
                if (const auto band = CalcLinienBand(x1, y1, x2, y2, a.Fangradius)) {
                    g.SetPen(d.ColorSymbolAuflager, 0, 0, true);
                    g.DrawPolygon(band->x, band->y);
                    g.SetPen(0, 0, 0, true);
                    g.DrawLine(band->x[0], band->y[0], band->x[1], band->y[1]);
                    g.DrawLine(band->x[2], band->y[2], band->x[3], band->y[3]);
                }
            }
            if (d.SchriftAuflager != 0 && benannt.contains(nr)) {
                g.SetPen(d.ColorSchriftAuflager, 0, 0, true);
                g.DrawLineText(x1, y1, x2, y2, BandAbstand(d.SymbolAuflager != 0, a.Fangradius), schrift,
                               text);
            }
        }
        g.SetPickId(0, 0);
    }
}

}  // namespace kelf::grafik
