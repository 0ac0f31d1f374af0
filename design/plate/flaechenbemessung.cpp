// The plate design object: slab strip, materials, bending, shear and crack steps.
#include "design/plate/flaechenbemessung.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "design/material/material_gesetze.h"
#include "design/material/material_puffer.h"
#include "design/plate/rechteck_bemessung.h"
#include "design/section/querschnitt_formen.h"

namespace design {

namespace {
// Designs a slab strip for bending, shear or cracking by running one section object on it. A step
// lays its arguments down as member state (Aufbau), copies the load into last_ and lets Rechne
// enter materials, outline and bars before solving; it then reads its results from the section
// object. Init and the material source have to be set before a step. Fetched laws, bar values,
// set-ups and strain states are kept under the material buffer's number, and with number 0 none of
// these is kept or reused.
constexpr double kStandardAbstand = 3.0;    // d1 of a layer without distance [cm]
constexpr double kStandardStab = 0.000113;  // bar area without base reinforcement [m²]
constexpr double kRissFaktor = 1.02;
}  // namespace

namespace {
// Keys compare bit patterns, not values: 0.0 and -0.0 count as different and merely cost a new
// run, while a NaN matches itself.
std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}
}  // namespace

// The kept tables are not cleared here. Their entries carry the number of their buffer, so they do
// not match under another one and serve again when the first buffer is set back.
void CFLAECHENBEMESSUNG::SetzeMaterialQuelle(const MaterialQuelle* quelle) {
    quelle_ = quelle;
    kennungBekannt_ = false;  // looked at when asked: a source set back may be gone by then
}

// kennung_ is up to date only after this call, so the methods that read kennung_ directly call it
// first. A null source, or one that is no MaterialPuffer, gives 0.
std::uint64_t CFLAECHENBEMESSUNG::Kennung() {
    if (!kennungBekannt_) {
        const auto* puffer = dynamic_cast<const MaterialPuffer*>(quelle_);
        kennung_ = puffer != nullptr ? puffer->Kennung() : 0;
        kennungBekannt_ = true;
    }
    return kennung_;
}

void CFLAECHENBEMESSUNG::Stabwerte(int index, double& flaeche, double& durchmesser) {
    if (Kennung() != 0)
        for (const Stab& s : staebe_)
            if (s.kennung == kennung_ && s.index == index) {
                flaeche = s.flaeche;
                durchmesser = s.durchmesser;
                return;
            }
    flaeche = quelle_ ? HoleStabflaeche(*quelle_, index) : 0.0;
    durchmesser = quelle_ ? HoleStabdurchmesser(*quelle_, index, true) : 0.0;
    // The table is a ring: with eight slots the ninth stored bar overwrites the first. The wrap of
    // the unsigned counter keeps this order as long as the size is a power of two.
    if (kennung_ != 0) staebe_[stabPlatz_++ % staebe_.size()] = {kennung_, index, flaeche, durchmesser};
}

// Needs a source, since quelle_ is dereferenced untested: SetzeQuerschnitt tests it first, and
// Biegung comes here after a successful Rechne. A failed status is kept like a good one, so a
// material missing from a buffer is not asked for at every node.
MaterialStatus CFLAECHENBEMESSUNG::HoleGesetze(BetonGesetz& bg, StahlGesetz& sg) {
    if (Kennung() != 0)
        for (const Gesetze& e : gesetze_)
            if (e.kennung == kennung_ && e.norm == norm_ && e.beton == beton_ && e.stahl == stahl_ &&
                e.situation == situation_ && e.g0 == Bits(g_[0]) && e.g1 == Bits(g_[1])) {
                bg = e.beton_;
                sg = e.stahl_;
                return e.status;
            }
    MaterialStatus st = HoleBetondaten(*quelle_, norm_, 0, beton_, g_[0], situation_, bg);
    if (st == MaterialStatus::Ok) st = HoleStahldaten(*quelle_, norm_, stahl_, g_[1], situation_, sg);
    if (kennung_ != 0)
        gesetze_[gesetzPlatz_++ % gesetze_.size()] = {kennung_,    norm_,       beton_, stahl_, situation_,
                                                      Bits(g_[0]), Bits(g_[1]), st,     bg,     sg};
    return st;
}

