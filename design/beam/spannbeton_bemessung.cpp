// The beam section design object: set-up from the record, load cases, requested checks, results.
#include "design/beam/spannbeton_bemessung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "design/beam/kriechen.h"
#include "design/material/material_gesetze.h"
#include "design/section/trace.h"

namespace design {

namespace {

constexpr double kPunktAbstand = 0.001;  // outline points closer than this [cm] are one point
// Distance within which a point counts as on an edge, so that rounding in a coordinate does not
// put it outside.
constexpr double kRandToleranz = 1e-6;   // [cm]

// Point in or on the polygon (y, z).
bool ImPolygon(const std::vector<double>& py, const std::vector<double>& pz, std::size_t start, std::size_t n,
               double y, double z) {
    // Even-odd rule: a ray toward larger y flips the answer at each edge it crosses. For a square
    // from 0 to 10 and the point (5, 5), the edge at y = 10 is crossed and the one at y = 0 is
    // not, so one flip leaves true. The winding direction does not matter.
    bool innen = false;
    // j trails i by one corner and starts at the last one, which closes the polygon. With n = 0
    // the loop does not run and the result is false.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double yi = py[start + i], zi = pz[start + i], yj = py[start + j], zj = pz[start + j];
        // On the edge counts as inside.
        const double ly = yj - yi, lz = zj - zi, l2 = ly * ly + lz * lz;
        // Two equal corners form an edge of length 0, which would divide by zero below.
        if (l2 > 0.0) {
            // t is the foot of the perpendicular, 0 at corner i and 1 at corner j. The clamp pulls
            // a foot beyond the ends back to the nearer corner, so the distance is to the edge and
            // not to its endless line.
            const double t = std::clamp(((y - yi) * ly + (z - zi) * lz) / l2, 0.0, 1.0);
            if (std::hypot(y - (yi + t * ly), z - (zi + t * lz)) <= kRandToleranz) return true;
        }
        // A corner exactly at height z counts as not above it for both its edges, so a ray passing
        // through it flips once. A horizontal edge fails the first test, which keeps zj - zi from
        // being 0 in the division.
        if ((zi > z) != (zj > z) && y < (yj - yi) * (z - zi) / (zj - zi) + yi) innen = !innen;
    }
    return innen;
}

}  // namespace

const char* BalkenStatusText(int status) {
    switch (status) {
        case BALKEN_OK:
            return "ok";
        case BALKEN_KEINE_FLAECHE:
            return "Der Querschnitt hat keine Fläche (oder sein Umriss läuft im Uhrzeigersinn)";
        case BALKEN_LOCH_AUSSERHALB:
            return "Eine Aussparung liegt außerhalb des Querschnitts";
        case BALKEN_STAB_AUSSERHALB:
            return "Ein Bewehrungsstab liegt außerhalb des Betons";
        case BALKEN_DECKUNG_NEGATIV:
            return "Eine Randbewehrung hat eine negative Betondeckung";
        case BALKEN_KRIECHZEIT:
            return "Eine Kriechzeile ist ungültig (Zeitpunkt vor Belastungs- oder Trocknungsbeginn)";
        case BALKEN_MATERIAL:
            return "Ein Werkstoff des Querschnitts fehlt in der Materialdatenbank";
        case BALKEN_KEIN_QUERSCHNITT:
            return "Kein Querschnitt eingerichtet";
        case BALKEN_ZU_VIELE_PUNKTE:
            return "Der Querschnitt hat zu viele Eckpunkte";
        case BALKEN_NACHWEIS_AUFGEGEBEN:
            return "Ein Nachweis wurde aufgegeben: die Bewehrung lässt sich nicht weiter erhöhen";
        case BALKEN_UNGUELTIGER_PLATZ:
            return "Kein gültiges Ergebnis an diesem Platz";
        case BALKEN_ZU_VIELE_STAEBE:
            return "zu viele Einzelstäbe";
        case BALKEN_UNGUELTIGER_LASTFALL:
            return "Lastfall mit ungültigen Schnittgrößen";
        case BALKEN_SATZ_UEBERVOLL:
            return "Der Querschnittssatz hat mehr Einträge, als er fassen kann";
        case BALKEN_KEINE_BEWEHRUNG:
            return "Der Querschnitt hat keine Bewehrung";
        case BALKEN_SCHUB_GRENZE:
            return "Schubgrenzwert überschritten: der Querschnitt ist zu klein";
        default:
            // Codes not listed above are handed on, so one call translates a status from either
            // list. A new BALKEN code needs its own case here.
            return StbStatusText(status);
    }
}

