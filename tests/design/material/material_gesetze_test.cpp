// Material laws per design code, checked against the published tables:
// EN 1992-1-1, Table 3.1 and 2.1N (partial factors); SIA 262, 4.2.1.2 and Table 8.
#include "design/material/material_gesetze.h"

#include <gtest/gtest.h>

#include <string>

namespace design {
namespace {

// EN 1992-1-1, Table 3.1 (fck, fctm, Ecm, eps_c2, eps_cu2) with the recommended
// partial factors of Table 2.1N (gamma_c 1.5 / 1.2, gamma_s 1.15 / 1.0).
BetonKennwerte Ec2Beton(const char* name, double fck, double fctm, double Ecm) {
    BetonKennwerte b;
    b.name = name;
    b.fck = fck;
    b.fctm = fctm;
    b.Ecm = Ecm;
    b.epsilon_c2 = -2.0;
    b.epsilon_c2u = -3.5;
    b.gamma_cg = 1.5;
    b.gamma_ca = 1.2;
    return b;
}

StahlKennwerte B500(double epsUd) {
    StahlKennwerte s;
    s.name = "B500B";
    s.fyk = 500.0;
    s.E = 200000.0;
    s.epsilon_szul = epsUd;
    s.gamma_sg = 1.15;
    s.gamma_sa = 1.0;
    return s;
}

MaterialTabelle Datenbank() {
    MaterialTabelle t;
    for (int norm : {1, 2, 11}) {
        t.FuegeBetonHinzu(norm, Ec2Beton("C20/25", 20, 2.2, 30000));
        t.FuegeBetonHinzu(norm, Ec2Beton("C30/37", 30, 2.9, 33000));
        t.FuegeBetonHinzu(norm, Ec2Beton("C50/60", 50, 4.1, 37000));
        t.FuegeStahlHinzu(norm, B500(norm == 2 ? 45.0 : 25.0));
    }
    // SIA 262: Table 8 (C30/37: tau_cd 1.1 N/mm²), Es 205 kN/mm², eps_yd = 435 / 205000.
    BetonKennwerte c30 = Ec2Beton("C30/37", 30, 2.9, 33000);
    c30.tau_cd = 1.1;
    BetonKennwerte c40 = Ec2Beton("C40/50", 40, 3.5, 35000);
    c40.tau_cd = 0.0;  // missing in the record
    t.FuegeBetonHinzu(NORM_SIA262, c30);
    t.FuegeBetonHinzu(NORM_SIA262, c40);
    StahlKennwerte sia = B500(20.0);
    sia.E = 205000.0;
    sia.epsilon_yd = 2.12;
    t.FuegeStahlHinzu(NORM_SIA262, sia);
    // DIN 1045 (1988): B 25 with beta_R = 17.5 N/mm², BSt 500 S.
    BetonKennwerte b25;
    b25.name = "B 25";
    b25.beta_r = 17.5;
    b25.E = 30000;
    b25.epsilon_d = -2.0;
    b25.epsilon_u = -3.5;
    t.FuegeBetonHinzu(NORM_DIN1045, b25);
    StahlKennwerte bst;
    bst.name = "BSt 500 S";
    bst.beta_s = 500;
    bst.E = 210000;
    bst.epsilon_szul = 5.0;
    t.FuegeStahlHinzu(NORM_DIN1045, bst);
    for (const char* d : {"6", "8", "10", "12", "14"}) {
        const double dm = std::stod(d);
        t.FuegeStabHinzu({d, 3.141592653589793 * dm * dm / 400.0});
    }
    return t;
}

TEST(Betondaten, DesignStrengthPerCodeAndSituation) {
    const MaterialTabelle db = Datenbank();
    struct Fall {
        int norm;
        int situation;
        double g;
        double fcd;  // N/mm², hand value
        int beton = 1;
    };
    const Fall faelle[] = {
        {NORM_EC2, 0, 1.0, 30.0 / 1.5},               // 20.0
        {NORM_EC2, 1, 1.0, 30.0 / 1.2},               // accidental: gamma_ca
        {NORM_EC2_NA_F, 0, 1.0, 30.0 / 1.5},          // reads the German-annex list
        {NORM_EC2_NA_GB, 0, 1.0, 0.85 * 30.0 / 1.5},  // UK annex: alpha_cc = 0.85 in flexure: 17.0
        {NORM_EC2_NA_DE, 0, 1.0, 0.85 * 30.0 / 1.5},  // alpha_cc = 0.85: 17.0
        {NORM_DIN1045_1, 0, 1.0, 0.85 * 30.0 / 1.5},
        {NORM_EC2, 0, 0.05, 30.0 / 1.5},         // a load factor below 0.1 counts as 1.0
        {NORM_EC2, 0, 1.5, 30.0 / (1.5 * 1.5)},  // a load factor multiplies gamma_c
        {NORM_SIA262, 0, 1.0, 30.0 / 1.5, 0},    // eta_fc = 1 up to fck = 30
    };
    for (const auto& f : faelle) {
        BetonGesetz b;
        ASSERT_EQ(HoleBetondaten(db, f.norm, 0, f.beton, f.g, f.situation, b), MaterialStatus::Ok) << f.norm;
        EXPECT_NEAR(b.fcd, f.fcd * 1000.0, 1e-6) << "code " << f.norm << " situation " << f.situation;
        EXPECT_DOUBLE_EQ(b.fck, 30000.0);
        EXPECT_DOUBLE_EQ(b.eps_c2, -2.0);
        EXPECT_DOUBLE_EQ(b.eps_cu, -3.5);
        EXPECT_DOUBLE_EQ(b.n, 2.0);
        EXPECT_DOUBLE_EQ(b.E, 33000.0);
    }
}

TEST(Betondaten, Sia262AppliesEtaFcAboveC30) {
    // SIA 262, 4.2.1.2: fcd = eta_fc * fck / gamma_c, eta_fc = (30 / fck)^(1/3).
    // C40/50: (30/40)^(1/3) * 40 / 1.5 = 0.908560 * 26.667 = 24.228 N/mm²; Table 8 lists 24 (rounded).
    const MaterialTabelle db = Datenbank();
    BetonGesetz b;
    ASSERT_EQ(HoleBetondaten(db, NORM_SIA262, 0, 1, 1.0, 0, b), MaterialStatus::Ok);
    EXPECT_NEAR(b.fcd, 24228.3, 0.5);
    EXPECT_NEAR(b.fcd / 1000.0, 24.0, 0.25);
    double fcd = 0;
    ASSERT_EQ(HoleBetonwert(db, NORM_SIA262, 1, BETONWERT_FCD, 1.0, 0, fcd), MaterialStatus::Ok);
    EXPECT_NEAR(fcd, 24.2283, 1e-3);
    EXPECT_DOUBLE_EQ(SiaEtaFc(25.0), 1.0);
}

TEST(Betondaten, Din1045LawsByKind) {
    const MaterialTabelle db = Datenbank();
    BetonGesetz b;
    ASSERT_EQ(HoleBetondaten(db, NORM_DIN1045, 0, 0, 1.0, 0, b), MaterialStatus::Ok);
    EXPECT_DOUBLE_EQ(b.fcd, 17500.0);  // beta_R, no partial factor
    EXPECT_DOUBLE_EQ(b.eps_c2, -2.0);
    EXPECT_DOUBLE_EQ(b.n, 2.0);
    ASSERT_EQ(HoleBetondaten(db, NORM_DIN1045, 1, 0, 1.0, 0, b), MaterialStatus::Ok);
    EXPECT_NEAR(b.eps_c2, -17500.0 / 30000.0, 1e-12);  // -beta_R / E in per mille
    EXPECT_DOUBLE_EQ(b.n, 1.0);
}

TEST(Betonwert, SingleValuesPerCode) {
    const MaterialTabelle db = Datenbank();
    struct Fall {
        int norm, beton, wert;
        double erwartet;
    };
    const Fall faelle[] = {
        {NORM_EC2, 1, BETONWERT_FCK, 30.0},
        {NORM_EC2, 1, BETONWERT_FCD, 20.0},
        // German annex NDP 3.1.6(1)P: αcc = 0.85, the same value as the section law: 17.0 N/mm².
        {NORM_EC2_NA_DE, 1, BETONWERT_FCD, 0.85 * 30.0 / 1.5},
        {NORM_DIN1045_1, 1, BETONWERT_FCD, 0.85 * 30.0 / 1.5},
        {NORM_EC2_NA_GB, 1, BETONWERT_FCD, 30.0 / 1.5},  // UK annex: alpha_cc = 1.0 beyond flexure
        {NORM_EC2, 1, BETONWERT_FCM, 38.0},              // fck + 8
        {NORM_EC2, 0, BETONWERT_FCTM, 2.2},
        {NORM_EC2, 1, BETONWERT_GAMMA, 1.5},
        {NORM_SIA262, 0, BETONWERT_TAU_CD, 1.1},
        {NORM_SIA262, 1, BETONWERT_TAU_CD, 1.0},  // missing tau_cd reads 1.0
        {NORM_DIN1045, 0, BETONWERT_FCD, 17.5},
        {NORM_EC2, 99, BETONWERT_FCK, 50.0},  // index beyond the list: the last concrete
    };
    for (const auto& f : faelle) {
        double w = -1;
        ASSERT_EQ(HoleBetonwert(db, f.norm, f.beton, f.wert, 1.0, 0, w), MaterialStatus::Ok)
            << f.norm << "/" << f.wert;
        EXPECT_NEAR(w, f.erwartet, 1e-9) << f.norm << "/" << f.wert;
    }
    double w = 0;
    EXPECT_EQ(HoleBetonwert(db, NORM_EC2, 1, BETONWERT_TAU_CD, 1.0, 0, w), MaterialStatus::UnbekannterWert);
}

TEST(Stahldaten, DesignYieldPerCode) {
    const MaterialTabelle db = Datenbank();
    StahlGesetz s;
    ASSERT_EQ(HoleStahldaten(db, NORM_EC2, 0, 1.0, 0, s), MaterialStatus::Ok);
    EXPECT_NEAR(s.fyd, 500000.0 / 1.15, 1e-6);           // 434783 kN/m²
    EXPECT_NEAR(s.eps_yd, -500.0 / 1.15 / 200.0, 1e-9);  // -2.174 per mille
    EXPECT_DOUBLE_EQ(s.eps_su, 45.0);
    EXPECT_DOUBLE_EQ(s.fyk, 500.0);
    ASSERT_EQ(HoleStahldaten(db, NORM_EC2, 0, 1.0, 1, s), MaterialStatus::Ok);
    EXPECT_NEAR(s.fyd, 500000.0, 1e-6);  // gamma_sa = 1.0
    ASSERT_EQ(HoleStahldaten(db, NORM_EC2, 0, 1.5, 0, s), MaterialStatus::Ok);
    EXPECT_NEAR(s.fyd, 500000.0 / (1.15 * 1.5), 1e-6);
    ASSERT_EQ(HoleStahldaten(db, NORM_SIA262, 0, 1.0, 0, s), MaterialStatus::Ok);
    EXPECT_DOUBLE_EQ(s.eps_yd, -2.12);  // taken from the record
    ASSERT_EQ(HoleStahldaten(db, NORM_DIN1045, 0, 1.0, 0, s), MaterialStatus::Ok);
    EXPECT_DOUBLE_EQ(s.fyd, 500000.0);
    EXPECT_NEAR(s.eps_yd, -500000.0 / 210000.0, 1e-12);

    double w = 0;
    ASSERT_EQ(HoleStahlwert(db, NORM_EC2, 0, STAHLWERT_FYD, 0, w), MaterialStatus::Ok);
    EXPECT_NEAR(w, 434.7826, 1e-4);
    ASSERT_EQ(HoleStahlwert(db, NORM_EC2, 0, STAHLWERT_FYK, 0, w), MaterialStatus::Ok);
    EXPECT_DOUBLE_EQ(w, 500.0);
    ASSERT_EQ(HoleStahlwert(db, NORM_DIN1045, 0, STAHLWERT_FYD, 0, w), MaterialStatus::Ok);
    EXPECT_DOUBLE_EQ(w, 500.0);
}

TEST(Materialdaten, IncompleteRecordsAndUnknownCodesAreRejected) {
    MaterialTabelle db;
    BetonKennwerte ohneGamma = Ec2Beton("C30/37", 30, 2.9, 33000);
    ohneGamma.gamma_ca = 0.0;  // accidental factor missing
    db.FuegeBetonHinzu(NORM_EC2, ohneGamma);
    StahlKennwerte ohneGammaS = B500(25);
    ohneGammaS.gamma_sg = 0.0;
    db.FuegeStahlHinzu(NORM_EC2, ohneGammaS);

    BetonGesetz b;
    StahlGesetz s;
    double w = 0;
    EXPECT_EQ(HoleBetondaten(db, NORM_EC2, 0, 0, 1.0, 0, b), MaterialStatus::Ok);
    EXPECT_EQ(HoleBetondaten(db, NORM_EC2, 0, 0, 1.0, 1, b), MaterialStatus::UnvollstaendigerDatensatz);
    EXPECT_EQ(HoleStahldaten(db, NORM_EC2, 0, 1.0, 0, s), MaterialStatus::UnvollstaendigerDatensatz);
    EXPECT_EQ(HoleStahlwert(db, NORM_EC2, 0, STAHLWERT_FYD, 0, w), MaterialStatus::UnvollstaendigerDatensatz);
    EXPECT_EQ(HoleStahlwert(db, NORM_EC2, 0, STAHLWERT_FYK, 0, w), MaterialStatus::Ok);
    EXPECT_EQ(HoleBetondaten(db, 5, 0, 0, 1.0, 0, b), MaterialStatus::UnbekannteNorm);
    EXPECT_EQ(HoleBetondaten(db, NORM_SIA262, 0, 0, 1.0, 0, b), MaterialStatus::KeinMaterial);
    EXPECT_EQ(HoleStahlAnzahl(db, 7).anzahl, 0);
}

// Records which norm names the functions ask for.
class ProtokollQuelle : public MaterialTabelle {
public:
    mutable std::string gelistet, geholt;
    std::vector<std::string> BetonNamen(std::string_view n) const override {
        gelistet = n;
        return MaterialTabelle::BetonNamen(n);
    }
    std::optional<BetonKennwerte> Beton(std::string_view n, std::string_view name) const override {
        geholt = n;
        return MaterialTabelle::Beton(n, name);
    }
};

TEST(Materialdaten, NormNamesForListingAndFetching) {
    ProtokollQuelle q;
    q.FuegeBetonHinzu(NORM_DIN1045_1, Ec2Beton("C30/37", 30, 2.9, 33000));
    q.FuegeBetonHinzu(NORM_EC2_NA_DE, Ec2Beton("C30/37", 30, 2.9, 33000));
    BetonGesetz b;
    ASSERT_EQ(HoleBetondaten(q, NORM_DIN1045_1, 0, 0, 1.0, 0, b), MaterialStatus::Ok);
    EXPECT_EQ(q.gelistet, "DIN 1045-I");
    EXPECT_EQ(q.geholt, "DIN 1045-1");
    for (int norm : {NORM_EC2_NA_F, NORM_EC2_NA_GB}) {
        ASSERT_EQ(HoleBetondaten(q, norm, 0, 0, 1.0, 0, b), MaterialStatus::Ok);
        EXPECT_EQ(q.gelistet, "EC2 NA (DE)");
    }
}

// C100/115 of the German annex's list (fck 100, fctm 5.2, Ecm 45000): designed under the German
// annex (fcd = 0.85 * 100 / 1.5 = 56.67 N/mm²), refused under the French and British annexes,
// which read the same list but stop at C90/105 like EN 1992-1-1, 3.1.2 (2)P.
TEST(Betondaten, FestigkeitsklassenDerNorm) {
    MaterialTabelle t;
    t.FuegeBetonHinzu(NORM_EC2_NA_DE, Ec2Beton("C100/115", 100, 5.2, 45000));
    BetonGesetz b;
    ASSERT_EQ(HoleBetondaten(t, NORM_EC2_NA_DE, 0, 0, 1.0, 0, b), MaterialStatus::Ok);
    EXPECT_NEAR(b.fcd, 0.85 * 100.0 / 1.5 * 1000.0, 1e-6);
    for (int norm : {NORM_EC2_NA_F, NORM_EC2_NA_GB}) {
        EXPECT_EQ(HoleBetondaten(t, norm, 0, 0, 1.0, 0, b), MaterialStatus::AusserhalbDerNorm) << norm;
        double w = 0.0;
        EXPECT_EQ(HoleBetonwert(t, norm, 0, BETONWERT_FCTM, 1.0, 0, w), MaterialStatus::AusserhalbDerNorm);
    }
}

TEST(Materialnamen, ListsAreLimitedAndReportTruncation) {
    MaterialTabelle db;
    for (int i = 0; i < 29; ++i) db.FuegeStahlHinzu(NORM_EC2, B500(25));
    const StahlAnzahl a = HoleStahlAnzahl(db, NORM_EC2);
    EXPECT_EQ(a.anzahl, 28);
    EXPECT_TRUE(a.gekuerzt);
    db.FuegeBetonHinzu(NORM_EC2, Ec2Beton("Beton mit langem Namen C30/37", 30, 2.9, 33000));
    const Materialnamen n = HoleMaterialnamen(db, NORM_EC2);
    EXPECT_EQ(n.staehle.size(), 20u);
    EXPECT_TRUE(n.gekuerzt);
    ASSERT_EQ(n.betone.size(), 1u);
    EXPECT_EQ(n.betone[0], "Beton mit langem Namen C30/37");  // full name, no 15-character slot
}

TEST(Stabliste, SearchByDiameterAndAreas) {
    const MaterialTabelle db = Datenbank();
    EXPECT_EQ(SucheStabIndex(db, 11.95), 3);
    EXPECT_EQ(SucheStabIndex(db, 12.0), 3);
    EXPECT_EQ(SucheStabIndex(db, 13.0), -1);
    EXPECT_NEAR(HoleStabflaeche(db, 3), 1.1310, 1e-4);  // pi * 1.2² / 4 cm²
    EXPECT_EQ(HoleStabflaeche(db, 5), 0.0);
    EXPECT_DOUBLE_EQ(HoleStabdurchmesser(db, 2, false), 10.0);
    EXPECT_DOUBLE_EQ(HoleStabdurchmesser(db, 2, true), 1.0);
    EXPECT_EQ(HoleStabdurchmesser(db, -1, false), 0.0);
    MaterialTabelle viele;
    for (int i = 0; i < 20; ++i) viele.FuegeStabHinzu({std::to_string(6 + i), 1.0});
    EXPECT_EQ(HoleStabliste(viele).size(), 15u);
    EXPECT_EQ(HoleStabliste(db)[4], "14");
}

}  // namespace
}  // namespace design