// The key holds no load factors because the source call is not given them. A further argument to
// that call has to enter the key as well, or values of another case would be returned.
MaterialStatus CFLAECHENBEMESSUNG::HoleSchub(int norm, int beton, int stahl, SchubMaterial& m) {
    if (Kennung() != 0)
        for (const Schubwerte& e : schubwerte_)
            if (e.kennung == kennung_ && e.norm == norm && e.beton == beton && e.stahl == stahl &&
                e.situation == situation_) {
                m = e.m;
                return e.status;
            }
    const MaterialStatus st = HoleSchubMaterial(*quelle_, norm, beton, stahl, situation_, m);
    if (kennung_ != 0)
        schubwerte_[schubPlatz_++ % schubwerte_.size()] = {kennung_, norm, beton, stahl, situation_, st, m};
    return st;
}

int CFLAECHENBEMESSUNG::Init(double g1, double g2, double g3, int methode, int streifentiefe, int reserviert,
                             int risswahl, int situation) {
    g_[0] = g1;
    g_[1] = g2;
    g_[2] = g3;
    methode_ = methode;
    streifentiefe_ = streifentiefe;
    reserviert_ = reserviert;
    iwk_ = risswahl - 1;
    situation_ = situation;
    return 0;
}

// Besides the new strip this restores the bars to the base reinforcement, which drops whatever an
// earlier crack design has raised. Materials, outline and bars reach the section object later, in
// SetzeQuerschnitt.
int CFLAECHENBEMESSUNG::Aufbau(int norm, int beton, int stahl, const Querschnittssatz& qs,
                               const Lagensatz& lagen) {
    norm_ = norm;
    beton_ = beton;
    stahl_ = stahl;
    q_.SetzeNorm(norm);
    q_.SetzeQuerschnittstyp(1);
    q_.SetzeStuetze(false);
    std::array<double, 10> rest;
    std::copy(lagen.begin() + 2, lagen.begin() + 12, rest.begin());
    q_.SetzeLagen(rest);
    b_ = qs[0];
    h_ = qs[1];
    double d1u = lagen[2], d1o = lagen[3], d = qs[2];
    if (qs[2] == 0.0 && qs[3] == 0.0) {
        if (d1u == 0.0) d1u = kStandardAbstand;
        if (d1o == 0.0) d1o = kStandardAbstand;
    } else {
        d1u = d1o = qs[2];
    }
    q_.SetzeRandabstaende(d1o, d1u);
    // Without an override distance d is 0 and the bars of a 100 cm strip lie at y = -50 and 50; an
    // override of 4 cm moves them to -46 and 46.
    const double y = b_ / 2.0 - d;
    stabY_ = {-y, y, -y, y};
    // z runs from 0 at the bottom to -h_ at the top. For h = 20 and both d1 = 3 the bottom bars
    // (0, 1) get -3 and the top bars (2, 3) get -17. Biegung and Riss recover d1 from these
    // values.
    stabZ_ = {-d1u, -d1u, d1o - h_, d1o - h_};
    // Each of the two bars of a face takes half the layer, converted from cm² to m²: 5.0 cm²/m
    // gives 0.00025 m² per bar. An empty layer still gets bars, 2.26 cm² per face.
    const double unten = lagen[0] > 0.0 ? lagen[0] * 0.5 * 1e-4 : kStandardStab;
    const double oben = lagen[1] > 0.0 ? lagen[1] * 0.5 * 1e-4 : kStandardStab;
    stabAs_ = {unten, unten, oben, oben};
    return 0;
}

