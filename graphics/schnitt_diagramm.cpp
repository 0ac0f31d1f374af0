#include "graphics/schnitt_diagramm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <utility>

#include "common/diagrams/zero_crossings.h"
#include "graphics/ansicht2d.h"
#include "graphics/beschriftung.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/gemittelte_reaktion.h"
#include "graphics/modell_grenzen.h"
#include "model/editing/schnittlinien_bearbeitung.h"
#include "model/kelf_data.h"
#include "model/results/ergebnis_feld.h"
#include "platform/vistra/graph2d.h"
#include "platform/vistra/graph3d.h"
#include "platform/vistra/text_metrics.h"

namespace kelf::grafik {

namespace {

// The areas between the curve and the axis: light enough that the curve and the labels read over them.
constexpr std::int32_t kFarbePositiv = CKelfDarstellung::RGB(181, 218, 255);
constexpr std::int32_t kFarbeNegativ = CKelfDarstellung::RGB(255, 90, 90);
constexpr std::int32_t kGefuellt = 0;  // SetPen's fill mode of a filled figure
constexpr std::int32_t kLinie = 3;     // and of a line

using Kreuzung = kelf::SchnittKreuzung;

// The title's text height at most this share of the line's length, its widest line at most this share.
constexpr double kTitelHoehe = 0.05;
constexpr double kTitelBreite = 0.95;
constexpr double kZeilenAbstand = 2.0;        // base to base, in text heights: room for a text drawn larger
constexpr double kMessHoehe = 100.0;          // pixels: the size a line is measured at
constexpr double kZeilenAbstandKlein = 1.25;  // base to base, in heights of the picture's smallest text
constexpr double kLabelRaum = 1.5;            // the largest sample's label and its gap, in its heights

// The height of a text of `punkte` points in drawing units at the graph's present scale (its width as
// the graph measures it, times the text's height to width).
double TextHoeheImBild(CVistra2D& g, int punkte, const std::string& text) {
    const vistra::TextSize t = vistra::MeasureText(text, kMessHoehe);
    const double breite = g.GetTextWidth(punkte, text);
    return t.width > 0.0 && std::isfinite(breite) && breite > 0.0 ? breite * t.height / t.width : 0.0;
}

}  // namespace

// The diagram has no scale along the line: an extreme's label says where it lies, as the distance from
// the line's start that the title names ("Start[x=…,y=…]"), not as a plan coordinate.
std::string ExtremText(double wert, int nachkommastellen, double abStart) {
    return Zahl(wert, nachkommastellen) + " (" + Zahl(abStart, 2) + " m ab Start)";
}

namespace {

// The title's lines: the case and the quantity, then "Start[…]" and "Ende[…]" each on a line of its own.
std::vector<std::string> TitelZeilen(const std::string& titel) {
    std::vector<std::string> zeilen;
    const std::size_t start = titel.find(" Start[");
    const std::size_t ende = titel.find("  Ende[");
    if (start == std::string::npos || ende == std::string::npos || ende < start) return {titel};
    zeilen.push_back(titel.substr(0, start));
    zeilen.push_back(titel.substr(start + 1, ende - start - 1));
    zeilen.push_back(titel.substr(ende + 2));
    return zeilen;
}

std::string Format(const char* fmt, auto... args) {
    std::array<char, 512> buf{};
    std::snprintf(buf.data(), buf.size(), fmt, args...);
    return buf.data();
}

// A node of the results the view reads.
bool HatWert(const CKelfData& m, const ErgebnisAnsicht& a, std::int32_t k) {
    const CErgebnisFeld& feld = FeldVon(m, a.ErgebnisTyp);
    const int n = std::min(static_cast<int>(m.FEKnoten.size()), feld.GetNodeCount());
    return k >= 0 && k < n &&
           feld.IsValidIndex(k, a.ErgebnisFall, KomponenteVon(a.ErgebnisTyp, a.BettungsKomponente));
}

// Value of an averaged support kind at the crossing: the average of the support
// line holding the crossing (both nodes of the edge, or the node itself when the
// cut passes through a node, as a cut lying on a support line does at every
// node), at the crossing's distance from the line's first node.
SchnittProbe GemittelterWert(const CKelfData& m, const ErgebnisAnsicht& a, const Kreuzung& k, double x,
                             double y) {
    constexpr double kAmKnoten = 1e-9;
    const bool nurK1 = k.u <= kAmKnoten, nurK2 = k.u >= 1.0 - kAmKnoten;
    const CKelfLagerLinie* linie = nullptr;
    for (const CKelfLagerLinie& l : m.LagerLinien) {
        const auto hat = [&](std::int32_t n) {
            return std::find(l.Knotendaten.begin(), l.Knotendaten.end(), n) != l.Knotendaten.end();
        };
        if (l.Knotendaten.empty()) continue;
        if (nurK1 ? hat(k.k1) : nurK2 ? hat(k.k2) : hat(k.k1) && hat(k.k2)) linie = &l;
    }
    SchnittProbe p;
    if (linie == nullptr) return p;
    for (const std::int32_t n : linie->Knotendaten)
        if (!HatWert(m, a, n)) p.gueltig = false;
    const GemittelteReaktion r = Mittele(m, *linie, a.ErgebnisFall, a.ErgebnisTyp - 6);
    if (!r.gueltig || !p.gueltig) {
        p.gueltig = false;
        return p;
    }
    const std::int32_t k0 = linie->Knotendaten.front();
    if (k0 < 0 || static_cast<std::size_t>(k0) >= m.FEKnoten.size()) {
        p.gueltig = false;
        return p;
    }
    const CKelfFEKnoten& p0 = m.FEKnoten[static_cast<std::size_t>(k0)];
    p.wert = r.WertBei(std::hypot(x - p0.x, y - p0.y));
    return p;
}

// Of the first `n` samples of a reinforcement kind, those at an edge with a node not designed: they have
// no value and are drawn at 0.
std::vector<bool> OhneWert(const CKelfData& m, const ErgebnisAnsicht& a, const SchnittVerlauf& v,
                           std::size_t n) {
    std::vector<bool> ohne(n, false);
    if (a.ErgebnisTyp < 17 || a.ErgebnisTyp > 24) return ohne;
    const std::vector<double> werte = Knotenwerte(m, a, a.ErgebnisTyp);
    const auto nan = [&](std::int32_t k) {
        return k >= 0 && static_cast<std::size_t>(k) < werte.size() &&
               std::isnan(werte[static_cast<std::size_t>(k)]);
    };
    for (std::size_t i = 0; i < n && i < v.Knoten1daten.size() && i < v.Knoten2daten.size(); ++i)
        ohne[i] = nan(v.Knoten1daten[i]) || nan(v.Knoten2daten[i]);
    return ohne;
}

// "nicht bemessen: 2 Stellen, als 0 gezeichnet" for the samples `ohne` marks; "" for none.
std::string NichtBemessenHinweis(const std::vector<bool>& ohne) {
    const auto stellen = std::count(ohne.begin(), ohne.end(), true);
    if (stellen == 0) return {};
    return Tx("nicht bemessen:") + " " + std::to_string(stellen) + " " +
           Tx(stellen == 1 ? "Stelle, als 0 gezeichnet" : "Stellen, als 0 gezeichnet");
}

}  // namespace

std::optional<std::vector<SchnittProbe>> SchnittProben(const CKelfData& m, const ErgebnisAnsicht& a,
                                                       const CKelfSchnittlinie& linie) {
    if (PruefeAnsicht(m, a)) return std::nullopt;
    const double dx = linie.EndeX - linie.StartX, dy = linie.EndeY - linie.StartY;
    const double L = std::hypot(dx, dy);
    if (!(L > 1e-9)) return std::nullopt;

    const std::vector<Kreuzung> kreuzungen =
        kelf::SchnittKreuzungen(m, linie.StartX, linie.StartY, linie.EndeX, linie.EndeY);

    const std::vector<double> werte = Knotenwerte(m, a, a.ErgebnisTyp);
    const double faktor = Anzeigefaktor(a.ErgebnisTyp);
    const bool gemittelt = a.ErgebnisTyp >= 14 && a.ErgebnisTyp <= 16;
    const auto wert = [&](std::int32_t k) {
        return static_cast<std::size_t>(k) < werte.size() ? werte[static_cast<std::size_t>(k)] : 0.0;
    };
    std::vector<SchnittProbe> proben;
    for (const Kreuzung& k : kreuzungen) {
        const double x = linie.StartX + dx * k.s / L, y = linie.StartY + dy * k.s / L;
        SchnittProbe p;
        if (gemittelt) {
            p = GemittelterWert(m, a, k, x, y);
        } else {
            // A node not designed (NaN) gives the sample no value.
            const bool gehalten = HatWert(m, a, k.k1) && HatWert(m, a, k.k2);
            p.nichtBemessen = gehalten && (std::isnan(wert(k.k1)) || std::isnan(wert(k.k2)));
            p.gueltig = gehalten && !p.nichtBemessen;
            if (p.gueltig) p.wert = wert(k.k1) + (wert(k.k2) - wert(k.k1)) * k.u;
        }
        p.wert *= faktor;
        p.knoten1 = k.k1;
        p.knoten2 = k.k2;
        p.s = k.s;
        p.x = x;
        p.y = y;
        proben.push_back(p);
    }
    return proben;
}

std::optional<SchnittVerlauf> BerechneSchnittVerlauf(const CKelfData& m, const ErgebnisAnsicht& a,
                                                     const CKelfSchnittlinie& linie) {
    const auto proben = SchnittProben(m, a, linie);
    if (!proben) return std::nullopt;
    SchnittVerlauf v;
    for (const SchnittProbe& p : *proben) {
        v.Knoten1daten.push_back(p.knoten1);
        v.Knoten2daten.push_back(p.knoten2);
        v.Laengendaten.push_back(p.s);
        v.Ergebnisdaten.push_back(p.gueltig ? p.wert : 0.0);
    }
    return v;
}

std::string FallBeschriftung(int c, int nLF, int nLK) {
    if (c < nLF) return Format("LF %d ", c + 1);
    if (c == nLF) return "LF extremum ";
    if (c == nLF + nLK) return "LK extremum ";
    return Format("LK %d ", c - nLF);
}

std::string SchnittTitel(const CKelfSchnittlinie& l, int art, int fall, int nLF, int nLK, int bettung) {
    std::string kopf;
    switch (art) {
        case 0:
            kopf = Tx("Verschiebung [cm]");
            break;
        case 1:
            kopf = Tx("Moment mxx [kNm/m]");
            break;
        case 2:
            kopf = Tx("Moment myy [kNm/m]");
            break;
        case 3:
            kopf = Tx("Moment mxy [kNm/m]");
            break;
        case 4:
            kopf = Tx("Querkraft vx [kN/m]");
            break;
        case 5:
            kopf = Tx("Querkraft vy [kN/m]");
            break;
        case 6:
            kopf = Tx("Querkraft vres [kN/m]");
            break;
        case 7:
            kopf = Tx("Querkraft ved [kN/m]");
            break;
        case 8:
            kopf = Tx("Auflagerkraft Az [kN]");
            break;
        case 11:
            kopf = Tx("Auflagerreaktion Ar [kN/m]");
            break;
        case 14:
            kopf = Tx("Auflagerreaktion Am [kN/m]");
            break;
        case 17:
            kopf = Tx("As unten u [cm²/m]");
            break;
        case 18:
            kopf = Tx("As unten v [cm²/m]");
            break;
        case 19:
            kopf = Tx("As oben u [cm²/m]");
            break;
        case 20:
            kopf = Tx("As oben v [cm²/m]");
            break;
        case 21:
            kopf = Tx("As Schub u,l [cm²/m]");
            break;
        case 22:
            kopf = Tx("As Schub v,l [cm²/m]");
            break;
        case 23:
            kopf = Tx("As Schub u,w [cm²/m]");
            break;
        case 24:
            kopf = Tx("As Schub v,w [cm²/m]");
            break;
        case 37:
            if (fall != nLF && fall != nLF + nLK)
                kopf = Tx("Bodenspannung [kN/m²]");
            else if (bettung == 0)
                kopf = Tx("Bodenspannung max.[kN/m²]");
            else if (bettung == 1)
                kopf = Tx("Bodenspannung min.[kN/m²]");
            break;
        default:
            break;
    }
    std::string t = FallBeschriftung(fall, nLF, nLK);
    if (!kopf.empty())
        t += Format("%s Start[x=%.2lf,y=%.2lf]  Ende[x=%.2lf,y=%.2lf]", kopf.c_str(), l.StartX, l.StartY,
                    l.EndeX, l.EndeY);
    return t;
}

std::optional<SchnittSkala> BerechneSchnittSkala(const SchnittVerlauf& l) {
    const std::size_t n = std::min(l.Laengendaten.size(), l.Ergebnisdaten.size());
    if (n == 0) return std::nullopt;
    SchnittSkala s;
    s.max = -1e6;
    s.min = 1e6;
    for (std::size_t i = 0; i < n; ++i) {
        s.max = std::max(s.max, l.Ergebnisdaten[i]);
        s.min = std::min(s.min, l.Ergebnisdaten[i]);
    }
    s.laenge = l.Laengendaten[n - 1];
    double q = std::abs(s.max - s.min);
    if (q < 1e-7) q = std::abs(std::max(s.max, s.min));
    if (q < 1e-6) q = 1.0;
    s.spanne = q;
    s.wertSkala = 0.4 * s.laenge / q;
    s.hoehe = q * s.wertSkala;
    return s;
}

std::pair<std::optional<std::size_t>, std::optional<std::size_t>> Extremproben(
    const SchnittVerlauf& l, const std::vector<bool>& ohne) {
    const std::size_t n = std::min(l.Laengendaten.size(), l.Ergebnisdaten.size());
    std::optional<std::size_t> kleinste, groesste;
    for (std::size_t i = 0; i < n; ++i) {
        if (i < ohne.size() && ohne[i]) continue;
        const double w = l.Ergebnisdaten[i];
        if (!kleinste || w < l.Ergebnisdaten[*kleinste]) kleinste = i;
        if (!groesste || w > l.Ergebnisdaten[*groesste]) groesste = i;
    }
    return {kleinste, groesste};
}

std::vector<int> SchnittLabelMarken(const SchnittVerlauf& l, int anzahl, const std::vector<bool>& ohne) {
    const std::size_t n = std::min(l.Laengendaten.size(), l.Ergebnisdaten.size());
    std::vector<int> marken;
    if (n < 2) return marken;
    // The extremes are those of the samples with a value (none: no extreme to mark).
    const auto [kleinste, groesste] = Extremproben(l, ohne);
    constexpr double kKeiner = std::numeric_limits<double>::quiet_NaN();
    const double hi = groesste ? l.Ergebnisdaten[*groesste] : kKeiner;
    const double lo = kleinste ? l.Ergebnisdaten[*kleinste] : kKeiner;
    // Fewer than two labels leave no spacing: only the start, the extremes and the end.
    const double abstand = anzahl >= 2 ? l.Laengendaten[n - 1] / (anzahl - 1) : 0.0;
    double summe = 0.0;
    marken.assign(n - 1, 0);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        summe += l.Laengendaten[i + 1] - l.Laengendaten[i];
        int f = 0;
        if (abstand > 0.0 && summe > abstand) {
            summe -= abstand;
            f = 1;
        }
        const double v = l.Ergebnisdaten[i];
        const bool mitWert = i >= ohne.size() || !ohne[i];
        if ((mitWert && (std::abs(v - hi) < 1e-6 || std::abs(v - lo) < 1e-6)) || i == 0) f = 1;
        if (i + 2 == n) f = 2;
        marken[i] = f;
    }
    return marken;
}

