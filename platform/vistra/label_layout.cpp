#include "platform/vistra/label_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <unordered_map>

#include "platform/vistra/dimension_marks.h"
#include "platform/vistra/render2d.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/text_box.h"

namespace vistra {

namespace {

constexpr double kZelle = 48.0;  // pixels per cell of the overlap grid
constexpr int kRunden = 16;      // fits at most; the scale settles in a few
// On screen the labels may shrink the drawing to this share of the scale it would have alone: a small
// preview fitted to every label at its anchor showed a postage stamp under a pile of labels.
constexpr double kGeometrieAnteil = 0.75;
// The comparisons of boxes and lines the placing may make: a base and a share per text. A picture
// of thousands of labels (a plan of 10,000 points at 1200 x 900) has no free place left for most of
// them: searching the whole picture for each took minutes, and drawing them over each other hid the
// drawing and each other alike. Once the work is spent the remaining texts are left out (the layout
// counts them, so that the picture's writer can say so). Pictures of hundreds of labels use less
// than a tenth of it.
constexpr std::size_t kArbeitGrund = 2'000'000;
constexpr std::size_t kArbeitJeText = 200;
constexpr Pt kWeggelassen{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};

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

// The cells of a coarse grid a box spans, so that a text is only compared with its neighbours.
template <class F>
void Zellen(const Box& b, F f) {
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

// Placed boxes in a coarse grid, so that a text is only compared with its neighbours.
class Belegung {
public:
    // `rand`: a pixel apart at least, since numbers that touch read as one. The sum stops once it
    // reaches `genug` (it is then genug or more): a place is only compared with the least so far.
    double Ueberdeckt(Box b, double rand = 1.0, double genug = INFINITY) const {
        b = {b.xmin - rand, b.ymin - rand, b.xmax + rand, b.ymax + rand};
        double summe = 0.0;
        Zellen(b, [&](long long k) {
            if (summe >= genug) return;
            const auto it = zellen_.find(k);
            if (it == zellen_.end()) return;
            for (const std::size_t i : it->second) {
                ++vergleiche_;
                summe += Ueberdeckung(b, boxen_[i]);
                if (summe >= genug) return;
            }
        });
        return summe;  // a box spanning several cells may count twice; only 0 and the order matter
    }
    // Whether the box covers nothing placed (Ueberdeckt(b, rand) == 0), asked without summing.
    bool Frei(const Box& b, double rand = 1.0) const {
        return Ueberdeckt(b, rand, std::numeric_limits<double>::denorm_min()) == 0.0;
    }
    void Setze(const Box& b) {
        const std::size_t i = boxen_.size();
        boxen_.push_back(b);
        Zellen(b, [&](long long k) { zellen_[k].push_back(i); });
    }
    // Whether the segment (a leader) runs through a placed box.
    bool Kreuzt(Pt a, Pt b) const {
        Box h;
        h.Add(a), h.Add(b);
        bool getroffen = false;
        Zellen(h, [&](long long k) {
            const auto it = zellen_.find(k);
            if (getroffen || it == zellen_.end()) return;
            for (const std::size_t i : it->second) {
                ++vergleiche_;
                if (SegmentCrossesBox(a, b, boxen_[i])) {
                    getroffen = true;
                    return;
                }
            }
        });
        return getroffen;
    }
    // Boxes compared so far: the work the placing has done.
    std::size_t Vergleiche() const { return vergleiche_; }

private:
    std::vector<Box> boxen_;
    std::unordered_map<long long, std::vector<std::size_t>> zellen_;
    mutable std::size_t vergleiche_ = 0;
};

// The strokes drawn, in the same grid: a label across a line reads as struck through, and a value
// on its own line is taken for the line's.
class Striche {
public:
    Striche(const Scene2D& scene, const ViewTransform& view) {
        for (const auto& [a, b] : DrawnStrokes(scene, view)) Setze(a, b);
    }
    void Setze(Pt a, Pt b) {
        const std::size_t i = strecken_.size();
        strecken_.push_back({a, b});
        Box h;
        h.Add(a), h.Add(b);
        Zellen(h, [&](long long k) { zellen_[k].push_back(i); });
    }
    // `rand`: a line closer than that to the box counts as crossing it.
    bool Kreuzt(Box b, double rand = 1.0) const {
        b = {b.xmin - rand, b.ymin - rand, b.xmax + rand, b.ymax + rand};
        bool getroffen = false;
        Zellen(b, [&](long long k) {
            if (getroffen) return;
            const auto it = zellen_.find(k);
            if (it == zellen_.end()) return;
            for (const std::size_t i : it->second) {
                ++vergleiche_;
                if (SegmentCrossesBox(strecken_[i][0], strecken_[i][1], b)) {
                    getroffen = true;
                    return;
                }
            }
        });
        return getroffen;
    }
    std::size_t Vergleiche() const { return vergleiche_; }
    // How far (pixels) the segment from a to b runs along a drawn line, closer to it than `nah` (short of
    // `rand` pixels before b, where a leader meets its arrow or point): a leader along an opening's edge
    // reads as a piece of that edge.
    double Entlang(Pt a, Pt b, double nah = 6.0, double rand = 4.0) const {
        const double laenge = std::hypot(b.x - a.x, b.y - a.y);
        if (!(laenge > rand)) return 0.0;
        constexpr double kSchritt = 2.0;
        double weg = 0.0;
        for (double s = 0.0; s <= laenge - rand; s += kSchritt) {
            const Pt p{a.x + (b.x - a.x) * s / laenge, a.y + (b.y - a.y) * s / laenge};
            bool dicht = false;
            Zellen(Box{p.x - nah, p.y - nah, p.x + nah, p.y + nah}, [&](long long k) {
                const auto it = zellen_.find(k);
                if (dicht || it == zellen_.end()) return;
                for (const std::size_t i : it->second) {
                    ++vergleiche_;
                    const Pt q = strecken_[i][0], r = strecken_[i][1];
                    const double dx = r.x - q.x, dy = r.y - q.y, ll = dx * dx + dy * dy;
                    const double t =
                        ll > 0.0 ? std::clamp(((p.x - q.x) * dx + (p.y - q.y) * dy) / ll, 0.0, 1.0) : 0.0;
                    if (std::hypot(p.x - q.x - t * dx, p.y - q.y - t * dy) < nah) {
                        dicht = true;
                        return;
                    }
                }
            });
            if (dicht) weg += kSchritt;
        }
        return weg;
    }
    // The lines the segment from a to b runs across (those it only touches within `rand` pixels of b,
    // the anchor on its own line, not counted).
    int Schnitte(Pt a, Pt b, double rand = 2.0) const {
        Box h;
        h.Add(a), h.Add(b);
        const double laenge = std::hypot(b.x - a.x, b.y - a.y);
        if (!(laenge > rand)) return 0;
        std::vector<std::size_t> gesehen;
        int n = 0;
        Zellen(h, [&](long long k) {
            const auto it = zellen_.find(k);
            if (it == zellen_.end()) return;
            for (const std::size_t i : it->second) {
                if (std::find(gesehen.begin(), gesehen.end(), i) != gesehen.end()) continue;
                gesehen.push_back(i);
                ++vergleiche_;
                const Pt p = strecken_[i][0], q = strecken_[i][1];
                const double rx = b.x - a.x, ry = b.y - a.y, sx = q.x - p.x, sy = q.y - p.y;
                const double nenner = rx * sy - ry * sx;
                if (nenner == 0.0) continue;
                const double t = ((p.x - a.x) * sy - (p.y - a.y) * sx) / nenner;
                const double u = ((p.x - a.x) * ry - (p.y - a.y) * rx) / nenner;
                if (t >= 0.0 && t <= 1.0 - rand / laenge && u >= 0.0 && u <= 1.0) ++n;
            }
        });
        return n;
    }

private:
    std::vector<std::array<Pt, 2>> strecken_;
    std::unordered_map<long long, std::vector<std::size_t>> zellen_;
    mutable std::size_t vergleiche_ = 0;
};

// The distance of a point from a box (0 inside it).
double AbstandZu(const Box& b, Pt p) {
    return std::hypot(std::max({b.xmin - p.x, 0.0, p.x - b.xmax}),
                      std::max({b.ymin - p.y, 0.0, p.y - b.ymax}));
}

// The points the picture draws as dots, in pixels: a point's name reads as naming the point it stands
// nearest to, and by its first letters ("P7" over a hole's other corner reads as that corner's name).
class Punkte {
public:
    Punkte(const Scene2D& scene, const ViewTransform& view) {
        for (const Object2D& o : scene.Objects())
            if (o.kind == ObjectKind::Circle && !(o.radius > 0.0) && scene.LayerShown(o.layer) &&
                !o.Points().empty())
                if (const Pt p = view.ToPixel(o.Points()[0]); IsFinite(p)) {
                    Zellen(Box{p.x, p.y, p.x, p.y},
                           [&](long long k) { zellen_[k].push_back(punkte_.size()); });
                    punkte_.push_back(p);
                }
    }
    // Whether a dot lies at the anchor: the text names that point.
    bool AmPunkt(Pt anker) const {
        bool ja = false;
        Zellen(Box{anker.x - kGleich, anker.y - kGleich, anker.x + kGleich, anker.y + kGleich},
               [&](long long k) {
                   const auto it = zellen_.find(k);
                   if (ja || it == zellen_.end()) return;
                   for (const std::size_t i : it->second) ja = ja || Gleich(punkte_[i], anker);
               });
        return ja;
    }
    // Whether a point's name (`ecken` its corners as placed, `anker` its point) stands nearer its own point
    // than any other, both as a whole and by its first letters (a square of its height at its start).
    bool Eindeutig(const std::array<Pt, 4>& ecken, Pt anker) const {
        const Box ganz = Huelle(ecken, {});
        const double w = std::hypot(ecken[1].x - ecken[0].x, ecken[1].y - ecken[0].y);
        const double h = std::hypot(ecken[3].x - ecken[0].x, ecken[3].y - ecken[0].y);
        const double t = w > 0.0 ? std::min(1.0, h / w) : 1.0;
        const auto entlang = [&](Pt p, Pt q) { return Pt{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)}; };
        const Box kopf =
            Huelle({ecken[0], entlang(ecken[0], ecken[1]), entlang(ecken[3], ecken[2]), ecken[3]}, {});
        return Naeher(ganz, anker) && Naeher(kopf, anker);
    }
    std::size_t Vergleiche() const { return vergleiche_; }

private:
    static constexpr double kGleich = 0.5;  // pixels: a dot at the anchor
    static bool Gleich(Pt a, Pt b) {
        return std::abs(a.x - b.x) <= kGleich && std::abs(a.y - b.y) <= kGleich;
    }
    // Whether no dot but those at the anchor lies as near to the box as the anchor.
    bool Naeher(const Box& b, Pt anker) const {
        const double d = AbstandZu(b, anker);
        bool ja = true;
        Zellen(Box{b.xmin - d, b.ymin - d, b.xmax + d, b.ymax + d}, [&](long long k) {
            const auto it = zellen_.find(k);
            if (!ja || it == zellen_.end()) return;
            for (const std::size_t i : it->second) {
                ++vergleiche_;
                if (!Gleich(punkte_[i], anker) && AbstandZu(b, punkte_[i]) <= d) {
                    ja = false;
                    return;
                }
            }
        });
        return ja;
    }
    std::vector<Pt> punkte_;
    std::unordered_map<long long, std::vector<std::size_t>> zellen_;
    mutable std::size_t vergleiche_ = 0;
};

// The places beside its anchor of a text box (pixels, `ecken` at the anchor), nearest first by the
// distance of the box's middle from the anchor: its own place, then just above or below, before or
// after the anchor, centred over or under it, and a line or two further out. A gap of a few pixels
// keeps it off the line or dot it names. A point's name (`amPunkt`) is read as naming the point its box
// stands at: nearest first by the gap between its box and the point, so that it stands right beside its
// point, at a corner, before it is centred a line further out (where its start may come over another).
std::vector<Pt> OrteDaneben(const std::array<Pt, 4>& ecken, bool amPunkt = false) {
    const Box b = Huelle(ecken, {});
    const bool quer = b.ymax - b.ymin > b.xmax - b.xmin;
    const double h = quer ? b.xmax - b.xmin : b.ymax - b.ymin;  // a line
    const double w = quer ? b.ymax - b.ymin : b.xmax - b.xmin;  // the length
    const double a = h + 2.0, g = 3.0;
    const auto ort = [&](double ueber, double entlang) {
        return quer ? Pt{ueber, -entlang} : Pt{-entlang, -ueber};
    };
    std::vector<Pt> orte;
    std::vector<double> laengs{0.5 * w};
    for (int k = 0; k <= 4; ++k) laengs.insert(laengs.end(), {-(g + k * a), w + g + k * a});
    for (const double ueber : {-0.5 * h, g, -(h + g), g + a, -(h + g + a), g + 2.0 * a, -(h + g + 2.0 * a),
                               g + 3.0 * a, -(h + g + 3.0 * a)})
        for (const double entlang : laengs)
            if (ueber != -0.5 * h || entlang != 0.5 * w) orte.push_back(ort(ueber, entlang));
    const Pt anker = ecken[0];
    const auto abstand = [&](Pt o) {
        const Box k = Huelle(ecken, o);
        return std::hypot(0.5 * (k.xmin + k.xmax) - anker.x, 0.5 * (k.ymin + k.ymax) - anker.y);
    };
    std::stable_sort(orte.begin(), orte.end(), [&](Pt p, Pt q) { return abstand(p) < abstand(q); });
    if (amPunkt) {
        // To half a pixel: the gaps of a few pixels at a side and at a corner count alike.
        const auto luecke = [&](Pt o) { return std::round(2.0 * AbstandZu(Huelle(ecken, o), anker)); };
        std::stable_sort(orte.begin(), orte.end(), [&](Pt p, Pt q) { return luecke(p) < luecke(q); });
    }
    orte.insert(orte.begin(), Pt{});
    return orte;
}

// The corners of a text box (`ecken` at the anchor) moved by `versatz`.
std::array<Pt, 4> Verschoben(const std::array<Pt, 4>& ecken, Pt versatz) {
    std::array<Pt, 4> verschoben = ecken;
    for (Pt& p : verschoben) p = {p.x + versatz.x, p.y + versatz.y};
    return verschoben;
}

// The leader a text placed at `versatz` gets back to its anchor (`ecken` at the anchor), if any.
std::optional<std::array<Pt, 2>> Fuehrung(const std::array<Pt, 4>& ecken, Pt versatz) {
    return LeaderLine(Verschoben(ecken, versatz), ecken[0]);
}

// Whether a point's name (`punkte` the dots when the text names the point at its anchor, else none) at
// `versatz` reads as naming its own point: nearer it than any other dot, or led back to it by a leader.
bool NenntSeinenPunkt(const Punkte* punkte, const std::array<Pt, 4>& ecken, Pt versatz) {
    return punkte == nullptr || Fuehrung(ecken, versatz) ||
           punkte->Eindeutig(Verschoben(ecken, versatz), ecken[0]);
}

// The first place beside the anchor that lies inside `flaeche`, keeps a few pixels off every text placed
// (two labels side by side read as one: "TR1 RB2"), crosses no line and whose leader, if it needs one,
// runs through no text placed; for a point's name (`punkte` set) one that stands nearer its point than any
// other. None when all are taken.
std::optional<Pt> OrtDaneben(const Belegung& belegt, const Striche& striche, const std::array<Pt, 4>& ecken,
                             const Box& flaeche, const Punkte* punkte) {
    const Box b = Huelle(ecken, {});
    // Half a line's height along the reading direction, the width of a space and more.
    const bool quer = b.ymax - b.ymin > b.xmax - b.xmin;
    const double zeile = quer ? b.xmax - b.xmin : b.ymax - b.ymin;
    const double rx = quer ? 3.0 : std::max(3.0, 0.5 * zeile), ry = quer ? std::max(3.0, 0.5 * zeile) : 3.0;
    for (const Pt o : OrteDaneben(ecken, punkte != nullptr)) {
        const Box kandidat = Huelle(ecken, o);
        const Box mitAbstand{kandidat.xmin - rx, kandidat.ymin - ry, kandidat.xmax + rx, kandidat.ymax + ry};
        if (!Enthaelt(flaeche, kandidat, 0.0) || !belegt.Frei(mitAbstand, 0.0) || striche.Kreuzt(kandidat))
            continue;
        if (const auto f = Fuehrung(ecken, o); f && belegt.Kreuzt((*f)[0], (*f)[1])) continue;
        if (!NenntSeinenPunkt(punkte, ecken, o)) continue;
        return o;
    }
    return std::nullopt;
}

// The distance (pixels) of a box from the segment a-b (0 where it runs through or touches the box).
double AbstandZurStrecke(const Box& box, Pt a, Pt b) {
    if (SegmentCrossesBox(a, b, box) || box.Contains(a, 0.0) || box.Contains(b, 0.0)) return 0.0;
    const auto punktStrecke = [&](Pt p) {
        const double dx = b.x - a.x, dy = b.y - a.y, ll = dx * dx + dy * dy;
        const double t = ll > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / ll, 0.0, 1.0) : 0.0;
        return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
    };
    double d = std::min(AbstandZu(box, a), AbstandZu(box, b));
    for (const Pt p :
         {Pt{box.xmin, box.ymin}, Pt{box.xmax, box.ymin}, Pt{box.xmax, box.ymax}, Pt{box.xmin, box.ymax}})
        d = std::min(d, punktStrecke(p));
    return d;
}

// How far (pixels) a line's name may stand from its line and still be read as beside it, without a
// leader: the two rows OrtEntlang tries and a few pixels more. Further out it is led back to its line.
double NebenDerLinie(double frei, double zeile) {
    return frei + 1.5 * zeile + 8.0;
}

// A label without a free place beside its object (`ecken` its corners at the anchor, pixels) led off to
// the nearest free place within reach, a leader back to its anchor: off the lines, a few pixels clear of
// every text placed, its leader through no text, along no line and across two lines at most (each line
// crossed counts as three lines further away). A point's name (`punkte`) with its leader always reads
// as its point's. A line's name (`linie`, its ends in pixels, `frei` its band's half width) stands
// clear of the places beside its line, so that its leader shows it is led off. None when no such place
// lies within a third of the picture's diagonal: a leader across the whole plan reads as a line of it.
std::optional<Pt> OrtInReichweite(const Belegung& belegt, const Striche& striche,
                                  const std::array<Pt, 4>& ecken, const Box& flaeche, const Punkte* punkte,
                                  const std::array<Pt, 2>* linie = nullptr, double frei = 0.0) {
    const Box b = Huelle(ecken, {});
    if (b.Empty() || flaeche.Empty()) return std::nullopt;
    const bool quer = b.ymax - b.ymin > b.xmax - b.xmin;
    const double zeile = quer ? b.xmax - b.xmin : b.ymax - b.ymin;
    const double rx = quer ? 3.0 : std::max(3.0, 0.5 * zeile), ry = quer ? std::max(3.0, 0.5 * zeile) : 3.0;
    const double weiteste = std::hypot(flaeche.xmax - flaeche.xmin, flaeche.ymax - flaeche.ymin) / 3.0;
    const double schritt = std::max(zeile + 2.0, 4.0);
    std::vector<std::pair<double, Pt>> orte;
    for (double x = -weiteste; x <= weiteste; x += 0.5 * schritt)
        for (double y = -weiteste; y <= weiteste; y += 0.5 * schritt)
            if (const double d = std::hypot(x, y); d <= weiteste) orte.push_back({d, Pt{x, y}});
    std::ranges::sort(orte, {}, &std::pair<double, Pt>::first);
    std::optional<Pt> wahl;
    double wenigste = INFINITY;
    for (const auto& [abstand, o] : orte) {
        if (abstand >= wenigste) break;
        const Box k = Huelle(ecken, o);
        if (!Enthaelt(flaeche, k, 0.0)) continue;
        if (linie != nullptr && AbstandZurStrecke(k, (*linie)[0], (*linie)[1]) <= NebenDerLinie(frei, zeile))
            continue;
        if (!belegt.Frei({k.xmin - rx, k.ymin - ry, k.xmax + rx, k.ymax + ry}, 0.0) || striche.Kreuzt(k))
            continue;
        const auto f = Fuehrung(ecken, o);
        int schnitte = 0;
        if (f) {
            if (belegt.Kreuzt((*f)[0], (*f)[1]) || striche.Entlang((*f)[0], (*f)[1]) > zeile) continue;
            schnitte = striche.Schnitte((*f)[0], (*f)[1]);
            if (schnitte > 2) continue;
        }
        if (!NenntSeinenPunkt(punkte, ecken, o)) continue;
        if (const double kosten = abstand + 3.0 * zeile * schnitte; kosten < wenigste)
            wenigste = kosten, wahl = o;
    }
    return wahl;
}

// The first place beside its line of a line's name (`ecken` its corners at the anchor, pixels; the line
// from a to b in pixels, `frei` pixels on either side of it taken by the line's own band) that lies inside
// `flaeche`, keeps a few pixels off every text placed and crosses no drawn line: a few pixels off the
// line, at its middle, then step by step towards its ends, on either side, the side away from the
// middle of the picture first; then a line further out. None when all are taken: a name further off
// reads as naming whatever lies beside it.
std::optional<Pt> OrtEntlang(const Belegung& belegt, const Striche& striche, const std::array<Pt, 4>& ecken,
                             Pt a, Pt b, double frei, const Box& flaeche) {
    const Box box = Huelle(ecken, {});
    if (box.Empty()) return std::nullopt;
    const double hw = 0.5 * (box.xmax - box.xmin), hh = 0.5 * (box.ymax - box.ymin);
    const Pt mitte{box.xmin + hw, box.ymin + hh};
    const double laenge = std::hypot(b.x - a.x, b.y - a.y);
    const Pt u = laenge > 1e-9 ? Pt{(b.x - a.x) / laenge, (b.y - a.y) / laenge} : Pt{1.0, 0.0};
    Pt n{-u.y, u.x};
    // The outer side first: beside a slab's edge a name stands clear of what lies on the slab.
    const Pt m{0.5 * (a.x + b.x), 0.5 * (a.y + b.y)};
    const Pt bildMitte{0.5 * (flaeche.xmin + flaeche.xmax), 0.5 * (flaeche.ymin + flaeche.ymax)};
    if ((m.x - bildMitte.x) * n.x + (m.y - bildMitte.y) * n.y < 0.0) n = {-n.x, -n.y};
    // Half the box across the line and along it: the box's middle that far off the line just clears it.
    const double quer = hw * std::abs(n.x) + hh * std::abs(n.y);
    const double laengs = hw * std::abs(u.x) + hh * std::abs(u.y);
    const double zeile = 2.0 * hh, g = 3.0;
    const double rx = std::max(3.0, 0.5 * zeile), ry = 3.0;
    // Along the line, its middle first, out to where the box reaches half its length past the line's
    // ends (further out it would stand beside the next line).
    std::vector<double> stellen{0.5 * laenge};
    if (const double spiel = 0.5 * laenge - 0.5 * laengs; spiel > 0.0) {
        constexpr int kSchritte = 12;
        const double schritt = std::max(spiel / kSchritte, 4.0);
        for (double s = schritt; s <= spiel + 1e-9; s += schritt)
            stellen.insert(stellen.end(), {0.5 * laenge - s, 0.5 * laenge + s});
    }
    for (const double abstand : {frei + g, frei + g + zeile + 2.0})
        for (const double s : stellen)
            for (const double seite : {1.0, -1.0}) {
                const double weg = seite * (quer + abstand);
                const Pt ziel{a.x + s * u.x + weg * n.x, a.y + s * u.y + weg * n.y};
                const Pt o{ziel.x - mitte.x, ziel.y - mitte.y};
                const Box kandidat = Huelle(ecken, o);
                const Box mitAbstand{kandidat.xmin - rx, kandidat.ymin - ry, kandidat.xmax + rx,
                                     kandidat.ymax + ry};
                if (Enthaelt(flaeche, kandidat, 0.0) && belegt.Frei(mitAbstand, 0.0) &&
                    !striche.Kreuzt(kandidat))
                    return o;
            }
    return std::nullopt;
}

// Whether the point lies inside the contours (pixels) by the even-odd rule.
bool ImBereich(const std::vector<std::vector<Pt>>& konturen, Pt p) {
    bool innen = false;
    for (const std::vector<Pt>& k : konturen)
        for (std::size_t i = 0, j = k.size() - 1; i < k.size(); j = i++)
            if ((k[i].y > p.y) != (k[j].y > p.y) &&
                p.x < k[i].x + (p.y - k[i].y) / (k[j].y - k[i].y) * (k[j].x - k[i].x))
                innen = !innen;
    return innen;
}

// The place of an area's value (`ecken` its corners at the anchor, pixels; `konturen` the area in
// pixels): the first place beside its anchor, else the free place of the area nearest to the anchor,
// that lies wholly inside the area, keeps a few pixels off every text placed, crosses no drawn line and
// whose leader, if it needs one, runs through no text placed. None when the area has no such room (a plan
// too small for it).
std::optional<Pt> OrtImBereich(const Belegung& belegt, const Striche& striche, const std::array<Pt, 4>& ecken,
                               const std::vector<std::vector<Pt>>& konturen, const Box& flaeche) {
    const Box b = Huelle(ecken, {});
    if (b.Empty() || konturen.empty()) return std::nullopt;
    const double w = b.xmax - b.xmin, h = b.ymax - b.ymin;
    const double rx = std::max(3.0, 0.5 * h), ry = 3.0;
    const auto innen = [&](const Box& k) {
        const Pt mitte{0.5 * (k.xmin + k.xmax), 0.5 * (k.ymin + k.ymax)};
        for (const Pt p :
             {Pt{k.xmin, k.ymin}, Pt{k.xmax, k.ymin}, Pt{k.xmax, k.ymax}, Pt{k.xmin, k.ymax}, mitte})
            if (!ImBereich(konturen, p)) return false;
        for (const std::vector<Pt>& kontur : konturen)
            for (std::size_t i = 0, j = kontur.size() - 1; i < kontur.size(); j = i++)
                if (SegmentCrossesBox(kontur[j], kontur[i], k)) return false;
        return true;
    };
    const auto frei = [&](Pt o) {
        const Box k = Huelle(ecken, o);
        const Box mitAbstand{k.xmin - rx, k.ymin - ry, k.xmax + rx, k.ymax + ry};
        if (!Enthaelt(flaeche, k, 0.0) || !innen(k) || !belegt.Frei(mitAbstand, 0.0) || striche.Kreuzt(k))
            return false;
        // Nor a place whose leader would strike another text through (the other value on the plate).
        const auto f = Fuehrung(ecken, o);
        return !f || !belegt.Kreuzt((*f)[0], (*f)[1]);
    };
    for (const Pt o : OrteDaneben(ecken))
        if (frei(o)) return o;
    // The area's free space, nearest to the anchor first, on a grid of a quarter of the text's length
    // and half its height (coarser in a large area, so that the search stays bounded).
    Box bereich;
    for (const std::vector<Pt>& k : konturen)
        for (const Pt p : k) bereich.Add(p);
    double sx = std::max(2.0, 0.25 * w), sy = std::max(2.0, 0.5 * h);
    const double x0 = bereich.xmin - b.xmin, x1 = bereich.xmax - b.xmax;
    const double y0 = bereich.ymin - b.ymin, y1 = bereich.ymax - b.ymax;
    constexpr double kOrteHoechstens = 20000.0;
    while (x1 >= x0 && y1 >= y0 && (x1 - x0) / sx * (y1 - y0) / sy > kOrteHoechstens) sx *= 1.5, sy *= 1.5;
    std::vector<std::pair<double, Pt>> orte;
    for (double x = x0; x <= x1 + 1e-9; x += sx)
        for (double y = y0; y <= y1 + 1e-9; y += sy) orte.push_back({std::hypot(x, y), Pt{x, y}});
    std::ranges::sort(orte, {}, &std::pair<double, Pt>::first);
    for (const auto& [abstand, o] : orte)
        if (frei(o)) return o;
    return std::nullopt;
}

// The first of a few nearby places of a text box (pixels; `ecken` its corners at the anchor) that
// lies inside `flaeche` and covers nothing placed, else the free place that covers least; the box is
// then marked as placed. With `striche`, a place that also crosses no drawn line comes first, however
// far out (its leader shows whose it is): a name across a wall or a beam reads as struck through and
// as naming it. With `punkte` (a point's name) a free place counts only where the name stands nearer its
// point than any other, or far enough off for a leader. `stufe` (with `striche`): 0 or 1 when the place is
// off the lines and its leader runs through no text, 2 when its leader strikes a text through, 3 when no
// place off the lines was free.
Pt FreierOrt(Belegung& belegt, const std::array<Pt, 4>& ecken, const Box& flaeche,
             const Striche* striche = nullptr, const Punkte* punkte = nullptr, int* stufe = nullptr,
             bool nurSauber = false) {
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
    // `ohneStriche`: only a place clear of texts and lines counts, and none is kept as the least bad;
    // `fuehrung`: 0 nor one whose leader runs through a text placed or along a line, 1 nor one whose leader
    // runs through a text, 2 whatever the leader meets.
    int fuehrung = 0;
    const auto versuche = [&](Pt o2, bool ohneStriche) {
        const Box kandidat = Huelle(ecken, o2);
        // A place that would cut the text at the picture's edge is none (its own place stays the
        // fallback).
        const bool innen = Enthaelt(flaeche, kandidat, 0.0);
        if ((ohneStriche || o2.x != 0.0 || o2.y != 0.0) && !innen) return false;
        if (ohneStriche) {
            if (!belegt.Frei(kandidat) || striche->Kreuzt(kandidat)) return false;
            // Nor one whose leader would run through a text placed, or along a line for more than a line's
            // height (it would read as a piece of that line).
            if (const auto f = Fuehrung(ecken, o2);
                f && ((fuehrung < 2 && belegt.Kreuzt((*f)[0], (*f)[1])) ||
                      (fuehrung < 1 && striche->Entlang((*f)[0], (*f)[1]) > a - 2.0)))
                return false;
            if (!NenntSeinenPunkt(punkte, ecken, o2)) return false;
            bester = o2;
            return true;
        }
        if (innen && belegt.Frei(kandidat) && NenntSeinenPunkt(punkte, ecken, o2)) {
            bester = o2;
            return true;
        }
        const double u = belegt.Ueberdeckt(kandidat, 0.0, wenigste);
        if (u < wenigste) wenigste = u, bester = o2;
        return false;
    };
    // The rings close by, then line by line further out, then the nearest place anywhere in the
    // picture, a line across and half the text along apart.
    const auto suche = [&](bool ohneStriche) {
        // (Once a leader may meet a text or run along a line, the place is chosen by what its leader
        // crosses, below, not as the first that is free.)
        if (!ohneStriche || fuehrung == 0) {
            for (const Pt o2 : orte)
                if (versuche(o2, ohneStriche)) return true;
            // In a crowded picture further out, line by line, rather than over another text.
            for (int r = 5; r <= 10; ++r)
                for (const double entlang : {0.0, l, -l, 2.0 * l, -2.0 * l})
                    if (versuche(ort(r * a, entlang), ohneStriche) ||
                        versuche(ort(-r * a, entlang), ohneStriche))
                        return true;
        }
        // Still none: the nearest free place anywhere in the picture (the leader shows whose it is); a
        // text over another reads as neither.
        if (flaeche.Empty()) return false;
        // Off the lines along the text by a line's height too: in a narrow picture the places half the
        // text apart left none where its leader passes beside the texts placed.
        const double laengs = ohneStriche ? a : 0.5 * l;
        double sx = std::max(quer ? a : laengs, 1.0), sy = std::max(quer ? laengs : a, 1.0);
        const double x0 = flaeche.xmin - b.xmin, x1 = flaeche.xmax - b.xmax;
        const double y0 = flaeche.ymin - b.ymin, y1 = flaeche.ymax - b.ymax;
        if (x1 < x0 || y1 < y0) return false;
        constexpr double kOrteHoechstens = 40000.0;
        if (ohneStriche)
            while ((x1 - x0) / sx * (y1 - y0) / sy >= kOrteHoechstens) sx *= 1.5, sy *= 1.5;
        if ((x1 - x0) / sx * (y1 - y0) / sy >= kOrteHoechstens) return false;
        std::vector<std::pair<double, Pt>> weitere;
        for (double x = x0; x <= x1; x += sx)
            for (double y = y0; y <= y1; y += sy) weitere.push_back({std::hypot(x, y), Pt{x, y}});
        std::sort(weitere.begin(), weitere.end(),
                  [](const auto& p, const auto& q) { return p.first < q.first; });
        if (!ohneStriche) {
            for (const auto& [abstand, o2] : weitere)
                if (versuche(o2, false)) return true;
            return false;
        }
        // Off the lines, near and with a leader across few lines (each line crossed counts as three
        // lines further away: a long leader across the drawing reads as a line of it); with a leader
        // that also keeps off the lines no further than a third of the picture's diagonal. A leader
        // through a text strikes it through as a line of the drawing would: anywhere in the picture
        // rather than that.
        const double diagonale = std::hypot(flaeche.xmax - flaeche.xmin, flaeche.ymax - flaeche.ymin);
        const double weiteste = fuehrung < 1 ? diagonale / 3.0 : diagonale;
        const double zeile = quer ? b.xmax - b.xmin : b.ymax - b.ymin;
        std::optional<Pt> wahl;
        double wenigste = INFINITY;
        for (const auto& [abstand, o2] : weitere) {
            if (abstand > weiteste || abstand >= wenigste) break;
            if (!versuche(o2, true)) continue;
            const auto f = Fuehrung(ecken, o2);
            // A leader along a line for more than a line's height counts as three lines crossed.
            const double kosten = abstand + 3.0 * zeile *
                                                (f ? striche->Schnitte((*f)[0], (*f)[1]) +
                                                         (striche->Entlang((*f)[0], (*f)[1]) > zeile ? 3 : 0)
                                                   : 0);
            if (kosten < wenigste) wenigste = kosten, wahl = o2;
        }
        if (wahl) bester = *wahl;
        return wahl.has_value();
    };
    // Off the lines with a leader that runs through no text and along no line, else through no text,
    // else off the lines whatever the leader crosses (a leader across a name still shows whose it is; a
    // name across a line reads as struck through), else the least covered place.
    bool gefunden = false;
    if (striche != nullptr)
        for (fuehrung = 0; fuehrung <= 2 && !gefunden; ++fuehrung) gefunden = suche(true);
    if (stufe != nullptr) *stufe = gefunden ? fuehrung - 1 : 3;
    if (!gefunden) suche(false);
    if (!nurSauber || (gefunden && fuehrung - 1 < 2)) belegt.Setze(Huelle(ecken, bester));
    return bester;
}

// The contours of an area's value (CVistra2D::DrawAreaText) in pixels.
std::vector<std::vector<Pt>> KonturenImBild(const Object2D& o, const ViewTransform& view) {
    std::vector<std::vector<Pt>> konturen;
    for (const std::vector<Pt>& k : o.within) {
        std::vector<Pt>& pk = konturen.emplace_back();
        for (const Pt p : k) pk.push_back(view.ToPixel(p));
    }
    return konturen;
}

// At most this many areas' values are placed off their areas before all others (below).
constexpr std::size_t kVorabHoechstens = 8;

std::vector<Pt> Platziere(const Scene2D& scene, const ViewTransform& view, double fontScale, bool weglassen) {
    const auto& objekte = scene.Objects();
    const Punkte punkte(scene, view);
    const Box flaeche{0.0, 0.0, view.Width(), view.Height()};
    const auto zuPlatzieren = [&](const Object2D& o) {
        return Beweglich(o) && scene.LayerShown(o.layer) && !o.text.text.empty();
    };
    const std::size_t arbeit =
        kArbeitGrund + kArbeitJeText * static_cast<std::size_t>(std::ranges::count_if(objekte, zuPlatzieren));
    // The first object that draws a line.
    std::size_t ersterStrich = objekte.size();
    for (std::size_t i = 0; i < objekte.size() && ersterStrich == objekte.size(); ++i)
        if (scene.LayerShown(objekte[i].layer) && !objekte[i].Points().empty()) {
            const ObjectKind k = objekte[i].kind;
            const bool gefuellt = objekte[i].ShownPen().Fills();
            if (k == ObjectKind::Line || k == ObjectKind::Polyline || k == ObjectKind::Arrow ||
                ((k == ObjectKind::Polygon || k == ObjectKind::Circle || k == ObjectKind::Arc) && !gefuellt))
                ersterStrich = i;
        }
    // One placing of all texts. `vorab`: areas' values placed off their areas, before all others.
    // `durchgestrichen`: the areas' values that found no place but one whose leader strikes another text
    // through, or one on the lines.
    // `getan`: the comparisons it made.
    const auto platziere = [&](const std::vector<std::size_t>& vorab,
                               std::vector<std::size_t>& durchgestrichen, std::size_t& getan) {
        std::vector<Pt> versatz(objekte.size());
        Belegung belegt;
        Striche striche(scene, view);
        const std::size_t punkteVorher = punkte.Vergleiche();
        // The axis cross in the lower left corner is drawn over everything: a label there would be
        // crossed out ("5.31" under the Y arrow).
        if (const Box achsen = AxisCrossBox(scene, view); !achsen.Empty()) belegt.Setze(achsen);
        // A dimension's value and lines are drawn where they stand: a label over "8.00" reads as part of
        // the measure, one across its line as struck through.
        for (const Object2D& o : objekte)
            if (o.kind == ObjectKind::Dimension && scene.LayerShown(o.layer) && o.Points().size() >= 2) {
                const DimensionMarks mass = MeasureDimensionMarks(o, view, fontScale);
                for (const auto& [a, b] : mass.strokes) striche.Setze(a, b);
                if (!o.text.text.empty())
                    if (const Box b = Huelle(mass.textBox, {}); !b.Empty()) belegt.Setze(b);
            }
        // Texts that stay where drawn (sized in drawing units, as a raster's values in their cells, or
        // leader texts) take their places first: a label moved onto one would hide both.
        for (const Object2D& o : objekte)
            if (o.kind == ObjectKind::Text && !Beweglich(o) && scene.LayerShown(o.layer) &&
                !o.text.text.empty())
                if (const Box b = Huelle(TextBox(o, view, fontScale), {}); !b.Empty()) belegt.Setze(b);
        // The texts that must be read (kept ones: a verdict, a load's value on its plate) take their places
        // first, the others in the order drawn.
        // Among the kept ones an area's values come first: they must stand on their areas, while a kept
        // value of a line or a point may be led to its arrow from wherever a place is free.
        std::vector<std::size_t> reihe = vorab;
        for (const int rang : {0, 1, 2})
            for (std::size_t i = 0; i < objekte.size(); ++i) {
                const Object2D& o = objekte[i];
                const int r = !o.text.kept ? 2 : o.within.empty() ? 1 : 0;
                if (r == rang && std::ranges::find(vorab, i) == vorab.end()) reihe.push_back(i);
            }
        for (const std::size_t i : reihe) {
            const Object2D& o = objekte[i];
            if (!zuPlatzieren(o)) continue;
            if (belegt.Vergleiche() + striche.Vergleiche() + punkte.Vergleiche() - punkteVorher > arbeit) {
                versatz[i] = kWeggelassen;
                continue;
            }
            const std::array<Pt, 4> ecken = TextBox(o, view, fontScale);
            if (Huelle(ecken, {}).Empty()) continue;
            if (o.along) {
                // A line's name beside its line, or not at all.
                const Pt a = view.ToPixel(o.along->ends[0]), b = view.ToPixel(o.along->ends[1]);
                const std::optional<Pt> ort =
                    IsFinite(a) && IsFinite(b)
                        ? OrtEntlang(belegt, striche, ecken, a, b, o.along->clearance * view.Scale(), flaeche)
                        : std::nullopt;
                if (ort) {
                    versatz[i] = *ort;
                    belegt.Setze(Huelle(ecken, *ort));
                    continue;
                }
                // No room beside its line: led off to a free place within reach, else left out.
                const std::array<Pt, 2> linie{a, b};
                const std::optional<Pt> abseits =
                    IsFinite(a) && IsFinite(b) ? OrtInReichweite(belegt, striche, ecken, flaeche, nullptr,
                                                                 &linie, o.along->clearance * view.Scale())
                                               : std::nullopt;
                versatz[i] = abseits ? *abseits : kWeggelassen;
                if (abseits) {
                    belegt.Setze(Huelle(ecken, *abseits));
                    if (const auto f = Fuehrung(ecken, *abseits)) striche.Setze((*f)[0], (*f)[1]);
                }
                continue;
            }
            if (std::ranges::find(vorab, i) != vorab.end()) {
                // Off its area, where a leader reaches its arrow past the values that stand on the area
                // afterwards (they keep off the leader): two values on a small plate, one above and one
                // below the arrows, left the third no way to them but through one of them.
                Belegung ohneBereich = belegt;
                Box bereich;
                for (const std::vector<Pt>& k : KonturenImBild(o, view))
                    for (const Pt p : k) bereich.Add(p);
                ohneBereich.Setze(bereich);
                int stufe = 0;
                versatz[i] = FreierOrt(ohneBereich, ecken, flaeche, &striche, nullptr, &stufe);
                if (stufe >= 2)
                    versatz[i] = FreierOrt(belegt, ecken, flaeche, &striche, nullptr, &stufe);
                else
                    belegt.Setze(Huelle(ecken, versatz[i]));
                if (stufe >= 2) durchgestrichen.push_back(i);
                if (const auto f = Fuehrung(ecken, versatz[i])) striche.Setze((*f)[0], (*f)[1]);
                continue;
            }
            if (!o.within.empty()) {
                if (const std::optional<Pt> ort =
                        OrtImBereich(belegt, striche, ecken, KonturenImBild(o, view), flaeche)) {
                    versatz[i] = *ort;
                    belegt.Setze(Huelle(ecken, *ort));
                    if (const auto f = Fuehrung(ecken, *ort)) striche.Setze((*f)[0], (*f)[1]);
                    continue;
                }
            }
            // A point's name: the dots it must stand nearer to its own point than to.
            const Punkte* eigenerPunkt = o.within.empty() && punkte.AmPunkt(ecken[0]) ? &punkte : nullptr;
            if (const std::optional<Pt> daneben = OrtDaneben(belegt, striche, ecken, flaeche, eigenerPunkt)) {
                versatz[i] = *daneben;
                belegt.Setze(Huelle(ecken, *daneben));
            } else if (weglassen && !o.text.kept) {
                // On the crowded screen a label without room beside its object is led off to a free place
                // within reach (the plan's margins are mostly empty), else left out.
                const std::optional<Pt> abseits =
                    OrtInReichweite(belegt, striche, ecken, flaeche, eigenerPunkt);
                if (!abseits) {
                    versatz[i] = kWeggelassen;
                    continue;
                }
                versatz[i] = *abseits;
                belegt.Setze(Huelle(ecken, *abseits));
            } else {
                // A printed picture shows every label. One drawn after the lines (a line's, wall's or
                // plate's name, which may stand anywhere along its object) that finds no place beside its
                // object is moved further out, with a leader, to a place off the lines before any across a
                // line: across a wall or a beam it reads as struck through and as naming it. Those drawn
                // before the lines (a point's name, a load's value) mean nothing away from their place
                // and take the nearest free one; on the crowded screen, where the lines stand close, an
                // area's value with no room on its area goes off the lines with a leader to its arrow.
                const bool abseits = i > ersterStrich || (weglassen && (!o.within.empty() || o.text.kept));
                // On the crowded screen a line's or point's value without a clean place is left out: the
                // place it would take stays free for the others.
                const bool nurSauber = weglassen && abseits && o.within.empty() && o.text.kept;
                int stufe = 0;
                versatz[i] = FreierOrt(belegt, ecken, flaeche, abseits ? &striche : nullptr, eigenerPunkt,
                                       &stufe, nurSauber);
                if (abseits && stufe >= 2 && (!o.within.empty() || (weglassen && o.text.kept))) {
                    durchgestrichen.push_back(i);
                    if (nurSauber) continue;
                }
            }
            // Its leader is a line the texts placed after it keep off.
            if (const auto f = Fuehrung(ecken, versatz[i])) striche.Setze((*f)[0], (*f)[1]);
        }
        getan = belegt.Vergleiche() + striche.Vergleiche() + punkte.Vergleiche() - punkteVorher;
        return versatz;
    };
    // An area's value that finds no place but across a line or a text (a leader through a text strikes it
    // through) is placed again off its area before the others (the last such first), as long as that
    // leaves another to place so; the placing that strikes fewest through is kept.
    std::vector<std::size_t> vorab;
    std::vector<Pt> beste;
    std::vector<std::size_t> bestesDurchgestrichen;
    std::size_t wenigste = std::numeric_limits<std::size_t>::max();
    for (;;) {
        std::vector<std::size_t> durchgestrichen;
        std::size_t getan = 0;
        std::vector<Pt> versatz = platziere(vorab, durchgestrichen, getan);
        if (durchgestrichen.size() < wenigste) {
            wenigste = durchgestrichen.size();
            beste = std::move(versatz);
            bestesDurchgestrichen = durchgestrichen;
        }
        const auto neu = std::ranges::find_if(
            durchgestrichen, [&](std::size_t i) { return std::ranges::find(vorab, i) == vorab.end(); });
        // (A picture whose placing is much work is placed once: its labels are left out by the work.)
        if (wenigste == 0 || neu == durchgestrichen.end() || vorab.size() >= kVorabHoechstens ||
            getan > kArbeitGrund / 4)
            break;
        vorab.insert(vorab.begin(), *neu);
    }
    // On the crowded screen a value that has no place but one that strikes a text through, or stands on
    // the lines, is left out (the status line counts it: a larger view shows it) rather than misread.
    if (weglassen)
        for (const std::size_t i : bestesDurchgestrichen) beste[i] = kWeggelassen;
    return beste;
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

// `weglassen`: crowded labels are left out (the screen's preview, or a picture too full to place).
LabelLayout Anordnung(const Scene2D& scene, double width, double height, double fontScale, bool place,
                      bool weglassen) {
    const std::vector<Pt> keiner(scene.Objects().size());
    const auto fertig = [&](const ViewTransform& view, const Box& umfang) {
        LabelLayout l{view, place ? Platziere(scene, view, fontScale, weglassen) : keiner, umfang};
        l.leftOut = static_cast<std::size_t>(std::ranges::count_if(l.offsets, LeftOut));
        return l;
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
    if (weglassen && !geometrie.Empty()) {
        const double allein = ViewTransform(scene.Coordinates(), FitWindow(geometrie), width, height).Scale();
        if (view.Scale() < kGeometrieAnteil * allein) {
            // The labels that do not fit beside their objects in this window are left out.
            const double f = 0.5 / kGeometrieAnteil;
            const double cx = 0.5 * (geometrie.xmin + geometrie.xmax),
                         cy = 0.5 * (geometrie.ymin + geometrie.ymax);
            const double dx = geometrie.xmax - geometrie.xmin, dy = geometrie.ymax - geometrie.ymin;
            alles = {cx - f * dx, cy - f * dy, cx + f * dx, cy + f * dy};
            view = ViewTransform(scene.Coordinates(), FitWindow(alles), width, height);
        }
    }
    return fertig(view, alles);
}

}  // namespace

LabelLayout LayOutLabels(const Scene2D& scene, double width, double height, double fontScale, bool place) {
    const ScopedMinimumTextPixels mindestens(scene.MinimumTextPixels());
    const bool weglassen = scene.CrowdedLabelsLeftOut();
    LabelLayout l = Anordnung(scene, width, height, fontScale, place, weglassen);
    // A picture too full to place its labels (thousands of them) had its window fitted to every label
    // at its anchor, which shrank the drawing to a dot under a pile of texts: it is drawn as the
    // screen's preview draws a crowded plan, the drawing kept large and the labels that find no free
    // place beside their objects left out.
    // (A line's name without room beside its line is left out in every picture: no sign of a full one.)
    const auto voll = [&] {
        for (std::size_t i = 0; i < l.offsets.size(); ++i)
            if (LeftOut(l.offsets[i]) && !scene.Objects()[i].along) return true;
        return false;
    };
    if (place && !weglassen && l.leftOut > 0 && !scene.WindowSet() && voll())
        l = Anordnung(scene, width, height, fontScale, place, true);
    return l;
}

bool LeftOut(Pt offset) {
    return std::isnan(offset.x) || std::isnan(offset.y);
}

bool SegmentCrossesBox(Pt a, Pt b, const Box& box) {
    if (box.Empty() || !IsFinite(a) || !IsFinite(b)) return false;
    // Liang-Barsky: the part of the segment inside the box, strictly inside so that a line along
    // an edge of the box does not count.
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - box.xmin, box.xmax - a.x, a.y - box.ymin, box.ymax - a.y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] <= 0.0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

std::vector<std::array<Pt, 2>> DrawnStrokes(const Scene2D& scene, const ViewTransform& view) {
    std::vector<std::array<Pt, 2>> out;
    const auto strecke = [&](Pt a, Pt b) {
        const Pt p = view.ToPixel(a), q = view.ToPixel(b);
        if (IsFinite(p) && IsFinite(q)) out.push_back({p, q});
    };
    const auto kurve = [&](const std::vector<Pt>& punkte, bool zu) {
        for (std::size_t k = 1; k < punkte.size(); ++k) strecke(punkte[k - 1], punkte[k]);
        if (zu && punkte.size() > 2) strecke(punkte.back(), punkte.front());
    };
    // A circle or arc as 32 chords to the full turn.
    const auto bogen = [&](Pt m, double r, double von, double bis) {
        if (!(r > 0.0)) return;
        const int n = std::max(2, static_cast<int>(std::ceil(32.0 * (bis - von) / (2.0 * std::numbers::pi))));
        Pt vorher{m.x + r * std::cos(von), m.y + r * std::sin(von)};
        for (int k = 1; k <= n; ++k) {
            const double w = von + (bis - von) * k / n;
            const Pt p{m.x + r * std::cos(w), m.y + r * std::sin(w)};
            strecke(vorher, p);
            vorher = p;
        }
    };
    for (const Object2D& o : scene.Objects()) {
        if (!scene.LayerShown(o.layer) || o.Points().empty()) continue;
        const bool gefuellt = o.ShownPen().Fills();
        switch (o.kind) {
            case ObjectKind::Line:
            case ObjectKind::Polyline:
                kurve(o.Points(), false);
                break;
            case ObjectKind::Polygon:
                if (!gefuellt)
                    for (const auto& c : o.contours) kurve(c, true);
                break;
            case ObjectKind::Arrow:
                if (o.Points().size() >= 2) strecke(o.Points()[0], o.Points()[1]);
                break;
            case ObjectKind::Circle:
                if (!gefuellt) bogen(o.Points()[0], o.radius, 0.0, 2.0 * std::numbers::pi);
                break;
            case ObjectKind::Arc: {
                if (gefuellt || o.Points().size() < 3) break;
                const Pt m = o.Points()[0], s = o.Points()[1], e = o.Points()[2];
                const double r = std::hypot(s.x - m.x, s.y - m.y);
                const double von = std::atan2(s.y - m.y, s.x - m.x);
                double bis = std::atan2(e.y - m.y, e.x - m.x);
                while (bis <= von) bis += 2.0 * std::numbers::pi;
                bogen(m, r, von, bis);
                break;
            }
            default:
                break;
        }
    }
    return out;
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
        if ((v.x == 0.0 && v.y == 0.0) || LeftOut(v) || !Beweglich(o) || !scene.LayerShown(o.layer) ||
            o.text.text.empty())
            continue;
        std::array<Pt, 4> ecken = TextBox(o, view, fontScale);
        for (Pt& p : ecken) p = {p.x + v.x, p.y + v.y};
        // A line's name beside its line shows whose it is; only one led off from it has a leader.
        if (o.along) {
            const Box b = Huelle(ecken, {});
            const double zeile = std::hypot(ecken[3].x - ecken[0].x, ecken[3].y - ecken[0].y);
            if (AbstandZurStrecke(b, view.ToPixel(o.along->ends[0]), view.ToPixel(o.along->ends[1])) <=
                NebenDerLinie(o.along->clearance * view.Scale(), zeile))
                continue;
        }
        if (const auto l = LeaderLine(ecken, view.ToPixel(o.Points()[0])))
            out.push_back({i, (*l)[0], (*l)[1]});
    }
    return out;
}

std::vector<PlacedText> PlacedTexts(const Scene2D& scene, const LabelLayout& layout, double fontScale) {
    const ScopedMinimumTextPixels mindestens(scene.MinimumTextPixels());
    std::vector<PlacedText> out;
    const auto& objekte = scene.Objects();
    for (std::size_t i = 0; i < objekte.size(); ++i) {
        const Object2D& o = objekte[i];
        if (o.kind != ObjectKind::Text || !scene.LayerShown(o.layer)) continue;
        const Pt v = i < layout.offsets.size() ? layout.offsets[i] : Pt{};
        if (LeftOut(v)) continue;
        std::array<Pt, 4> ecken = TextBox(o, layout.view, fontScale);
        for (Pt& p : ecken) p = {p.x + v.x, p.y + v.y};
        out.push_back({i, ecken});
    }
    return out;
}

}  // namespace vistra
