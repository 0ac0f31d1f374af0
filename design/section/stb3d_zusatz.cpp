// Auxiliary polygon of the section and the table of its partial sections.
#include <cmath>
#include <span>

#include "design/section/querschnitt_formen.h"
#include "design/section/stb3d.h"

namespace design {

// Stores a section's auxiliary polygon with its area and perimeter, converted from cm to m² and m,
// and copies the partial-section table into three parallel arrays where one index means one
// partial section.
int CSTB3D::SetzeZusatzpolygon(const Zusatzpolygon& p) {
    // A rejected count returns before any member changes, so the previous polygon stays in force.
    if (p.anzahl < 0 || p.anzahl > Zusatzpolygon::kMaxPunkte) return -1;
    m_zusatz = p;
    const auto n = static_cast<std::size_t>(p.anzahl);
    double umfang = 0.0;
    const double flaeche = n > 0 ? Polygonflaeche(std::span<const double>(p.y.data(), n),
                                                  std::span<const double>(p.z.data(), n), &umfang)
                                 : 0.0;
    // A 30 x 50 cm rectangle has 1500 cm², stored as 0.15 m².
    m_zusatzFlaeche = std::fabs(flaeche) * 1e-4;
    m_zusatzUmfang = std::fabs(umfang) * 0.01;
    return 0;
}

void CSTB3D::HoleTeilquerschnitte(std::span<int, kMaxTeilquerschnitte> npkt,
                                  std::span<int, kMaxTeilquerschnitte> ipa,
                                  std::span<int, kMaxTeilquerschnitte> typ) const {
    for (std::size_t i = 0; i < m_tq.size(); ++i) {
        npkt[i] = m_tq[i].npkt;
        ipa[i] = m_tq[i].ipa;
        typ[i] = m_tq[i].typ;
    }
}

}  // namespace design
