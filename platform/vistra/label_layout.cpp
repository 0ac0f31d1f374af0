#include "platform/vistra/label_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/vistra/render2d.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/text_box.h"

namespace vistra {

namespace {

constexpr double kZelle = 48.0;  // pixels per cell of the overlap grid
constexpr int kRunden = 16;      // fits at most; the scale settles in a few

bool Beweglich(const Object2D& o) {
    return o.kind == ObjectKind::Text && o.text.pointSize > 0.0 && o.contours[0].size() == 1;
}

Box Huelle(const std::array<Pt, 4>& ecken, Pt versatz) {
    Box b;
    for (const Pt p : ecken) b.Add(Pt{p.x + versatz.x, p.y + versatz.y});
    return b;
}

bool Enthaelt(const Box& aussen, const Box& innen, double toleranz) {
    return innen.Empty() || (innen.xmin >= aussen.xmin - toleranz && innen.xmax <= aussen.xmax + toleranz &&
                             innen.ymin >= aussen.ymin - toleranz && innen.ymax <= aussen.ymax + toleranz);
}

double Ueberdeckung(const Box& a, const Box& b) {
    const double w = std::min(a.xmax, b.xmax) - std::max(a.xmin, b.xmin);
    const double h = std::min(a.ymax, b.ymax) - std::max(a.ymin, b.ymin);
    return w > 0.0 && h > 0.0 ? w * h : 0.0;
}

// Placed boxes in a coarse grid, so that a text is only compared with its neighbours.
class Belegung {
public:
    // `rand`: a pixel apart at least, since numbers that touch read as one.
    double Ueberdeckt(Box b, double rand = 1.0) const {
        b = {b.xmin - rand, b.ymin - rand, b.xmax + rand, b.ymax + rand};
        double summe = 0.0;
        Zellen(b, [&](long long k) {
            const auto it = zellen_.find(k);
            if (it == zellen_.end()) return;
            for (const std::size_t i : it->second) summe += Ueberdeckung(b, boxen_[i]);
        });
        return summe;  // a box spanning several cells may count twice; only 0 and the order matter
    }
    void Setze(const Box& b) {
        const std::size_t i = boxen_.size();
        boxen_.push_back(b);
        Zellen(b, [&](long long k) { zellen_[k].push_back(i); });
    }

private:
    template <class F>
    static void Zellen(const Box& b, F f) {
        const long long x0 = static_cast<long long>(std::floor(b.xmin / kZelle));
        const long long x1 = static_cast<long long>(std::floor(b.xmax / kZelle));
        const long long y0 = static_cast<long long>(std::floor(b.ymin / kZelle));
        const long long y1 = static_cast<long long>(std::floor(b.ymax / kZelle));
        // A runaway box (a text far outside a set window) is not spread over millions of cells.
        if (x1 - x0 > 64 || y1 - y0 > 64) {
            f(std::numeric_limits<long long>::min());
            return;
        }
        for (long long x = x0; x <= x1; ++x)
            for (long long y = y0; y <= y1; ++y) f(x * 1000003LL + y);
    }
    std::vector<Box> boxen_;
    std::unordered_map<long long, std::vector<std::size_t>> zellen_;
};

// The first of a few nearby places of a text box (pixels; `ecken` its corners at the anchor) that
// lies inside `flaeche` and covers nothing placed, else the free place that covers least; the box is
// then marked as placed.
Pt FreierOrt(Belegung& belegt, const std::array<Pt, 4>& ecken, const Box& flaeche) {
    const Box b = Huelle(ecken, {});
    // Across the reading direction first: two numbers moved along it would read as one ("5.705.70").
    const bool quer = b.ymax - b.ymin > b.xmax - b.xmin;  // turned: it reads up or down the picture
    const double a = (quer ? b.xmax - b.xmin : b.ymax - b.ymin) + 2.0;  // a line across
    const double l = (quer ? b.ymax - b.ymin : b.xmax - b.xmin) + 4.0;  // its length and a gap
    const auto ort = [&](double ueber, double entlang) {
        return quer ? Pt{ueber, -entlang} : Pt{-entlang, -ueber};
    };
    // Nearest first; the second ring (beyond the anchor's end, further across) only where the first
    // is taken, as in a dense picture of values and names.
    const Pt orte[] = {ort(0, 0),       ort(a, 0),       ort(-a, 0),    ort(2 * a, 0),  ort(-2 * a, 0),
                       ort(0, l),       ort(a, l),       ort(-a, l),    ort(3 * a, 0),  ort(-3 * a, 0),
                       ort(2 * a, l),   ort(-2 * a, l),  ort(0, -l),    ort(a, -l),     ort(-a, -l),
                       ort(2 * a, -l),  ort(-2 * a, -l), ort(3 * a, l), ort(-3 * a, l), ort(3 * a, -l),
                       ort(-3 * a, -l), ort(4 * a, 0),   ort(-4 * a, 0)};
    // When no place is clear by a pixel, the one that covers least of the texts themselves (so a
    // text that only touches a neighbour at its own place stays there).
    Pt bester{};
    double wenigste = INFINITY;
    const auto versuche = [&](Pt o2) {
        const Box kandidat = Huelle(ecken, o2);
        // A place that would cut the text at the picture's edge is none (its own place stays the
        // fallback).
        if ((o2.x != 0.0 || o2.y != 0.0) && !Enthaelt(flaeche, kandidat, 0.0)) return false;
        if (belegt.Ueberdeckt(kandidat) == 0.0) {
            bester = o2;
            return true;
        }
        const double u = belegt.Ueberdeckt(kandidat, 0.0);
        if (u < wenigste) wenigste = u, bester = o2;
        return false;
    };
    bool frei = false;
    for (const Pt o2 : orte)
        if ((frei = versuche(o2))) break;
    // In a crowded picture further out, line by line, rather than over another text.
    for (int r = 5; !frei && r <= 10; ++r)
        for (const double entlang : {0.0, l, -l, 2.0 * l, -2.0 * l}) {
            if ((frei = versuche(ort(r * a, entlang)) || versuche(ort(-r * a, entlang)))) break;
        }
    // Still none: the nearest free place anywhere in the picture, a line across and half the text
    // along apart (the leader shows whose it is); a text over another reads as neither.
    if (!frei && !flaeche.Empty()) {
        const double sx = std::max(quer ? a : 0.5 * l, 1.0), sy = std::max(quer ? 0.5 * l : a, 1.0);
        const double x0 = flaeche.xmin - b.xmin, x1 = flaeche.xmax - b.xmax;
        const double y0 = flaeche.ymin - b.ymin, y1 = flaeche.ymax - b.ymax;
        if (x1 >= x0 && y1 >= y0 && (x1 - x0) / sx * (y1 - y0) / sy < 40000.0) {
            std::vector<std::pair<double, Pt>> weitere;
            for (double x = x0; x <= x1; x += sx)
                for (double y = y0; y <= y1; y += sy) weitere.push_back({std::hypot(x, y), Pt{x, y}});
            std::sort(weitere.begin(), weitere.end(),
                      [](const auto& p, const auto& q) { return p.first < q.first; });
            for (const auto& [abstand, o2] : weitere)
                if ((frei = versuche(o2))) break;
        }
    }
    belegt.Setze(Huelle(ecken, bester));
    return bester;
}

std::vector<Pt> Platziere(const Scene2D& scene, const ViewTransform& view, double fontScale) {
    const auto& objekte = scene.Objects();
    std::vector<Pt> versatz(objekte.size());
    Belegung belegt;
    const Box flaeche{0.0, 0.0, view.Width(), view.Height()};
    // The axis cross in the lower left corner is drawn over everything: a label there would be
    // crossed out ("5.31" under the Y arrow).
    if (const Box achsen = AxisCrossBox(scene, view); !achsen.Empty()) belegt.Setze(achsen);
    for (std::size_t i = 0; i < objekte.size(); ++i) {
        const Object2D& o = objekte[i];
        if (!Beweglich(o) || !scene.LayerShown(o.layer) || o.text.text.empty()) continue;
        const std::array<Pt, 4> ecken = TextBox(o, view, fontScale);
        if (Huelle(ecken, {}).Empty()) continue;
        versatz[i] = FreierOrt(belegt, ecken, flaeche);
    }
    return versatz;
}

// Geometry and texts (at their placed boxes) in drawing units.
Box Umfang(const Scene2D& scene, const Box& geometrie, const ViewTransform& view,
           const std::vector<Pt>& versatz, double fontScale) {
    Box b = geometrie;
    const auto& objekte = scene.Objects();
    for (std::size_t i = 0; i < objekte.size(); ++i) {
        const Object2D& o = objekte[i];
        if (o.kind != ObjectKind::Text || !scene.LayerShown(o.layer)) continue;
        const Pt v = versatz.empty() ? Pt{} : versatz[i];
        for (const Pt p : TextBox(o, view, fontScale)) b.Add(view.ToDrawing(Pt{p.x + v.x, p.y + v.y}));
    }
    return b;
}

}  // namespace

LabelLayout LayOutLabels(const Scene2D& scene, double width, double height, double fontScale, bool place) {
    const std::vector<Pt> keiner(scene.Objects().size());
    const auto fertig = [&](const ViewTransform& view, const Box& umfang) {
        return LabelLayout{view, place ? Platziere(scene, view, fontScale) : keiner, umfang};
    };
    if (const auto& fenster = scene.WindowSet())
        return fertig(ViewTransform(scene.Coordinates(), *fenster, width, height), *fenster);
    Box geometrie;
    bool texte = false;
    for (const Object2D& o : scene.Objects())
        if (scene.LayerShown(o.layer)) {
            geometrie.Add(Bounds(o));
            texte = texte || o.kind == ObjectKind::Text;
        }
    Box alles = geometrie;
    ViewTransform view(scene.Coordinates(), FitWindow(alles), width, height);
    if (!texte) return fertig(view, alles);
    // The window is fitted to the texts at their anchors; moved texts stay inside the area it fills.
    for (int runde = 0; runde < kRunden; ++runde) {
        const Box umfang = Umfang(scene, geometrie, view, keiner, fontScale);
        // Settled when everything lies in the box the window was fitted to (to a tenth of a pixel).
        if (Enthaelt(alles, umfang, 0.1 / view.Scale())) break;
        alles.Add(umfang);
        view = ViewTransform(scene.Coordinates(), FitWindow(alles), width, height);
    }
    return fertig(view, alles);
}

std::vector<Pt> PlaceBoxes(const std::vector<Box>& boxes, const Box& area, std::span<const Box> taken) {
    std::vector<Pt> versatz(boxes.size());
    const auto ecken = [](const Box& b) {
        return std::array<Pt, 4>{Pt{b.xmin, b.ymin}, Pt{b.xmax, b.ymin}, Pt{b.xmax, b.ymax},
                                 Pt{b.xmin, b.ymax}};
    };
    // A box that is free at its anchor keeps it and is placed first: otherwise a box moved earlier
    // could take that place and push its owner onto a third one.
    std::vector<std::size_t> reihe(boxes.size());
    for (std::size_t i = 0; i < reihe.size(); ++i) reihe[i] = i;
    std::sort(reihe.begin(), reihe.end(),
              [&](std::size_t a, std::size_t b) { return boxes[a].xmin < boxes[b].xmin; });
    std::vector<bool> frei(boxes.size(), true);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (const Box& t : taken)
            if (!boxes[i].Empty() && !t.Empty() && Ueberdeckung(boxes[i], t) > 0.0) frei[i] = false;
    for (std::size_t k = 0; k < reihe.size(); ++k) {
        const Box& a = boxes[reihe[k]];
        if (a.Empty()) continue;
        for (std::size_t j = k + 1; j < reihe.size() && boxes[reihe[j]].xmin <= a.xmax + 1.0; ++j) {
            const Box& b = boxes[reihe[j]];
            if (b.Empty()) continue;
            if (Ueberdeckung({a.xmin - 1.0, a.ymin - 1.0, a.xmax + 1.0, a.ymax + 1.0}, b) > 0.0)
                frei[reihe[k]] = frei[reihe[j]] = false;
        }
    }
    Belegung belegt;
    for (const Box& t : taken)
        if (!t.Empty()) belegt.Setze(t);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (frei[i] && !boxes[i].Empty()) belegt.Setze(boxes[i]);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!frei[i] && !boxes[i].Empty()) versatz[i] = FreierOrt(belegt, ecken(boxes[i]), area);
    return versatz;
}