const char* BalkenNachweisName(int art) {
    switch (art) {
        case NACHWEIS_BRUCHSICHERHEIT:
            return "Bruchsicherheit";
        case NACHWEIS_SCHUB:
            return "Schub im RBZ";
        case NACHWEIS_BEMESSUNG:
            return "Bemessung";
        case NACHWEIS_ZUSTAND_I:
            return "Spannungen nach Z I";
        case NACHWEIS_ZUSTAND_II:
            return "Spannungen nach Z II";
        case NACHWEIS_RISSESICHERUNG:
            return "Rissesicherung";
        case NACHWEIS_MINDESTBEWEHRUNG:
            return "Mindestbewehrung";
        // SetzeNachweise() files kinds 1 to 7; this one cannot be requested through its flags.
        case 8:
            return "Schub im GBZ";
        default:
            return "";
    }
}

void CSPANNBETONBEMESSUNG::Melde(std::string_view text) const {
    // The callback is optional; without one the message is dropped.
    if (meldungen_) meldungen_(text);
}

int CSPANNBETONBEMESSUNG::SetzeFaktoren(double f1, double f2, double f3, int situation) {
    // Einrichten() uses the first factor and the situation to fetch m_fcm, so they must be set
    // before SetzeQuerAusCq(). A change here does not renew m_fcm.
    faktoren_ = {f1, f2, f3};
    situation_ = situation;
    return BALKEN_OK;
}

int CSPANNBETONBEMESSUNG::SetzeQuerAusCq(const CQUERSCHNITT& cq, double a, double b) {
    // Cleared before anything else, so a set-up that fails half way, with some members already
    // replaced, leaves the object marked as not set up.
    eingerichtet_ = false;
    Trace* trace = trace_;
    if (trace) trace->Printf("----> SetzeQuerAusCq -> NAME = %s\n", cq.NAME.c_str());
    // The sign of a picks the path: from 0 up the record is set up in full, and a and b go on to
    // the bar placement.
    if (a >= 0.0) {
        const int st = Einrichten(cq, a, b);
        if (st != BALKEN_OK) {
            Melde(BalkenStatusText(st));
            return st;
        }
        eingerichtet_ = true;
    } else {
        // Outline only: the record's corner points as they stand.
        const int n = std::clamp(cq.n, 0, CQUERSCHNITT::kMaxKontur);
        // Areas, bars and creep rows keep their earlier contents, and eingerichtet_ stays false
        // although the return is BALKEN_OK.
        m_Y.assign(cq.y.begin(), cq.y.begin() + n);
        m_Z.assign(cq.z.begin(), cq.z.begin() + n);
        if (trace)
            for (int i = 0; i < n; ++i) trace->Printf("i=%d: x = %.3f y = %.3f\n", i, m_Y[i], m_Z[i]);
        return BALKEN_OK;
    }
    if (trace) trace->Printf("<======= SetzeQuerAusCq\n");
    return BALKEN_OK;
}