std::string SchnittLabelText(int art, int typ, double wert, int nk, int lk, bool kombinationsExtremum) {
    static constexpr std::array<const char*, 8> kFeld = {"v", "mxx", "myy", "mxy", "vx", "vy", "vres", "ved"};
    static constexpr std::array<const char*, 8> kFeldEinheit = {"[cm]",   "[kNm/m]", "[kNm/m]", "[kNm/m]",
                                                                "[kN/m]", "[kN/m]",  "[kN/m]",  "[kN/m]"};
    static constexpr std::array<const char*, 8> kAs = {"as unten u",   "as unten v",   "as oben u",
                                                       "as oben v",    "as schub u,l", "as schub v,l",
                                                       "as schub u,w", "as schub v,w"};
    std::string name, einheit;
    if (art >= 0 && art <= 7) {
        name = kFeld[static_cast<std::size_t>(art)];
        einheit = kFeldEinheit[static_cast<std::size_t>(art)];
    } else if (art >= 17 && art <= 24) {
        name = kAs[static_cast<std::size_t>(art - 17)];
        if (kombinationsExtremum) name += Format(" [LK%d]", lk);
        einheit = "[cm²/m]";
    } else if (art == 37) {
        name = "s";
        einheit = "[kN/m²]";
    } else {
        return {};
    }
    switch (typ) {
        case 0:
        case 1:
        case 2:
            return name;
        case 3:
            return name + "=" + Zahl(wert, nk);
        case 4:
            return name + " " + einheit;
        case 5:
            return name + "=" + Zahl(wert, nk) + " " + einheit;
        case 6:
            return Zahl(wert, nk) + " " + einheit;
        default:
            return {};
    }
}

