/*
 * Draws the model's beams into the plan and into the 3D view and builds the label that both share.
 * Each drawing function walks a beam's line list, skips a number whose line or end point is
 * missing, and draws body and label under separate display switches. In 3D the slab's half
 * thickness at the line enters the corner calculation, and the section found is registered with
 * the graph and lofted from the line's start to its end. Nothing is kept between calls.
 */
#include "graphics/balken_zeichnung.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "graphics/auswahl_regeln.h"
#include "graphics/beschriftung.h"
#include "graphics/linien_band.h"
#include "graphics/system3d.h"
#include "model/kelf_data.h"
#include "model/kelf_geometrie.h"
#include "model/kelf_objekt_id.h"
#include "platform/vistra/graph2d.h"
#include "platform/vistra/graph3d.h"

namespace kelf::grafik {

namespace {

// std::to_chars writes a decimal point under every locale, which printf would not. NaN and
// infinity become "?".
std::string Eine(double wert) {
    if (!std::isfinite(wert)) return "?";
    char buf[64];
    const auto [p, ec] = std::to_chars(buf, buf + sizeof buf, wert, std::chars_format::fixed, 1);
    // A number too long for buf makes to_chars fail, and the text is then empty instead of half
    // written.
    std::string s(buf, ec == std::errc() ? p : buf);
    // A small negative value such as -0.04 rounds to "-0.0"; the sign is dropped.
    if (s == "-0.0") s = "0.0";
    return s;
}

// The format's "%d" and "%.1lf" filled in order, whatever the locale.
std::string Setze(std::string_view format, int nummer, std::initializer_list<double> werte) {
    std::string s;
    // Each "%.1lf" takes the next value, while every "%d" gets the same number. Once the values
    // are used up, a further "%.1lf" is copied as plain text. "TR%d(%.1lf/%.1lf)" with 3 and {30,
    // 50} gives "TR3(30.0/50.0)".
    auto wert = werte.begin();
    for (std::size_t i = 0; i < format.size();) {
        if (format.substr(i, 2) == "%d") {
            s += std::to_string(nummer);
            i += 2;
        } else if (format.substr(i, 5) == "%.1lf" && wert != werte.end()) {
            s += Eine(*wert++);
            i += 5;
        } else {
            s += format[i++];
        }
    }
    return s;
}

}  // namespace

std::string BalkenText(int typ, int nummer, double breite, double hoehe) {
    // The pattern is translated before the numbers go in, so a translation must keep width ahead
    // of height: the values are filled by position.
    if (typ == 1) return Setze(Tx("TR%d(%.1lf/%.1lf)"), nummer, {breite, hoehe});
    if (typ == 2) return Setze("(%.1lf/%.1lf)", nummer, {breite, hoehe});
    return Setze(Tx("TR%d"), nummer, {});
}

std::array<float, 10> BalkenQuerschnitt(int lage, double breite, double hoehe, double t) {
    // From cm to m, with w as half the width. For 30/50 cm and t = 0.1, w is 0.15 and h is 0.5:
    // Lage 1 spans z from -0.1 to 0.4, Lage 2 from 0.1 to -0.4, and the centred section from -0.25
    // to 0.25 without regard to t.
    const double w = breite / 100.0 / 2.0, h = hoehe / 100.0;
    std::array<double, 10> ecken{};
    switch (lage) {
        case 1:
            ecken = {w, -t, -w, -t, -w, h - t, w, h - t, w, -t};
            break;
        case 2:
            ecken = {w, t, -w, t, -w, t - h, w, t - h, w, t};
            break;
        default:
            ecken = {w, h / 2, -w, h / 2, -w, -h / 2, w, -h / 2, w, h / 2};
            break;
    }
    std::array<float, 10> f{};
    std::transform(ecken.begin(), ecken.end(), f.begin(), [](double v) { return static_cast<float>(v); });
    return f;
}

double HalbeDickeAnLinie(const CKelfData& m, int region1, int region2) {
    // Stays 0 when neither number names a region; sections of Lage 1 and 2 then start at the
    // mid-plane.
    double dicke = 0.0;
    for (const int nr : {region1, region2})
        if (const CKelfRegion* r = nr > 0 ? m.GetRegion(nr) : nullptr)
            dicke = std::max(dicke, static_cast<double>(r->RegionDicke));
    // Halves and turns cm into m in one factor: 20 cm gives 0.1 m.
    return 0.005 * dicke;
}

void DrawBalken2D(const CKelfData& m, const Ansicht2D& a, CVistra2D& g, bool nurUmriss) {
    const CKelfDarstellung& d = m.Darstellung;
    const bool waehlbar = Waehlbar(kObjektBalken, a.Auswahlmodus);
    for (const CKelfBalken& b : m.Balken) {
        const std::string text =
            BalkenText(d.TypSchriftBalken, b.Nummer, b.Breite.GetValue(), b.Hoehe.GetValue());
        for (const int nr : CKelfData::ParseListe(b.Liste)) {
            // A beam's band is picked as the line it lies on: a beam's design and results belong to its
            // lines, and one beam may run along several.
            if (waehlbar) g.SetPickId(ObjektId(nr, kObjektBalken), 3);
            const CKelfLinie* l = m.GetLinie(nr);
            if (l == nullptr || l->StartPunkt.IsNull() || l->EndPunkt.IsNull()) continue;
            const double x1 = l->StartPunkt.Get()->X.GetValue(), y1 = l->StartPunkt.Get()->Y.GetValue();
            const double x2 = l->EndPunkt.Get()->X.GetValue(), y2 = l->EndPunkt.Get()->Y.GetValue();
            // A line without a band still gets its label below.
            if (d.SymbolBalken != 0)
                if (const auto band = CalcLinienBand(x1, y1, x2, y2, a.Fangradius)) {
                    if (!nurUmriss) {
                        g.SetPen(d.ColorSymbolBalken, 0, 0, true);
                        g.DrawPolygon(band->x, band->y);
                    }
                    g.SetPen(0, 0, 0, true);
                    // k + 1 reaches index 4, so the outline closes only because the band holds a
                    // fifth point.
                    for (std::size_t k = 0; k < 4; ++k)
                        g.DrawLine(band->x[k], band->y[k], band->x[k + 1], band->y[k + 1]);
                }
            if (d.SchriftBalken != 0) {
                g.SetPen(d.ColorSchriftBalken, 0, 0, true);
                g.DrawLineText(x1, y1, x2, y2, BandAbstand(d.SymbolBalken != 0, a.Fangradius),
                               Schriftgroesse(d.SchriftGroesseBalken, a.SchriftFaktor), text);
            }
        }
        // Within the list each line's id replaces the one before; the last is cleared here so that
        // it does not stay set for what is drawn next.
        g.SetPickId(0, 0);
    }
}

void DrawBalken3D(const CKelfData& m, CVistra3D& g, int modus) {
    const CKelfDarstellung& d = m.Darstellung;
    const float h = TextHoehe3D(m, d.SchriftGroesseBalken);
    // In both result modes the offset is added to the colour number of the body; the label keeps
    // its plain colour.
    const std::int32_t farbe = d.ColorSymbolBalken + (modus == 0 ? 0 : kUnterErgebnis);
    for (const CKelfBalken& b : m.Balken) {
        const double breite = b.Breite.GetValue(), hoehe = b.Hoehe.GetValue();
        const std::string text = BalkenText(d.TypSchriftBalken, b.Nummer, breite, hoehe);
        for (const int nr : CKelfData::ParseListe(b.Liste)) {
            const CKelfLinie* l = m.GetLinie(nr);
            // Written as a negated >= so that a NaN length is skipped too.
            if (l == nullptr || l->StartPunkt.IsNull() || l->EndPunkt.IsNull() || !(LinienLaenge(*l) >= 1e-6))
                continue;
            const double x1 = l->StartPunkt.Get()->X.GetValue(), y1 = l->StartPunkt.Get()->Y.GetValue();
            const double x2 = l->EndPunkt.Get()->X.GetValue(), y2 = l->EndPunkt.Get()->Y.GetValue();
            // The slab thickness can differ from line to line, so a beam along several lines gets
            // a section of its own for each.
            const std::array<float, 10> ecken =
                BalkenQuerschnitt(b.Lage, breite, hoehe, HalbeDickeAnLinie(m, l->Region1, l->Region2));
            // The section as (y, z, 0) triples: four corners, the first repeated.
            std::array<float, 15> querschnitt{};
            for (std::size_t k = 0; k < 5; ++k) {
                querschnitt[3 * k] = ecken[2 * k];
                querschnitt[3 * k + 1] = ecken[2 * k + 1];
            }
            const std::int32_t s = g.AddPolylineObject(querschnitt);
            const std::array<float, 3> p1{float(x1), float(y1), 0.0f}, p2{float(x2), float(y2), 0.0f};
            if (d.SymbolBalken != 0) {
                g.SetColorAndFont(farbe, false, "Arial", 0, h);
                // The sign of the handle is all that separates the outline of modus 2 from the
                // solid of modus 1.
                const std::int32_t handle = modus == 2 ? -s : s;
                g.DrawLoft(p1, p2, handle, handle, 0.0f);
            }
            if (d.SchriftBalken3d != 0) {
                const double hm = hoehe / 100.0;
                // Label height by position, with +z downward: for a 50 cm beam and h = 0.2 it is
                // 0.7 for Lage 1, -0.5 for Lage 2 and 0.45 for a centred beam.
                const double z = b.Lage == 1 ? hm + h : b.Lage == 2 ? -hm : hm / 2 + h;
                g.SetColorAndFont(d.ColorSchriftBalken, false, "Arial", 0, h);
                const std::array<float, 3> ort{float((x1 + x2) / 2), float((y1 + y2) / 2), float(z)};
                g.DrawText(ort, text);
            }
        }
    }
}

}  // namespace kelf::grafik
