// The shipped standard database against the published code tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "common/materials/mate_handler.h"

namespace {

// fck and fck,cube from a class name "C30/37".
void Klasse(const std::string& name, double& fck, double& cube) {
    // For "C30/37" the slash is at index 3, so two characters from index 1 give 30 and the rest
    // gives 37. The name needs one leading letter and a slash; names such as "B25" from DIN 1045
    // do not fit.
    const auto slash = name.find('/');
    fck = std::stod(name.substr(1, slash - 1));
    cube = std::stod(name.substr(slash + 1));
}

// Rounds to the nearest multiple of step, halves away from zero. Multiplying back by 0.1 can leave
// a tiny binary error, so callers compare with a tolerance.
double Runde(double value, double step) {
    return std::round(value / step) * step;
}

// Works on the installed database, not on a private folder as the handler tests do. Each test gets
// its own handler and therefore starts with an empty cache.
class StandardDatabase : public ::testing::Test {
protected:
    CMateHandler handler{true};

    CMateObjekt Beton(const std::string& norm, const std::string& name) {
        return handler.GetMaterial("Beton", "Normalbeton", norm, std::string_view(name));
    }
    CMateObjekt Stahl(const std::string& norm, const std::string& name) {
        return handler.GetMaterial("Stahl", "Betonstahl", norm, std::string_view(name));
    }
    // The position in the returned list is the entry number by which a material is chosen, so
    // tests on names[1] or names[3] check which material a stored number selects.
    std::vector<std::string> Liste(const std::string& kat, const std::string& ukat, const std::string& norm) {
        std::vector<std::string> names;
        handler.GetObjekte(kat, ukat, norm, names);
        return names;
    }
};

TEST_F(StandardDatabase, TableValuesOfC30AndC50) {
    struct Fall {
        const char* norm;
        const char* name;
        double fck, fctm, Ecm, eps_c2, eps_c2u;
    };
    // EN 1992-1-1 Table 3.1 (Ecm 33 / 37 GPa); DIN 1045-1 Table 9 (Ecm 31900 / 36800);
    // SIA 262 Table 3 with Ecm = 10000 * fcm^(1/3) and the strains of 4.2.1.
    const Fall faelle[] = {
        {"EC2", "C30/37", 30, 2.9, 33000, -2.0, -3.5},
        {"EC2", "C50/60", 50, 4.1, 37000, -2.0, -3.5},
        {"EC2 NA (DE)", "C30/37", 30, 2.9, 33000, -2.0, -3.5},
        {"EC2 NA (DE)", "C50/60", 50, 4.1, 37000, -2.0, -3.5},
        {"DIN 1045-1", "C30/37", 30, 2.9, 31900, -2.0, -3.5},
        {"DIN 1045-1", "C50/60", 50, 4.1, 36800, -2.0, -3.5},
        {"SIA 262:2003", "C30/37", 30, 2.9, 10000 * std::cbrt(38.0), -2.0, -3.0},
        {"SIA 262:2003", "C50/60", 50, 4.1, 10000 * std::cbrt(58.0), -2.0, -3.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.norm) + " " + f.name);
        const CMateObjekt m = Beton(f.norm, f.name);
        // Stops the test at a missing material; otherwise one wrong name would be followed by a
        // failure for every single value.
        ASSERT_FALSE(m.IsEmpty());
        EXPECT_DOUBLE_EQ(m.GetZahl("fck"), f.fck);
        EXPECT_DOUBLE_EQ(m.GetZahl("fctm"), f.fctm);
        // For SIA C30/37 the exact value is 33619.754, kept as 33619.8 with six significant
        // digits. The error of such a five-digit number stays within 0.05, below the tolerance of
        // 0.1.
        EXPECT_NEAR(m.GetZahl("Ecm"), f.Ecm, 0.1);  // SIA: "%lg" of the formula's result
        EXPECT_DOUBLE_EQ(m.GetZahl("epsilon_c2"), f.eps_c2);
        EXPECT_DOUBLE_EQ(m.GetZahl("epsilon_c2u"), f.eps_c2u);
        EXPECT_DOUBLE_EQ(m.GetZahl("fcm"), f.fck + 8);  // formula fck + 8
        EXPECT_TRUE(m.GetFormelFehler().empty());
    }
}

