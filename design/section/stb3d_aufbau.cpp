// Set-up of the section: materials, partial sections, section values.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "design/section/querschnitt_formen.h"
#include "design/section/stb3d.h"

namespace design {

namespace {
// Coordinates enter in cm and are kept in m. Bar areas pass through unscaled, so they have to
// arrive in m² already; AsBewehrung later turns them into cm² by 1e4.
constexpr double kCmZuM = 0.01;
constexpr double kCm2ZuM2 = 1e-4;
constexpr double kUngesetzteFlaeche = -1e8;  // bar areas below this are unset markers of the callers
constexpr double kEModulNachReset = 34000.0;
}  // namespace

const char* StbStatusText(int status) {
    switch (status) {
        case STB_OK:
            return "ok";
        case STB_UNGUELTIGE_ART:
            return "mode 1 needs kind 1 or 2";
        case STB_UNGUELTIGE_EINGABE:
            return "invalid section or call";
        case STB_GRENZDEHNUNG:
            return "no strain state within the strain limits";
        case STB_QUERSCHNITT_ZU_KLEIN:
            return "section too small: maximum reinforcement ratio not sufficient";
        case STB_NICHT_KONVERGIERT:
            return "iteration did not converge";
        default:
            return "?";
    }
}

CSTB3D::CSTB3D()
    : m_ultimativSchluessel(kUltimativSaetze * kUltimativWege),
      m_ultimativ(kUltimativSaetze * kUltimativWege) {
    m_nmat = kMaxMaterialien;  // the first reset derives every material record
    Zuruecksetzen();
}

// The index doubles as a command: -1 clears the section, -2 sorts the materials into concrete and
// steel and sets the strain limits, 1 to kMaxMaterialien stores a record. An index above the range
// gives -1; 0 and values below -2 are ignored with 0.
int CSTB3D::SetzeMaterial(int index, const QuerschnittsMaterial& m) {
    if (index == -1) {
        // Entries beyond those written hold their reset values already.
        for (int i = 0; i < m_tqBelegt; ++i) {
            auto& tq = m_tq[static_cast<std::size_t>(i)];
            // The design group number outlives the reset; the other fields of the record go back
            // to their defaults.
            const int gruppe = tq.exbemgr;
            tq = Teilquerschnitt{};
            tq.exbemgr = gruppe;
        }
        std::fill_n(m_pkt.begin(), m_pktBelegt, Punktdaten{});
        static const Materialdaten leer = [] {
            Materialdaten md;
            md.Ableiten();
            return md;
        }();
        // This needs the old material count, so m_nmat may only be zeroed after it. In the
        // constructor the count is the maximum, which fills the whole table.
        std::fill_n(m_mat.begin(), m_nmat, leer);
        m_tqBelegt = 0;
        m_pktBelegt = 0;
        // Entering subsections only raises the extents and adds to the concrete area, so without
        // this a new section would inherit the size of the previous one.
        m_betonflaeche = m_hoehe = m_ymax = m_zmax = 0.0;
        m_y0ref = m_z0ref = 0.0;
        m_nqgr = 0;
        m_nmat = 0;
        m_auswertung = 1;
        VergissExtremwerte();
        m_hatErgebnis = false;
        m_emodul1 = kEModulNachReset;
        return 0;
    }
    if (index == -2) {
        VergissExtremwerte();
        if (m_nmat == 0) return -2;
        bool beton = false, stahl = false;
        for (int i = 0; i < m_nmat; ++i) {
            auto& md = m_mat[static_cast<std::size_t>(i)];
            // Concrete is recognised by unequal strains on the two sides: eps_c = -2 with eps_t =
            // 0 gives 2 > 0, concrete; -2.5 with 2.5 gives 2.5 > 2.5, false, so steel. The first
            // material of each kind supplies the strain limits, later ones change nothing.
            md.beton = std::fabs(md.m.eps_c) > md.m.eps_t;
            if (md.beton && !beton) {
                m_epscu = md.m.eps_u;
                m_epsc2 = md.m.eps_c;
            }
            if (!md.beton && !stahl) m_epssu = md.m.eps_u;
            beton = beton || md.beton;
            stahl = stahl || !md.beton;
        }
        return beton && stahl ? 0 : -2;
    }
    if (index > kMaxMaterialien) return -1;
    if (index < 1) return 0;
    m_mat[static_cast<std::size_t>(index - 1)].m = m;
    m_mat[static_cast<std::size_t>(index - 1)].Ableiten();
    // The count is the highest index stored, so an index that was left out still counts as a
    // material with its reset values.
    m_nmat = std::max(m_nmat, index);
    if (index == 1) m_emodul1 = m.E;
    VergissExtremwerte();
    return 0;
}

// Stores one subsection, either an outline polygon or a group of bars, under the 1-based number
// iqgr. All checks come before the first write, so a refused call (return 1) leaves the section as
// it was.
int CSTB3D::SetzeTeilquerschnitt(int iqgr, int npkt, int mat, int typ, std::span<const double> y,
                                 std::span<const double> z, std::span<const double> as, int exbemgr) {
    if (iqgr < 1 || iqgr > kMaxTeilquerschnitte || npkt < 1 || mat < 1 || mat > kMaxMaterialien) return 1;
    const auto n = static_cast<std::size_t>(npkt);
    if (y.size() < n || z.size() < n || as.size() < n) return 1;
    const int i = iqgr - 1;
    // The points follow directly on those of the preceding subsection, so subsections have to be
    // entered in ascending order: after 4 points in number 1, number 2 starts at point 4. Changing
    // the point count of an earlier one does not move the later ones.
    const int ipa =
        i == 0 ? 0 : m_tq[static_cast<std::size_t>(i - 1)].ipa + m_tq[static_cast<std::size_t>(i - 1)].npkt;
    if (ipa + npkt > kMaxPunkte) return 1;  // the caller reports "Mehr als 100 Eckpunkte"

    auto& tq = m_tq[static_cast<std::size_t>(i)];
    VergissExtremwerte();
    m_tqBelegt = std::max(m_tqBelegt, iqgr);
    m_pktBelegt = std::max(m_pktBelegt, ipa + npkt);
    double zmin = 1e300, zmax = -1e300;
    for (int k = 0; k < npkt; ++k) {
        auto& p = m_pkt[static_cast<std::size_t>(ipa + k)];
        p.y = y[static_cast<std::size_t>(k)] * kCmZuM;
        p.z = z[static_cast<std::size_t>(k)] * kCmZuM;
        const double a = as[static_cast<std::size_t>(k)];
        p.as = a < kUngesetzteFlaeche ? 0.0 : a;
        p.sig = p.eps = 0.0;
        m_ymax = std::max(m_ymax, std::fabs(p.y));
        m_zmax = std::max(m_zmax, std::fabs(p.z));
        zmin = std::min(zmin, p.z);
        zmax = std::max(zmax, p.z);
    }
    // The area at the first point alone decides between outline and bars, after unset markers have
    // become 0. A bar group therefore needs a nonzero area at its first point.
    tq.polygon = m_pkt[static_cast<std::size_t>(ipa)].as == 0.0;
    if (tq.polygon) {
        // The area is taken from the unscaled cm coordinates, hence the factor to m². The height
        // is the largest z extent of a single outline, not that of all outlines together.
        tq.agr = Polygonflaeche(y.first(n), z.first(n)) * kCm2ZuM2;
        m_hoehe = std::max(m_hoehe, zmax - zmin);
    } else {
        double summe = 0.0;
        for (int k = 0; k < npkt; ++k) summe += m_pkt[static_cast<std::size_t>(ipa + k)].as;
        tq.agr = summe;
    }
    // The material's concrete flag is read at this moment, so the material has to be set before
    // the subsections that use it. The area is added on every call, which is why a new section
    // begins with the reset.
    if (m_mat[static_cast<std::size_t>(mat - 1)].beton) m_betonflaeche += tq.agr;
    m_nqgr = std::max(m_nqgr, iqgr);
    tq.ipa = ipa;
    tq.npkt = npkt;
    tq.mat = mat;
    tq.typ = typ;
    tq.exbemgr = exbemgr;
    tq.bemgr = 0;
    return 0;
}

// A value of practically zero keeps the previous one, while the grade index is replaced in any
// case.
int CSTB3D::SetzeBetongrad(int grad, double wert) {
    m_betongrad = grad;
    if (std::fabs(wert) > 1e-6) m_betongradWert = wert;
    return 0;
}

// Sums the edge terms of the concrete outlines and shifts the second moments to the centroid. Bars
// and steel outlines are left out. Example: a rectangle 0.3 wide in y and 0.5 high in z, one
// corner at the origin, gives A = 0.15, sz = 0.0375, ez = 0.25, iyy = 0.0125 and Iy = 0.0125 -
// 0.15 * 0.0625 = 0.003125.
void CSTB3D::Querschnittswerte(double& ey, double& ez, double& A, double& Iy, double& Iz) const {
    double a = 0, sy = 0, sz = 0, iyy = 0, izz = 0;
    for (int i = 0; i < m_nqgr; ++i) {
        const auto& tq = m_tq[static_cast<std::size_t>(i)];
        if (!tq.polygon || tq.mat < 1 || !m_mat[static_cast<std::size_t>(tq.mat - 1)].beton) continue;
        for (int k = 0; k < tq.npkt; ++k) {
            const auto& p = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
            // The modulo joins the last corner to the first. The sign of the cross product depends
            // on the direction of travel, so an outline running the other way round is subtracted.
            const auto& q = m_pkt[static_cast<std::size_t>(tq.ipa + (k + 1) % tq.npkt)];
            const double o = p.y * q.z - q.y * p.z;
            a += o / 2;
            sy += o * (p.y + q.y) / 6;
            sz += o * (p.z + q.z) / 6;
            iyy += o * ((p.z + q.z) * (p.z + q.z) - p.z * q.z) / 12;
            izz += o * ((p.y + q.y) * (p.y + q.y) - p.y * q.y) / 12;
        }
    }
    A = a;
    // Without any concrete area the centroid stays at the origin instead of dividing by zero.
    ey = a != 0.0 ? sy / a : 0.0;
    ez = a != 0.0 ? sz / a : 0.0;
    Iy = iyy - a * ez * ez;
    Iz = izz - a * ey * ey;
}

// Here the subsection number counts from 0, unlike in SetzeTeilquerschnitt. The result is the
// number of points; on a bad number or another type it is -1 and ersterPunkt keeps its value.
int CSTB3D::HoleTeilquerschnitt(int typ, int& ersterPunkt, int iqgr0) const {
    if (iqgr0 < 0 || iqgr0 >= kMaxTeilquerschnitte) return -1;
    const auto& tq = m_tq[static_cast<std::size_t>(iqgr0)];
    if (tq.typ != typ) return -1;
    ersterPunkt = tq.ipa;
    return tq.npkt;
}

// The ten values are five pairs, one entry per layer. Only the last pair is converted, from
// degrees to radians, e.g. 45 to 0.785.
void CSTB3D::SetzeLagen(std::span<const double, 10> l) {
    for (int i = 0; i < 2; ++i) {
        m_lagen.d1[i] = l[static_cast<std::size_t>(i)];
        m_lagen.durchmesser[i] = l[static_cast<std::size_t>(2 + i)];
        m_lagen.deckung[i] = l[static_cast<std::size_t>(4 + i)];
        m_lagen.abstand[i] = l[static_cast<std::size_t>(6 + i)];
        m_lagen.druckstrebe[i] = l[static_cast<std::size_t>(8 + i)] * std::numbers::pi / 180.0;
    }
}

// Keeps the entered part of the tables, because the design changes bar areas and groups in place.
// The copy is tagged with m_eingaben, so NimmAufbauZurueck refuses it once that value has changed.
void CSTB3D::MerkeAufbau() {
    m_kopie.gueltig = true;
    m_kopie.eingaben = m_eingaben;
    m_kopie.tq.assign(m_tq.begin(), m_tq.begin() + m_tqBelegt);
    m_kopie.pkt.assign(m_pkt.begin(), m_pkt.begin() + m_pktBelegt);
}

bool CSTB3D::NimmAufbauZurueck() {
    if (!m_kopie.gueltig || m_kopie.eingaben != m_eingaben) return false;
    // A run writes within the entered tables only (bar areas, groups, stresses), and nothing that
    // the kept states compare: the state of the set-up recorded by the last comparison stays valid.
    std::copy(m_kopie.tq.begin(), m_kopie.tq.end(), m_tq.begin());
    std::copy(m_kopie.pkt.begin(), m_kopie.pkt.end(), m_pkt.begin());
    m_y0ref = m_z0ref = 0.0;
    m_auswertung = 1;
    m_hatErgebnis = false;
    return true;
}

// Hands over only the geometry, types and bar areas; materials, subsection areas and design groups
// of the target stay what they were.
void CSTB3D::HoleQuerschnitt(CSTB3D& ziel) const {
    ziel.VergissExtremwerte();
    // The loops below write the full tables, so both fill levels go to the maximum; otherwise the
    // next reset of the target would leave entries behind.
    ziel.m_tqBelegt = kMaxTeilquerschnitte;
    ziel.m_pktBelegt = kMaxPunkte;
    ziel.m_nqgr = m_nqgr;
    for (std::size_t i = 0; i < m_tq.size(); ++i) {
        ziel.m_tq[i].npkt = m_tq[i].npkt;
        ziel.m_tq[i].ipa = m_tq[i].ipa;
        ziel.m_tq[i].typ = m_tq[i].typ;
    }
    for (std::size_t p = 0; p < m_pkt.size(); ++p) {
        ziel.m_pkt[p].as = m_pkt[p].as;
        ziel.m_pkt[p].y = m_pkt[p].y;
        ziel.m_pkt[p].z = m_pkt[p].z;
    }
}

}  // namespace design