std::optional<std::array<Pt, 2>> LeaderLine(const std::array<Pt, 4>& placed, Pt anchor) {
    // Across the reading direction, whatever the text's angle.
    const double zeile = std::hypot(placed[3].x - placed[0].x, placed[3].y - placed[0].y);
    if (!(zeile > 0.0) || !IsFinite(anchor)) return std::nullopt;
    int links = 0, rechts = 0;  // sides of the outline the anchor lies on
    double naechste = INFINITY;
    Pt fuss{};
    for (std::size_t k = 0; k < 4; ++k) {
        const Pt a = placed[k], b = placed[(k + 1) % 4];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double kreuz = dx * (anchor.y - a.y) - dy * (anchor.x - a.x);
        links += kreuz > 0.0, rechts += kreuz < 0.0;
        const double ll = dx * dx + dy * dy;
        const double t =
            ll > 0.0 ? std::clamp(((anchor.x - a.x) * dx + (anchor.y - a.y) * dy) / ll, 0.0, 1.0) : 0.0;
        const Pt f{a.x + t * dx, a.y + t * dy};
        const double d = std::hypot(anchor.x - f.x, anchor.y - f.y);
        if (d < naechste) naechste = d, fuss = f;
    }
    // An anchor under its own label needs no line; nor one a line away at most.
    if (links == 0 || rechts == 0 || naechste <= zeile) return std::nullopt;
    return std::array<Pt, 2>{fuss, anchor};
}

