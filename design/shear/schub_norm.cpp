// Frame of the shear design: material values, inputs from the section, the common
// preparation of the member operations and the dispatch by code.
#include <algorithm>
#include <cmath>

#include "design/section/stb3d.h"
#include "design/shear/schub.h"
#include "design/shear/schub_gemeinsam.h"

namespace design {

MaterialStatus HoleSchubMaterial(const MaterialQuelle& quelle, int norm, int beton, int stahl, int situation,
                                 SchubMaterial& out) {
    SchubMaterial m;
    MaterialStatus st = HoleBetonwert(quelle, norm, beton, BETONWERT_FCK, 1.0, situation, m.fck);
    if (st != MaterialStatus::Ok) return st;
    if ((st = HoleStahlwert(quelle, norm, stahl, STAHLWERT_FYD, situation, m.fyd)) != MaterialStatus::Ok)
        return st;
    if ((st = HoleStahlwert(quelle, norm, stahl, STAHLWERT_FYK, situation, m.fyk)) != MaterialStatus::Ok)
        return st;
    if (norm != NORM_DIN1045) {
        if ((st = HoleBetonwert(quelle, norm, beton, BETONWERT_FCTM, 1.0, situation, m.fctm)) !=
            MaterialStatus::Ok)
            return st;
        if ((st = HoleBetonwert(quelle, norm, beton, BETONWERT_GAMMA, 1.0, situation, m.gammaC)) !=
            MaterialStatus::Ok)
            return st;
    }
    if (norm == NORM_SIA262) {
        if ((st = HoleBetonwert(quelle, norm, beton, BETONWERT_FCD, 1.0, situation, m.fcd)) !=
            MaterialStatus::Ok)
            return st;
        if ((st = HoleBetonwert(quelle, norm, beton, BETONWERT_TAU_CD, 1.0, situation, m.tauCd)) !=
            MaterialStatus::Ok)
            return st;
    }
    out = m;
    return MaterialStatus::Ok;
}

double AsZugzone(const CSTB3D& q) {
    double zmax = 0.0;
    for (int iq = 0; iq < q.AnzahlTeilquerschnitte(); ++iq)
        for (int k = 0; k < q.PunkteVon(iq); ++k)
            zmax = std::max(zmax, std::fabs(q.PunktZ(q.ErsterPunkt(iq) + k)));
    double zug = 0.0, mitte = 0.0;
    int gruppen = 0;
    for (int iq = 0; iq < q.AnzahlTeilquerschnitte() && gruppen < 100; ++iq) {
        if (q.IstPolygon(iq) || q.GruppeVon(iq) <= 0) continue;
        ++gruppen;
        for (int k = 0; k < q.PunkteVon(iq); ++k) {
            const int p = q.ErsterPunkt(iq) + k;
            if (q.PunktSpannung(p) > 0.0) zug += q.PunktAs(p);
            if (std::fabs(q.PunktZ(p)) < 0.25 * zmax) mitte += q.PunktAs(p);
        }
    }
    return zug != 0.0 ? zug : mitte;
}

SchubQuerschnitt SchubQuerschnittswerte(const CSTB3D& q) {
    double zmax = 0.0;
    for (int iq = 0; iq < q.AnzahlTeilquerschnitte(); ++iq)
        for (int k = 0; k < q.PunkteVon(iq); ++k)
            zmax = std::max(zmax, std::fabs(q.PunktZ(q.ErsterPunkt(iq) + k)));
    SchubQuerschnitt w;
    w.Ac = q.Betonflaeche();
    w.h = zmax;
    w.Asl = AsZugzone(q);
    w.b0 = q.B0();
    w.zugzone = q.Zugzone();
    w.sigBetonMax = q.SigBetonMax();
    w.sigBetonMin = q.SigBetonMin();
    w.z0 = q.Hebelarm();
    w.bwf = q.Bwf();
    const auto& l = q.Lagen();
    w.d1Unten = l.d1[0];
    w.d1Oben = l.d1[1];
    w.cvUnten = l.deckung[0];
    w.cvOben = l.deckung[1];
    w.druckgurtwinkel = l.druckstrebe[0];
    return w;
}

void SetzeSchubQuerschnitt(const SchubQuerschnitt& w, SchubEingabe& e) {
    e.Ac = w.Ac;
    e.h = w.h;
    e.Asl = w.Asl;
    e.b0 = w.b0;
    e.zugzone = w.zugzone;
    e.sigBetonMax = w.sigBetonMax;
    e.sigBetonMin = w.sigBetonMin;
    e.z0 = w.z0;
    e.bwf = w.bwf;
    e.d1Unten = w.d1Unten;
    e.d1Oben = w.d1Oben;
    e.cvUnten = w.cvUnten;
    e.cvOben = w.cvOben;
    e.druckgurtwinkel = w.druckgurtwinkel;
}

namespace schub_intern {

Vorbereitung BereiteBauteilVor(SchubEingabe& e) {
    Vorbereitung v;
    const auto& f = e.kraefte;
    v.k.N = f[0] / 1000.0;
    v.k.VEd = std::hypot(f[1], f[2]) / 1000.0;
    v.k.MEd = e.querschnittstyp == 3 ? std::hypot(f[4], f[5]) / 1000.0 : f[4] / 1000.0;
    v.k.TEd = std::fabs(f[3]) / 1000.0;
    v.Asl = e.bwf > 1.0 ? e.Asl * e.bwf : e.Asl;
    v.Ak = Boden(e.Ak);
    v.tef = Boden(e.tef / 100.0);
    v.uk = Boden(e.uk);
    if (e.b0 > 0.0) e.bw = e.b0;
    v.bw = e.bw;
    if (v.bw == 0.0) {
        v.bw = 0.65 * e.h;
        e.d1Unten = e.d1Oben = e.cvUnten = e.cvOben = 0.0;
    }
    v.d = v.k.MEd >= 0.0 ? e.h - e.d1Unten / 100.0 : e.h - e.d1Oben / 100.0;
    if (std::fabs(e.z0) < 0.5 * v.d) e.z0 = v.d;
    v.sigmaCp = e.Ac != 0.0 ? -v.k.N / e.Ac : 0.0;
    return v;
}

void FuelleEc2Bauteil(const SchubEingabe& e, const SchubMaterial& m, const Vorbereitung& v,
                      const Ec2Bauteil& w, SchubErgebnis& r) {
    const double d = v.d, bw = v.bw, z = w.z, cot = w.cot, fyd = m.fyd;
    const double VEd = v.k.VEd, TEd = v.k.TEd;
    double asw = 0, aswT = 0, aslT = 0, rr = 0;
    if (w.marker != 0) {
        asw = VEd / (cot * z * fyd) * 1e4;                   // Eq. (6.8)
        aswT = TEd / (2.0 * cot * fyd * v.Ak) * 1e4;         // Eq. (6.28), one wall
        aslT = TEd * cot / (2.0 * fyd * v.Ak) * v.uk * 1e4;  // total longitudinal
        rr = std::pow(TEd / w.trdmax, 2) + std::pow(VEd / w.vrdmax, 2);
    }
    const double bwT = MindestBreite(e, bw, v.tef);
    const double aswmin = w.rhoMin * bwT * 1e4;
    const double aswminT = w.rhoMin * v.tef * 1e4;
    const double aslminT = std::max(0.26 * m.fctm / m.fyk * d * v.tef, 0.0013 * d * v.tef) * 1e4;
    Schubbewehrung b{asw, aswT, aslT, aswmin, aswminT, aslminT};
    WendeBauteilartAn(e.bauteil, VEd, w.vrdcMin, b);
    OhneTorsionKeineTorsionsbewehrung(TEd, b);

    r[0] = w.marker + 0.1;
    r[1] = cot;
    r[2] = fyd;
    r[4] = std::max(b.aswmin, b.asw);
    r[5] = r[6] = w.vrdc * 1000.0;
    r[7] = w.vrdmax * 1000.0;
    r[8] = e.tef;
    r[9] = w.vrdcMin * 1000.0;
    r[10] = bwT;
    r[11] = w.k;
    r[12] = w.rho;
    r[13] = 1.0;
    r[15] = VEd * 1000.0;
    r[16] = w.sigmaAnzeige;
    r[17] = e.Ak;
    r[18] = e.uk;
    r[19] = std::max(b.aswminT, b.aswT);
    r[20] = std::max(b.aslminT, b.aslT);
    r[21] = w.trdmax * 1000.0;
    r[22] = w.interaktionZeigen ? (w.marker != 0 ? rr : 0.0) : w.marker;
    r[24] = z;
    r[26] = 0.1;
    r[27] = b.aswmin;
    r[28] = b.aswminT;
    r[29] = b.aslminT;
}

PlattenSchub BereitePlatteVor(const SchubEingabe& e) {
    PlattenSchub p;
    p.N = e.kraefte[0] / 1000.0;
    p.vx = e.kraefte[1] / 1000.0;
    p.vy = e.kraefte[2] / 1000.0;
    p.v = std::hypot(p.vx, p.vy);
    const double As = e.asLaengsPlatte;
    p.d = As >= 0.0 ? e.h - e.d1Unten / 100.0 : e.h - e.d1Oben / 100.0;
    p.z = 0.9 * p.d;
    p.sigmaCp = e.Ac != 0.0 ? -p.N / e.Ac : 0.0;
    p.rho = std::min(std::fabs(As) / p.d * 1e-4, 0.02);
    return p;
}

void FuellePlattenErgebnis(const SchubEingabe& e, const SchubMaterial& m, const PlattenSchub& p, double cRdc,
                           double k1, double sigmaAnzeige, SchubErgebnis& r) {
    const double v = p.v, d = p.d;
    int marker = 0;
    double asw = 0.0, aslAlt = 0.0, verhaeltnis = p.rho, vrdcAnzeige = p.vrdc;
    if (p.vrdc < v) {
        marker = 1;
        asw = v / (p.cot * p.z * m.fyd) * 1e4;
        verhaeltnis = 0.0;
        // The longitudinal ratio at which no shear reinforcement would be needed.
        for (int i = 0; i < 200; ++i) {
            vrdcAnzeige = (cRdc * p.k * std::pow(0.01 * i * m.fck, 0.3333) + k1 * p.sigmaCp) * d;
            if (vrdcAnzeige > v) {
                aslAlt = i * d;
                verhaeltnis = i * 1e-4;
                break;
            }
        }
    }
    r[0] = marker + 0.1;
    r[1] = d;
    r[2] = p.z;
    r[4] = asw;
    r[5] = p.vrdcMin * 1000.0;
    r[6] = vrdcAnzeige * 1000.0;
    r[7] = p.vrdmax * 1000.0;
    r[8] = Anteil(aslAlt, p.vx, v);
    r[9] = p.vrdcMin * 1000.0;
    r[10] = 1.0;
    r[11] = p.k;
    r[12] = verhaeltnis;
    r[13] = p.cot;
    r[15] = v * 1000.0;
    r[16] = sigmaAnzeige;
    r[17] = Anteil(asw, p.vy, v);
    r[18] = Anteil(aslAlt, p.vy, v);
    r[19] = p.N * 1000.0;
    r[20] = e.z0;
    r[26] = 0.1;
}

}  // namespace schub_intern

int RechneSchub(SchubEingabe& e, const SchubMaterial& m, bool platte, SchubErgebnis& r) {
    switch (e.norm) {
        case NORM_DIN1045:
            return Schub1045(e, m, r);
        case NORM_DIN1045_1:
            return platte ? Schub1045NPlatte(e, m, r) : Schub1045N(e, m, r);
        case NORM_EC2:
        case NORM_EC2_NA_F:
        case NORM_EC2_NA_GB:
            return platte ? SchubEC2Platte(e, m, r) : SchubEC2(e, m, r);
        case NORM_SIA262:
            return platte ? SchubSIA262Platte(e, m, r) : SchubSIA262(e, m, r);
        case NORM_EC2_NA_DE:
            return platte ? SchubEC2NADPlatte(e, m, r) : SchubEC2NAD(e, m, r);
        default:
            r.fill(0.0);
            return -2;
    }
}

}  // namespace design