TEST_F(StandardDatabase, Ec2ConcretesFollowTheExpressionsOfTable31) {
    // EN 1992-1-1 Table 3.1, analytical column: fctm = 0.30 fck^(2/3) (<= C50/60),
    // 2.12 ln(1 + fcm/10) above; Ecm = 22 (fcm/10)^0.3 GPa; eps_c2 = 2.0 + 0.085 (fck-50)^0.53,
    // eps_cu2 = 2.6 + 35 ((90-fck)/100)^4 above C50/60. The table rounds fctm to 0.1,
    // Ecm to 1 GPa and the strains to 0.1 per mille.
    // EN 1992-1-1 goes up to C90/105; the German annex admits C100/115 as well.
    for (const auto& [norm, letzte, anzahl] :
         {std::tuple{"EC2", "C90/105", 14u}, std::tuple{"EC2 NA (DE)", "C100/115", 15u}}) {
        const auto names = Liste("Beton", "Normalbeton", norm);
        // Must be an ASSERT, because front(), back() and names[3] below are undefined on a list
        // that is too short.
        ASSERT_EQ(names.size(), anzahl) << norm;
        EXPECT_EQ(names.front(), "C12/15");
        // Plates refer to their concrete by position, so inserting a class before this one would
        // change the default concrete without any error elsewhere.
        EXPECT_EQ(names[3], "C25/30");  // the default concrete of a new plate is entry 3
        EXPECT_EQ(names.back(), letzte);
        for (const std::string& name : names) {
            SCOPED_TRACE(std::string(norm) + " " + name);
            double fck = 0, cube = 0;
            Klasse(name, fck, cube);
            const double fcm = fck + 8;
            const CMateObjekt m = Beton(norm, name);
            EXPECT_DOUBLE_EQ(m.GetZahl("fck"), fck);
            EXPECT_DOUBLE_EQ(m.GetZahl("fck_cube"), cube);
            // For C30/37, 0.30 * 30^(2/3) = 2.896 becomes 2.9. For C60/75, fcm is 68 and 2.12 *
            // ln(7.8) = 4.35 becomes 4.4.
            const double fctm = fck <= 50 ? 0.30 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1 + fcm / 10);
            EXPECT_NEAR(m.GetZahl("fctm"), Runde(fctm, 0.1), 1e-9);
            // For C30/37, 22 * 3.8^0.3 = 32.84 is rounded to 33 GPa and then scaled to 33000
            // N/mm². Rounding after the scaling would give 32837 or so and miss the table.
            EXPECT_NEAR(m.GetZahl("Ecm"), 1000 * std::round(22 * std::pow(fcm / 10, 0.3)), 1e-9);
            const double eps_c2 = fck <= 50 ? 2.0 : 2.0 + 0.085 * std::pow(fck - 50, 0.53);
            // For C60/75, 2.6 + 35 * 0.3^4 = 2.88 becomes 2.9. For C100/115 the bracket is
            // negative, but the fourth power makes it 0.0001, so the result stays at 2.6.
            const double eps_cu2 = fck <= 50 ? 3.5 : 2.6 + 35 * std::pow((90 - fck) / 100, 4);
            // The expressions yield positive amounts, while the database stores compressive
            // strains as negative numbers, hence the minus sign.
            EXPECT_NEAR(m.GetZahl("epsilon_c2"), -Runde(eps_c2, 0.1), 1e-9);
            EXPECT_NEAR(m.GetZahl("epsilon_c2u"), -Runde(eps_cu2, 0.1), 1e-9);
            EXPECT_DOUBLE_EQ(m.GetZahl("gamma_cg"), 1.5);  // Table 2.1N
            // G = Ecm / (2 (1 + 0.2)), from the code level's formula.
            EXPECT_NEAR(m.GetZahl("G"), m.GetZahl("Ecm") / 2.4, 0.5);
        }
    }
    EXPECT_DOUBLE_EQ(Beton("EC2", "C30/37").GetZahl("gamma_ca"), 1.2);          // EN 1992-1-1 Table 2.1N
    EXPECT_DOUBLE_EQ(Beton("EC2 NA (DE)", "C30/37").GetZahl("gamma_ca"), 1.3);  // German annex
}