int CFLAECHENBEMESSUNG::SetzeQuerschnitt() {
    if (!quelle_) return PLATTE_FEHLER;
    // The strips of a plate's nodes are the same set-up: the laws of the buffer and the strip.
    std::array<std::uint64_t, kAufbauSchluessel> schluessel{};
    std::size_t n = 0;
    // The entries fill the key exactly: 6 integers, the buffer number, 4 factors and dimensions
    // and 12 bar values make 23. A further entry needs a larger kAufbauSchluessel, or it is
    // written past the end.
    for (const int v : {norm_, beton_, stahl_, situation_, streifentiefe_, stabgruppierung_ ? 1 : 0})
        schluessel[n++] = static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
    schluessel[n++] = Kennung();
    for (const double v : {g_[0], g_[1], b_, h_}) schluessel[n++] = Bits(v);
    for (const auto* feld : {&stabY_, &stabZ_, &stabAs_})
        for (const double v : *feld) schluessel[n++] = Bits(v);
    // NimmAufbauZurueck stands last because it acts on the section object, so it may run only once
    // the key has matched. If it declines, the set-up is entered anew.
    if (kennung_ != 0 && aufbauGemerkt_ && schluessel == aufbau_ && q_.NimmAufbauZurueck()) return PLATTE_OK;
    // Cleared before anything is changed, so that an early return below cannot leave the old key
    // standing for a half-entered section.
    aufbauGemerkt_ = false;
    BetonGesetz bg;
    StahlGesetz sg;
    if (HoleGesetze(bg, sg) != MaterialStatus::Ok) return PLATTE_FEHLER;
    q_.Zuruecksetzen();
    q_.SetzeMaterial(1, QuerschnittsMaterial{bg.fcd, bg.eps_c2, bg.eps_cu, 0.0, 0.0, bg.n, bg.E});
    q_.SetzeMaterial(2, QuerschnittsMaterial{sg.fyd, sg.eps_yd, sg.eps_su, 0.0, -sg.eps_yd, 1.0, sg.E});
    if (q_.PruefeMaterialien() != 0) return PLATTE_FEHLER;
    const std::uint64_t b = std::bit_cast<std::uint64_t>(b_), h = std::bit_cast<std::uint64_t>(h_);
    // The outline depends on width, depth and strip depth alone and therefore outlives a change of
    // code, material or buffer. The flag covers the first call, when there are no points yet.
    if (!umriss_.gueltig || umriss_.b != b || umriss_.h != h || umriss_.streifentiefe != streifentiefe_) {
        umriss_.punkte = QuerschnittRechteck(b_, h_, streifentiefe_);
        umriss_.as.assign(static_cast<std::size_t>(umriss_.punkte.umrissAnzahl), 0.0);
        umriss_.as[0] = -1e9;
        umriss_.b = b;
        umriss_.h = h;
        umriss_.streifentiefe = streifentiefe_;
        umriss_.gueltig = true;
    }
    const QuerschnittsPunkte& r = umriss_.punkte;
    if (q_.SetzeTeilquerschnitt(1, r.umrissAnzahl, 1, -1, r.y, r.z, umriss_.as, -1) != 0)
        return PLATTE_FEHLER;
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double y[1] = {stabY_[k]}, z[1] = {stabZ_[k]}, a[1] = {stabAs_[k]};
        // Without grouping all four bars share group 2. With it the top bars form group 1, so
        // bottom and top can be designed apart.
        const int gruppe = i < 2 || !stabgruppierung_ ? 2 : 1;
        if (q_.SetzeTeilquerschnitt(2 + i, 1, 2, 1, y, z, a, gruppe) != 0) return PLATTE_FEHLER;
    }
    // Remembered only after every part was accepted. Without a buffer number the key could not
    // tell whether the laws behind it have changed.
    if (kennung_ != 0) {
        q_.MerkeAufbau();
        aufbau_ = schluessel;
        aufbauGemerkt_ = true;
    }
    return PLATTE_OK;
}

