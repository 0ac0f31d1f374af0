// Temperature differences of a case on plate and beam elements: which elements a load reaches,
// how loads and the factors of a combination scale them, and the element load vectors.

#include <gtest/gtest.h>

#include "fem/temperature/temperaturlasten.h"
#include "tests/fem/beam/balken_fixture.h"

namespace {

using namespace fem;

// Two elements side by side: element 1 (region 1) on nodes 0, 1, 4, 3 and element 2 (region 2)
// on nodes 1, 2, 5, 4. Beam elements: 0 on the shared edge 1–4, 1 on edge 2–5 of element 2 only,
// 2 on edge 0–3 of element 1 only, 3 on the diagonal 0–4 (no edge).
struct Zwei {
    CKelfData model;
    BalkenAufstellung balken;

    Zwei() {
        balken_test::BaueRechteck(model, 2.0, 1.0, 2, 1);
        model.FEElemente[1].RegionsNummer = 2;
        int linie = 0;
        for (const auto& k : std::vector<std::vector<std::int32_t>>{{1, 4}, {5, 2}, {0, 3}, {0, 4}})
            balken_test::Fuege(model, balken_test::Balken(k, 3e7, 0.001, 100, 0.5, 1e-5, 1, ++linie));
        balken = BalkenElementeAufstellen(model, model, balken_test::Linien(model));
        // Load case 1: 10 K on both regions. Load case 2: T-oben 20, T-unten 10 (ΔT −10) on region 2,
        // and +4 K on region 2 named twice. Load case 3: an area load only.
        model.Lasten.AddTail(balken_test::Temperaturlast(1, 0.0, 10.0, "1,2"));
        model.Lasten.AddTail(balken_test::Temperaturlast(2, 20.0, 10.0, "2"));
        model.Lasten.AddTail(balken_test::Temperaturlast(2, 0.0, 4.0, "2,2"));
        CKelfLast flaeche;
        flaeche.LastFallnummer = 3;
        flaeche.LastTyp = CKelfLast::kFlaechenlast;
        flaeche.Pza = 5.0;
        flaeche.Liste = "1,2";
        model.Lasten.AddTail(flaeche);
    }
    TemperaturFall Fall(std::vector<double> f) const {
        return TemperaturenDesFalls(f, model, model.FEElemente, balken.Elemente);
    }
};

std::vector<double> Kollektiv(const char* formel) {
    const auto k = CKelfData::ParseKollektivFormel(formel);
    return {k.Faktor[0], k.Faktor[1], k.Faktor[2]};
}

TEST(TemperaturFall, ElementsReachedOnceAndScaledByFactors) {
    const Zwei z;
    struct Fall {
        const char* name;
        std::vector<double> faktoren;
        std::array<double, 2> platte;
        std::array<double, 4> balken;
    };
    const Fall faelle[] = {
        // The shared edge lies on two listed elements and still takes the load once.
        {"load case 1", {1, 0, 0}, {10, 10}, {10, 10, 10, 0}},
        // Pza 20, Pze 10 give −10; the second load adds +4 once although it names region 2 twice.
        {"load case 2", {0, 1, 0}, {0, -6}, {-6, -6, 0, 0}},
        {"load case without temperature", {0, 0, 1}, {0, 0}, {0, 0, 0, 0}},
        {"2*(2)", Kollektiv("2*(2)"), {0, -12}, {-12, -12, 0, 0}},
        {"1,35*(1+2)", Kollektiv("1,35*(1+2)"), {13.5, 5.4}, {5.4, 5.4, 13.5, 0}},
        {"factor at 1e-5 contributes nothing", {1, 1e-5, 0}, {10, 10}, {10, 10, 10, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto t = z.Fall(f.faktoren);
        ASSERT_EQ(t.Platte.size(), 2u);
        ASSERT_EQ(t.Balken.size(), 4u);
        for (std::size_t k = 0; k < 2; ++k) EXPECT_NEAR(t.Platte[k], f.platte[k], 1e-12) << k;
        for (std::size_t m = 0; m < 4; ++m) EXPECT_NEAR(t.Balken[m], f.balken[m], 1e-12) << m;
        EXPECT_EQ(t.Belastet(), f.platte[1] != 0.0);
        EXPECT_EQ(TemperaturElement(t, 1), t.Platte[1]);
        EXPECT_EQ(TemperaturBalkenElement(t, 0), t.Balken[0]);
        EXPECT_EQ(TemperaturBalkenElement(t, 9), 0.0);
    }
}

// Element load vectors are ΔT times the unit vectors; spans too short for the case are refused.
TEST(TemperaturFall, ElementLoadVectorsScaleUnitVectors) {
    const Zwei z;
    const auto t = z.Fall(Kollektiv("2*(2)"));
    std::vector<double> einheit(24);
    for (std::size_t i = 0; i < 24; ++i) einheit[i] = 1.0 + static_cast<double>(i);
    std::vector<double> platte(24, 0.5), balken(24, 0.0);  // adds to what is there
    ASSERT_EQ(SetzeTemperaturlasten(t, einheit, z.balken.Elemente, platte, balken), 0);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(platte[i], 0.5);
    for (std::size_t i = 12; i < 24; ++i) EXPECT_DOUBLE_EQ(platte[i], 0.5 - 12.0 * einheit[i]);
    for (std::size_t m = 0; m < 4; ++m)
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(balken[6 * m + i], t.Balken[m] * z.balken.Elemente[m].Temperatur[i]);
    EXPECT_NE(balken[2], 0.0);  // element 0 runs along y: its bending acts on βy

    std::vector<double> kurz(23);
    EXPECT_EQ(SetzeTemperaturlasten(t, einheit, z.balken.Elemente, kurz, balken), -1);
    EXPECT_EQ(SetzeTemperaturlasten(t, einheit, z.balken.Elemente, platte, std::span(balken).first(23)), -1);
}

}  // namespace
