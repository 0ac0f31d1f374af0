// Two calculations in one process: each with its own context, at the same time on two threads,
// gives what it gives alone, to the last bit, and its context holds its own run's figures; two
// calculations of one input, which both only read, each into its own mesh and results, too.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>

#include "fem/driver/fem_kontext.h"
#include "fem/postproc/nachlauf_schritte.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/postproc/ec2_material.h"
#include "tests/fem/postproc/gitter_platte.h"

namespace fem::postproc::test {
namespace {

// A: a simply supported 6 × 6 m plate under two area loads and their combination (linear path).
void BaueGelenkig(CKelfData& model) {
    Gitter g;
    g.a = g.b = 6.0;
    g.nx = g.ny = 16;
    g.lastfaelle = 2;
    g.kollektive = 2;
    BauePlatte(model, g);
    Linienlager(model, "1,2,3,4");
    Flaechenlast(model, 1, 10.0);
    Flaechenlast(model, 2, 4.0);
    model.Kollektive[1].Formel = "1,35*(1)+1,5*(2)";
}

// B: a bedded 5 × 3 m plate with tension excluded (iterative path), 22 cm, two cases and their
// combination.
void BaueGebettet(CKelfData& model) {
    Gitter g;
    g.a = 5.0;
    g.b = 3.0;
    g.nx = 20;
    g.ny = 12;
    g.dickeCm = 22.0;
    g.lastfaelle = 2;
    g.kollektive = 2;
    BauePlatte(model, g);
    Bettung(model, 2, 30000.0);
    Flaechenlast(model, 1, 12.0);
    Flaechenlast(model, 2, 3.0);
    model.Kollektive[1].Formel = "1,35*(1)+1,5*(2)";
}

struct Lauf {
    CKelfData model;
    std::unique_ptr<FemKontext> kontext = std::make_unique<FemKontext>();
    BemessungZusammenfassung bemessung;
    int code = -1;
};

void Rechne(Lauf& l, const design::MaterialQuelle& material) {
    l.code = FemBerechnen(FemTeile{l.model, l.model.m_lkData, l.model, l.model}, nullptr,
                          NachlaufSchritte(material, nullptr, {}, &l.bemessung), FemOptionen{}, *l.kontext);
}

// Every value of every node, case and component, compared as bits.
void GleichBisAufsBit(const CKelfErgebnisse& a, const CKelfErgebnisse& b) {
    ASSERT_EQ(a.maxNode, b.maxNode);
    const int slots = a.Ergebnis.GetSlotCount();
    ASSERT_EQ(slots, b.Ergebnis.GetSlotCount());
    for (int k = 0; k < a.maxNode; ++k)
        for (int s = 0; s < slots; ++s)
            for (int c = 0; c < kelf::results::kSlabComponents; ++c) {
                const double x = a.Ergebnis.Get(k, s, c), y = b.Ergebnis.Get(k, s, c);
                ASSERT_EQ(std::memcmp(&x, &y, sizeof x), 0) << "node " << k << " slot " << s << " comp " << c;
            }
}

TEST(ZweiRechnungen, GleichzeitigWieAllein) {
    ui::ScopedScriptedMessages boxes;
    const auto material = Material();
    Lauf a1, b1, a2, b2;
    BaueGelenkig(a1.model);
    BaueGelenkig(a2.model);
    BaueGebettet(b1.model);
    BaueGebettet(b2.model);
    Rechne(a1, material);
    Rechne(b1, material);
    ASSERT_EQ(a1.code, kFemFertig);
    ASSERT_EQ(b1.code, kFemFertig);

    std::thread ta([&] { Rechne(a2, material); });
    std::thread tb([&] { Rechne(b2, material); });
    ta.join();
    tb.join();
    ASSERT_EQ(a2.code, kFemFertig);
    ASSERT_EQ(b2.code, kFemFertig);
    GleichBisAufsBit(a1.model, a2.model);
    GleichBisAufsBit(b1.model, b2.model);
    EXPECT_EQ(a2.bemessung.AnzahlFehlerKnoten(), 0);
    EXPECT_EQ(b2.bemessung.AnzahlFehlerKnoten(), 0);

    // Each context holds its own run: its system's size, its path, no invalid case.
    EXPECT_EQ(a2.kontext->Zeiten.Gleichungen, 3 * std::int64_t{a2.model.maxNode});
    EXPECT_EQ(b2.kontext->Zeiten.Gleichungen, 3 * std::int64_t{b2.model.maxNode});
    EXPECT_NE(a2.kontext->Zeiten.Gleichungen, b2.kontext->Zeiten.Gleichungen);
    EXPECT_EQ(a2.kontext->Zeiten.Zerlegungen, 1);
    // Every spring presses in each of the three cases: they share the one state's factorisation.
    EXPECT_EQ(b2.kontext->Zeiten.Zerlegungen, 1);
    EXPECT_TRUE(b2.kontext->Ungueltig.Leer());
}

// Values of the result array that are not 0.0.
int NichtNull(const CKelfErgebnisse& e) {
    int n = 0;
    for (int k = 0; k < e.maxNode; ++k)
        for (int s = 0; s < e.Ergebnis.GetSlotCount(); ++s)
            for (int c = 0; c < kelf::results::kSlabComponents; ++c)
                n += e.Ergebnis.Get(k, s, c) != 0.0 ? 1 : 0;
    return n;
}

// The mesh as the mesher left it and results of their own; the input is the position's.
struct EigeneTeile {
    CKelfNetz netz;
    CKelfErgebnisse ergebnisse;
    std::unique_ptr<FemKontext> kontext = std::make_unique<FemKontext>();
    int code = -1;
};

TEST(ZweiRechnungen, EineEingabeZweiNetzeGleichzeitigWieDiePosition) {
    ui::ScopedScriptedMessages boxes;
    const auto material = Material();
    for (auto* baue : {&BaueGelenkig, &BaueGebettet}) {
        Lauf ganz;
        baue(ganz.model);
        CKelfData modell;
        baue(modell);
        const CKelfData& position = modell;  // only read from here on
        EigeneTeile t1{position, {}}, t2{position, {}};
        Rechne(ganz, material);
        ASSERT_EQ(ganz.code, kFemFertig);

        const auto rechne = [&](EigeneTeile& t) {
            t.code = FemBerechnen(FemTeile{position, position.m_lkData, t.netz, t.ergebnisse}, nullptr,
                                  NachlaufSchritte(material), FemOptionen{}, *t.kontext);
        };
        std::thread a([&] { rechne(t1); });
        std::thread b([&] { rechne(t2); });
        a.join();
        b.join();
        ASSERT_EQ(t1.code, kFemFertig);
        ASSERT_EQ(t2.code, kFemFertig);
        GleichBisAufsBit(ganz.model, t1.ergebnisse);
        GleichBisAufsBit(ganz.model, t2.ergebnisse);
        // The support lines went into each run's own mesh, as into the position's in the run on the
        // whole position; the shared position keeps its mesh and its empty results.
        for (const EigeneTeile* t : {&t1, &t2})
            EXPECT_EQ(t->netz.LagerLinien.size(), ganz.model.LagerLinien.size());
        EXPECT_EQ(position.LagerLinien.size(), 0u);
        EXPECT_EQ(NichtNull(position), 0);
        EXPECT_GT(NichtNull(t1.ergebnisse), 0);
    }
}

}  // namespace
}  // namespace fem::postproc::test