int CSPANNBETONBEMESSUNG::Einrichten(const CQUERSCHNITT& cq, double a, double b) {
    // These belong to the previous section and go first, so that an early return leaves none of
    // them behind.
    plaetze_.clear();
    staebe_.clear();
    kriech_.clear();
    // A record filled in code is held to the same room as one read from a file.
    if (cq.n < 0 || cq.n > CQUERSCHNITT::kMaxKontur || cq.teilAnzahl < 0 ||
        cq.teilAnzahl > CQUERSCHNITT::kMaxTeile || cq.randAnzahl < 0 ||
        cq.randAnzahl > CQUERSCHNITT::kMaxRand || cq.einzelAnzahl < 0 ||
        cq.einzelAnzahl > CQUERSCHNITT::kMaxEinzel || cq.kriechAnzahl < 0 ||
        cq.kriechAnzahl > CQUERSCHNITT::kMaxKriech)
        return BALKEN_SATZ_UEBERVOLL;
    // Kinds 0 and 1 have four fixed values and no point count to check.
    for (int t = 0; t < cq.teilAnzahl; ++t)
        if (cq.teile[static_cast<std::size_t>(t)].art > 1 &&
            (cq.teile[static_cast<std::size_t>(t)].punktAnzahl < 0 ||
             cq.teile[static_cast<std::size_t>(t)].punktAnzahl > CQUERSCHNITT::kMaxTeilPunkte))
            return BALKEN_SATZ_UEBERVOLL;
    norm_ = cq.norm;
    beton_ = cq.beton;
    material2_ = cq.material2;
    stahl_ = cq.stahl;
    // Also guards the dereferences of quelle_ below.
    if (!quelle_ || !IstBemNorm(norm_)) return BALKEN_MATERIAL;
    // Stays 0 for NORM_DIN1045, whose branch in Kriechen() does not use it.
    m_fcm = 0.0;
    if (norm_ != NORM_DIN1045) {
        if (HoleBetonwert(*quelle_, norm_, beton_, BETONWERT_FCM, faktoren_[0], situation_, m_fcm) !=
            MaterialStatus::Ok)
            return BALKEN_MATERIAL;
    }
    // Auxiliary polygon and crack-check values.
    zusatz_ = cq.torsion;
    zusatz_.stahl = cq.stahl;
    if (q_.SetzeZusatzpolygon(zusatz_) != 0) return BALKEN_ZU_VIELE_PUNKTE;
    // Must be filled before SetzeQuer(), which builds teilPunkte_ from it.
    teile_.assign(cq.teile.begin(), cq.teile.begin() + std::clamp(cq.teilAnzahl, 0, CQUERSCHNITT::kMaxTeile));
    // Polygon types, negative ones included, pass corner points, the others shape values. The
    // spans cover the full arrays; cq.n tells how many entries count.
    const int st =
        cq.qtyp > 5 || cq.qtyp < 0
            ? SetzeQuer(cq.qtyp, 0, {}, std::span<const double>(cq.y.data(), cq.y.size()),
                        std::span<const double>(cq.z.data(), cq.z.size()), cq.n)
            : SetzeQuer(cq.qtyp, 0, std::span<const double>(cq.werte.data(), cq.werte.size()), {}, {}, cq.n);
    if (st != BALKEN_OK) return st;
    SetzeSchlaff(std::span<const Randbewehrung>(cq.rand.data(),
                                                static_cast<std::size_t>(std::clamp(cq.randAnzahl, 0, 20))),
                 std::span<const Einzelstab>(cq.einzel.data(),
                                             static_cast<std::size_t>(std::clamp(cq.einzelAnzahl, 0, 20))));
    // Covers: the bar axis must lie at least half a bar inside its edge.
    for (const Randbewehrung& r : rand_) {
        // Definitions with less than 0.1 cm² are exempt from the cover test.
        if (r.as < 0.1) continue;
        const double ds = HoleStabdurchmesser(*quelle_, r.durchmesser, true);
        // With a bar of 1.6 cm, g = 3.0 leaves 2.2 and passes, while g = 0.7 leaves -0.1 and
        // refuses the record.
        if (r.g < 0.0 || r.g - 0.5 * ds < 0.0) return BALKEN_DECKUNG_NEGATIV;
    }
    const int platziert = SetzeSchlaffUm(a, b);
    // A negative return is a status and goes back unchanged.
    if (platziert < 0) return platziert;
    if (const int g = PruefeGeometrie(); g != BALKEN_OK) return g;
    zement_ = cq.zement;
    const int nk = std::clamp(cq.kriechAnzahl, 0, CQUERSCHNITT::kMaxKriech);
    for (int r = 0; r < nk; ++r) {
        const Kriechzeile& z = cq.kriech[static_cast<std::size_t>(r)];
        // The row must be in the list before Kriechen(r) runs, which reads its input there and
        // writes phi and eps back. It also needs m_A, m_U, m_fcm and zement_, all set above.
        kriech_.push_back(KriechWerte{z.RH, z.tks, z.t0, z.ts, 0.0, 0.0});
        // Kriechen() has already reported the exact reason through Melde(); SetzeQuerAusCq() adds
        // the general message for this status.
        if (Kriechen(r) != KRIECH_OK) return BALKEN_KRIECHZEIT;
    }
    // The section object must take the whole section with its laws before any check runs.
    return SetzeQuerschnitt(0, -1, -1, -1, 0);
}

