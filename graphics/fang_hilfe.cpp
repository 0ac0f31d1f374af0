#include "graphics/fang_hilfe.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Half away from zero to a multiple of the pitch; a quotient beyond 32 bits keeps the coordinate.
double Runde(double v, double pitch) {
    const double q = v / pitch + (v >= 0.0 ? 0.5 : -0.5);
    if (!std::isfinite(q) || std::fabs(q) >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return v;
    return pitch * static_cast<double>(static_cast<std::int32_t>(q));
}

}  // namespace

void CSnapHelper::RemoveAll() {
    m_x.clear();
    m_y.clear();
    m_art.clear();
    m_raster = 0.0;
    m_fangradius = 0.1;
}

void CSnapHelper::AddPoint(double x, double y, int kind) {
    m_x.push_back(x);
    m_y.push_back(y);
    m_art.push_back(kind);
}

int CSnapHelper::Snap(double x, double y, double* sx, double* sy) const {
    std::size_t treffer = m_x.size();
    double abstand = 0.0;
    for (std::size_t i = 0; i < m_x.size(); ++i) {
        const double d = std::hypot(x - m_x[i], y - m_y[i]);
        if (d < m_fangradius && (treffer == m_x.size() || d < abstand)) {
            treffer = i;
            abstand = d;
        }
    }
    const bool ziel = treffer < m_x.size();
    if (m_raster != 0.0 && (!ziel || abstand > m_raster)) {
        *sx = Runde(x, m_raster);
        *sy = Runde(y, m_raster);
        return kRaster;
    }
    if (!ziel) {
        *sx = x;
        *sy = y;
        return kNichts;
    }
    *sx = m_x[treffer];
    *sy = m_y[treffer];
    return m_art[treffer];
}