TEST_F(StandardDatabase, Din10451ConcretesOfTable9) {
    // The list is requested under the outdated spelling and the materials below under the current
    // one. Both have to lead to the same entries, so the conversion is tested along the way.
    const auto names = Liste("Beton", "Normalbeton", "DIN 1045-I");
    ASSERT_EQ(names.size(), 15u);
    EXPECT_EQ(names.back(), "C100/115");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        double fck = 0, cube = 0;
        Klasse(name, fck, cube);
        const CMateObjekt m = Beton("DIN 1045-1", name);
        EXPECT_DOUBLE_EQ(m.GetZahl("fck"), fck);
        // DIN 1045-1 Table 9: Ecm = 9500 (fck + 8)^(1/3), rounded to 100 N/mm².
        EXPECT_NEAR(m.GetZahl("Ecm"), Runde(9500 * std::cbrt(fck + 8), 100), 1e-9);
        // DIN 1045-1, 5.3.3 (9): from C55/67 gamma_c times 1 / (1.1 - fck/500).
        const double factor = fck >= 55 ? 1.0 / (1.1 - fck / 500) : 1.0;
        // For C70/85 the factor is 1 / (1.1 - 0.14) = 1.04167, which raises 1.5 to 1.5625. At fck
        // = 50 the expression is exactly 1, so it joins the lower classes without a jump; applied
        // below 50 it would reduce the safety factor.
        EXPECT_NEAR(m.GetZahl("gamma_cg"), 1.5 * factor, 1e-5);
        EXPECT_NEAR(m.GetZahl("gamma_ca"), 1.3 * factor, 1e-5);
    }
    // High-strength rows of Table 9.
    const CMateObjekt c70 = Beton("DIN 1045-1", "C70/85");
    // These rows are checked as plain numbers because they do not follow the Eurocode expressions
    // above, which would give -2.4 and -2.7 per mille for the two strains of this class.
    EXPECT_DOUBLE_EQ(c70.GetZahl("fctm"), 4.6);
    EXPECT_DOUBLE_EQ(c70.GetZahl("epsilon_c2"), -2.1);
    EXPECT_DOUBLE_EQ(c70.GetZahl("epsilon_c2u"), -2.5);
    EXPECT_DOUBLE_EQ(c70.GetZahl("n"), 1.8);
}

TEST_F(StandardDatabase, Sia262ConcretesOfTable3) {
    const auto names = Liste("Beton", "Normalbeton", "SIA 262:2003");
    ASSERT_EQ(names.size(), 9u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        double fck = 0, cube = 0;
        Klasse(name, fck, cube);
        const CMateObjekt m = Beton("SIA 262:2003", name);
        // SIA 262 Eq. (2)/(3): fcd = eta_fc fck / gamma_c, eta_fc = (30/fck)^(1/3) <= 1;
        // the table gives it to 0.5 N/mm².
        const double fcd = std::min(1.0, std::cbrt(30 / fck)) * fck / 1.5;
        // For C20/25 the cube root exceeds 1 and is capped, so 20 / 1.5 = 13.33 becomes 13.5. For
        // C50/60 it is 0.843, and 28.1 becomes 28.0.
        EXPECT_NEAR(m.GetZahl("fcd"), Runde(fcd, 0.5), 1e-9);
        // tau_cd = 0.3 sqrt(fck) / gamma_c, given to the next 0.1 N/mm² above.
        EXPECT_NEAR(m.GetZahl("tau_cd"), std::ceil(0.3 * std::sqrt(fck) / 1.5 * 10 - 1e-9) / 10, 1e-9);
    }
}