int CSPANNBETONBEMESSUNG::SetzeQuer(int qtyp, int innen, std::span<const double> werte,
                                    std::span<const double> py, std::span<const double> pz, int n) {
    Trace* trace = trace_;
    if (trace) trace->Printf("--------> SetzeQuer (qtyp = %d)\n", qtyp);
    // The absolute value is kept, while the switch sees 6 for a negative type: -3 is stored as 3
    // but built as a polygon.
    qtyp_ = std::abs(qtyp);
    if (qtyp < 0) qtyp = 6;
    // A shape value at or beyond n, or beyond the span, reads as 0.
    auto wert = [&](std::size_t i) { return i < werte.size() && static_cast<int>(i) < n ? werte[i] : 0.0; };
    QuerschnittsPunkte p;
    switch (qtyp) {
        case 1:
            p = QuerschnittRechteck(wert(0), wert(1), wert(2));
            break;
        case 2: {
            std::array<double, 12> d;
            for (std::size_t i = 0; i < 12; ++i) d[i] = wert(i);
            p = QuerschnittProfilA(d, wert(12));
            break;
        }
        case 3:
            p = QuerschnittKreis(wert(0));
            break;
        case 5: {
            std::array<double, 15> d;
            for (std::size_t i = 0; i < 12; ++i) d[i] = wert(i);
            // Value 12 is passed separately below, so d[12] to d[14] come from values 13 to 15.
            for (std::size_t i = 0; i < 3; ++i) d[12 + i] = wert(13 + i);
            p = QuerschnittProfilB(d, wert(12));
            break;
        }
        case 6: {
            // Cut to the shorter span, so subspan() stays in range; a negative n gives no points.
            const auto k =
                static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(std::min(py.size(), pz.size()))));
            p = QuerschnittPolygon(py.subspan(0, k), pz.subspan(0, k));
            break;
        }
        default:
            break;
    }
    m_Y.clear();
    m_Z.clear();
    for (int i = 0; i < p.umrissAnzahl; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!m_Y.empty() && std::hypot(p.y[k] - m_Y.back(), p.z[k] - m_Z.back()) < kPunktAbstand) continue;
        m_Y.push_back(p.y[k]);
        m_Z.push_back(p.z[k]);
    }
    innenY_.clear();
    innenZ_.clear();
    // A second range of the shape's points, kept apart from the outline; its area is computed when
    // innen is above 0.
    for (int i = 0; i < p.streifenAnzahl; ++i) {
        innenY_.push_back(p.y[static_cast<std::size_t>(p.streifenStart + i)]);
        innenZ_.push_back(p.z[static_cast<std::size_t>(p.streifenStart + i)]);
    }
    if (static_cast<int>(m_Y.size()) > kMaxUmriss) return BALKEN_ZU_VIELE_PUNKTE;
    double u = 0.0;
    // From cm² and cm to m² and m, the units the creep functions take. A rectangle of 30 by 50 cm
    // gives 1500 cm² = 0.15 m² and 160 cm = 1.6 m.
    m_A[0] = Polygonflaeche(m_Y, m_Z, &u) * 1e-4;
    m_U[0] = u * 0.01;
    m_A[1] = m_U[1] = 0.0;
    if (innen > 0 && !innenY_.empty()) {
        m_A[1] = Polygonflaeche(innenY_, innenZ_, &u) * 1e-4;
        m_U[1] = u * 0.01;
    }
    if (trace) trace->Printf("m_A[0] = %.3f  m_U[0] = %.3f\n", m_A[0], m_U[0]);
    teilPunkte_ = QuerschnittZusammengesetzt(teile_, &teilAnzahlen_);
    if (trace) {
        trace->Printf("<-------- SetzeQuer (in m_Y, m_Z stehen die querschnittskoordinaten vom original)\n");
        for (std::size_t i = 0; i < m_Y.size(); ++i)
            trace->Printf(" m_YquerF[%zu] = %.2f m_ZquerF[%zu] = %.2f\n", i, m_Y[i], i, m_Z[i]);
    }
    // Written as a negation so that a NaN area is refused too. The area is signed, so an outline
    // running clockwise is negative and also ends here.
    if (!(m_A[0] > 1e-10)) return BALKEN_KEINE_FLAECHE;
    return BALKEN_OK;
}