std::vector<LabelLeader> LabelLeaders(const Scene2D& scene, const ViewTransform& view,
                                      std::span<const Pt> offsets, double fontScale) {
    std::vector<LabelLeader> out;
    const auto& objekte = scene.Objects();
    for (std::size_t i = 0; i < objekte.size() && i < offsets.size(); ++i) {
        const Object2D& o = objekte[i];
        const Pt v = offsets[i];
        if ((v.x == 0.0 && v.y == 0.0) || !Beweglich(o) || !scene.LayerShown(o.layer) || o.text.text.empty())
            continue;
        std::array<Pt, 4> ecken = TextBox(o, view, fontScale);
        for (Pt& p : ecken) p = {p.x + v.x, p.y + v.y};
        if (const auto l = LeaderLine(ecken, view.ToPixel(o.Points()[0])))
            out.push_back({i, (*l)[0], (*l)[1]});
    }
    return out;
}

std::vector<PlacedText> PlacedTexts(const Scene2D& scene, const LabelLayout& layout, double fontScale) {
    std::vector<PlacedText> out;
    const auto& objekte = scene.Objects();
    for (std::size_t i = 0; i < objekte.size(); ++i) {
        const Object2D& o = objekte[i];
        if (o.kind != ObjectKind::Text || !scene.LayerShown(o.layer)) continue;
        std::array<Pt, 4> ecken = TextBox(o, layout.view, fontScale);
        const Pt v = i < layout.offsets.size() ? layout.offsets[i] : Pt{};
        for (Pt& p : ecken) p = {p.x + v.x, p.y + v.y};
        out.push_back({i, ecken});
    }
    return out;
}

}  // namespace vistra
