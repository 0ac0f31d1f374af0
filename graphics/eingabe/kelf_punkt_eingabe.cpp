#include "graphics/eingabe/kelf_punkt_eingabe.h"

#include <algorithm>
#include <cmath>

#include "graphics/eingabe/eingabe_text.h"
#include "graphics/eingabe/geometrie_pruefung.h"
#include "model/editing/ebenen_geometrie.h"
#include "model/kelf_data.h"

namespace kelf::grafik {

namespace {

// A polygon closes on its first point within this distance in x and in y (m).
constexpr double kSchliessen = 0.0001;
// A line shorter than this is not made (m).
constexpr double kMinLinie = 1e-6;
// The polyline split ends when its last point is given again within this distance (m).
constexpr double kPolylinieEnde = 0.001;

constexpr int kTypBalken = 8;

bool Schliesst(const std::vector<EbenenPunkt>& p) {
    return p.size() >= 4 && std::abs(p.front().x - p.back().x) < kSchliessen &&
           std::abs(p.front().y - p.back().y) < kSchliessen;
}

std::vector<double> Xe(const std::vector<EbenenPunkt>& p) {
    std::vector<double> v;
    for (const EbenenPunkt& q : p) v.push_back(q.x);
    return v;
}
std::vector<double> Ye(const std::vector<EbenenPunkt>& p) {
    std::vector<double> v;
    for (const EbenenPunkt& q : p) v.push_back(q.y);
    return v;
}

}  // namespace

bool CKelfPunktEingabe::Laeuft() const {
    return m_modus != kModusKeine && m_modus != kModusBeendet && m_modus != kModusErgebnisPunkt;
}

void CKelfPunktEingabe::Starte(int modus, bool loch) {
    if (Laeuft()) CancelEingabe();
    m_polygon = PolygonEingabe{};
    m_polygon.lochEingabe = loch;
    m_status.clear();
    const double raster = m_fang.Raster(), radius = m_fang.Fangradius();
    m_fang.RemoveAll();
    m_fang.SetRaster(raster);
    m_fang.SetFangradius(radius);
    for (const CKelfPunkt& p : m_model.Punkte) {
        const EbenenPunkt q = PunktLage(p);
        m_fang.AddPoint(q.x, q.y, CSnapHelper::kZiel);
    }
    m_modus = modus;
    EnableToolbar(1);
}

void CKelfPunktEingabe::SetEingabeModus(int modus) {
    if (Laeuft()) CancelEingabe();
    m_modus = modus;
}

void CKelfPunktEingabe::EndEingabe() {
    if (m_modus == kModusKeine || m_modus == kModusBeendet) return;
    m_modus = kModusBeendet;
    EnableToolbar(0);
    m_polygon = PolygonEingabe{};
    const double raster = m_fang.Raster(), radius = m_fang.Fangradius();
    m_fang.RemoveAll();
    m_fang.SetRaster(raster);
    m_fang.SetFangradius(radius);
    m_status.clear();
}

EbenenPunkt CKelfPunktEingabe::Nimm(double x, double y, bool fang) const {
    if (!fang) return {x, y};
    EbenenPunkt p{x, y};
    m_fang.Snap(x, y, &p.x, &p.y);
    return p;
}

void CKelfPunktEingabe::OnPunktEingabe(double x, double y, bool fang) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    std::vector<EbenenPunkt>& puffer = m_polygon.puffer;
    switch (m_modus) {
        case kModusPolygon:
            Polygonpunkt(Nimm(x, y, fang));
            return;
        case kModusRechteck:
            Rechteck(Nimm(x, y, fang));
            return;
        case kModusLinie:
            puffer.push_back(Nimm(x, y, fang));
            if (puffer.size() < 2) return;
            if (Abstand(puffer[0], puffer[1]) > kMinLinie)
                m_model.AddLinie(puffer[0].x, puffer[0].y, puffer[1].x, puffer[1].y);
            EndEingabe();
            return;
        case kModusPunkt: {
            const EbenenPunkt p = Nimm(x, y, fang);
            m_model.AddPunkt(p.x, p.y);
            EndEingabe();
            return;
        }
        case kModusPolylinieTeilen: {
            puffer.push_back(Nimm(x, y, fang));
            const std::size_t n = puffer.size();
            if (n < 2) return;
            if (Abstand(puffer[n - 2], puffer[n - 1]) >= kPolylinieEnde) {
                m_status =
                    EingabeText("beenden = zuletzt eingegebenen Punkt noch einmal durch Mausklick wählen");
                return;
            }
            puffer.pop_back();
            m_model.SplitPlatte(Xe(puffer), Ye(puffer));
            EndEingabe();
            return;
        }
        default:
            return;
    }
}