namespace design {

namespace {
// Compares bit patterns: a NaN equals an identical NaN, so it does not force a new set-up each
// time, while 0.0 and -0.0 count as different.
bool Gleich(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
bool Gleich(const QuerschnittsMaterial& a, const QuerschnittsMaterial& b) {
    return Gleich(a.f, b.f) && Gleich(a.eps_c, b.eps_c) && Gleich(a.eps_u, b.eps_u) &&
           Gleich(a.eps_p, b.eps_p) && Gleich(a.eps_t, b.eps_t) && Gleich(a.n, b.n) && Gleich(a.E, b.E);
}
}  // namespace

// Compares the present set-up with the recorded one. If equal, the kept extreme values and the
// generation stay valid; otherwise they are dropped, the generation goes up and the new state is
// recorded. Bar areas are not compared, so a change of reinforcement alone keeps the generation.
void CSTB3D::AufbauVergleichen() {
    m_aufbauOffen = false;
    Aufbau& a = m_aufbau;
    int npkt = 0;
    for (int i = 0; i < m_nqgr; ++i) {
        const auto& tq = m_tq[static_cast<std::size_t>(i)];
        npkt = std::max(npkt, tq.ipa + tq.npkt);
    }
    // The counts are compared first, since the loops below run over them on both sides. Each loop
    // stops at the first difference.
    bool gleich = a.nqgr == m_nqgr && a.nmat == m_nmat && a.npkt == npkt && Gleich(a.epsc2, m_epsc2) &&
                  Gleich(a.epscu, m_epscu) && Gleich(a.epssu, m_epssu) && Gleich(a.ymax, m_ymax) &&
                  Gleich(a.zmax, m_zmax) && Gleich(a.hoehe, m_hoehe);
    for (int i = 0; gleich && i < m_nqgr; ++i) {
        const auto& tq = m_tq[static_cast<std::size_t>(i)];
        const auto& t = a.tq[static_cast<std::size_t>(i)];
        gleich = t.mat == tq.mat && t.npkt == tq.npkt && t.ipa == tq.ipa && t.polygon == tq.polygon;
    }
    for (int p = 0; gleich && p < npkt; ++p) {
        const auto& pk = m_pkt[static_cast<std::size_t>(p)];
        // Coordinates are stored interleaved: point p has y at 2p and z at 2p + 1.
        gleich = Gleich(a.yz[static_cast<std::size_t>(2 * p)], pk.y) &&
                 Gleich(a.yz[static_cast<std::size_t>(2 * p + 1)], pk.z);
    }
    for (int i = 0; gleich && i < m_nmat; ++i) {
        const auto& md = m_mat[static_cast<std::size_t>(i)];
        gleich = a.beton[static_cast<std::size_t>(i)] == md.beton &&
                 Gleich(a.mat[static_cast<std::size_t>(i)], md.m);
    }
    if (gleich) return;

    m_extrem = {};
    // Values stored under an older generation, such as the section values in Vorbemessung, are
    // recomputed at their next use.
    ++m_generation;
    a.nqgr = m_nqgr;
    a.nmat = m_nmat;
    a.npkt = npkt;
    a.epsc2 = m_epsc2;
    a.epscu = m_epscu;
    a.epssu = m_epssu;
    a.ymax = m_ymax;
    a.zmax = m_zmax;
    a.hoehe = m_hoehe;
    for (int i = 0; i < m_nqgr; ++i) {
        const auto& tq = m_tq[static_cast<std::size_t>(i)];
        a.tq[static_cast<std::size_t>(i)] = {tq.mat, tq.npkt, tq.ipa, tq.polygon};
    }
    for (int p = 0; p < npkt; ++p) {
        a.yz[static_cast<std::size_t>(2 * p)] = m_pkt[static_cast<std::size_t>(p)].y;
        a.yz[static_cast<std::size_t>(2 * p + 1)] = m_pkt[static_cast<std::size_t>(p)].z;
    }
    for (int i = 0; i < m_nmat; ++i) {
        a.mat[static_cast<std::size_t>(i)] = m_mat[static_cast<std::size_t>(i)].m;
        a.beton[static_cast<std::size_t>(i)] = m_mat[static_cast<std::size_t>(i)].beton;
    }
}

}  // namespace design