TEST_F(StandardDatabase, Din1045Of1988) {
    // DIN 1045:1988 Table 12 (beta_R) and Table 11 (E).
    struct Fall {
        const char* name;
        double beta_r, E;
    };
    const Fall faelle[] = {{"B15", 10.5, 26000},
                           {"B25", 17.5, 30000},
                           {"B35", 23.0, 34000},
                           {"B45", 27.0, 37000},
                           {"B55", 30.0, 39000}};
    // The count of 5 also shows that "DIN 1045" is not mistaken for DIN 1045-1, which lists 15
    // concretes.
    EXPECT_EQ(Liste("Beton", "Normalbeton", "DIN 1045").size(), 5u);
    for (const Fall& f : faelle) {
        const CMateObjekt m = Beton("DIN 1045", f.name);
        // This code uses its own property names: beta_r, E, epsilon_d and epsilon_u take the place
        // of fck, Ecm, epsilon_c2 and epsilon_c2u. Code that reads materials has to choose the
        // names by code.
        EXPECT_DOUBLE_EQ(m.GetZahl("beta_r"), f.beta_r) << f.name;
        EXPECT_DOUBLE_EQ(m.GetZahl("E"), f.E) << f.name;
        EXPECT_DOUBLE_EQ(m.GetZahl("epsilon_d"), -2.0) << f.name;
        EXPECT_DOUBLE_EQ(m.GetZahl("epsilon_u"), -3.5) << f.name;
    }
    const CMateObjekt s = Stahl("DIN 1045", "BSt 420 S");
    EXPECT_DOUBLE_EQ(s.GetZahl("beta_s"), 420);
    // The modulus differs from the 200000 N/mm² of the EC2 and DIN 1045-1 steels below, so it must
    // be read from the material and not assumed.
    EXPECT_DOUBLE_EQ(s.GetZahl("E"), 210000);
    EXPECT_DOUBLE_EQ(s.GetZahl("epsilon_szul"), 5.0);
}

TEST_F(StandardDatabase, ReinforcingSteels) {
    struct Fall {
        const char* norm;
        const char* name;
        double fyk, E, eps_uk, eps_ud;
    };
    // EN 1992-1-1 Annex C (eps_uk 2.5 / 5.0 %), 3.2.7: Es = 200 GPa, eps_ud = 0.9 eps_uk;
    // German annex eps_ud = 25 per mille; DIN 1045-1 Table 11 and 9.3.2 (25 per mille);
    // SIA 262 Tables 8 and 9 (Es = 205 GPa, eps_ud = 4.5 % for B500B).
    const Fall faelle[] = {
        {"EC2", "B500A", 500, 200000, 25, 22.5},           {"EC2", "B500B", 500, 200000, 50, 45},
        {"EC2 NA (DE)", "B500B", 500, 200000, 50, 25},     {"DIN 1045-1", "BSt 500 SB", 500, 200000, 50, 25},
        {"DIN 1045-1", "BSt 500 SA", 500, 200000, 25, 25}, {"SIA 262:2003", "B500B", 500, 205000, 50, 45},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.norm) + " " + f.name);
        const CMateObjekt m = Stahl(f.norm, f.name);
        ASSERT_FALSE(m.IsEmpty());
        EXPECT_DOUBLE_EQ(m.GetZahl("fyk"), f.fyk);
        EXPECT_DOUBLE_EQ(m.GetZahl("E"), f.E);
        EXPECT_DOUBLE_EQ(m.GetZahl("epsilon_uk"), f.eps_uk);
        EXPECT_DOUBLE_EQ(m.GetZahl("epsilon_szul"), f.eps_ud);
        EXPECT_DOUBLE_EQ(m.GetZahl("gamma_sg"), 1.15);
        EXPECT_DOUBLE_EQ(m.GetZahl("gamma_sa"), 1.0);
    }
    // SIA 262: eps_yd = fsd / Es = 435 / 205000.
    EXPECT_NEAR(Stahl("SIA 262:2003", "B500B").GetZahl("epsilon_yd"), 435.0 / 205000 * 1000, 1e-5);
    // A new plate takes steel entry 1: the high-ductility steel of each code.
    for (const char* norm : {"DIN 1045-I", "EC2", "EC2 NA (DE)", "SIA 262:2003"}) {
        const auto names = Liste("Stahl", "Betonstahl", norm);
        // Guards names[1] below, which would be undefined for a list with fewer than two steels.
        ASSERT_GE(names.size(), 2u) << norm;
        // The steel is recognised by its ductility, since its name differs between the codes.
        // Swapping entries 0 and 1 would give new plates the steel with 25 per mille.
        EXPECT_DOUBLE_EQ(Stahl(norm, names[1]).GetZahl("epsilon_uk"), 50) << norm;
    }
}

