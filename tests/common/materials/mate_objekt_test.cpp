// Building a material: inherited properties, formulas in dependency order, no writes.
#include "common/materials/mate_objekt.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/qxmate/qxmate.h"

namespace {

// Gives each test a fresh document in memory with a single material of priority 7. Properties can
// be attached to the material, to its code element or, through the parent of norm, to the
// subcategory, which is how the inheritance tests build their levels.
class MateObjekt : public ::testing::Test {
protected:
    void SetUp() override {
        doc = QXDOM_CreateDoc("");
        root = QXDOM_GetRootElement(doc);
        objekt = QXMATE_AddObjekt(root, "Beton", "Normalbeton", "EC2", "C", 7);
        norm = QXDOM_GetParentElement(objekt);
    }
    void TearDown() override { QXDOM_CloseDoc(doc); }

    // Digest over the whole tree below root. Taken before and after a material is built, two equal
    // values show that evaluating its formulas left the database untouched.
    std::array<unsigned char, 16> Fingerprint() const {
        std::array<unsigned char, 16> digest{};
        QXDOM_GetFingerPrint(root, digest.data());
        return digest;
    }

    QXDOM_HANDLE doc = 0, root = 0, objekt = 0, norm = 0;
};

TEST_F(MateObjekt, FormulaChainsOfAnyDepthInDependencyOrder) {
    // Short names chosen so that name order is the reverse of dependency order:
    // a <- b <- c <- d, with d a plain value.
    QXMATE_SetEigenschaft(objekt, "d", "2");
    QXMATE_SetEigenschaft(objekt, "c", "0", "d*10");      // 20
    QXMATE_SetEigenschaft(objekt, "b", "0", "c+1");       // 21
    QXMATE_SetEigenschaft(objekt, "a", "0", "b*2");       // 42
    // Depends on all the others: 42 + 21 + 20 + 2 = 85. With the stored values instead of the
    // results it would come out as 2, so a wrong evaluation order shows up here.
    QXMATE_SetEigenschaft(objekt, "aa", "0", "a+b+c+d");  // 85
    const auto before = Fingerprint();

    const CMateObjekt m(objekt, false);
    EXPECT_EQ(m.GetWert("c"), "20");
    EXPECT_EQ(m.GetWert("b"), "21");
    EXPECT_EQ(m.GetWert("a"), "42");
    EXPECT_EQ(m.GetWert("aa"), "85");
    EXPECT_TRUE(m.GetFormelFehler().empty());
    EXPECT_EQ(m.GetPrioritaet(), 7);
    // Five properties but four formulas, since d is a plain value.
    EXPECT_EQ(m.GetFormeln().size(), 4u);
    // Reading wrote nothing into the database.
    EXPECT_EQ(Fingerprint(), before);
    EXPECT_EQ(QXDOM_GetString(QXDOM_FindFirstChildWithAttr(objekt, "Kurzname", "a"), "Wert01"), "0");
}

TEST_F(MateObjekt, FormulasThatCannotBeEvaluatedKeepTheirStoredValue) {
    QXMATE_SetEigenschaft(objekt, "x", "3");
    QXMATE_SetEigenschaft(objekt, "p", "1.5", "q+1");  // cycle p <-> q
    QXMATE_SetEigenschaft(objekt, "q", "2.5", "p+1");
    QXMATE_SetEigenschaft(objekt, "u", "7", "unbekannt*2");  // a name that does not exist
    QXMATE_SetEigenschaft(objekt, "s", "8", "x*(");          // syntax
    QXMATE_SetEigenschaft(objekt, "z", "9", "x/0");
    QXMATE_SetEigenschaft(objekt, "v", "0", "u+1");  // uses the value u keeps
    const CMateObjekt m(objekt, false);
    EXPECT_EQ(m.GetWert("p"), "1.5");
    EXPECT_EQ(m.GetWert("q"), "2.5");
    EXPECT_EQ(m.GetWert("u"), "7");
    EXPECT_EQ(m.GetWert("s"), "8");
    EXPECT_EQ(m.GetWert("z"), "9");
    EXPECT_EQ(m.GetWert("v"), "8");
    // The five failures are p, q, u, s and z. The formula of v succeeds, because u still offers
    // its stored 7 and 7 + 1 gives 8; a failed formula does not spoil those that use it.
    EXPECT_EQ(m.GetFormelFehler().size(), 5u);
}

TEST_F(MateObjekt, NearestPropertyWinsAndUpperFormulasApplyPerMaterial) {
    QXMATE_SetEigenschaft(norm, "gamma_cg", "1.5");
    QXMATE_SetEigenschaft(norm, "nue", "0.2");
    // The formula sits on the code level, but Ecm is known only on the material. It can therefore
    // be evaluated only once a material is built, with that material's Ecm and the inherited nue.
    QXMATE_SetEigenschaft(norm, "G", "", "Ecm/(2*(1+nue))");
    QXMATE_SetEigenschaft(QXDOM_GetParentElement(norm), "gamma", "25");  // subcategory level
    QXMATE_SetEigenschaft(objekt, "Ecm", "33000");
    QXMATE_SetEigenschaft(objekt, "gamma_cg", "1.6");  // the material's own value

    const CMateObjekt m(objekt, true);
    EXPECT_EQ(m.GetWert("gamma_cg"), "1.6");
    EXPECT_EQ(m.GetWert("gamma"), "25");
    EXPECT_EQ(m.GetWert("G"), "13750");  // 33000 / 2.4
    EXPECT_TRUE(m.IsFromUserDB());
    // One element per short name, the material's own first.
    const auto props = m.GetEigenschaften();
    // The order runs from the material upwards: Ecm and gamma_cg, then nue and G of the code, then
    // gamma of the subcategory. The code's own gamma_cg is hidden by the material's and does not
    // appear a second time.
    ASSERT_EQ(props.size(), 5u);
    EXPECT_EQ(props[0].kurzname, "Ecm");
    EXPECT_EQ(props[1].kurzname, "gamma_cg");
    EXPECT_EQ(props[1].element, QXDOM_FindFirstChildWithAttr(objekt, "Kurzname", "gamma_cg"));
    EXPECT_EQ(props[4].kurzname, "gamma");
    EXPECT_EQ(props[3].wert, "13750");
    EXPECT_EQ(m.GetEigenschaftElemente().size(), 5u);
}

TEST_F(MateObjekt, ExtraVariablesTakePartInFormulas) {
    QXMATE_SetEigenschaft(objekt, "l", "0", "h*2");
    CMateObjekt m(objekt, false);
    EXPECT_EQ(m.GetWert("l"), "0");  // h unknown yet
    m.SetZusatzVariable("h", 0.25);
    // Setting the variable does not update the results by itself; the formulas have to be
    // calculated again. Then h*2 gives 0.5, and the error recorded for the unknown h is gone.
    m.CalcFormeln();
    EXPECT_EQ(m.GetWert("l"), "0.5");
    EXPECT_TRUE(m.GetFormelFehler().empty());

    CMateObjekt kopie;
    EXPECT_EQ(kopie.GetPrioritaet(), 1);
    // The copy takes the extra variables along but shares no values with m: setting l in kopie to
    // 9 leaves 0.5 in m.
    kopie = m;
    EXPECT_EQ(kopie.GetZusatzVariablen().size(), 1u);
    kopie.SetWert("l", "9");
    EXPECT_EQ(kopie.GetWert("l"), "9");
    EXPECT_EQ(m.GetWert("l"), "0.5");
}

// A value is read whole: a prefix ("12abc" as 12) or a word ("nan" as 0) would give the design
// another number than the database holds.
TEST(MateTextLesen, ReadsTheWholeTextWithADecimalCommaOrNothing) {
    struct Fall {
        const char* text;
        std::optional<double> value;
    };
    // "1.5,2" fails although either separator is accepted alone, "3O" ends in the letter O, and
    // "1e999" exceeds the range of double.
    const Fall faelle[] = {{"2.5", 2.5},
                           {"2,5", 2.5},
                           {" -3.5 ", -3.5},
                           {"+4", 4},
                           {"1e-05", 1e-5},
                           {"12abc", std::nullopt},
                           {"", std::nullopt},
                           {"abc", std::nullopt},
                           {"1.5,2", std::nullopt},
                           {"3O", std::nullopt},
                           {"nan", std::nullopt},
                           {"inf", std::nullopt},
                           {"1e999", std::nullopt}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(MateTextLesen(f.text), f.value) << f.text;
        // This variant turns unreadable text into 0, so its caller cannot tell it from a real
        // zero; MateTextLesen keeps the two apart.
        EXPECT_DOUBLE_EQ(MateTextZuZahl(f.text), f.value.value_or(0.0)) << f.text;
    }
}

// The ranges: a partial safety factor below 1 or a compressive strain given positive is no material.
TEST_F(MateObjekt, ValuesOutsideTheirRangeAreNamed) {
    // Builds a new material for each check, so a bad value from one call cannot show up in the
    // next.
    const auto fehler = [&](const char* kurz, const char* wert, MateArt art) {
        CMateObjekt m(objekt, false);
        m.SetWert(kurz, wert);
        return MateWertFehler(m, art);
    };
    // Only fck is set here, so properties that a material lacks are not reported.
    EXPECT_TRUE(fehler("fck", "30", MateArt::Beton).empty());
    EXPECT_TRUE(fehler("gamma_sg", "1.15", MateArt::Stahl).empty());
    const std::vector<std::string> zuKlein = fehler("gamma_sg", "0.9", MateArt::Stahl);
    ASSERT_EQ(zuKlein.size(), 1u);
    EXPECT_EQ(zuKlein[0], "gamma_sg = 0.9 liegt nicht im Bereich 1 <= gamma_sg <= 3");
    const std::vector<std::string> positiv = fehler("epsilon_c2u", "3.5", MateArt::Beton);
    ASSERT_EQ(positiv.size(), 1u);
    // The upper limit 0 is excluded, hence "<" on that side. A strain entered without its minus
    // sign is caught this way.
    EXPECT_EQ(positiv[0], "epsilon_c2u = 3.5 ‰ liegt nicht im Bereich -10 <= epsilon_c2u < 0 ‰");
    EXPECT_EQ(fehler("fck", "0", MateArt::Beton).size(), 1u);
    // Text that is no number gets its own message with the text in quotes, and no range message in
    // addition.
    EXPECT_EQ(fehler("fck", "3O", MateArt::Beton), std::vector<std::string>{"fck = \"3O\" ist keine Zahl"});
}

}  // namespace
