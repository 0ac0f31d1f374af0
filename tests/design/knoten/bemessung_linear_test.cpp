// The linear node design superposes the combinations from zero: running it twice over the same
// results leaves every cell as the first run wrote it.
#include <gtest/gtest.h>

#include "fem/postproc/knoten_bemessung.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/postproc/ec2_material.h"
#include "tests/fem/postproc/gitter_platte.h"

namespace fem::postproc::test {
namespace {

namespace rk = kelf::results;

// Two load cases (mxx = 20 and 10 kNm/m, mxy = 4 and -2, a support force) and two combinations:
// K1 = 1.35 LF1 + 1.5 LF2 gives mxx = 1.35 * 20 + 1.5 * 10 = 42 and mxy = 1.35 * 4 - 1.5 * 2 = 2.4.
TEST(BemessungLinear, ZweimalGleicheZellen) {
    ui::ScopedScriptedMessages boxes;
    design::MaterialTabelle material = Material();
    CKelfData model;
    Gitter g;
    g.a = g.b = 1.0;
    g.nx = g.ny = 1;
    g.lastfaelle = 2;
    g.kollektive = 3;
    BauePlatte(model, g);
    model.Kollektive[1].Formel = "1,35*(1)+1,5*(2)";
    model.Kollektive[2].Formel = "1*(1)";
    for (int k = 0; k < 4; ++k) {
        model.Ergebnis.Set(k, 0, rk::kMxx, 20.0);
        model.Ergebnis.Set(k, 1, rk::kMxx, 10.0);
        model.Ergebnis.Set(k, 0, rk::kMxy, 4.0);
        model.Ergebnis.Set(k, 1, rk::kMxy, -2.0);
    }
    model.Ergebnis.Set(0, 0, rk::kSupportForce, -10.0);
    const auto erster = BemessungLinear(model, model.m_lkData, model, model, material);
    ASSERT_EQ(erster.Status, BemessungStatus::Fertig);
    EXPECT_DOUBLE_EQ(model.Ergebnis.Get(1, 3, rk::kMxx), 42.0);
    EXPECT_NEAR(model.Ergebnis.Get(1, 3, rk::kMxy), 2.4, 1e-12);
    const CErgebnisFeld nachEinem = model.Ergebnis;
    const auto zweiter = BemessungLinear(model, model.m_lkData, model, model, material);
    ASSERT_EQ(zweiter.Status, BemessungStatus::Fertig);
    for (int k = 0; k < nachEinem.GetNodeCount(); ++k)
        for (int s = 0; s < nachEinem.GetSlotCount(); ++s)
            for (int c = 0; c < nachEinem.GetComponentCount(); ++c)
                EXPECT_EQ(model.Ergebnis.Get(k, s, c), nachEinem.Get(k, s, c)) << k << " " << s << " " << c;
    for (std::size_t l = 0; l < 4; ++l) EXPECT_EQ(zweiter.AsMax[l], erster.AsMax[l]);
}

}  // namespace
}  // namespace fem::postproc::test
