// A beam written without its derived section values (Iz, It, Emod, Gmod, alfat: the beam grid
// writes them; docs/position-format.md says they are derived) is calculated with the values the
// grid would derive, never with 0: a beam of no stiffness would carry nothing and be designed for
// nothing, with its report showing zero moments under a slab that hangs on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/kelf_data.h"
#include "tests/tools/kelf/beispiel_kopie.h"

namespace {

namespace fs = std::filesystem;

// 6 × 4 m, 20 cm, C30/37 and B500B after EN 1992-1-1 (E = 33000 MN/m²), walls along every edge, a
// downstand beam 30 × 50 cm on the interior line from (1, 2) to (5, 2); load case 1 the self-weight,
// load case 2 10 kN/m² on the plate. `balken` is the beam's record.
std::string Platte(const std::string& balken) {
    return R"(<root progname="KELF" modulename="" version="13.64">
  <info/>
  <input>
    <system Norm="1" Netzgroesse="0.25">
      <PunktDaten>
        <Punkt PunktNummer="1" XKoord="0" YKoord="0"/>
        <Punkt PunktNummer="2" XKoord="6" YKoord="0"/>
        <Punkt PunktNummer="3" XKoord="6" YKoord="4"/>
        <Punkt PunktNummer="4" XKoord="0" YKoord="4"/>
        <Punkt PunktNummer="5" XKoord="1" YKoord="2"/>
        <Punkt PunktNummer="6" XKoord="5" YKoord="2"/>
      </PunktDaten>
      <LinienDaten>
        <Linie LinienNummer="1" StartPunkt="1" EndPunkt="2" Region1="1"/>
        <Linie LinienNummer="2" StartPunkt="2" EndPunkt="3" Region1="1"/>
        <Linie LinienNummer="3" StartPunkt="3" EndPunkt="4" Region1="1"/>
        <Linie LinienNummer="4" StartPunkt="4" EndPunkt="1" Region1="1"/>
        <Linie LinienNummer="5" StartPunkt="5" EndPunkt="6"/>
      </LinienDaten>
      <RegionsDaten>
        <Region RegionsNummer="1" RegionGeschlossen="1" RegionDicke="20" RegionBetonID="4" RegionStahlID="1"
                RegionCox="3" RegionCoy="4" RegionCux="3" RegionCuy="4" Winkel_xu="0" Winkel_xv="90">
          <Material nue="0.2"/>
          <RegionsLinien><LinienNr RegLinienNummer="1"/><LinienNr RegLinienNummer="2"/>
            <LinienNr RegLinienNummer="3"/><LinienNr RegLinienNummer="4"/></RegionsLinien>
        </Region>
      </RegionsDaten>
    </system>
    <Auflager>
      <AuflagerDaten AuflagerNummer="1" AuflagerTyp="2" vz="-1" rx="0" ry="0" Liste="1,2,3,4"/>
    </Auflager>
    <Balken>)" +
           balken +
           R"(</Balken>
    <Belastung>
      <LastDaten LastNummer="1" LastFallnummer="1" LastTyp="4" Pza="25" Liste="1"/>
      <LastDaten LastNummer="2" LastFallnummer="2" LastTyp="3" Pza="10" Liste="1"/>
    </Belastung>
  </input>
</root>
)";
}

constexpr const char* kBalkenKopf =
    R"(<BalkenDaten Nummer="1" Lage="1" Breite="30" Hoehe="50" Co="4" Cu="4" Theta="40" Teff="9.4" IyFakt="100" )";
// As the beam grid writes it: Iz = 0.30·0.50³/12 = 0.003125 m⁴; It = 0.30³·0.50·β(0.6) = 0.0028168 m⁴
// (β = 0.333333 − 0.200171·0.6 − 0.034671·0.36 + 0.029206·0.216 + 0.012302·0.1296 = 0.208652);
// Emod that of the plate's concrete, Gmod = 33000/(2·1.2) = 13750 MN/m².
const std::string kMitWerten =
    std::string(kBalkenKopf) +
    R"(Emod="33000" Gmod="13750" Iz="0.003125" It="0.0028168" alfat="1e-05" Liste="5"/>)";
// As docs/position-format.md lets an engineer write it: the derived values left out.
const std::string kOhneWerte = std::string(kBalkenKopf) + R"(Liste="5"/>)";

class BalkenSteifigkeit : public kelftest::BeispielKopie {
protected:
    // kelf calc on the slab with the beam record; the stored position.
    void Rechne(const std::string& name, const std::string& balken, CKelfData& d) {
        const fs::path p = ordner_.path() / name;
        std::ofstream(p) << Platte(balken);
        const auto calc = kelftest::KelfCalc(bin_, p, ordner_.path());
        ASSERT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
        ASSERT_TRUE(kelftest::LiesPosition(d, p));
        ASSERT_EQ(d.BalkenErgebnisse.size(), 1u);
    }
};

TEST_F(BalkenSteifigkeit, BeamWithoutItsDerivedValuesIsCalculatedAsTheGridWouldWriteIt) {
    CKelfData mit, ohne;
    Rechne("mit.qxx", kMitWerten, mit);
    Rechne("ohne.qxx", kOhneWerte, ohne);
    const CKelfBalkenErgebnis& a = mit.BalkenErgebnisse.front();
    const CKelfBalkenErgebnis& b = ohne.BalkenErgebnisse.front();
    EXPECT_NEAR(b.Iz, 0.3 * 0.5 * 0.5 * 0.5 / 12.0, 1e-12);
    EXPECT_NEAR(b.It, 0.0028168, 1e-7);
    EXPECT_NEAR(b.Emod, 33000.0 * 1000.0, 1.0);  // kN/m²
    EXPECT_NEAR(b.Gmod, 13750.0 * 1000.0, 1.0);

    // The beam carries: under 10 kN/m² its span moment is far from 0 (a slab strip alone would
    // give some 10·4²/8 = 20 kNm/m; the beam, stiffer than the slab, draws a good part of it).
    ASSERT_EQ(a.MyArray.size(), b.MyArray.size());
    double groesstes = 0.0;
    for (std::size_t i = 0; i < a.MyArray.size(); ++i) {
        EXPECT_NEAR(b.MyArray[i], a.MyArray[i], 1e-6 * (1.0 + std::abs(a.MyArray[i]))) << i;
        groesstes = std::max(groesstes, std::abs(b.MyArray[i]));
    }
    EXPECT_GT(groesstes, 5.0);
    ASSERT_EQ(mit.FEKnoten.size(), ohne.FEKnoten.size());
}

}  // namespace
