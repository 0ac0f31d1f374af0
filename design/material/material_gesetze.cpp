#include "design/material/material_gesetze.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace design {

namespace {

constexpr double kKiloProMega = 1000.0;  // N/mm² -> kN/m²
// EN 1992-1-1 with the German or the British annex and DIN 1045-1: alpha_cc = 0.85 in the section law.
constexpr double kAlphaCc = 0.85;
constexpr double kFcmZuschlag = 8.0;  // EN 1992-1-1, Table 3.1: fcm = fck + 8 N/mm²

double Lastfaktor(double g) {
    return g >= 0.1 ? g : 1.0;
}
double LastfaktorStahl(double g) {
    return std::fabs(g) >= 0.1 ? g : 1.0;
}

// Name at the list position, an index at or beyond the end selecting the last one.
std::optional<std::string> NameBei(const std::vector<std::string>& liste, int index) {
    if (liste.empty()) return std::nullopt;
    const auto i = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(liste.size()) - 1));
    return liste[i];
}

// Highest characteristic strength a code admits [N/mm²], 0 without a limit of its own here.
// EN 1992-1-1, 3.1.2 (2)P: up to C90/105 (also under the French and British annexes, which read
// the German annex's list); DIN EN 1992-1-1/NA and DIN 1045-1: up to C100/115.
double HoechsteFestigkeit(int norm) {
    switch (norm) {
        case NORM_EC2:
        case NORM_EC2_NA_F:
        case NORM_EC2_NA_GB:
            return 90.0;
        default:
            return 0.0;
    }
}

MaterialStatus LadeBeton(const MaterialQuelle& q, int norm, int index, BetonKennwerte& out) {
    if (!IstBemNorm(norm)) return MaterialStatus::UnbekannteNorm;
    auto name = NameBei(q.BetonNamen(NormListenName(norm)), index);
    if (!name) return MaterialStatus::KeinMaterial;
    auto rec = q.Beton(NormAbrufName(norm), *name);
    if (!rec) return MaterialStatus::KeinMaterial;
    if (HoechsteFestigkeit(norm) > 0.0 && rec->fck > HoechsteFestigkeit(norm))
        return MaterialStatus::AusserhalbDerNorm;
    out = std::move(*rec);
    return MaterialStatus::Ok;
}

MaterialStatus LadeStahl(const MaterialQuelle& q, int norm, int index, StahlKennwerte& out) {
    if (!IstBemNorm(norm)) return MaterialStatus::UnbekannteNorm;
    auto name = NameBei(q.StahlNamen(NormListenName(norm)), index);
    if (!name) return MaterialStatus::KeinMaterial;
    auto rec = q.Stahl(NormAbrufName(norm), *name);
    if (!rec) return MaterialStatus::KeinMaterial;
    out = std::move(*rec);
    return MaterialStatus::Ok;
}

double GammaC(const BetonKennwerte& b, int situation) {
    return situation == 1 ? b.gamma_ca : b.gamma_cg;
}
double GammaS(const StahlKennwerte& s, int situation) {
    return situation == 1 ? s.gamma_sa : s.gamma_sg;
}

// The values every concrete law of the partial-factor codes needs.
bool BetonVollstaendig(const BetonKennwerte& b, double gammaMalG) {
    return b.fck > 0.0 && gammaMalG > 0.0 && b.Ecm > 0.0 && b.epsilon_c2 < 0.0 && b.epsilon_c2u < 0.0;
}

bool StahlVollstaendig(int norm, const StahlKennwerte& s, double gammaMalG) {
    if (norm == NORM_DIN1045) return s.beta_s > 0.0 && s.E > 0.0 && s.epsilon_szul > 0.0;
    if (!(s.fyk > 0.0 && s.E > 0.0 && s.epsilon_szul > 0.0 && gammaMalG > 0.0)) return false;
    return norm != NORM_SIA262 || s.epsilon_yd > 0.0;
}

// Design strength [N/mm²]; `biegung`: of the section law (bending and axial force).
double FcdGesetz(int norm, const BetonKennwerte& b, double gammaMalG, bool biegung) {
    const double fcd = b.fck / gammaMalG;
    switch (norm) {
        case NORM_DIN1045_1:
        case NORM_EC2_NA_DE:
            return kAlphaCc * fcd;
        case NORM_EC2_NA_GB:
            // UK National Annex, 3.1.6 (1)P: alpha_cc = 0.85 for compression in flexure and axial
            // loading, 1.0 for other phenomena (the shear design's single value).
            return biegung ? kAlphaCc * fcd : fcd;
        case NORM_SIA262:
            return SiaEtaFc(b.fck) * fcd;
        default:
            return fcd;
    }
}

}  // namespace

