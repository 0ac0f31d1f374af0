#include "chapters/balken/balken_diagramm.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "chapters/balken/balken_bemessung.h"
#include "common/diagrams/zero_crossings.h"
#include "evaluation/ausgabe_text.h"
#include "graphics/ergebnis_ansicht.h"
#include "model/kelf_data.h"
#include "platform/vistra/graph2d.h"
#include "platform/vistra/text_metrics.h"

namespace kelf::balken {

namespace {

std::string T(std::string_view text) {
    return ausgabe::Tr(text, "CKelfDlgBalkenBemessung");
}

constexpr int kSchwarz = 0;
constexpr int kWertSchrift = 10;  // points

// The height of a value's line in drawing units at the graph's present view: its width there, scaled
// by the font's height to width. The diagrams are drawn after the frame and the captions, which
// already span the picture, so the view hardly changes afterwards.
double Zeilenhoehe(CVistra2D& graph, const std::string& text) {
    const vistra::TextSize t = vistra::MeasureText(text, vistra::PointsToPixels(kWertSchrift));
    const double breite = graph.GetTextWidth(kWertSchrift, text);
    if (!(t.width > 0.0) || !(breite > 0.0) || !std::isfinite(breite)) return 0.0;
    return breite * t.height / t.width;
}

}  // namespace

std::string KollektivName(const CKelfData& model, int k) {
    const std::string name = k >= 1 && static_cast<std::size_t>(k) < model.Kollektive.size()
                                 ? model.Kollektive[static_cast<std::size_t>(k)].Name
                                 : std::string();
    return T("LK") + " [" + std::to_string(k) + "]," + name;
}

std::vector<double> Abszissen(std::span<const double> a) {
    // A node's tributary length is half of each segment beside it, so the segments follow from the
    // first one on: s0 = 2·A0, si = 2·Ai − s(i−1).
    const std::size_t n = a.size();
    std::vector<double> x(n, 0.0);
    double segment = 0.0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        segment = 2.0 * a[i] - segment;
        x[i + 1] = x[i] + segment;
    }
    return x;
}

bool ZeichneVerlauf(CVistra2D& graph, double L, double basis, std::span<const double> abstaende,
                    std::span<const double> roh, bool negieren) {
    const std::size_t n = std::min(abstaende.size(), roh.size());
    if (n == 0 || !(L > 0.0)) return false;
    std::vector<double> v(roh.begin(), roh.begin() + static_cast<std::ptrdiff_t>(n));
    if (negieren)
        for (double& w : v) w = -w;
    double M = -1000000.0, m = 1000000.0;
    for (const double w : v) M = std::max(M, w), m = std::min(m, w);
    if (std::fabs(M) < 0.001 && std::fabs(m) < 0.001) return false;
    double E = std::fabs(M - m);
    if (E < 0.01) E = std::fabs(M);
    if (std::fabs(M) > E || std::fabs(m) > E) E = std::max(std::fabs(M), std::fabs(m));
    const double s = 2.0 * E / (0.15 * L);
    const std::vector<double> x0 = Abszissen(abstaende.first(n));

    // The points with the zero crossings inserted, values scaled.
    std::vector<double> px = x0, py(n);
    for (std::size_t i = 0; i < n; ++i) py[i] = v[i] / s;
    diagramm::InsertZeroCrossings(px, py, 1e-8);
    for (std::size_t i = 0; i + 1 < px.size(); ++i) {
        const bool positiv = py[i] >= -1e-6 && py[i + 1] >= -1e-6;
        graph.SetPen(positiv ? kFarbePositiv : kFarbeNegativ, 0, 0, false);
        const double qx[4] = {px[i], px[i], px[i + 1], px[i + 1]};
        const double qy[4] = {basis, basis + py[i], basis + py[i + 1], basis};
        graph.DrawPolygon(qx, qy);
    }
    graph.SetPen(kSchwarz, 0, 3, false);
    for (std::size_t i = 0; i + 1 < n; ++i)
        graph.DrawLine(x0[i], basis + v[i] / s, x0[i + 1], basis + v[i + 1] / s);
    for (std::size_t i = 0; i < n; ++i) {
        if (!(std::fabs(roh[i]) > 0.01)) continue;
        const std::string text = grafik::Zahl(roh[i], 2);
        // A fifth of a line clear of the point; below the baseline the whole line hangs under it (the
        // text is anchored at its lower left corner), with room for the view to shrink a little.
        const double h = Zeilenhoehe(graph, text);
        const double y = basis + v[i] / s;
        graph.DrawText(x0[i], v[i] < 0.0 ? y - 1.4 * h : y + 0.2 * h, 0.0, kWertSchrift, text);
    }
    return true;
}

