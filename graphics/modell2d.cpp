#include "graphics/modell2d.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "graphics/auswahl_regeln.h"
#include "graphics/balken_zeichnung.h"
#include "graphics/beschriftung.h"
#include "graphics/farbskala.h"
#include "graphics/schnitt_diagramm.h"
#include "graphics/stuetze2d.h"
#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
#include "platform/vistra/graph2d.h"

namespace kelf::grafik {

namespace {

bool HatErgebnisse(const CKelfData& m, const ErgebnisAnsicht& e) {
    return e.ErgebnisTyp >= 0 && e.ErgebnisFall >= 0 && m.HatErgebnisse();
}

// The node indices of a list written as "%d," entries; anything that is not a number is skipped.
std::vector<int> Knotenliste(std::string_view text) {
    std::vector<int> liste;
    while (!text.empty()) {
        const std::size_t komma = text.find(',');
        std::string_view teil = text.substr(0, komma);
        while (!teil.empty() && teil.front() == ' ') teil.remove_prefix(1);
        int k = 0;
        const auto [ende, fehler] = std::from_chars(teil.data(), teil.data() + teil.size(), k);
        if (fehler == std::errc() && !teil.empty()) liste.push_back(k);
        if (komma == std::string_view::npos) break;
        text.remove_prefix(komma + 1);
    }
    return liste;
}

void Verlegebereiche2D(const CKelfData& m, const Ansicht2D& a, CVistra2D& g) {
    g.SetPen(0, 0, 3, true);
    const int groesse = Schriftgroesse(m.Darstellung.SchriftGroessePlatte, a.SchriftFaktor);
    for (const CKelfVerlegebereich& v : m.Verlegebereiche) {
        if (v.Draw == 0) continue;
        g.DrawRectangle(v.StartX, v.StartY, v.StartX + v.DeltaX, v.StartY + v.DeltaY);
        g.DrawText(v.StartX + 0.5 * v.DeltaX, v.StartY + 0.5 * v.DeltaY, 0, groesse,
                   Fuelle(Tx("VB %d"), {double(v.Nummer)}));
    }
}

}  // namespace

void DrawErgebnisSchichten2D(const CKelfData& m, const Ansicht2D& a, const ErgebnisAnsicht& e, CVistra2D& g) {
    if (e.NachweisAnsicht == 0) Verlegebereiche2D(m, a, g);
    g.SetPickId(0, 3);
    g.SetPen(0, 0, 3, true);
    DrawLinien2D(m, a, g, false);
    if (e.NachweisAnsicht != 1 && e.NachweisAnsicht != 2) DrawSchnittlinien2D(m, a, g);
    DrawPunkte2D(m, a, g, false);
    // A column of known cross-section in its shape, not as its support's point alone.
    DrawStuetzenUmrisse2D(m, g);
    DrawAusgabeknoten2D(m, a, g);
    DrawBalken2D(m, a, g, true);
    g.Refresh();
    if (a.AuswahlId > 0 && a.Auswahlmodus == 21)
        for (const std::int32_t id : a.AuflagerAuswahl)
            if (ObjektTyp(id) == kObjektLinie && m.GetLinie(ObjektNummer(id)) != nullptr)
                g.HighlightObject(id, kAuswahlFarbe, 0, 3);
}

const CKelfSchnittlinie* Schnittlinie(const CKelfData& m, int nummer) {
    for (const CKelfSchnittlinie& s : m.Schnittlinien)
        if (s.Nummer == nummer) return &s;
    return nullptr;
}

Sicht2D WaehleSicht2D(const CKelfData& m, const ModellAnsicht2D& s) {
    if (s.NetzAnsicht) return Sicht2D::Netz;
    if (HatErgebnisse(m, s.ergebnis))
        return s.SchnittlinieAnsicht >= 1 ? Sicht2D::Schnitt : Sicht2D::Ergebnis;
    return Sicht2D::System;
}

Modell2DBericht DrawModell2D(const CKelfData& m, const Ansicht2D& a, const ModellAnsicht2D& s, CVistra2D& g,
                             const Ergebnis2DKontext& k, const WarnungsSenke& warnung) {
    Modell2DBericht bericht;
    bericht.sicht = WaehleSicht2D(m, s);
    switch (bericht.sicht) {
        case Sicht2D::Netz:
            BeginGraph2D(m, g);
            DrawNetz2D(m, a, g);
            break;
        case Sicht2D::Ergebnis: {
            const Ergebnis2DBericht e = DrawErgebnisGraph2D(m, a, s.ergebnis, g, k);
            bericht.text = e.text;
            bericht.gezeichnet = e.gezeichnet;
            break;
        }
        case Sicht2D::Schnitt: {
            BeginGraph2D(m, g);
            const CKelfSchnittlinie* linie = Schnittlinie(m, s.SchnittlinieAnsicht);
            if (linie == nullptr) {
                bericht.text = Fuelle(Tx("Schnittlinie %d nicht vorhanden"), {double(s.SchnittlinieAnsicht)});
                bericht.gezeichnet = false;
                g.SetStatusText(bericht.text, 9, 15);
                g.Refresh();
                break;
            }
            // The crossings follow the mesh the results belong to: computed from the line's end
            // points at every drawing, never taken from an earlier mesh.
            const SchnittVerlauf proben =
                BerechneSchnittVerlauf(m, s.ergebnis, *linie).value_or(SchnittVerlauf{});
            const SchnittBericht d =
                DrawSchnittlinienDiagramm(m, s.ergebnis, *linie, proben, g, a.SchriftFaktor);
            bericht.text = d.text;
            bericht.gezeichnet = d.gezeichnet;
            // The diagram draws no colour field: the bands and values of the field's legend beside it
            // would be read as its scale (its values stand at its extremes).
            if (k.legende != nullptr) {
                k.legende->Clear();
                k.legende->Refresh();
            }
            g.Refresh();
            break;
        }
        case Sicht2D::System:
            if (k.legende != nullptr) {
                k.legende->Clear();
                k.legende->Refresh();
            }
            DrawGraph2D(m, a, g, warnung);
            // Results put aside as not this input's: the plan says why it shows no values.
            if (s.ErgebnisseErwartet && !m.HatErgebnisse() && !m.OhneGueltigeErgebnisse.empty()) {
                bericht.text = m.OhneGueltigeErgebnisse;
                g.SetStatusText(bericht.text, 9, 15);
                g.Refresh();
            }
            break;
    }
    return bericht;
}

void DrawSchnittlinien2D(const CKelfData& m, const Ansicht2D& a, CVistra2D& g) {
    const CKelfDarstellung& d = m.Darstellung;
    g.SetPen(0, 0, 3, true);
    g.SetPickId(0, 0);
    for (const CKelfSchnittlinie& s : m.Schnittlinien) {
        g.SetPen(d.ColorSymbolLinie, d.SymbolLinie != 0 ? 0 : 4, 3, true);
        g.DrawLine(s.StartX, s.StartY, s.EndeX, s.EndeY);
        if (d.SchriftLinie != 0) {
            g.SetPen(d.ColorSchriftLinie, 0, 3, true);
            g.DrawLineText(s.StartX, s.StartY, s.EndeX, s.EndeY, 0.0,
                           Schriftgroesse(d.SchriftGroesseLinie, a.SchriftFaktor),
                           LinienText(d.TypSchriftLinie, s.Nummer,
                                      std::hypot(s.EndeX - s.StartX, s.EndeY - s.StartY), "SL"));
        }
        g.SetPen(d.ColorSchriftPunkt, 0, 3, true);
        const int groesse = Schriftgroesse(d.SchriftGroessePunkt, a.SchriftFaktor);
        for (const auto& [x, y] : {std::pair{s.StartX, s.StartY}, std::pair{s.EndeX, s.EndeY}})
            g.DrawText(x, y, 0, groesse, d.SchriftPunkt != 0 ? PunktText(2, 0, x, y) : std::string());
    }
}

std::optional<IKelfPurnFall::Ort> StuetzeAm(const CKelfData& m, double x, double y) {
    constexpr double kNah = 1e-3;  // m: a punching point on the support's point
    for (const auto& fall : m.PurnDaten) {
        if (!fall) continue;
        const std::optional<IKelfPurnFall::Ort> o = fall->Zeichenort();
        if (!o || o->stuetze == IKelfPurnFall::Stuetze::Unbekannt || !(o->breiteXCm > 0.0)) continue;
        if (o->stuetze == IKelfPurnFall::Stuetze::Rechteck && !(o->breiteYCm > 0.0)) continue;
        if (std::fabs(o->x - x) <= kNah && std::fabs(o->y - y) <= kNah) return o;
    }
    return std::nullopt;
}

void DrawStuetze2D(CVistra2D& g, std::int32_t farbe, const IKelfPurnFall::Ort& o, bool gefuellt) {
    if (o.stuetze == IKelfPurnFall::Stuetze::Rechteck) {
        const double hx = 0.005 * o.breiteXCm, hy = 0.005 * o.breiteYCm;
        const std::array<double, 4> xs{o.x - hx, o.x + hx, o.x + hx, o.x - hx},
            ys{o.y - hy, o.y - hy, o.y + hy, o.y + hy};
        if (gefuellt) {
            g.SetPen(farbe, 0, 0, true);
            g.DrawPolygon(xs, ys);
        }
        g.SetPen(0, 0, 3, true);
        g.DrawPolygon(xs, ys);
        return;
    }
    const double r = o.stuetze == IKelfPurnFall::Stuetze::Kreis ? 0.005 * o.breiteXCm : 0.015 * o.dickeCm;
    if (gefuellt) {
        g.SetPen(farbe, 0, 0, true);
        g.DrawArc(o.x, o.y, o.x + r, o.y, o.x + r, o.y);
    }
    g.SetPen(0, 0, 3, true);
    g.DrawArc(o.x, o.y, o.x + r, o.y, o.x + r, o.y);
}

void DrawStuetzenUmrisse2D(const CKelfData& m, CVistra2D& g) {
    for (const CKelfAuflager& s : m.Auflager) {
        if (s.AuflagerTyp != CKelfAuflager::kPunktlager) continue;
        for (const int nr : CKelfData::ParseListe(s.Liste))
            if (const CKelfPunkt* p = m.GetPunkt(nr))
                if (const auto o = StuetzeAm(m, p->X.GetValue(), p->Y.GetValue()))
                    DrawStuetze2D(g, 0, *o, false);
    }
}

void DrawDurchstanzpunkte2D(const CKelfData& m, CVistra2D& g) {
    if (m.Darstellung.SymbolPurn == 0) return;
    for (const auto& fall : m.PurnDaten) {
        if (!fall) continue;
        // The column in its shape and size where the case knows them, else a mark of the slab's size.
        if (const std::optional<IKelfPurnFall::Ort> o = fall->Zeichenort())
            DrawStuetze2D(g, m.Darstellung.ColorSymbolPurn, *o);
    }
}

std::vector<int> AusgabeknotenListe(const CKelfData& m) {
    return Knotenliste(m.ListeAusKnoten);
}

void DrawAusgabeknoten2D(const CKelfData& m, const Ansicht2D& a, CVistra2D& g) {
    const CKelfDarstellung& d = m.Darstellung;
    if (m.ListeAusKnoten.empty() || d.SchriftPunkt == 0) return;
    const int groesse = Schriftgroesse(d.SchriftGroessePunkt, a.SchriftFaktor);
    g.SetPen(d.ColorSchriftPunkt, 0, 3, true);
    for (const int k : AusgabeknotenListe(m)) {
        if (k < 0 || static_cast<std::size_t>(k) >= m.FEKnoten.size()) continue;
        const CKelfFEKnoten& n = m.FEKnoten[static_cast<std::size_t>(k)];
        g.DrawText(n.x, n.y, 0, groesse, PunktText(d.TypSchriftPunkt, k, n.x, n.y, "K"));
    }
}

}  // namespace kelf::grafik
