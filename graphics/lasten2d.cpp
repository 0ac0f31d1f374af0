// Loads: one small downward arrow per loaded object whose tip touches the
// reference point (arrow length N = SchriftGroessePunkt / 30 drawing units),
// with its label beside the arrow's tail. Reference points: the point
// (point loads), the line's midpoint (line loads), the region's centroid (area
// and volume loads), the midpoint of each segment (geometric line loads).
// Temperature loads get their pick bracket but no arrow.
#include <optional>
#include <vector>

#include "graphics/auswahl_regeln.h"
#include "graphics/beschriftung.h"
#include "graphics/region_flaeche.h"
#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
#include "platform/vistra/graph2d.h"

namespace kelf::grafik {

namespace {

struct Bezug {
    double x = 0.0, y = 0.0;
};

std::optional<Bezug> PunktBezug(const CKelfData& m, int nr) {
    const CKelfPunkt* p = m.GetPunkt(nr);
    if (p == nullptr) return std::nullopt;
    return Bezug{p->X.GetValue(), p->Y.GetValue()};
}

}  // namespace

void DrawLasten2D(const CKelfData& model, const Ansicht2D& a, CVistra2D& g, const WarnungsSenke& warnung,
                  LastTeile teile) {
    const CKelfDarstellung& d = model.Darstellung;
    const bool waehlbar = Waehlbar(kObjektLast, a.Auswahlmodus);
    const double n = d.SchriftGroessePunkt / 30.0;
    const bool pfeile = teile != LastTeile::Texte, texte = teile != LastTeile::Pfeile;
    const auto melde = [&](const CKelfLast& l, const char* art, int nr) {
        // Once per load, with its arrows.
        if (warnung && pfeile)
            warnung("Last Pz" + std::to_string(l.LastNummer) + ": " + art + " " + std::to_string(nr) +
                    " existiert nicht; die Last wird dort nicht gezeichnet.");
    };
    for (const CKelfLast& l : model.Lasten) {
        if (a.DargestellterLastfall != 0 && a.DargestellterLastfall != l.LastFallnummer) continue;
        if (waehlbar) g.SetPickId(ObjektId(l.LastNummer, kObjektLast), 3);
        const std::vector<int> liste = CKelfData::ParseListe(l.Liste);
        std::vector<Bezug> bezuege;
        switch (l.LastTyp) {
            case CKelfLast::kPunktlast:
            case CKelfLast::kGeomPunktlast:
                for (const int nr : liste)
                    if (const auto b = PunktBezug(model, nr))
                        bezuege.push_back(*b);
                    else
                        melde(l, "Punkt", nr);
                break;
            case CKelfLast::kLinienlast:
                for (const int nr : liste) {
                    const CKelfLinie* li = model.GetLinie(nr);
                    if (li == nullptr || li->StartPunkt.IsNull() || li->EndPunkt.IsNull()) {
                        melde(l, "Linie", nr);
                        continue;
                    }
                    bezuege.push_back(
                        {(li->StartPunkt.Get()->X.GetValue() + li->EndPunkt.Get()->X.GetValue()) / 2,
                         (li->StartPunkt.Get()->Y.GetValue() + li->EndPunkt.Get()->Y.GetValue()) / 2});
                }
                break;
            case CKelfLast::kFlaechenlast:
            case CKelfLast::kVolumenlast:
                for (const int nr : liste) {
                    const CKelfRegion* r = model.GetRegion(nr);
                    const Flaechenwerte w = r != nullptr ? RegionFlaechenwerte(model, *r) : Flaechenwerte{};
                    if (!w.gueltig) {
                        melde(l, "Platte", nr);
                        continue;
                    }
                    bezuege.push_back({w.cx, w.cy});
                }
                break;
            case CKelfLast::kGeomLinienlast:
                for (std::size_t i = 1; i < liste.size(); ++i) {
                    const auto p = PunktBezug(model, liste[i - 1]), q = PunktBezug(model, liste[i]);
                    if (!p || !q) {
                        melde(l, "Punkt", p ? liste[i] : liste[i - 1]);
                        continue;
                    }
                    bezuege.push_back({(p->x + q->x) / 2, (p->y + q->y) / 2});
                }
                break;
            default:
                break;
        }
        const bool punktartig = l.LastTyp == CKelfLast::kPunktlast || l.LastTyp == CKelfLast::kGeomPunktlast;
        for (const Bezug& b : bezuege) {
            // The tip on the loaded point: a load drawn off its point (staggered below it by load case)
            // reads as a load on another point or beside the slab. Loads of several cases on one point
            // share the arrow; their labels are kept apart by the picture's label layout.
            const double schaft = b.y + n;
            if (pfeile && d.SymbolLast != 0) {
                g.SetPen(d.ColorSymbolLast, 0, 0, true);
                g.DrawLine(b.x, schaft, b.x, b.y);
                g.DrawLine(b.x - n / 2, b.y + n / 2, b.x, b.y);
                g.DrawLine(b.x + n / 2, b.y + n / 2, b.x, b.y);
            }
            if (texte && d.SchriftLast != 0) {
                g.SetPen(d.ColorSchriftLast, 0, 0, true);
                // An area's or a line's value anchored on its arrow: a label centred over the arrow is
                // one of the places the layout tries first, and in a narrow plate it is the one that
                // keeps inside it.
                g.DrawText(b.x + (punktartig ? d.SchriftGroessePunkt / 30.0 : 0.0), schaft, 0,
                           Schriftgroesse(d.SchriftGroesseLast, a.SchriftFaktor),
                           LastText(d.TypSchriftLast, l, l.Pza.GetValue(), l.Pze.GetValue()));
            }
        }
        g.SetPickId(0, 0);
    }
}

}  // namespace kelf::grafik