const char* MaterialStatusText(MaterialStatus status) {
    switch (status) {
        case MaterialStatus::Ok:
            return "ok";
        case MaterialStatus::UnbekannteNorm:
            return "design code without materials";
        case MaterialStatus::KeinMaterial:
            return "no such material in the database";
        case MaterialStatus::UnvollstaendigerDatensatz:
            return "material record incomplete";
        case MaterialStatus::UnbekannterWert:
            return "value not defined for this design code";
        case MaterialStatus::AusserhalbDerNorm:
            return "concrete strength class beyond the design code";
    }
    return "?";
}

double SiaEtaFc(double fckNmm2) {
    if (fckNmm2 <= 30.0) return 1.0;
    return std::cbrt(30.0 / fckNmm2);
}

MaterialStatus HoleBetondaten(const MaterialQuelle& quelle, int norm, int art, int beton, double g,
                              int situation, BetonGesetz& out) {
    BetonKennwerte b;
    if (auto st = LadeBeton(quelle, norm, beton, b); st != MaterialStatus::Ok) return st;
    BetonGesetz r;
    if (norm == NORM_DIN1045) {
        if (!(b.beta_r > 0.0 && b.E > 0.0 && b.epsilon_u < 0.0))
            return MaterialStatus::UnvollstaendigerDatensatz;
        if (art != 1 && !(b.epsilon_d < 0.0)) return MaterialStatus::UnvollstaendigerDatensatz;
        r.fck = b.beta_r * kKiloProMega;
        r.fcd = r.fck;
        r.E = b.E;
        r.eps_cu = b.epsilon_u;
        if (art == 1) {
            r.eps_c2 = -r.fck / b.E;  // kN/m² over N/mm² gives per mille
            r.n = 1.0;
        } else {
            r.eps_c2 = b.epsilon_d;
            r.n = 2.0;
        }
    } else {
        const double gammaMalG = GammaC(b, situation) * Lastfaktor(g);
        if (!BetonVollstaendig(b, gammaMalG)) return MaterialStatus::UnvollstaendigerDatensatz;
        r.fck = b.fck * kKiloProMega;
        r.fcd = FcdGesetz(norm, b, gammaMalG, true) * kKiloProMega;
        r.eps_c2 = b.epsilon_c2;
        r.eps_cu = b.epsilon_c2u;
        r.E = b.Ecm;
        r.n = 2.0;
    }
    out = r;
    return MaterialStatus::Ok;
}

MaterialStatus HoleBetonwert(const MaterialQuelle& quelle, int norm, int beton, int wert, double g,
                             int situation, double& out) {
    BetonKennwerte b;
    if (auto st = LadeBeton(quelle, norm, beton, b); st != MaterialStatus::Ok) return st;
    if (norm == NORM_DIN1045) {
        if (!(b.beta_r > 0.0)) return MaterialStatus::UnvollstaendigerDatensatz;
        switch (wert) {
            case BETONWERT_FCK:
            case BETONWERT_FCD:
                out = b.beta_r;
                return MaterialStatus::Ok;
            case BETONWERT_FCTM:
            case BETONWERT_GAMMA:
                out = 0.0;
                return MaterialStatus::Ok;  // no partial factor in this code
            default:
                return MaterialStatus::UnbekannterWert;
        }
    }
    const double gammaMalG = GammaC(b, situation) * Lastfaktor(g);
    if (!(b.fck > 0.0 && gammaMalG > 0.0)) return MaterialStatus::UnvollstaendigerDatensatz;
    switch (wert) {
        case BETONWERT_FCK:
            out = b.fck;
            return MaterialStatus::Ok;
        case BETONWERT_FCD:
            // The German annex's fcd is αcc·fck/γc with αcc = 0.85 (DIN EN 1992-1-1/NA, NDP 3.1.6(1)P)
            // for every rule, the section law's value: the punching check's ρl cap 0.5·fcd/fyd reads it.
            out = FcdGesetz(norm, b, gammaMalG, false);
            return MaterialStatus::Ok;
        case BETONWERT_FCM:
            out = b.fck + kFcmZuschlag;
            return MaterialStatus::Ok;
        case BETONWERT_FCTM:
            if (!(b.fctm > 0.0)) return MaterialStatus::UnvollstaendigerDatensatz;
            out = b.fctm;
            return MaterialStatus::Ok;
        case BETONWERT_TAU_CD:
            if (norm != NORM_SIA262) return MaterialStatus::UnbekannterWert;
            out = b.tau_cd < 0.0001 ? 1.0 : b.tau_cd;
            return MaterialStatus::Ok;
        case BETONWERT_GAMMA:
            out = gammaMalG;
            return MaterialStatus::Ok;
        default:
            return MaterialStatus::UnbekannterWert;
    }
}

