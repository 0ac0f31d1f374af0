// The whole road: an L-shaped plate with a hole drawn by clicks gives the same
// slab as the one typed in by numbers, and that slab calculates; its reactions
// carry the whole area load q · A.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "dialogs/rueckfrage_zeigen.h"
#include "fem/calc/kelf_calc.h"
#include "graphics/eingabe/kelf_punkt_eingabe.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"
#include "tests/fem/calc/beispiel_modell.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/graphics/modell_abbild.h"

namespace {

using grafiktest::Abbild;
using grafiktest::kL;
using grafiktest::kLoch;

namespace fs = std::filesystem;
using kelf::grafik::CKelfPunktEingabe;

// Writes the model as a position document, calculates it, reads it back and gives the sum of the
// support reactions of each load case (kN, upwards positive).
void Reaktionen(CKelfData& m, const CKelfData& beispiel, std::vector<double>& summen) {
    m.Netzgroesse = beispiel.Netzgroesse;
    m.Lastfaelle.assign(static_cast<std::size_t>(m.AnzahlLastfaelle), CKelfLastfall{});
    m.Norm = beispiel.Norm;
    m.ProgressDlg = beispiel.ProgressDlg;
    const fs::path tmp = fs::temp_directory_path() / ("kelf_eingabe_calc_" + std::to_string(::getpid()));
    fs::create_directories(tmp);
    const QXDOM_HANDLE doc = QXDOM_CreateDoc((tmp / "p.qxx").string());
    m.WriteData(doc);
    ASSERT_TRUE(m.LetzterSchreibStatus.Ok());
    fem::KelfCalcZusammenfassung z;
    ASSERT_EQ(fem::KelfCalc(doc, {}, &z), fem::KelfCalcStatus::Fertig);
    CKelfData g;
    ASSERT_NE(g.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    fs::remove_all(tmp);
    ASSERT_TRUE(g.HatErgebnisse());
    summen.assign(static_cast<std::size_t>(m.AnzahlLastfaelle), 0.0);
    for (int fall = 0; fall < m.AnzahlLastfaelle; ++fall)
        for (std::size_t k = 0; k < g.FEKnoten.size(); ++k)
            if (g.FEKnoten[k].DOFKnoten == static_cast<int>(k))
                summen[static_cast<std::size_t>(fall)] -=
                    g.Ergebnis.Get(static_cast<int>(k), fall, kelf::results::kSupportForceM);
}

TEST(EingabeBerechnen, AnLShapedPlateWithAHoleByClicksEqualsTheTypedOneAndCalculates) {
    if (std::getenv("KELF_TULVAR") == nullptr) GTEST_SKIP() << "KELF_TULVAR not set";
    ui::ScopedScriptedMessages boxen;
    CKelfData beispiel;
    testmodell::Beispiel(beispiel);

    CKelfData gezeichnet;
    CKelfPunktEingabe e{gezeichnet};
    e.rueckmeldung = kelf::BildschirmRueckmeldung();  // the preview page's road
    e.plattenParameter = [&](CKelfData&, CKelfRegion& r) {
        const int nr = r.RegionsNummer;
        r = *beispiel.GetRegion(1);
        r.RegionsNummer = nr;
        r.RegionMaxLinien = 0;
        return true;
    };
    e.Fang().SetRaster(1.0);
    e.Starte(kelf::grafik::kModusPolygon);
    for (const auto& p : kL) e.OnPunktEingabe(p.x + 0.03, p.y - 0.02, true);  // onto the 1 m raster
    e.OnPunktEingabe(0.05, 0.04, true);                                       // the first corner again
    e.Starte(kelf::grafik::kModusPolygon, true);
    for (const auto& p : kLoch) e.OnPunktEingabe(p.x, p.y, false);
    e.OnPunktEingabe(1.0, 1.0, true);
    EXPECT_TRUE(ui::MessageService::instance().records().empty());

    // The same slab typed in by numbers.
    CKelfData getippt;
    for (std::size_t i = 0; i < kL.size(); ++i) testmodell::Punkt(getippt, int(i) + 1, kL[i].x, kL[i].y);
    for (std::size_t i = 0; i < kLoch.size(); ++i)
        testmodell::Punkt(getippt, int(i) + 7, kLoch[i].x, kLoch[i].y);
    for (int i = 0; i < 6; ++i) testmodell::Linie(getippt, i + 1, i + 1, (i + 1) % 6 + 1, 1);
    for (int i = 0; i < 4; ++i) testmodell::Linie(getippt, i + 7, i + 7, (i + 1) % 4 + 7, 2);
    testmodell::Region(getippt, 1, {1, 2, 3, 4, 5, 6});
    testmodell::Region(getippt, 2, {7, 8, 9, 10}, 20.0f, 1);
    ASSERT_EQ(Abbild(gezeichnet), Abbild(getippt));

    // Supported along the six outer lines, q = 10 kN/m² on the plate: the reactions
    // add up to q · (27 − 1) m².
    const double q = 10.0;
    testmodell::Auflager(gezeichnet, 1, CKelfAuflager::kLinienlager, "1,2,3,4,5,6");
    testmodell::Last(gezeichnet, 1, CKelfLast::kFlaechenlast, "1", 1);
    gezeichnet.Lasten.GetHead()->Pza = q;
    gezeichnet.AnzahlLastfaelle = 1;
    std::vector<double> reaktion;
    ASSERT_NO_FATAL_FAILURE(Reaktionen(gezeichnet, beispiel, reaktion));
    EXPECT_NEAR(reaktion[0], q * 26.0, 1e-6 * q * 26.0);
}

// Supports along the four edges and the loads on the plate placed by picks; the reactions of each load
// case carry its whole load: the self weight 25 kN/m³ · 0.20 m · 24 m² = 120 kN, the area load as the
// engineer set it, 7.5 kN/m² · 24 m² = 180 kN.
TEST(EingabeBerechnen, SupportsAndLoadsPlacedByPicksCarryTheWholeLoad) {
    if (std::getenv("KELF_TULVAR") == nullptr) GTEST_SKIP() << "KELF_TULVAR not set";
    ui::ScopedScriptedMessages boxen;
    CKelfData beispiel;
    testmodell::Beispiel(beispiel);
    CKelfData m;
    testmodell::Rechteck(m, 6.0, 4.0);
    CKelfRegion& platte = *m.GetRegion(1);
    const CKelfRegion& vorbild = *beispiel.GetRegion(1);
    platte.Material = vorbild.Material;
    platte.RegionBetonID = vorbild.RegionBetonID;
    platte.RegionStahlID = vorbild.RegionStahlID;
    platte.RegionCux = platte.RegionCox = platte.RegionCuy = platte.RegionCoy = 3.0f;
    platte.Winkel_xv = 90.0;

    CKelfPunktEingabe e{m};
    e.rueckmeldung = kelf::BildschirmRueckmeldung();  // the preview page's road

    e.Befehl(44013);  // supports: the four edges, then the background
    for (const long id : {1 * 9 + 1, 2 * 9 + 1, 3 * 9 + 1, 4 * 9 + 1, 0}) e.OnObjektGewaehlt(id);
    e.Befehl(44014);  // loads: the plate, then the background
    for (const long id : {1 * 9 + 2, 0}) e.OnObjektGewaehlt(id);
    ASSERT_EQ(m.Auflager.GetCount(), 1u);
    EXPECT_EQ(m.Auflager.GetHead()->Liste, "1,2,3,4");
    ASSERT_EQ(m.Lasten.GetCount(), 2u);
    ASSERT_EQ(m.AnzahlLastfaelle, 2);
    m.Lasten.GetTail()->Pza = 7.5;

    std::vector<double> reaktion;
    ASSERT_NO_FATAL_FAILURE(Reaktionen(m, beispiel, reaktion));
    const double erwartet[] = {25.0 * 0.20 * 24.0, 7.5 * 24.0};
    for (int fall = 0; fall < 2; ++fall)
        EXPECT_NEAR(reaktion[std::size_t(fall)], erwartet[fall], 1e-6 * erwartet[fall])
            << "load case " << fall + 1;
}

}  // namespace
