// The whole road: a load of the example slab changed as the loads grid stores
// it, the position saved and calculated by `kelf calc`; the support forces of
// the load case sum to the new total load (equilibrium).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "dialogs/rueckfrage_zeigen.h"
#include "model/belastung/lasten_bearbeitung.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/os/folders.h"
#include "platform/ui/message_service.h"
#include "tests/fem/calc/beispiel_modell.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

TEST(BelastungRechnung, SupportForcesBalanceTheChangedLoad) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    // A folder of this run alone: suites running side by side do not share it.
    const os::PrivateTempFolder temp{"kelf-belastung-rechnung"};
    ASSERT_TRUE(temp.valid()) << temp.error();
    const fs::path ordner = temp.path();
    const fs::path pos = ordner / "decke.qxx";

    ui::ScopedScriptedMessages boxen;
    CKelfData d;
    testmodell::Beispiel(d);
    kelf::belastung::LastEingabe z;
    z.nummer = 1;
    z.lastfall = 1;
    z.typ = CKelfLast::kFlaechenlast;
    z.text = "Ausbau";
    z.pza = "3,5";
    z.liste = "1";
    ASSERT_EQ(kelf::belastung::SpeichereLast(d, z, kelf::BildschirmRueckmeldung()),
              kelf::belastung::SpeicherErgebnis::Geaendert);
    ASSERT_TRUE(kelftest::SchreibePosition(d, pos));

    const kelftest::KelfLauf lauf = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_EQ(lauf.rc, 0) << lauf.ausgabe;

    CKelfData gelesen;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(gelesen.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    ASSERT_TRUE(gelesen.HatErgebnisse());
    double summe = 0.0;
    for (int k = 0; k < gelesen.maxNode; ++k)
        summe += gelesen.Ergebnis.Get(k, 0, kelf::results::kSupportForce);
    // 3.5 kN/m² on the plate of 6 × 4 m: 84 kN.
    EXPECT_NEAR(std::fabs(summe), 3.5 * 6.0 * 4.0, 0.01 * 84.0);
    fs::remove_all(ordner);
}

}  // namespace