void CKelfPunktEingabe::Polygonpunkt(const EbenenPunkt& p) {
    std::vector<EbenenPunkt>& puffer = m_polygon.puffer;
    if (!puffer.empty() && Abstand(puffer.back(), p) < kSchliessen) return;  // the same click again
    puffer.push_back(p);
    if (puffer.size() == 1) {
        if (PruefeNeuenPunkt(m_model, p.x, p.y, m_polygon.lochEingabe))
            puffer.pop_back();
        else
            m_fang.AddPoint(p.x, p.y, CSnapHelper::kZiel);  // so the polygon can be closed on it
        return;
    }
    if (!CheckPolygonLinie(m_model, m_polygon, false)) {
        const EbenenPunkt& letzter = puffer.back();
        if (!Schliesst(puffer) && PruefeNeuenPunkt(m_model, letzter.x, letzter.y, m_polygon.lochEingabe))
            puffer.pop_back();
    }
    if (Schliesst(puffer)) BaueRegion();
}

void CKelfPunktEingabe::Rechteck(const EbenenPunkt& p) {
    if (!(rechteckBreite > 0.0) || !(rechteckHoehe > 0.0) || !std::isfinite(rechteckBreite) ||
        !std::isfinite(rechteckHoehe)) {
        EndEingabe();
        return;
    }
    const auto ecken = RechteckEcken(p.x, p.y, rechteckBreite, rechteckHoehe, rechteckEcke);
    if (PruefeRechteck(m_model, ecken, m_polygon.lochEingabe)) {
        EndEingabe();
        return;
    }
    m_polygon.puffer = {ecken[0]};
    for (int i = 1; i <= 4; ++i) {
        m_polygon.puffer.push_back(ecken[static_cast<std::size_t>(i % 4)]);
        if (CheckPolygonLinie(m_model, m_polygon, true)) {
            EndEingabe();
            return;
        }
    }
    m_polygon.puffer.back() = m_polygon.puffer.front();
    BaueRegion();
}

void CKelfPunktEingabe::BaueRegion() {
    CKelfRegion r;
    r.Winkel_xu = 0.0;
    r.Winkel_xv = 90.0;
    r.Material.alfat = 0.00001f;  // 1/K
    for (const CKelfRegion& q : m_model.Regionen)
        r.RegionsNummer = std::max(r.RegionsNummer, q.RegionsNummer);
    ++r.RegionsNummer;
    if (m_polygon.lochEingabe) {
        // Any plate marks the record as a hole; the model gives it to the plate that holds it.
        const CKelfRegion* platte = m_model.Regionen.Find([](const CKelfRegion& q) { return !q.IstLoch(); });
        if (platte == nullptr) {
            EndEingabe();
            return;
        }
        r.LochinRegion = m_model.Regionen.PosOf(platte);
    }
    m_model.Regionen.AddTail(r);
    CKelfRegion& neu = *m_model.Regionen.GetTail();
    if (!m_polygon.lochEingabe && plattenParameter && !plattenParameter(m_model, neu)) {
        m_model.Regionen.Remove(&neu);
        EndEingabe();
        return;
    }
    if (UebernimmTeilungen(m_model, m_polygon.teilungen))
        m_model.AddRegionFromPolygon(Xe(m_polygon.puffer), Ye(m_polygon.puffer));
    else
        m_model.Regionen.Remove(&neu);
    EndEingabe();
}

void CKelfPunktEingabe::OnObjektGewaehlt(long id) {
    const bool balken = id > 0 && id % 9 == kTypBalken;
    switch (m_modus) {
        case kModusBeendet:
            m_modus = kModusKeine;  // the first pick after an input only ends it
            return;
        case kModusKeine:
            if (balken) return;
            m_letztePick = static_cast<int>(id);
            m_model.ResetSelection(static_cast<int>(id));
            return;
        case kModusBalkenAuswahl:
            if (id > 0 && (id % 9 == 1 || balken)) {
                m_modus = kModusKeine;
                if (balkenGewaehlt) balkenGewaehlt(static_cast<int>(id / 9));
            }
            return;
        default:
            return;
    }
}

}  // namespace kelf::grafik