int CSPANNBETONBEMESSUNG::PruefeGeometrie() const {
    const std::size_t nu = m_Y.size();
    // Holes: further partial sections of negative area must lie within the outline.
    for (std::size_t k = 0; k < teilAnzahlen_.size(); ++k) {
        const auto n = static_cast<std::size_t>(teilAnzahlen_[k]);
        if (n < 3) continue;
        // Every partial section has a block of 20 places, whatever its point count, so k = 2
        // starts at 40.
        const std::size_t start = 20 * k;
        const double a = Polygonflaeche(std::span<const double>(teilPunkte_.y).subspan(start, n),
                                        std::span<const double>(teilPunkte_.z).subspan(start, n));
        if (a >= 0.0) continue;
        for (std::size_t i = 0; i < n; ++i)
            if (!ImPolygon(m_Y, m_Z, 0, nu, teilPunkte_.y[start + i], teilPunkte_.z[start + i]))
                return BALKEN_LOCH_AUSSERHALB;
    }
    // Bars: inside the outline or an added concrete part, and not inside a hole.
    for (const PlatzierterStab& s : staebe_) {
        // The outline gives the first answer. An added part can turn it to true; a hole turns it
        // to false and ends the search, so it wins over the outline and over any part.
        bool beton = ImPolygon(m_Y, m_Z, 0, nu, s.y, s.z);
        for (std::size_t k = 0; k < teilAnzahlen_.size(); ++k) {
            const auto n = static_cast<std::size_t>(teilAnzahlen_[k]);
            if (n < 3) continue;
            const std::size_t start = 20 * k;
            const double a = Polygonflaeche(std::span<const double>(teilPunkte_.y).subspan(start, n),
                                            std::span<const double>(teilPunkte_.z).subspan(start, n));
            const bool drin = ImPolygon(teilPunkte_.y, teilPunkte_.z, start, n, s.y, s.z);
            if (a > 0.0 && drin) beton = true;
            if (a < 0.0 && drin) {
                // On the hole's edge the bar still touches concrete; strictly inside it does not.
                beton = false;
                break;
            }
        }
        if (!beton) return BALKEN_STAB_AUSSERHALB;
    }
    return BALKEN_OK;
}

int CSPANNBETONBEMESSUNG::LoescheLastfaelle() {
    lastfaelle_.clear();
    return BALKEN_OK;
}

int CSPANNBETONBEMESSUNG::SetzeLastfall(int nummer, std::span<const double, 6> kraefte) {
    // All six forces are tested before anything is stored, so a refused load case leaves the list
    // as it was.
    for (double k : kraefte)
        if (!std::isfinite(k)) return BALKEN_UNGUELTIGER_LASTFALL;
    Lastfall l;
    l.nummer = nummer;
    std::copy(kraefte.begin(), kraefte.end(), l.kraefte.begin());
    // Appended without comparing numbers: the same nummer set twice gives two load cases.
    lastfaelle_.push_back(l);
    return BALKEN_OK;
}

int CSPANNBETONBEMESSUNG::SetzeParameter(int methode, int p2, int p3, int iwk) {
    parameter_ = {methode, p2, p3, iwk};
    // Drops the checks requested so far, so SetzeNachweise() has to follow this call.
    nachweise_.clear();
    return BALKEN_OK;
}

int CSPANNBETONBEMESSUNG::SetzeNachweise(int n, std::span<const int> flags, int r,
                                         std::span<const int> faelle) {
    for (int i = 0; i < n && i < static_cast<int>(faelle.size()); ++i) {
        for (int j = 0; j < 7; ++j) {
            // flags is a table with r entries per row, of which the first 7 are read. With r = 8,
            // i = 1 and j = 2 give k = 10 and a check of kind 3. Entries past the end of flags
            // count as not set.
            const auto k = static_cast<std::size_t>(i * r + j);
            if (k < flags.size() && flags[k] != 0)
                nachweise_.push_back(Nachweis{j + 1, faelle[static_cast<std::size_t>(i)], i + 1});
        }
    }
    // The total held, including requests from earlier calls.
    return static_cast<int>(nachweise_.size());
}

