// Dragging the picked point or line and the edit gesture after a pick
// (CKelfData::MoveSelection, CKelfData::EditPickedObject).
//
// Coordinates in m, raster pitches in cm. Object ids: number × 9 + type
// (model/kelf_objekt_id.h).

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/editing/ebenen_geometrie.h"
#include "model/editing/edit_meldung.h"
#include "model/editing/linien_geometrie.h"
#include "model/editing/punkte_linien.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"

namespace {

// Edit modes of the graphic input's commands.
constexpr int kNurPunkte = 1;
constexpr int kNurLinien = 2;
constexpr int kLinieTeilen = 3;
constexpr int kPlattenParameter = 4;
constexpr int kMehrfachLoeschen = 16;

using Verschoben = std::map<const CKelfPunkt*, kelf::EbenenPunkt>;

kelf::EbenenPunkt Lage(const CKelfPunkt* p, const Verschoben& neu) {
    const auto it = neu.find(p);
    return it != neu.end() ? it->second : kelf::PunktLage(*p);
}

// Why the points may not go to their new places: they would fall on another
// point, or a line on them would cross or run along another line (a plate
// outline crossing itself, or an unsplit crossing the mesh cannot follow).
// Empty when the move is sound.
std::string Geometriefehler(const CKelfData& m, const Verschoben& neu) {
    for (const auto& [p, lage] : neu) {
        if (!kelf::Endlich(lage)) return kelf::EditText("Die neue Lage ist keine Zahl.");
        for (const CKelfPunkt& q : m.Punkte)
            if (neu.count(&q) == 0 && kelf::GleicherPunkt(lage, kelf::PunktLage(q)))
                return kelf::EditText("Punkt %d fiele auf einen anderen Punkt. Nicht verschoben.",
                                      p->PunktNummer);
    }
    std::vector<const CKelfLinie*> linien;
    for (const CKelfLinie& l : m.Linien)
        if (!l.StartPunkt.IsNull() && !l.EndPunkt.IsNull()) linien.push_back(&l);
    for (const CKelfLinie* l : linien) {
        const CKelfPunkt* a = l->StartPunkt.Get();
        const CKelfPunkt* b = l->EndPunkt.Get();
        if (neu.count(a) == 0 && neu.count(b) == 0) continue;
        const kelf::EbenenPunkt la = Lage(a, neu), lb = Lage(b, neu);
        for (const CKelfLinie* k : linien) {
            if (k == l) continue;
            const CKelfPunkt* c = k->StartPunkt.Get();
            const CKelfPunkt* d = k->EndPunkt.Get();
            const kelf::StreckenBeruehrung t = kelf::Beruehrung(la, lb, Lage(c, neu), Lage(d, neu));
            if (t.art == kelf::StreckenBeruehrung::Keine) continue;
            const bool gemeinsamerPunkt = a == c || a == d || b == c || b == d;
            if (t.art == kelf::StreckenBeruehrung::Beruehrung && !t.innenErste && !t.innenZweite &&
                gemeinsamerPunkt)
                continue;
            return kelf::EditText("Linie %d würde eine andere Linie schneiden. Nicht verschoben.",
                                  l->LinienNummer);
        }
    }
    return {};
}

std::string Versatz(double wert) {
    char puffer[64];
    const int n = std::snprintf(puffer, sizeof puffer, "%.2f", wert);
    std::string text(puffer, static_cast<std::size_t>(std::max(0, n)));
    return text;
}

}  // namespace