SchnittBericht DrawSchnittlinienDiagramm(const CKelfData& m, const ErgebnisAnsicht& a,
                                         const CKelfSchnittlinie& l, const SchnittVerlauf& v, CVistra2D& g,
                                         double schriftFaktor) {
    SchnittBericht b;
    if (const auto warum = PruefeAnsicht(m, a)) {
        b.text = *warum;
        g.SetStatusText(b.text, 9, 15);
        return b;
    }
    const auto s = BerechneSchnittSkala(v);
    if (!s) {
        b.text = Format("Schnitt Nr=%d: keine Werte", l.Nummer);
        g.SetStatusText(b.text, 9, 15);
        return b;
    }
    const int nLF = m.Ergebnis.GetLoadCaseCount(), nLK = m.Ergebnis.GetCombinationCount();
    b.text = SchnittTitel(l, a.ErgebnisTyp, a.ErgebnisFall, nLF, nLK, a.BettungsKomponente);
    const std::size_t n = std::min(v.Laengendaten.size(), v.Ergebnisdaten.size());
    b.proben = static_cast<int>(n);
    // Samples between nodes not designed have no value; the curve passes them at 0, and the title
    // says where that is no value.
    const std::vector<bool> ohne = OhneWert(m, a, v, n);
    const std::string ohneWert = NichtBemessenHinweis(ohne);
    if (!ohneWert.empty()) b.text += "; " + ohneWert;
    b.nichtBemessen = ohneWert;

    // The curve with its zero crossings, so that each filled piece keeps one sign.
    std::vector<double> xs(v.Laengendaten.begin(), v.Laengendaten.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<double> vs(v.Ergebnisdaten.begin(), v.Ergebnisdaten.begin() + static_cast<std::ptrdiff_t>(n));
    diagramm::InsertZeroCrossings(xs, vs, 0.0);
    const double R = s->wertSkala;
    const double h = 0.03 * std::max(s->laenge, 1e-3);
    // One filled area per run of segments of one sign: areas drawn segment by segment leave a light
    // seam at every sample, read as a mark of the diagram.
    const auto vorzeichen = [&](std::size_t i) {
        const double mitte = vs[i] + vs[i + 1];
        return mitte > 0.0 ? 1 : mitte < 0.0 ? -1 : 0;
    };
    for (std::size_t i = 0; i + 1 < xs.size();) {
        const int art = vorzeichen(i);
        std::size_t j = i + 1;
        while (j + 1 < xs.size() && vorzeichen(j) == art) ++j;
        if (art != 0) {
            std::vector<double> px{xs[i]}, py{0.0};
            for (std::size_t k = i; k <= j; ++k) px.push_back(xs[k]), py.push_back(vs[k] * R);
            px.push_back(xs[j]);
            py.push_back(0.0);
            g.SetPen(art > 0 ? kFarbePositiv : kFarbeNegativ, 0, kGefuellt, false);
            g.DrawPolygon(px, py);
        }
        i = j;
    }
    g.SetPen(0, 0, kLinie, false);
    std::vector<double> ys(vs.size());
    for (std::size_t i = 0; i < vs.size(); ++i) ys[i] = vs[i] * R;
    if (xs.size() > 1) g.DrawPolyline(xs, ys);
    g.DrawLine(0.0, 0.0, s->laenge, 0.0);
    // Value labels at the largest and the smallest sample. Sized in points and kept: the picture puts
    // each beside its sample where neither the curve nor the axis runs through it, whatever the zoom;
    // a label at a fixed offset in drawing units lay on the curve where it falls or rises steeply, and
    // "0.00" at an end on the axis.
    const int groesse = Schriftgroesse(m.Darstellung.SchriftGroesseErgebnis, schriftFaktor);
    g.KeepTexts(true);
    // The extremes of the samples with a value: one without stands at 0 but is no extreme, and where that
    // 0 was the curve's smallest value the smallest designed value went without its label.
    const auto [kleinste, groesste] = Extremproben(v, ohne);
    const auto beschrifte = [&](std::size_t i) {
        const double wert = v.Ergebnisdaten[i];
        g.DrawText(v.Laengendaten[i], wert * R, 0.0, groesse,
                   ExtremText(wert, m.Nachkommastellen, v.Laengendaten[i]));
    };
    if (groesste) beschrifte(*groesste);
    if (kleinste && v.Ergebnisdaten[*kleinste] != v.Ergebnisdaten[*groesste]) beschrifte(*kleinste);
    g.KeepTexts(false);
    // The title over the diagram, on lines of their own (case and quantity, start, end) and no wider than
    // the diagram: as one line it is wider than the line is long, and a window fitted to the diagram cuts
    // it (on screen under the legend beside it).
    std::vector<std::string> zeilen =
        TitelZeilen(ohneWert.empty() ? b.text : b.text.substr(0, b.text.size() - ohneWert.size() - 2));
    if (!ohneWert.empty()) zeilen.push_back(ohneWert);
    double em = 0.0;  // the widest line's width per unit of text height
    for (const std::string& z : zeilen)
        em = std::max(em, vistra::MeasureText(z, kMessHoehe).width / kMessHoehe);
    const double hTitel = em > 0.0 ? std::min(kTitelHoehe * s->laenge, kTitelBreite * s->laenge / em) : h;
    // Above the curve's highest point, with room between for the label of the largest sample as the
    // picture draws it (its point size at the picture's scale), and the lines no closer than the
    // picture's smallest text needs (a screen draws no text below its dialogs' font).
    const double labelHoehe = std::max(h, TextHoeheImBild(g, groesse, Zahl(s->max, m.Nachkommastellen)));
    const double schritt =
        std::max(kZeilenAbstand * hTitel, kZeilenAbstandKlein * TextHoeheImBild(g, 1, zeilen[0]));
    double yTitel = std::max(0.0, s->max * R) + kLabelRaum * labelHoehe + schritt;
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z, yTitel += schritt)
        g.DrawScaledText(0.0, yTitel, 0.0, hTitel, *z);
    g.SetStatusText(" ", 9, 15);
    g.Refresh();
    g.SetViewWindow(0, 0, 0, 0);
    b.gezeichnet = true;
    return b;
}

