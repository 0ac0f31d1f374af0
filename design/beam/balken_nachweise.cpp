// The checks of the beam section: section runs per check kind, the reinforcement raise, the stress
// search, the shear design and the crack check per design code.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "design/beam/spannbeton_bemessung.h"
#include "design/material/material_gesetze.h"
#include "design/section/trace.h"
#include "design/shear/schub.h"

namespace design {

namespace {

// Raising stops at 10 % of the outline area; this bound only guards against a section whose run
// fails for a reason no raise can mend (1.02^1000 is far beyond any 10 % limit).
constexpr int kMaxErhoehungen = 1000;

// The search for the smallest raise of the tension reinforcement at which the section's run succeeds.
// A raise of e steps gives the bars of a raised face kErhoehung^e times their area at the start.
// Stepping one raise at a time costs one run per step, and a section whose runs fail for a reason
// no raise mends (its iteration gives up, a strain state it never reaches) runs up to the limits:
// a thousand failing runs, the most expensive kind, for every check. The search instead doubles its
// jump while the runs fail and halves back between the last failing and the first succeeding
// raise: the same raise where more steel never fails a run that less steel passed, in about twice
// the logarithm of the steps.
struct Erhoehungssuche {
    // The tension face of the last failing run: 0 bottom, 1 top, 2 both; anything else ends the search.
    std::function<int()> zugrand;
    // Whether the face (1 bottom, 2 top) has a bar to raise.
    std::function<bool(int lage)> hatStaebe;
    // Sets the bars to eu raises (bottom) and eo raises (top); false, changing nothing, beyond the
    // ratio limit.
    std::function<bool(int eu, int eo)> stufe;
    // One run at the present bars: BALKEN_OK with the run's status, or the set-up's refusal.
    std::function<int(int& lauf)> rechne;
};

// The search on the section's bars as they stand (`basis`, one area per bar) with the run `rechne`.
Erhoehungssuche SucheFuer(CSPANNBETONBEMESSUNG& b, const std::vector<double>& basis,
                          std::function<int(int&)> rechne) {
    Erhoehungssuche s;
    s.zugrand = [&b] { return b.Querschnitt().Rand(); };
    s.hatStaebe = [&b, &basis](int lage) {
        for (std::size_t i = 0; i < basis.size(); ++i)
            if (b.Staebe()[i].lage == lage && basis[i] > 0.0) return true;
        return false;
    };
    s.stufe = [&b, &basis](int eu, int eo) { return b.SetzeErhoehung(basis, eu, eo); };
    s.rechne = std::move(rechne);
    return s;
}

std::vector<double> Flaechen(const CSPANNBETONBEMESSUNG& b) {
    std::vector<double> as;
    for (const PlatzierterStab& s : b.Staebe()) as.push_back(s.as);
    return as;
}

// From a failing run at (eu, eo): ends with the run at the raise found (`lauf` its status, STB_OK when
// one was found) and `schritte` the raise steps taken; BALKEN_OK or a set-up's refusal.
int SucheErhoehung(const Erhoehungssuche& s, int eu, int eo, int& lauf, int& schritte) {
    int sprung = 1, vorigerRand = -1;
    for (;;) {
        const int rand = s.zugrand();
        const int du = rand == 0 || rand == 2 ? 1 : 0, dob = rand == 1 || rand == 2 ? 1 : 0;
        // A face without a bar can never be raised into a state that runs.
        if (du + dob == 0 || (du != 0 && !s.hatStaebe(1)) || (dob != 0 && !s.hatStaebe(2))) return BALKEN_OK;
        if (rand != vorigerRand) sprung = 1;
        vorigerRand = rand;
        int j = std::min(sprung, kMaxErhoehungen - std::max(eu, eo));
        while (j > 0 && !s.stufe(eu + j * du, eo + j * dob)) j /= 2;
        if (j <= 0) return BALKEN_OK;
        if (const int st = s.rechne(lauf); st != BALKEN_OK) return st;
        if (lauf != STB_OK) {
            eu += j * du;
            eo += j * dob;
            schritte = std::max(eu, eo);
            sprung = 2 * j;
            continue;
        }
        // Between the failing (0) and the succeeding raise (j), back to the first that succeeds.
        int unten = 0, oben = j;
        bool obenGerechnet = true;
        while (oben - unten > 1) {
            const int mitte = (unten + oben) / 2;
            s.stufe(eu + mitte * du, eo + mitte * dob);
            if (const int st = s.rechne(lauf); st != BALKEN_OK) return st;
            obenGerechnet = lauf == STB_OK;
            (obenGerechnet ? oben : unten) = mitte;
        }
        if (!obenGerechnet) {
            s.stufe(eu + oben * du, eo + oben * dob);
            if (const int st = s.rechne(lauf); st != BALKEN_OK) return st;
        }
        schritte = std::max(eu + oben * du, eo + oben * dob);
        return BALKEN_OK;
    }
}

int Modus(int art) {
    switch (art) {
        case NACHWEIS_BRUCHSICHERHEIT:
            return 3;
        case NACHWEIS_SCHUB:
        case NACHWEIS_BEMESSUNG:
            return 4;
        default:
            return 2;
    }
}

bool MitRissvariante(int norm, int methode) {
    if (norm == NORM_DIN1045_1) return methode == 0 || methode == 1;
    return norm == NORM_EC2 || norm == NORM_EC2_NA_DE || norm == NORM_EC2_NA_F || norm == NORM_EC2_NA_GB;
}

}  // namespace

void CSPANNBETONBEMESSUNG::SetzeSchnittgroessen(int fallIndex, double faktor, int modus) {
    std::array<double, 6> k{};
    if (fallIndex > 0 && fallIndex <= static_cast<int>(lastfaelle_.size()))
        k = lastfaelle_[static_cast<std::size_t>(fallIndex - 1)].kraefte;
    for (std::size_t i = 0; i < 6; ++i) last_[i] = (modus == 1 ? last_[i] : 0.0) + faktor * k[i];
}

void CSPANNBETONBEMESSUNG::SetzeLagenDesQuerschnitts() {
    std::array<double, 10> lagen{};  // d1 (2), diameters (2), covers (2), spacings (2), angles (2)
    for (const Randbewehrung& r : rand_) {
        if (r.lage != 1 && r.lage != 2) continue;
        const auto l = static_cast<std::size_t>(r.lage - 1);
        const double ds = HoleStabdurchmesser(*quelle_, r.durchmesser, true);
        lagen[l] = r.g;
        lagen[2 + l] = ds;
        lagen[4 + l] = r.g - 0.5 * ds;
    }
    // Layers given by single bars only: the bar nearest its edge, its diameter from its area.
    double zmin = 0.0, ymin = 0.0, ymax = 0.0;
    for (std::size_t i = 0; i < m_Y.size(); ++i) {
        zmin = std::min(zmin, m_Z[i]);
        ymin = i == 0 ? m_Y[i] : std::min(ymin, m_Y[i]);
        ymax = i == 0 ? m_Y[i] : std::max(ymax, m_Y[i]);
    }
    for (std::size_t l = 0; l < 2; ++l) {
        if (lagen[l] > 0.0) continue;
        for (const Einzelstab& e : einzel_) {
            if (e.lage != static_cast<int>(l) + 1 || e.as < 0.1) continue;
            const double d1 = l == 0 ? -e.z : e.z - zmin;
            const double ds = std::sqrt(4.0 * e.as / std::numbers::pi);
            if (lagen[l] == 0.0 || d1 < lagen[l]) {
                lagen[l] = d1;
                lagen[2 + l] = ds;
                lagen[4 + l] = d1 - 0.5 * ds;
            }
        }
    }
    q_.SetzeLagen(lagen);
    if (lagen[0] > 0.0 && lagen[1] > 0.0) q_.SetzeRandabstaende(lagen[1], lagen[0]);
    // Bar spacings of the crack check: per layer the largest distance from a bar to its nearest
    // neighbour in the layer; a layer of fewer than two bars counts as one bar over the whole width.
    for (std::size_t l = 0; l < 2; ++l) {
        durchmesser_[l] = lagen[2 + l];
        double groesster = 0.0;
        int anzahl = 0;
        for (const PlatzierterStab& a : staebe_) {
            if (a.lage != static_cast<int>(l) + 1) continue;
            ++anzahl;
            double naechster = std::numeric_limits<double>::max();
            for (const PlatzierterStab& b : staebe_)
                if (&a != &b && b.lage == a.lage)
                    naechster = std::min(naechster, std::hypot(a.y - b.y, a.z - b.z));
            if (naechster < std::numeric_limits<double>::max()) groesster = std::max(groesster, naechster);
        }
        abstand_[l] = anzahl >= 2 && groesster > 0.0 ? groesster : ymax - ymin;
    }
}

int CSPANNBETONBEMESSUNG::Lauf(int modus) {
    last_[6] = norm_ == NORM_DIN1045 ? 0.0 : 1.0;
    const int parameter[4] = {0, 0, 1, beton_};
    const int status = q_.stbm3d(modus, parameter, last_);
    if (trace_) trace_->Printf("Lauf Modus %d: Status %d\n", modus, status);
    return status;
}

int CSPANNBETONBEMESSUNG::RechneNachweise() {
    plaetze_.clear();
    if (!eingerichtet_ || !quelle_) return BALKEN_KEIN_QUERSCHNITT;
    Trace* trace = trace_;
    q_.SetzeNorm(norm_);
    q_.SetzeBetongrad(beton_, 0.0);
    SetzeLagenDesQuerschnitts();
    q_.SetzeQuerschnittstyp(qtyp_ == 2 ? 2 : 1);
    bw_ = 0.0;
    if (qtyp_ == 2 && !m_Y.empty()) bw_ = (m_Y.back() - m_Y.front() - 2.0 * q_.Lagen().deckung[0]) * 0.01;
    if (const int st = SetzeQuerschnitt(0, -1, -1, -1, 0); st != BALKEN_OK) return st;
    rissesicherung_ = {};

    int status = BALKEN_OK;
    int letzterLauf = STB_OK;
    bool aufgegeben = false;
    for (const Nachweis& n : nachweise_) {
        if (n.art < 1) continue;
        Ergebnisplatz platz;
        platz.art = n.art;
        platz.fall = n.index;
        if (trace) trace->Printf("===== Nachweis %s =====\n", BalkenNachweisName(n.art));
        SetzeSchnittgroessen(n.index, 1.0, 0);
        const int modus = Modus(n.art);
        // One run at the present bars; the crack-safety values of the check belong to the same bars.
        auto rechne = [&](int& lauf) {
            if (const int st = SetzeQuerschnitt(0, 1, -1, -1, n.art == NACHWEIS_ZUSTAND_I ? 0 : 1);
                st != BALKEN_OK)
                return st;
            if (n.art == NACHWEIS_RISSESICHERUNG) {
                rissesicherung_ = {};
                if (MitRissvariante(norm_, 1)) {
                    double fct = 0.0;
                    if (HoleBetonwert(*quelle_, norm_, beton_, BETONWERT_FCTM, 1.0, situation_, fct) ==
                        MaterialStatus::Ok)
                        RechneRissesicherung(q_, norm_, parameter_[3], last_[0], fct, rissesicherung_);
                }
            }
            lauf = Lauf(modus);
            return static_cast<int>(BALKEN_OK);
        };
        if (const int st = rechne(letzterLauf); st != BALKEN_OK) return st;
        if (letzterLauf != STB_OK && n.art != NACHWEIS_MINDESTBEWEHRUNG) {
            int schritte = 0;
            const std::vector<double> basis = Flaechen(*this);
            if (const int st = SucheErhoehung(SucheFuer(*this, basis, rechne), 0, 0, letzterLauf, schritte);
                st != BALKEN_OK)
                return st;
            platz.raiseSchritte = schritte;
        }
        if (letzterLauf == STB_OK) {
            SucheErg(0, platz, 0);
            platz.gueltig = true;
            if (modus == 4) TraceBemessung();
            if (n.art == NACHWEIS_SCHUB) SchubNachNorm(platz);
            if (n.art == NACHWEIS_ZUSTAND_II || n.art == NACHWEIS_RISSESICHERUNG) {
                if (const int st = RissNachNorm(platz); st != BALKEN_OK) {
                    platz.gueltig = false;
                    platz.status = st;
                }
            }
        } else {
            platz.gueltig = false;
            platz.status = letzterLauf;
        }
        if (!platz.gueltig) {
            aufgegeben = true;
            std::string text = std::string("Nachweis \"") + BalkenNachweisName(n.art) + "\" aufgegeben: ";
            text += platz.status == STB_OK ? BalkenStatusText(BALKEN_NACHWEIS_AUFGEGEBEN)
                                           : BalkenStatusText(platz.status);
            Melde(text);
            if (platz.status == STB_OK) platz.status = BALKEN_NACHWEIS_AUFGEGEBEN;
            if (status == BALKEN_OK) status = platz.status;
        }
        plaetze_.push_back(platz);
    }
    if (aufgegeben) return status;
    return letzterLauf;
}

void CSPANNBETONBEMESSUNG::TraceBemessung() {
    std::array<double, 5> summen{};
    const int p = q_.AsBewehrung(summen);
    double as0 = 0.0, as1 = 0.0;
    if (p == -2) {
        as0 = summen[0];
        as1 = summen[1];
    } else if (p == -1) {
        as0 = as1 = 0.5 * summen[0];
        if (q_.Querschnittstyp() == 3) {
            as0 = summen[0];
            as1 = 0.0;
        }
    } else if (p == 1) {
        as0 = summen[1];
    } else if (p == 2) {
        as1 = summen[2];
    }
    if (Trace* t = trace_) {
        t->Printf("******** Ergebnis Bemessung *********\n");
        t->Printf("As[0] = %.3f\n", as0);
        t->Printf("As[1] = %.3f\n", as1);
    }
}

void CSPANNBETONBEMESSUNG::SucheErg(int /*wert*/, Ergebnisplatz& platz, int /*stufe*/) {
    Trace* trace = trace_;
    const auto& blk = q_.ErgebnisBlock();
    std::copy(blk.begin(), blk.end(), platz.werte.begin());
    double maxB = -1e10, minB = 1e10, maxS = -1e10, minS = 1e10;
    if (trace) trace->Printf("####### aus spannunngsnachweisen #######\n");
    for (int iq = 0; iq < q_.AnzahlTeilquerschnitte(); ++iq) {
        const int typ = q_.TypVon(iq);
        if (typ != -1 && typ != 1) continue;
        if (trace) {
            trace->Printf("sucheErg: iqgr = %d, ", iq + 1);
            trace->Printf("typ = %d i0 = %d, ", typ, q_.ErsterPunkt(iq));
            trace->Printf(" mit (n = %d ind = %d)\n", q_.PunkteVon(iq), iq);
        }
        for (int k = 0; k < q_.PunkteVon(iq); ++k) {
            const int p = q_.ErsterPunkt(iq) + k;
            const double sig = q_.PunktSpannung(p) * 0.001;
            if (trace) trace->Printf("sig = %e eps = %e\n", sig, q_.PunktDehnung(p));
            if (typ == -1) {
                maxB = std::max(maxB, sig);
                minB = std::min(minB, sig);
            } else {
                maxS = std::max(maxS, sig);
                minS = std::min(minS, sig);
            }
        }
    }
    if (last_[4] >= 0.0)
        platz.spannungen = {maxB, minB, maxS, minS};
    else
        platz.spannungen = {minB, maxB, minS, maxS};
    if (trace) {
        trace->Printf("Beton(F) : maxsigb(%d) = %e minsigb(%d) = %e\n", platz.fall, maxB, platz.fall, minB);
        trace->Printf("Schlaff  : maxsigs(%d) = %e minsigs(%d) = %e\n", platz.fall, maxS, platz.fall, minS);
    }
}

void CSPANNBETONBEMESSUNG::SchubNachNorm(Ergebnisplatz& platz) {
    platz.schub.fill(0.0);
    SchubEingabe e;
    e.norm = norm_;
    e.betongrad = beton_;
    std::copy(last_.begin(), last_.begin() + 6, e.kraefte.begin());
    e.querschnittstyp = q_.Querschnittstyp();
    e.bauteil = zusatz_.bauteiltyp;
    SchubEingabeAusQuerschnitt(q_, e);
    e.bw = bw_;
    e.Ak = q_.ZusatzFlaeche();
    e.uk = q_.ZusatzUmfang();
    e.tef = zusatz_.tef;
    for (int i = 0; i < zusatz_.anzahl; ++i) {
        e.torsionYmin = std::min(e.torsionYmin, zusatz_.y[static_cast<std::size_t>(i)]);
        e.torsionYmax = std::max(e.torsionYmax, zusatz_.y[static_cast<std::size_t>(i)]);
    }
    e.ctgtheta = zusatz_.ctgtheta;
    e.zusatzN = zusatzN_;
    const auto& blk = q_.ErgebnisBlock();
    e.sicherheit = blk[12];
    e.MyR = blk[1];
    e.MzR = blk[2];
    SchubMaterial m;
    if (HoleSchubMaterial(*quelle_, norm_, beton_, stahl_, situation_, m) != MaterialStatus::Ok) {
        platz.gueltig = false;
        platz.status = BALKEN_MATERIAL;
        return;
    }
    e.trace = trace_;
    SchubErgebnis r{};
    const int st = RechneSchub(e, m, e.bauteil == BAUTEIL_PLATTE && norm_ != NORM_DIN1045, r);
    std::copy(r.begin(), r.end(), platz.schub.begin());
    if (st < 0) {
        // The section is too small for the shear force: no result may read as "no stirrups needed".
        platz.gueltig = false;
        platz.status = BALKEN_SCHUB_GRENZE;
    }
}

double CSPANNBETONBEMESSUNG::Rissesicherungswert(int zeile, double durchmesserCm) const {
    const double mm = durchmesserCm * 10.0;
    for (std::size_t i = 0; i < kMinbewehrungDurchmesser.size(); ++i)
        if (std::fabs(kMinbewehrungDurchmesser[i] - mm) < 0.1)
            return rissesicherung_[static_cast<std::size_t>(zeile)][i];
    return 0.0;
}

int CSPANNBETONBEMESSUNG::RissNachNorm(Ergebnisplatz& platz) {
    RissErgebnis erg{};
    RissEingabe e;
    e.trace = trace_;
    e.norm = norm_;
    e.iwk = parameter_[3];
    e.methode = parameter_[0];
    e.zwang = zusatz_.zwang;
    e.betongrad = beton_;
    e.sU = abstand_[0];
    e.sO = abstand_[1];
    e.dsU = durchmesser_[0];
    e.dsO = durchmesser_[1];
    e.d1U = q_.Lagen().d1[0];
    e.d1O = q_.Lagen().d1[1];
    if (norm_ != NORM_SIA262 && norm_ != NORM_DIN1045) {
        if (HoleBetonwert(*quelle_, norm_, beton_, BETONWERT_FCTM, 1.0, situation_, e.fct) !=
            MaterialStatus::Ok)
            return BALKEN_MATERIAL;
    }
    if (norm_ == NORM_SIA262 || norm_ == NORM_DIN1045 || MitRissvariante(norm_, e.methode)) {
        if (HoleStahlwert(*quelle_, norm_, stahl_, STAHLWERT_FYD, situation_, e.fsd) != MaterialStatus::Ok)
            return BALKEN_MATERIAL;
    }
    auto fuelle = [&] {
        const auto& blk = q_.ErgebnisBlock();
        e.N = last_[0] + zusatzN_;
        e.A = q_.Betonflaeche();
        e.h = q_.Hoehe();
        e.tiefe = e.h;
        e.sigmaS = blk[23] - blk[24];
        e.sigmaS2 = q_.StahlspannungAussen();
        e.rand = q_.Rand();
        if (norm_ != NORM_SIA262 && norm_ != NORM_DIN1045) {
            const double sigmaC = e.A > 0.0 ? e.N * 0.001 / e.A : 0.0;
            const Zugzone zz = RechneZugzoneWerte(q_, e.rand == 0 ? 0 : 1, sigmaC, e.fct);
            e.zentrischerZug = zz.ganzerQuerschnitt;
            e.hcr = zz.ganzerQuerschnitt ? e.h : zz.tiefe;
            e.actUngerissen = zz.act;
        }
    };

    if (norm_ == NORM_DIN1045 || norm_ == NORM_SIA262) {
        if (const int st = SetzeQuerschnitt(0, 1, -1, -1, 1); st != BALKEN_OK) return st;
        if (Lauf(2) != STB_OK) return BALKEN_NACHWEIS_AUFGEGEBEN;
        fuelle();
        RissFb102(e, platz.spannungen[0], platz.spannungen[1], q_.Zugzone(), erg);
        platz.riss = erg;
        return BALKEN_OK;
    }
    if (!MitRissvariante(norm_, e.methode)) {
        platz.riss = erg;
        return BALKEN_OK;
    }
    for (int schritt = 0;; ++schritt) {
        fuelle();
        erg.fill(0.0);
        const int st = RissFb102(e, platz.spannungen[0], platz.spannungen[1], q_.Zugzone(), erg);
        if (st >= 0) break;
        if (st == RISS_KEINE_TABELLE) return BALKEN_NACHWEIS_AUFGEGEBEN;
        // Not met: raise the tension reinforcement and find the state again.
        if (schritt >= kMaxErhoehungen || ErhoeheZugbewehrung() != 0) return BALKEN_NACHWEIS_AUFGEGEBEN;
        ++platz.raiseSchritte;
        ++schritt;
        auto rechne = [this](int& lauf) {
            if (const int s = SetzeQuerschnitt(0, 1, -1, -1, 1); s != BALKEN_OK) return s;
            lauf = Lauf(2);
            return static_cast<int>(BALKEN_OK);
        };
        int lauf = STB_OK;
        if (const int s = rechne(lauf); s != BALKEN_OK) return s;
        if (lauf != STB_OK) {
            int schritte = 0;
            const std::vector<double> basis = Flaechen(*this);
            if (const int s = SucheErhoehung(SucheFuer(*this, basis, rechne), 0, 0, lauf, schritte);
                s != BALKEN_OK)
                return s;
            platz.raiseSchritte += schritte;
            schritt += schritte;
            if (lauf != STB_OK) return BALKEN_NACHWEIS_AUFGEGEBEN;
        }
        SucheErg(0, platz, 0);
        if (Lauf(2) != STB_OK) return BALKEN_NACHWEIS_AUFGEGEBEN;
    }
    double asu = 0.0, aso = 0.0;
    HoleAsuAso(asu, aso);
    if (erg[3] >= 0.11) {
        erg[4] = std::max(aso, Rissesicherungswert(1, durchmesser_[1]));
    } else {
        erg[4] = std::max(asu, Rissesicherungswert(0, durchmesser_[0]));
    }
    if (erg[3] > 2.0) erg[2] = std::max(asu, Rissesicherungswert(0, durchmesser_[0]));
    platz.riss = erg;
    return BALKEN_OK;
}

}  // namespace design