int CSPANNBETONBEMESSUNG::Kriechen(int zeile) {
    if (zeile < 0 || zeile >= static_cast<int>(kriech_.size())) return KRIECH_UNGUELTIGE_WERTE;
    KriechWerte& k = kriech_[static_cast<std::size_t>(zeile)];
    const double A = m_A[0], U = m_U[0];
    // A design code handled by neither branch below stores these zeros and returns KRIECH_OK.
    double phi = 0.0, eps = 0.0;
    int st = KRIECH_OK;
    if (norm_ == NORM_DIN1045_1) {
        // h0 = 2A / U, with the factor 1000 from m to mm: 2000 * 0.15 / 1.6 = 187.5 mm. A
        // perimeter of 0 gives 0 instead of a division by zero.
        const double h0 = U > 0.0 ? 2000.0 * A / U : 0.0;
        // The age considered comes before the age at loading here; KriechenDIN1045() takes them
        // the other way round and has no use for ts.
        st = KriechenDIN1045_1(zement_, m_fcm, h0, k.RH, k.tks, k.t0, k.ts, phi, eps);
        if (Trace* t = trace_) {
            t->Printf(" ***** KRIECHEN + Schwinden[%d] *****\n", zeile);
            t->Printf(" m_Zement  = %d\n", zement_);
            t->Printf(" m_fcm     = %.3f\n", m_fcm);
            t->Printf(" h         = %e\n", h0);
            t->Printf(" m_RH[%d]  = %d\n", zeile, k.RH);
            t->Printf(" m_tks[%d] = %e\n", zeile, k.tks);
            t->Printf(" m_t0[%d]  = %e\n", zeile, k.t0);
            t->Printf(" m_ts[%d]  = %e\n", zeile, k.ts);
            t->Printf(" --> phi_t = %e\n", phi);
            t->Printf(" --> eps_t = %e\n", eps);
        }
    } else if (norm_ == NORM_DIN1045) {
        // The record gives humidity and ages only: the environment class follows from the humidity,
        // the cement type from the cement class, and the delayed elastic part is taken in full.
        st = KriechenDIN1045(UmgebungsklasseAusFeuchte(k.RH), zement_ + 1, k.t0, k.tks, 1.0, A, U, phi, eps);
    }
    // A refused row keeps the phi and eps it had.
    if (st != KRIECH_OK) {
        Melde(KriechText(st));
        return st;
    }
    k.phi = phi;
    k.eps = eps;
    return KRIECH_OK;
}

int CSPANNBETONBEMESSUNG::HoleErgebnisse(int slot, std::span<double, kErgebnisse> werte) const {
    // Zeroed first, so an invalid slot gives zeros and not the caller's old contents.
    std::fill(werte.begin(), werte.end(), 0.0);
    if (slot < 0 || slot >= AnzahlNachweise() || !plaetze_[static_cast<std::size_t>(slot)].gueltig)
        return BALKEN_UNGUELTIGER_PLATZ;
    const auto& p = plaetze_[static_cast<std::size_t>(slot)].werte;
    std::copy(p.begin(), p.end(), werte.begin());
    return BALKEN_OK;
}

int CSPANNBETONBEMESSUNG::HoleSchubErgebnisse(int slot, std::span<double, kErgebnisse> werte) const {
    std::fill(werte.begin(), werte.end(), 0.0);
    if (slot < 0 || slot >= AnzahlNachweise() || !plaetze_[static_cast<std::size_t>(slot)].gueltig)
        return BALKEN_UNGUELTIGER_PLATZ;
    // Same slot number as in HoleErgebnisse(), so the two calls belong to one check.
    const auto& p = plaetze_[static_cast<std::size_t>(slot)].schub;
    std::copy(p.begin(), p.end(), werte.begin());
    return BALKEN_OK;
}

int CSPANNBETONBEMESSUNG::HoleRissErgebnisse(int slot, RissErgebnis& werte) const {
    werte.fill(0.0);
    if (slot < 0 || slot >= AnzahlNachweise() || !plaetze_[static_cast<std::size_t>(slot)].gueltig)
        return BALKEN_UNGUELTIGER_PLATZ;
    werte = plaetze_[static_cast<std::size_t>(slot)].riss;
    return BALKEN_OK;
}

int CSPANNBETONBEMESSUNG::StahlMaterial(int i) const {
    // An index outside the list gives 0 and is not reported as an error.
    return i >= 0 && i < static_cast<int>(stahlMaterial_.size()) ? stahlMaterial_[static_cast<std::size_t>(i)]
                                                                 : 0;
}

bool CSPANNBETONBEMESSUNG::StahlBenutzt(int i) const {
    return i >= 0 && i < static_cast<int>(stahlBenutzt_.size()) && stahlBenutzt_[static_cast<std::size_t>(i)];
}

}  // namespace design