MaterialStatus HoleStahldaten(const MaterialQuelle& quelle, int norm, int stahl, double g, int situation,
                              StahlGesetz& out) {
    StahlKennwerte s;
    if (auto st = LadeStahl(quelle, norm, stahl, s); st != MaterialStatus::Ok) return st;
    const double gammaMalG = GammaS(s, situation) * LastfaktorStahl(g);
    if (!StahlVollstaendig(norm, s, gammaMalG)) return MaterialStatus::UnvollstaendigerDatensatz;
    StahlGesetz r;
    r.E = s.E;
    r.eps_su = s.epsilon_szul;
    if (norm == NORM_DIN1045) {
        r.fyd = s.beta_s * kKiloProMega;
        r.eps_yd = -r.fyd / s.E;
    } else {
        r.fyk = s.fyk;
        r.fyd = s.fyk * kKiloProMega / gammaMalG;
        r.eps_yd = norm == NORM_SIA262 ? -s.epsilon_yd : -r.fyd / s.E;
    }
    out = r;
    return MaterialStatus::Ok;
}

MaterialStatus HoleStahlwert(const MaterialQuelle& quelle, int norm, int stahl, int wert, int situation,
                             double& out) {
    StahlKennwerte s;
    if (auto st = LadeStahl(quelle, norm, stahl, s); st != MaterialStatus::Ok) return st;
    if (wert != STAHLWERT_FYD && wert != STAHLWERT_FYK) return MaterialStatus::UnbekannterWert;
    if (norm == NORM_DIN1045) {
        if (!(s.beta_s > 0.0)) return MaterialStatus::UnvollstaendigerDatensatz;
        out = s.beta_s;
        return MaterialStatus::Ok;
    }
    if (!(s.fyk > 0.0)) return MaterialStatus::UnvollstaendigerDatensatz;
    if (wert == STAHLWERT_FYK) {
        out = s.fyk;
        return MaterialStatus::Ok;
    }
    const double gamma = GammaS(s, situation);
    if (!(gamma > 0.0)) return MaterialStatus::UnvollstaendigerDatensatz;
    out = s.fyk / gamma;
    return MaterialStatus::Ok;
}

StahlAnzahl HoleStahlAnzahl(const MaterialQuelle& quelle, int norm) {
    StahlAnzahl r;
    if (!IstBemNorm(norm)) return r;
    const auto n = static_cast<int>(quelle.StahlNamen(NormListenName(norm)).size());
    r.anzahl = std::min(n, kMaxStahlAnzahl);
    r.gekuerzt = n > kMaxStahlAnzahl;
    return r;
}

Materialnamen HoleMaterialnamen(const MaterialQuelle& quelle, int norm) {
    Materialnamen r;
    if (!IstBemNorm(norm)) return r;
    r.betone = quelle.BetonNamen(NormListenName(norm));
    r.staehle = quelle.StahlNamen(NormListenName(norm));
    if (r.betone.size() > static_cast<std::size_t>(kMaxBetonNamen)) {
        r.betone.resize(kMaxBetonNamen);
        r.gekuerzt = true;
    }
    if (r.staehle.size() > static_cast<std::size_t>(kMaxStahlNamen)) {
        r.staehle.resize(kMaxStahlNamen);
        r.gekuerzt = true;
    }
    return r;
}

std::vector<std::string> HoleStabliste(const MaterialQuelle& quelle) {
    std::vector<std::string> namen;
    for (const auto& s : quelle.Stabliste()) {
        if (namen.size() == static_cast<std::size_t>(kMaxStaebe)) break;
        namen.push_back(s.name);
    }
    return namen;
}

double HoleStabflaeche(const MaterialQuelle& quelle, int index) {
    const auto liste = quelle.Stabliste();
    if (index < 0 || index >= static_cast<int>(liste.size())) return 0.0;
    return liste[static_cast<std::size_t>(index)].As;
}

int SucheStabIndex(const MaterialQuelle& quelle, double durchmesserMm) {
    const auto gesucht = static_cast<long>(std::floor(durchmesserMm + 0.1));
    const auto liste = quelle.Stabliste();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const auto& name = liste[i].name;
        long wert = 0;
        auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), wert);
        if (ec == std::errc() && wert == gesucht) return static_cast<int>(i);
    }
    return -1;
}

double HoleStabdurchmesser(const MaterialQuelle& quelle, int index, bool inCm) {
    const auto liste = quelle.Stabliste();
    if (index < 0 || index >= static_cast<int>(liste.size())) return 0.0;
    const auto& name = liste[static_cast<std::size_t>(index)].name;
    double d = 0.0;
    std::from_chars(name.data(), name.data() + name.size(), d);
    return inCm ? d * 0.1 : d;
}

}  // namespace design