// Expects Aufbau and last_ to be done. The set-up is checked at every run, not once per step,
// because the crack design changes stabAs_ between runs.
int CFLAECHENBEMESSUNG::Rechne(int modus) {
    if (SetzeQuerschnitt() != PLATTE_OK) return PLATTE_FEHLER;
    const int parameter[4] = {0, 1, 0, beton_};
    return q_.stbm3d(modus, parameter, last_) == STB_OK ? PLATTE_OK : PLATTE_FEHLER;
}

// The face with the larger z is the bottom one, as z falls towards the top; bars within 0.01 cm of
// it count as Asu, the others as Aso.
void CFLAECHENBEMESSUNG::HoleAsuAso(double& asu, double& aso) const {
    const double zmax = std::max(stabZ_[0], stabZ_[2]);
    asu = aso = 0.0;
    for (std::size_t i = 0; i < 4; ++i) (std::fabs(stabZ_[i] - zmax) < 0.01 ? asu : aso) += stabAs_[i] * 1e4;
}

// Results and the compression steel flags change only after a successful run; after a failure
// Druckbewehrung() still answers for the earlier design.
int CFLAECHENBEMESSUNG::Biegung(int norm, int beton, int stahl, const Querschnittssatz& qs, int anzahlLf,
                                std::span<const double, 6> kraefte, std::array<double, 4>& as,
                                const Lagensatz& lagen) {
    Aufbau(norm, beton, stahl, qs, lagen);
    if (anzahlLf < 1) return PLATTE_FEHLER;
    std::copy(kraefte.begin(), kraefte.end(), last_.begin());
    last_[6] = norm == NORM_DIN1045 ? 0.0 : 1.0;
    // Only the reinforcement is read here (the strip's results at its ultimate state are not).
    q_.SetzeNurBewehrung(true);
    const int st = Rechne(4);
    // Switched off before the status is examined; otherwise a failed run would leave the flag set
    // for later shear and crack runs, which read the strip's state.
    q_.SetzeNurBewehrung(false);
    if (st != PLATTE_OK) return PLATTE_FEHLER;
    std::array<double, 5> summen;
    const int bild = q_.AsBewehrung(summen);
    as.fill(0.0);
    druckbewehrung_ = {false, false};
    // The return value tells how the sums are laid out: -2 gives bottom and top separately, -1 one
    // total for both faces (12 becomes 6 and 6), and 1 to 4 one single position, so 2 puts
    // summen[2] into as[1]. Other values leave zeros.
    if (bild == -2) {
        as[0] = summen[0];
        as[1] = summen[1];
    } else if (bild == -1) {
        as[0] = as[1] = 0.5 * summen[0];
    } else if (bild >= 1 && bild <= 4) {
        as[static_cast<std::size_t>(bild - 1)] = summen[static_cast<std::size_t>(bild)];
    }
    // Beyond the section's limit the section design takes all bars as one group and lays the same
    // steel on both faces, whatever the compression face needs. The limit of the compression zone
    // of the code decides instead, and compression steel is laid only for the moment beyond it.
    if (norm != NORM_DIN1045 && (bild == -1 || bild == 1 || bild == 2) && kraefte[4] != 0.0) {
        BetonGesetz bg;
        StahlGesetz sg;
        if (HoleGesetze(bg, sg) == MaterialStatus::Ok) {
            const bool untenZug = kraefte[4] > 0.0;
            const double d1u = -stabZ_[0], d1o = stabZ_[2] + h_;
            const double dZug = (untenZug ? d1u : d1o) * 0.01, dDruck = (untenZug ? d1o : d1u) * 0.01;
            // The moment goes in as a magnitude; its sign lives on in dZug and dDruck, which swap
            // the edge distances when the top is in tension. Lengths are passed in m.
            const RechteckBemessung r =
                BemesseRechteck(bg, sg, DruckzonenGrenze(norm, bg.fck), b_ * 0.01, h_ * 0.01, dZug, dDruck,
                                kraefte[0], std::fabs(kraefte[4]), bild != -1);
            // A singly reinforced section that the section design gave stays as it was found.
            if (r.gueltig && (bild == -1 || r.Druckbewehrung())) {
                const std::size_t zug = untenZug ? 0 : 1;
                as[zug] = r.asZug;
                as[1 - zug] = r.asDruck;
                druckbewehrung_[1 - zug] = r.Druckbewehrung();
            }
        }
    }
    return PLATTE_OK;
}