void ZeichneBalken(CVistra2D& graph, const CKelfData& model, const CKelfBalkenErgebnis& b, int k,
                   std::span<const std::size_t> fehlgeschlagen) {
    const int lf = model.Ergebnis.GetLoadCaseCount();
    const int n = model.Ergebnis.GetCombinationCount();
    const int fall = k >= 1 ? lf + k : lf + n;
    const CKelfBalkenKnoten& knoten = model.BalkenKnotenAn(b.LinienNummer);
    const std::vector<double>& A = knoten.AbstandArray;
    const double L = std::accumulate(A.begin(), A.end(), 0.0);
    const std::size_t pn = knoten.KnotenArray.size();

    graph.Clear();
    graph.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    graph.ShowAxes(true, false, "X", false, "Z");
    graph.SetPen(kSchwarz, 1, 3, false);
    graph.DrawLine(0, -1.4 * L, L, -1.4 * L);
    graph.SetPen(kSchwarz, 0, 3, false);
    graph.CloseGroup();
    graph.DrawDimension(L, -1.26 * L, 0, -1.26 * L, 0.0, -0.07 * L, 20, 0.05 * L, "", 2, false, 0);
    const std::string titel =
        k >= 1 ? T("Darstellung für") + " " + KollektivName(model, k)
               : (ExtremumAusLastfaellen(model) ? T("Darstellung Extremum der Lastfälle")
                                                : T("Darstellung Extremum der Lastkollektive"));
    graph.DrawText(0, -1.5 * L, 0.0, 20, titel);

    auto ausschnitt = [&](const std::vector<double>& feld) -> std::vector<double> {
        const std::size_t von = static_cast<std::size_t>(std::max(fall, 0)) * pn;
        if (feld.size() < von + pn) return std::vector<double>(pn, 0.0);
        return {feld.begin() + static_cast<std::ptrdiff_t>(von),
                feld.begin() + static_cast<std::ptrdiff_t>(von + pn)};
    };
    struct Linie {
        double y;
        const char* name;
    };
    const Linie linien[] = {{-1.2, "Qz [kN] "},
                            {-1.0, "Mx [kNm] "},
                            {-0.8, "My [kNm] "},
                            {-0.6, "As [cm²] "},
                            {-0.4, "Asw [cm²/m] "}};
    for (const Linie& l : linien) {
        graph.SetPen(kSchwarz, 1, 3, false);
        graph.DrawLine(0, l.y * L, L, l.y * L);
        graph.SetPen(kSchwarz, 0, 3, false);
        // Left of the beam's start by more than the name's width in the dialog's picture: a name that
        // reached past x = 0 stood on the first bars of its own diagram.
        graph.DrawText(-0.28 * L, l.y * L, 0.0, 12, T(l.name));
    }
    ZeichneVerlauf(graph, L, -1.2 * L, A, ausschnitt(b.QArray), false);
    ZeichneVerlauf(graph, L, -1.0 * L, A, ausschnitt(b.MxArray), false);
    ZeichneVerlauf(graph, L, -0.8 * L, A, ausschnitt(b.MyArray), false);
    ZeichneVerlauf(graph, L, -0.6 * L, A, ausschnitt(b.AsuArray), false);
    ZeichneVerlauf(graph, L, -0.6 * L, A, ausschnitt(b.AsoArray), true);
    ZeichneVerlauf(graph, L, -0.4 * L, A, ausschnitt(b.AssArray), false);
    // A point whose design failed holds no steel, not none needed: said on both steel lines.
    const std::vector<double> x0 = Abszissen(A);
    graph.SetPen(kFarbeNegativ, 0, 3, false);
    for (std::size_t j = 0; j < pn && j < x0.size(); ++j) {
        const std::size_t slot = j + static_cast<std::size_t>(std::max(fall, 0)) * pn;
        if (std::find(fehlgeschlagen.begin(), fehlgeschlagen.end(), slot) == fehlgeschlagen.end()) continue;
        for (const double y : {-0.6, -0.4}) graph.DrawText(x0[j], y * L, 0.0, kWertSchrift, T("n. b."));
    }
    graph.CloseGroup();
    graph.Refresh();
    graph.SetViewWindow(0, 0, 0, 0);
}

}  // namespace kelf::balken