SchnittBericht DrawSchnittlinienDiagramm3D(const CKelfData& m, const ErgebnisAnsicht& a,
                                           const CKelfSchnittlinie& l, const SchnittVerlauf& v, CVistra3D& g,
                                           double skala) {
    SchnittBericht b;
    if (const auto warum = PruefeAnsicht(m, a)) {
        b.text = *warum;
        return b;
    }
    const std::size_t n = std::min(v.Laengendaten.size(), v.Ergebnisdaten.size());
    b.proben = static_cast<int>(n);
    const double L = n > 0 ? v.Laengendaten[n - 1] : 0.0;
    if (n < 2 || !(L > 0.0)) {
        b.text = Format("Schnitt Nr=%d: keine Werte", l.Nummer);
        return b;
    }
    const int art = a.ErgebnisTyp;
    const double F = art == 0 ? 0.01 : 1.0;
    const double dx = l.EndeX - l.StartX, dy = l.EndeY - l.StartY;
    const auto punkt = [&](std::size_t i) {
        const double t = v.Laengendaten[i] / L;
        return std::array<float, 3>{static_cast<float>(l.StartX + dx * t),
                                    static_cast<float>(l.StartY + dy * t),
                                    static_cast<float>(v.Ergebnisdaten[i] * skala * F)};
    };
    std::vector<float> dreiecke;
    dreiecke.reserve((n - 1) * 24);
    const auto ecke = [&](const std::array<float, 3>& p, bool oben) {
        const float z = oben ? p[2] : 0.0f;
        dreiecke.insert(dreiecke.end(), {p[0], p[1], z, z});
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const auto p = punkt(i), q = punkt(i + 1);
        ecke(p, false), ecke(p, true), ecke(q, true);
        ecke(p, false), ecke(q, true), ecke(q, false);
    }

    const CKelfDarstellung& d = m.Darstellung;
    const ModellGrenzen grenzen = CalcExtents(m, true);
    const float hText =
        static_cast<float>(std::pow(grenzen.ModellDiagonale, 1.2) * d.SchriftGroesseErgebnis * 0.0015);
    const int nLF = m.Ergebnis.GetLoadCaseCount(), nLK = m.Ergebnis.GetCombinationCount();
    const bool kombiExtremum = a.ErgebnisFall == nLF + nLK;
    const bool mitText = d.SchriftErgebnis != 0 && a.ErgebnisFall >= 0 && IstFeldArt(art);
    const std::vector<bool> ohne = OhneWert(m, a, v, n);
    const std::vector<int> marken = SchnittLabelMarken(v, m.AuflagerSchriftAnz, ohne);
    g.SetColorAndFont(d.ColorSchriftErgebnis, false, "Arial", 0, hText);
    for (std::size_t i = 0; i + 1 < n && d.SchriftErgebnis3d != 0; ++i) {
        if (marken[i] == 0) continue;
        const std::size_t j = marken[i] == 2 ? i + 1 : i;
        int lk = 0;
        if (art >= 17 && art <= 24 && kombiExtremum && j < v.Knoten1daten.size())
            lk = static_cast<int>(m.Ergebnis.Get(v.Knoten1daten[j], a.ErgebnisFall, 25 + (art - 17)));
        // A sample without a value is labelled as the tables mark it, not with the 0 the band stands at.
        const std::string text = mitText && ohne[j] ? std::string("n. b.")
                                 : mitText ? SchnittLabelText(art, d.TypSchriftErgebnis, v.Ergebnisdaten[j],
                                                              m.Nachkommastellen, lk, kombiExtremum)
                                           : std::string{};
        const auto p = punkt(j);
        g.DrawLabel(p, text, false);
    }

    // Coloured on the scale of the whole field, so that bands of several lines compare.
    // (The range of the nodes with a value: the stored extremes hold the mark of nodes not designed.)
    const Wertebereich bereich = AutomatischerBereich(m, a, art, Knotenwerte(m, a, art));
    const double vMax = bereich.vMax * skala;
    const double vMin = bereich.vMin * skala;
    if (d.DrawTyp == 0 || d.DrawTyp == 1)
        g.DrawIsoAreas(dreiecke, static_cast<float>(vMin), static_cast<float>(vMax), d.DrawAnzColor,
                       d.DrawGray);
    b.text = SchnittTitel(l, art, a.ErgebnisFall, nLF, nLK, a.BettungsKomponente);
    // The band stands at 0 where a sample has no value, as the 2D curve does, and says so.
    b.nichtBemessen = NichtBemessenHinweis(ohne);
    if (!b.nichtBemessen.empty()) b.text += "; " + b.nichtBemessen;
    b.gezeichnet = true;
    return b;
}

}  // namespace kelf::grafik