kelf::EditErgebnis CKelfData::MoveSelection(double dx, double dy) {
    if (dx != 0.0 || dy != 0.0) ZiehenBewegt = 1;
    if (PickId <= 0 || ZiehenBewegt == 0) return {};
    const int typ = kelf::ObjektTyp(PickId);
    const int nummer = kelf::ObjektNummer(PickId);
    const bool punkt = typ == kelf::kObjektPunkt && EditModus != kNurLinien;
    const bool linie = typ == kelf::kObjektLinie && EditModus != kNurPunkte;
    if (!punkt && !linie) return {};

    Ziehen[0] += dx;
    Ziehen[1] += dy;
    double rasterX = 0.0, rasterY = 0.0;
    Anbindung().EingabeRaster(rasterX, rasterY);
    double rx = 0.0, ry = 0.0;
    kelf::SnapToRaster(Ziehen[0], Ziehen[1], rasterX, rasterY, &rx, &ry);
    // Half a pitch in m: with a snapped offset at least one whole pitch.
    if (!(std::fabs(rx) > 0.005 * std::max(rasterX, 0.0) || std::fabs(ry) > 0.005 * std::max(rasterY, 0.0)))
        return {};
    if (rx == 0.0 && ry == 0.0) return {};

    std::vector<CKelfPunkt*> punkte;
    if (punkt) {
        if (CKelfPunkt* p = GetPunkt(nummer)) punkte.push_back(p);
    } else if (CKelfLinie* l = GetLinie(nummer);
               l != nullptr && !l->StartPunkt.IsNull() && !l->EndPunkt.IsNull()) {
        punkte = {l->StartPunkt.Get(), l->EndPunkt.Get()};
    }
    if (punkte.empty()) return {};

    kelf::EditErgebnis e;
    std::vector<double> xs, ys;
    Verschoben neu;
    for (CKelfPunkt* p : punkte) {
        // A coordinate given by a formula keeps it: the point moves by editing
        // the formula, never by silently losing it to a number.
        if (!p->X.IsNumber() || !p->Y.IsNumber()) {
            e.ok = false;
            e.meldung = kelf::EditText("Punkt %d hat eine Koordinate mit Formel und wird nicht verschoben.",
                                       p->PunktNummer);
        }
        xs.push_back(p->X.GetValue());
        ys.push_back(p->Y.GetValue());
        neu[p] = {p->X.GetValue() + rx, p->Y.GetValue() + ry};
    }
    if (e.ok) e.meldung = Geometriefehler(*this, neu);
    if (!e.meldung.empty()) e.ok = false;
    if (e.ok &&
        Anbindung().PunktPositionAbgelehnt(*this, rx, ry, xs.data(), ys.data(), static_cast<int>(xs.size())))
        e.ok = false;
    if (e.ok) {
        for (CKelfPunkt* p : punkte) {
            p->X = p->X.GetValue() + rx;
            p->Y = p->Y.GetValue() + ry;
        }
        for (CKelfLinie& l : Linien)
            if (std::find(punkte.begin(), punkte.end(), l.StartPunkt.Get()) != punkte.end() ||
                std::find(punkte.begin(), punkte.end(), l.EndPunkt.Get()) != punkte.end())
                kelf::RechneLinienMasse(l);
        Ziehen[0] -= rx;
        Ziehen[1] -= ry;
        Ziehen[2] += rx;
        Ziehen[3] += ry;
    }
    std::string gx, gy;
    std::string status = Anbindung().GetippteVerschiebung(gx, gy)
                             ? "dx= " + gx + " / dy= " + gy
                             : "dx= " + Versatz(Ziehen[2]) + " / dy= " + Versatz(Ziehen[3]);
    if (!e.meldung.empty()) status += "  " + e.meldung;
    Anbindung().StatusText(status);
    Anbindung().RefillViews(*this);
    Redraw2D(0);
    return e;
}

kelf::EditErgebnis CKelfData::EditPickedObject(int id, const FrageSenke& frage) {
    kelf::EditErgebnis ergebnis;
    Anbindung().StatusText("");
    Ziehen.fill(0.0);
    const int vorher = PickId;
    int typ = kelf::kObjektPunkt;
    bool geloescht = false;
    if (vorher > 0) {
        typ = kelf::ObjektTyp(vorher);
        const int n = kelf::ObjektNummer(vorher);
        if (EditModus > 10) {
            // The single-delete commands: the second click on the selected object.
            const auto loesche = [&](kelf::EditErgebnis e) {
                geloescht = e.ok;
                ergebnis = std::move(e);
            };
            if (typ == kelf::kObjektPunkt && EditModus == 11) loesche(DeletePunkt(n));
            if (typ == kelf::kObjektLinie && EditModus == 12) loesche(DeleteLinie(n));
            if (typ == kelf::kObjektRegion && EditModus == 13) loesche(DeletePlatte(n));
            if (typ == kelf::kObjektAuflager && EditModus == 14) loesche(DeleteAuflager(n));
            if (typ == kelf::kObjektLast && EditModus == 15) loesche(DeleteLast(n, frage));
            if (typ == kelf::kObjektMasskette && EditModus == 17) loesche(DeleteMasskette(n));
        } else if (typ == kelf::kObjektLinie && EditModus == kLinieTeilen) {
            if (const CKelfLinie* l = GetLinie(n);
                l != nullptr && !l->StartPunkt.IsNull() && !l->EndPunkt.IsNull()) {
                EditModus = 0;
                Anbindung().EingabeBeenden();
                Redraw2D(0);
                const CKelfPunkt* a = l->StartPunkt.Get();
                const CKelfPunkt* b = l->EndPunkt.Get();
                double x = 0.0, y = 0.0;
                if (Anbindung().LinieTeilenDialog(n, a->X.GetValue(), a->Y.GetValue(), b->X.GetValue(),
                                                  b->Y.GetValue(), x, y))
                    ergebnis = SplitLinie(n, x, y);
            }
        } else if (typ == kelf::kObjektRegion && (EditModus == kPlattenParameter || EditModus == 0)) {
            if (const CKelfRegion* r = GetRegion(n)) {
                PickId = 0;
                if (!r->IstLoch()) {
                    const CKelfRegion kopie = *r;
                    Anbindung().PlattenParameterDialog(*this, kopie);
                }
            }
        }
        if (EditModus != kMehrfachLoeschen) EditModus = 0;
    }
    // A drag, or a region whose parameters were opened, keeps the selection;
    // a deleted object is selected no more.
    if (geloescht)
        PickId = 0;
    else if (ZiehenBewegt == 0 && (vorher <= 0 || typ != kelf::kObjektRegion))
        PickId = id;
    if (EditModus != kMehrfachLoeschen) {
        Redraw2D(0);
        Redraw3D(0);
    }
    Anbindung().RefillViews(*this);
    ZiehenBewegt = 0;
    return ergebnis;
}