// Needs Aufbau and last_ filled, like Rechne. On failure w is not set, whether the status comes
// from a run or from a kept entry.
int CFLAECHENBEMESSUNG::SchubZustand(const Querschnittssatz& qs, const Lagensatz& lagen,
                                     SchubQuerschnitt& w) {
    if (Kennung() == 0) {
        if (Rechne(2) != PLATTE_OK) return PLATTE_FEHLER;
        w = SchubQuerschnittswerte(q_);
        return PLATTE_OK;
    }
    std::array<std::uint64_t, kZustandSchluessel> schluessel{};
    std::size_t n = 0;
    for (const int v : {norm_, beton_, stahl_, situation_, streifentiefe_, stabgruppierung_ ? 1 : 0})
        schluessel[n++] = static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
    schluessel[n++] = kennung_;
    for (const double v : {g_[0], g_[1], qs[0], qs[1], qs[2], qs[3]}) schluessel[n++] = Bits(v);
    for (std::size_t i = 0; i < 12; ++i) schluessel[n++] = Bits(lagen[i]);
    // N, My, Mz and the seventh value complete the 29 entries (6 + 1 + 6 + 12 + 4). Vy, Vz and Mx
    // are left out of the key; Schub hands them to the shear design separately.
    for (const std::size_t i : {0, 4, 5, 6}) schluessel[n++] = Bits(last_[i]);
    const std::uint32_t jetzt = ++schubzustandUhr_;
    for (Schubzustand& z : schubzustaende_)
        if (z.belegt && z.schluessel == schluessel) {
            z.benutzt = jetzt;
            if (z.status != PLATTE_OK) return z.status;
            w = z.werte;
            w.bwf = q_.Bwf();
            return PLATTE_OK;
        }
    const int status = Rechne(2) == PLATTE_OK ? PLATTE_OK : PLATTE_FEHLER;
    if (status == PLATTE_OK) w = SchubQuerschnittswerte(q_);
    Schubzustand* platz = &schubzustaende_[0];
    // A free slot wins, otherwise the one unused longest. Ages are unsigned differences and
    // survive the wrap of the counter: at 2, a slot last used at 4294967295 is 3 old.
    for (Schubzustand& z : schubzustaende_)
        if (!z.belegt || jetzt - z.benutzt > jetzt - platz->benutzt) platz = &z;
    *platz = {schluessel, true, status, w, jetzt};
    return status;
}

