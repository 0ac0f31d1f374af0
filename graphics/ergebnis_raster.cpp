#include "graphics/ergebnis_raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graphics/modell_grenzen.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"

namespace kelf::grafik {

namespace {

constexpr double kZugabe = 0.00001;  // m a node may lie outside a cell and still belong to it
// Grids larger than this are refused as input errors (a spacing far below the slab's size).
constexpr double kMaxZellen = 4.0e6;
// Where a cell is probed for slab, as fractions of its sides: just inside its borders and its middle.
constexpr double kProben[] = {0.01, 0.5, 0.99};

int Anzahl(double laenge, double schritt) {
    const double n = laenge / schritt + 0.999;
    if (!std::isfinite(n) || n < 0.0 || n > kMaxZellen) return -1;
    return static_cast<int>(n);
}

}  // namespace

RasterGitter GitterFuer(const CKelfData& model, double dx, double dy) {
    RasterGitter g;
    const ModellGrenzen b = CalcExtents(model, false);
    if (b.leer || !(dx > 0.0) || !(dy > 0.0) || !std::isfinite(dx) || !std::isfinite(dy)) return g;
    const int nx = Anzahl(b.XMax - b.XMin, dx), ny = Anzahl(b.YMax - b.YMin, dy);
    if (nx < 1 || ny < 1 || static_cast<double>(nx) * ny > kMaxZellen) return g;
    g = {b.XMin, b.YMin, dx, dy, nx, ny, true};
    return g;
}

void ErgebnisRaster::Leeren() {
    gitter_ = {};
    knoten_.clear();
    gezeigt_.clear();
    gueltig_ = false;
}

bool ErgebnisRaster::Gezeigt(int k) const {
    return gueltig_ && k >= 0 && static_cast<std::size_t>(k) < gezeigt_.size() && gezeigt_[k] == 1;
}

const std::vector<std::int32_t>& ErgebnisRaster::Knoten(int k) const {
    static const std::vector<std::int32_t> kLeer;
    if (!gueltig_ || k < 0 || static_cast<std::size_t>(k) >= knoten_.size()) return kLeer;
    return knoten_[static_cast<std::size_t>(k)];
}

void ErgebnisRaster::Sicherstellen(const CKelfData& model, const RasterGitter& gitter,
                                   const RasterFortschritt& fortschritt) {
    if (!PasstZu(gitter)) Erzeugen(model, gitter, fortschritt);
}

void ErgebnisRaster::Erzeugen(const CKelfData& model, const RasterGitter& g,
                              const RasterFortschritt& fortschritt) {
    Leeren();
    if (!g.gueltig) return;
    ++erzeugungen_;
    const int zellen = g.Zellen();
    // Whether a cell covers slab: one of its probe points (the centre and points just inside its
    // corners and edges) lies on a plate and in none of its holes. A corner or an edge on the slab's
    // border alone does not make a cell of the slab: at a re-entrant corner such a cell lies outside.
    std::vector<std::int8_t> flaeche(static_cast<std::size_t>(zellen), 0);
    std::vector<Umriss> platten, loecher;
    for (const CKelfRegion& r : model.Regionen) {
        Umriss u = UmrissVon(model, r);
        if (!u.Gueltig()) continue;
        (r.IstLoch() ? loecher : platten).push_back(std::move(u));
    }
    const auto aufPlatte = [&](const EbenenPunkt& p) {
        return std::any_of(platten.begin(), platten.end(), [&](const Umriss& u) { return u.Innen(p); }) &&
               std::none_of(loecher.begin(), loecher.end(), [&](const Umriss& u) { return u.Innen(p); });
    };
    for (int k = 0; k < zellen; ++k) {
        const double xa = g.x0 + (k / g.ny) * g.dx, ya = g.y0 + (k % g.ny) * g.dy;
        for (const double fx : kProben)
            for (const double fy : kProben)
                if (flaeche[k] == 0 && aufPlatte({xa + fx * g.dx, ya + fy * g.dy})) flaeche[k] = 1;
    }
    // -1 not shown, 0 on the slab, 1 holds nodes.
    std::vector<std::int8_t> status(static_cast<std::size_t>(zellen), -1);
    for (int k = 0; k < zellen; ++k)
        if (flaeche[k] == 1) status[k] = 0;
    knoten_.assign(static_cast<std::size_t>(zellen), {});
    const int n = static_cast<int>(model.FEKnoten.size());
    // Each node goes to the cells whose enlarged rectangle holds it, in node order: to every such
    // cell on the slab, and to a cell off it only when it lies inside that cell, not on its border.
    for (int p = 0; p < n; ++p) {
        const CKelfFEKnoten& kn = model.FEKnoten[static_cast<std::size_t>(p)];
        if (!std::isfinite(kn.x) || !std::isfinite(kn.y)) continue;
        const double u = (kn.x - g.x0) / g.dx, v = (kn.y - g.y0) / g.dy;
        const double zu = kZugabe / g.dx, zv = kZugabe / g.dy;
        const int i0 = std::max(0, static_cast<int>(std::ceil(u - zu - 1.0))),
                  i1 = std::min(g.nx - 1, static_cast<int>(std::floor(u + zu)));
        const int j0 = std::max(0, static_cast<int>(std::ceil(v - zv - 1.0))),
                  j1 = std::min(g.ny - 1, static_cast<int>(std::floor(v + zv)));
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) {
                const double xa = g.x0 + i * g.dx, ya = g.y0 + j * g.dy;
                if (kn.x < xa - kZugabe || kn.x > xa + g.dx + kZugabe || kn.y < ya - kZugabe ||
                    kn.y > ya + g.dy + kZugabe)
                    continue;
                const int k = i * g.ny + j;
                const bool innen = kn.x > xa + kZugabe && kn.x < xa + g.dx - kZugabe && kn.y > ya + kZugabe &&
                                   kn.y < ya + g.dy - kZugabe;
                if (flaeche[k] == 0 && !innen) continue;
                knoten_[static_cast<std::size_t>(k)].push_back(p);
                status[k] = 1;
            }
    }
    for (int k = 0; k < zellen; ++k) {
        if (fortschritt) fortschritt(k + 1, zellen);
        if (status[k] == 0 && n > 0) {
            const double cx = g.x0 + (k / g.ny + 0.5) * g.dx, cy = g.y0 + (k % g.ny + 0.5) * g.dy;
            double best = std::numeric_limits<double>::infinity();
            int wahl = 0;
            for (int p = 0; p < n; ++p) {
                const CKelfFEKnoten& kn = model.FEKnoten[static_cast<std::size_t>(p)];
                const double d = std::hypot(kn.x - cx, kn.y - cy);
                if (d < best) best = d, wahl = p;
            }
            knoten_[static_cast<std::size_t>(k)].push_back(wahl);
            status[k] = 1;
        }
    }
    gezeigt_.assign(status.begin(), status.end());
    for (auto& s : gezeigt_) s = s == 1 ? 1 : 0;
    gitter_ = g;
    gueltig_ = true;
}

std::vector<double> ErgebnisRaster::Werte(std::span<const double> werte) const {
    std::vector<double> zellen(gueltig_ ? static_cast<std::size_t>(gitter_.Zellen()) : 0u, 0.0);
    for (std::size_t k = 0; k < zellen.size(); ++k) {
        if (gezeigt_[k] != 1) continue;
        double v = 0.0;
        for (const std::int32_t p : knoten_[k]) {
            if (p < 0 || static_cast<std::size_t>(p) >= werte.size()) continue;
            const double w = werte[static_cast<std::size_t>(p)];
            // A node not designed (NaN) leaves the cell without a value: the largest of the others
            // would pass for its requirement.
            if (std::isnan(w)) {
                v = w;
                break;
            }
            if (std::fabs(w) > std::fabs(v)) v = w;
        }
        zellen[k] = v;
    }
    return zellen;
}

}  // namespace kelf::grafik
