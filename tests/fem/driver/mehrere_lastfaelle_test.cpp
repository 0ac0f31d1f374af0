// Several load cases are solved together in one sweep over the factorised matrix: every result of
// every case must be bit for bit the one of the same case solved alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "fem/driver/fem_berechnen.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/driver/platten_modell.h"

namespace fem::test {
namespace {

namespace rk = kelf::results;

void Temperaturlast(CKelfData& model, int lastfall) {
    model.Regionen.GetHead()->Material.alfat = 1e-5f;
    CKelfLast t;
    t.LastFallnummer = lastfall;
    t.LastTyp = CKelfLast::kTemperaturlast;
    t.Pza = 5.0;   // top
    t.Pze = 15.0;  // bottom
    t.Liste = std::string("1");
    model.Lasten.AddTail(std::move(t));
}

TEST(MehrereLastfaelle, TogetherEqualsEachAloneBitForBit) {
    FemLauf lauf;
    ui::ScopedScriptedMessages boxes;
    Platte p;
    p.nx = p.ny = 6;
    const std::function<void(CKelfData&, int)> lasten[] = {
        [](CKelfData& m, int lf) { Flaechenlast(m, lf, 10.0); },
        [&](CKelfData& m, int lf) { Punktlast(m, lf, KnotenNummer(p, 2, 3), 50.0); },
        [](CKelfData& m, int lf) { Temperaturlast(m, lf); },
    };
    auto modell = [&](CKelfData& m) {
        BaueRechteckplatte(m, p);
        Linienlager(m, "1,2,3,4", -1.0, 0.0, 0.0);
    };
    CKelfData zusammen;
    modell(zusammen);
    for (int l = 0; l < 3; ++l) lasten[l](zusammen, l + 1);
    zusammen.AnzahlLastfaelle = 3;
    ASSERT_EQ(lauf(zusammen, FemNachlauf{}), kFemFertig);

    for (int l = 0; l < 3; ++l) {
        SCOPED_TRACE(l + 1);
        CKelfData allein;
        modell(allein);
        lasten[l](allein, 1);
        allein.AnzahlLastfaelle = 1;
        ASSERT_EQ(lauf(allein, FemNachlauf{}), kFemFertig);
        EXPECT_NE(allein.Ergebnis.Get(KnotenNummer(p, 3, 3), 0, rk::kDeflection), 0.0);
        int abweichend = 0;
        for (int k = 0; k < static_cast<int>(allein.FEKnoten.size()); ++k)
            for (int c = 0; c < rk::kSlabComponents; ++c)
                if (zusammen.Ergebnis.Get(k, l, c) != allein.Ergebnis.Get(k, 0, c)) ++abweichend;
        EXPECT_EQ(abweichend, 0);
    }
}

}  // namespace
}  // namespace fem::test