int CFLAECHENBEMESSUNG::Schub(int norm, int beton, int stahl, const Querschnittssatz& qs, int anzahlLf,
                              std::span<const double, 6> kraefte, std::span<double> erg,
                              const Lagensatz& lagen) {
    Aufbau(norm, beton, stahl, qs, lagen);
    // Element 17 is the highest one written below, hence the 18. The source is tested here because
    // HoleSchub dereferences it.
    if (anzahlLf < 1 || erg.size() < 18 || !quelle_) return PLATTE_FEHLER;
    if (norm == NORM_DIN1045) return PLATTE_OK;  // slabs get no shear design under DIN 1045 (1988)
    SchubEingabe e;
    e.norm = norm;
    e.betongrad = beton;
    e.bauteil = BAUTEIL_PLATTE;
    // The larger layer counts, and a negative sign marks the top: 5 below and 8 above give -8, and
    // equal layers also take the top. This must be read before the results are written, since they
    // overwrite erg[10].
    if (IstEc2Familie(norm)) e.asLaengsPlatte = erg[10] > erg[11] ? erg[10] : -erg[11];
    std::copy(kraefte.begin(), kraefte.end(), last_.begin());
    last_[6] = norm == NORM_DIN1045 ? 0.0 : 1.0;
    SchubQuerschnitt werte;
    if (SchubZustand(qs, lagen, werte) != PLATTE_OK) return PLATTE_FEHLER;
    SchubMaterial m;
    if (HoleSchub(norm, beton, stahl, m) != MaterialStatus::Ok) return PLATTE_FEHLER;
    std::copy(kraefte.begin(), kraefte.end(), e.kraefte.begin());
    SetzeSchubQuerschnitt(werte, e);
    // Torsion core of the strip (not read by the slab operations).
    const double t = std::min(b_, h_) / 12.0;
    e.tef = 2.0 * t;
    // For a strip of 100 x 20 cm t is 1.67 cm, which gives Ak = 0.161 m² and uk = 2.27 m.
    e.Ak = (b_ - 2.0 * t) * (h_ - 2.0 * t) * 1e-4;
    e.uk = 2.0 * ((b_ - 2.0 * t) + (h_ - 2.0 * t)) * 0.01;
    SchubErgebnis r;
    switch (norm) {
        case NORM_DIN1045_1:
            Schub1045NPlatte(e, m, r);
            break;
        case NORM_EC2:
        case NORM_EC2_NA_F:
        case NORM_EC2_NA_GB:
            SchubEC2Platte(e, m, r);
            break;
        case NORM_SIA262:
            SchubSIA262Platte(e, m, r);
            break;
        case NORM_EC2_NA_DE:
            SchubEC2NADPlatte(e, m, r);
            break;
        default:
            return PLATTE_FEHLER;  // a code without slab shear design
    }
    // Pairs of target in erg and source in r. Target 11 is absent, so the top reinforcement
    // survives the call, whereas element 10 has to be set again before erg is reused.
    constexpr std::pair<int, int> kZuordnung[] = {{0, 0},  {1, 4},   {2, 8},   {3, 13},  {4, 5},  {5, 6},
                                                  {6, 7},  {7, 15},  {8, 17},  {9, 18},  {10, 1}, {12, 2},
                                                  {13, 3}, {14, 12}, {15, 16}, {16, 19}, {17, 20}};
    for (const auto& [ziel, quelle] : kZuordnung)
        erg[static_cast<std::size_t>(ziel)] = r[static_cast<std::size_t>(quelle)];
    return PLATTE_OK;
}