TEST_F(StandardDatabase, EveryMaterialHoldsWhatTheDesignReads) {
    struct Code {
        const char* list;
        std::vector<const char*> beton;
        std::vector<const char*> stahl;
    };
    const std::vector<const char*> betonNeu = {"fck",      "fctm",     "Ecm", "epsilon_c2", "epsilon_c2u",
                                               "gamma_cg", "gamma_ca", "G",   "gamma",      "alpha_t"};
    const std::vector<const char*> stahlNeu = {"fyk", "E", "epsilon_szul", "gamma_sg", "gamma_sa", "gamma"};
    // Copies, so the keys added for SIA do not become a requirement for the other codes that share
    // the two base lists.
    std::vector<const char*> betonSia = betonNeu, stahlSia = stahlNeu;
    betonSia.push_back("tau_cd");
    stahlSia.push_back("epsilon_yd");
    const Code codes[] = {
        {"DIN 1045",
         {"beta_r", "E", "epsilon_d", "epsilon_u", "G", "gamma"},
         {"beta_s", "E", "epsilon_szul"}},
        {"DIN 1045-I", betonNeu, stahlNeu},
        {"EC2", betonNeu, stahlNeu},
        {"EC2 NA (DE)", betonNeu, stahlNeu},
        {"SIA 262:2003", betonSia, stahlSia},
    };
    for (const Code& code : codes) {
        // An empty list would let this loop pass without checking anything. The number of
        // concretes of each code is therefore checked in the tests above.
        for (const std::string& name : Liste("Beton", "Normalbeton", code.list)) {
            const CMateObjekt m = Beton(code.list, name);
            for (const char* key : code.beton)
                EXPECT_GT(std::fabs(m.GetZahl(key)), 0) << code.list << name << key;
            // Needed besides the check for nonzero values, because a formula that fails keeps its
            // stored value, and that may well be a number other than zero.
            EXPECT_TRUE(m.GetFormelFehler().empty()) << code.list << name;
        }
        for (const std::string& name : Liste("Stahl", "Betonstahl", code.list)) {
            const CMateObjekt m = Stahl(code.list, name);
            for (const char* key : code.stahl)
                EXPECT_GT(std::fabs(m.GetZahl(key)), 0) << code.list << name << key;
        }
    }
}

TEST_F(StandardDatabase, BarsAndMeshes) {
    const auto bars = Liste("Bewehrung", "Betonstahl", "DIN 488");
    ASSERT_EQ(bars.size(), 11u);
    for (const std::string& bar : bars) {
        // Takes the diameter in mm from the start of the entry's name, so a bar's name has to
        // begin with that number.
        const double d = std::stod(bar);
        const double as =
            handler.GetMaterial("Bewehrung", "Betonstahl", "DIN 488", std::string_view(bar)).GetZahl("As");
        // cm² of a bar of d mm; the formula result is kept to six significant digits
        EXPECT_NEAR(as, M_PI * d * d / 400, 5e-6 * as) << bar;
    }
    std::vector<std::string> normen;
    handler.GetNormen("Bewehrung", "Lagermatten", normen);
    ASSERT_EQ(normen, std::vector<std::string>{"DIN 488"});
    const CMateObjekt q188 =
        handler.GetMaterial("Bewehrung", "Lagermatten", "DIN 488", std::string_view("Q188A"));
    EXPECT_DOUBLE_EQ(q188.GetZahl("Asx"), 1.88);
    // Equal areas in both directions for this mesh; a mix-up of the x and y values can only be
    // noticed with the R257A below, where they differ.
    EXPECT_DOUBLE_EQ(q188.GetZahl("Asy"), 1.88);
    const CMateObjekt r257 =
        handler.GetMaterial("Bewehrung", "Lagermatten", "DIN 488", std::string_view("R257A"));
    EXPECT_DOUBLE_EQ(r257.GetZahl("Asx"), 2.57);
    // One bar of 6 mm has 0.2827 cm², and one every 0.25 m gives 1.131 cm² per metre. The
    // tolerance of 0.005 admits a value stored with two decimals, 1.13.
    EXPECT_NEAR(r257.GetZahl("Asy"), M_PI * 0.6 * 0.6 / 4 / 0.25, 0.005);  // 6 mm at 250 mm
}

}  // namespace