int CFLAECHENBEMESSUNG::Riss(int norm, int beton, int stahl, const Querschnittssatz& qs, int anzahlLf,
                             std::span<const double, 6> kraefte, Rissresultat& ergebnis,
                             const Lagensatz& lagen) {
    Aufbau(norm, beton, stahl, qs, lagen);
    rissSchritte_ = 0;
    if (anzahlLf < 1 || !quelle_) return PLATTE_FEHLER;
    // Cleared before the first run, so a failure or an unmet check after this point leaves zeros,
    // not the caller's old values.
    ergebnis.fill(0.0);
    std::copy(kraefte.begin(), kraefte.end(), last_.begin());
    last_[6] = norm == NORM_DIN1045 ? 0.0 : 1.0;
    q_.SetzeBetongrad(beton, 1.0);

    RissEingabe e;
    e.norm = norm;
    e.iwk = iwk_;
    e.methode = 1;  // the slab design always takes method 1 of DIN 1045-1
    e.betongrad = beton;
    e.N = kraefte[0];
    e.sU = lagen[8];
    e.sO = lagen[9];
    e.dsU = lagen[4];
    e.dsO = lagen[5];
    e.d1U = -stabZ_[0];
    e.d1O = stabZ_[2] + h_;
    const bool mitVariante = norm == 1 || norm == 2 || norm == 3 || norm == 11 || norm == 12 || norm == 13;
    if (mitVariante) {
        double wert = 0.0;
        if (norm != NORM_SIA262) {
            if (HoleBetonwert(*quelle_, norm, beton, BETONWERT_FCTM, 1.0, situation_, wert) !=
                MaterialStatus::Ok)
                return PLATTE_FEHLER;
            e.fct = wert;
        }
        if (HoleStahlwert(*quelle_, norm, stahl, STAHLWERT_FYD, situation_, wert) != MaterialStatus::Ok)
            return PLATTE_FEHLER;
        e.fsd = wert;
    }

    const double My = kraefte[4], N = kraefte[0];
    // Only the face in tension from bending is raised: the top stays as it is for My > 0, the
    // bottom for My < 0. Without a moment both grow.
    double fu = 1.02, fo = 1.02;
    if (My > 0.0) fo = 1.0;
    if (My < 0.0) fu = 1.0;
    // Tension with a small eccentricity pulls on both faces, so both are raised. For h = 20, N =
    // 100 and My = 5 give 5 cm < 10 cm; with N = 20 it is 25 cm and only the bottom grows.
    if (N > 0.0 && std::fabs(My * 100.0 / N) < h_ / 2.0) fu = fo = kRissFaktor;

    RissErgebnis brissErg{};
    for (;;) {
        if (Rechne(2) != PLATTE_OK) return PLATTE_FEHLER;
        // For a code outside the list one run is enough: brissErg stays zero and the results carry
        // just the unraised bars.
        if (!mitVariante) break;
        const auto& blk = q_.ErgebnisBlock();
        e.A = q_.Betonflaeche();
        e.h = h_ * 0.01;
        e.sigmaS = blk[23] - blk[24];
        e.sigmaS2 = q_.StahlspannungAussen();
        e.rand = q_.Rand();
        if (norm != NORM_SIA262) {
            // The limit diameter takes the tension zone just before the first crack of the edge
            // checked first (top for both edges in tension; the strip is symmetric).
            const double sigmaC = e.A > 0.0 ? e.N * 0.001 / e.A : 0.0;
            const Zugzone zz = RechneZugzoneWerte(q_, e.rand == 0 ? 0 : 1, sigmaC, e.fct);
            e.zentrischerZug = zz.ganzerQuerschnitt;
            e.hcr = zz.ganzerQuerschnitt ? e.h : zz.tiefe;
            e.actUngerissen = zz.act;
        }
        const int st = RissFb102(e, q_.SigBetonMax(), q_.SigBetonMin(), q_.Zugzone(), brissErg);
        if (st >= 0) break;
        // More steel cannot supply a missing table, so this ends the loop; other negative results
        // mean another raise.
        if (st == RISS_KEINE_TABELLE) return PLATTE_FEHLER;
        // Raise the bars; stop at 10 % of the concrete area or after the step limit.
        double summe = 0.0;
        const double zmax = std::max(stabZ_[0], stabZ_[2]);
        for (std::size_t i = 0; i < 4; ++i) {
            const double f = std::fabs(stabZ_[i] - zmax) < 0.01 ? fu : fo;
            stabAs_[i] *= std::max(f, 1.0);
            summe += stabAs_[i];
        }
        ++rissSchritte_;
        // Tested before the raised bars are run again. For A = 0.2 m² the area limit is 200 cm²
        // for all four bars together.
        if (summe > kMaxBewehrungsgrad * e.A || rissSchritte_ >= kMaxRissSchritte)
            return PLATTE_RISS_NICHT_ERFUELLT;
    }
    double asu, aso;
    HoleAsuAso(asu, aso);
    ergebnis[0] = brissErg[3];
    // The edge arrives as 0.1 for bottom, 1.1 for top and 2.1 for both, so 0.11 separates bottom
    // from the rest; with both in tension the top is the first edge.
    ergebnis[1] = ergebnis[0] < 0.11 ? asu : aso;
    ergebnis[2] = brissErg[1];
    ergebnis[3] = asu;
    ergebnis[4] = brissErg[7];
    ergebnis[5] = brissErg[8];
    ergebnis[6] = brissErg[0];
    ergebnis[7] = brissErg[9];
    ergebnis[8] = brissErg[6];
    return PLATTE_OK;
}

}  // namespace design
