// A position written elsewhere may bind the document library's namespace to a prefix of its own. Its
// kinds attribute is then read as the kinds attribute, and the saved position is well-formed XML
// with the namespace's attributes once each (checked by xmllint, a reader that knows namespaces).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/kelf_data.h"
#include "tests/tools/kelf/beispiel_kopie.h"

namespace {

namespace fs = std::filesystem;

// A 5 × 4 m plate on its edges with 2 kN/m², its typed attributes under the prefix `p` (declared on
// the root as `ns`).
std::string Position(const std::string& p, const std::string& ns) {
    return R"(<root progname="KELF" modulename="" version="13.64" xmlns:)" + p + "=\"" + ns + R"(">
  <info/>
  <input>
    <system Norm="1" Netzgroesse="0.5" )" +
           p + R"(:kinds="id">
      <PunktDaten>
        <Punkt PunktNummer="1" XKoord="0" YKoord="0" )" +
           p + R"(:kinds="idd"/>
        <Punkt PunktNummer="2" XKoord="5" YKoord="0" )" +
           p + R"(:kinds="idd"/>
        <Punkt PunktNummer="3" XKoord="5" YKoord="4" )" +
           p + R"(:kinds="idd"/>
        <Punkt PunktNummer="4" XKoord="0" YKoord="4" )" +
           p + R"(:kinds="idd"/>
      </PunktDaten>
      <LinienDaten>
        <Linie LinienNummer="1" StartPunkt="1" EndPunkt="2" Region1="1"/>
        <Linie LinienNummer="2" StartPunkt="2" EndPunkt="3" Region1="1"/>
        <Linie LinienNummer="3" StartPunkt="3" EndPunkt="4" Region1="1"/>
        <Linie LinienNummer="4" StartPunkt="4" EndPunkt="1" Region1="1"/>
      </LinienDaten>
      <RegionsDaten>
        <Region RegionsNummer="1" RegionGeschlossen="1" RegionDicke="20" RegionBetonID="4" RegionStahlID="1"
                RegionCox="3" RegionCoy="3" RegionCux="3" RegionCuy="3" Winkel_xu="0" Winkel_xv="90">
          <Material nue="0.2"/>
          <RegionsLinien><LinienNr RegLinienNummer="1"/><LinienNr RegLinienNummer="2"/>
            <LinienNr RegLinienNummer="3"/><LinienNr RegLinienNummer="4"/></RegionsLinien>
        </Region>
      </RegionsDaten>
    </system>
    <Auflager>
      <AuflagerDaten AuflagerNummer="1" AuflagerTyp="2" vz="-1" rx="0" ry="0" Liste="1,2,3,4"/>
    </Auflager>
    <Belastung>
      <LastDaten LastNummer="1" LastFallnummer="1" LastTyp="3" Pza="2" Liste="1"/>
    </Belastung>
  </input>
</root>
)";
}

class FremderPraefix : public kelftest::BeispielKopie {};

TEST_F(FremderPraefix, SavedPositionIsWellFormedWithEachAttributeOnce) {
    for (const char* praefix : {"k", "qx"}) {
        SCOPED_TRACE(praefix);
        const fs::path pos = ordner_.path() / (std::string(praefix) + ".qxx");
        std::ofstream(pos) << Position(praefix, "urn:kelf:qxdom");
        const auto calc = kelftest::KelfCalc(bin_, pos, ordner_.path());
        ASSERT_TRUE(WIFEXITED(calc.rc) && WEXITSTATUS(calc.rc) == 0) << calc.ausgabe;
        const std::string befehl = "xmllint --noout '" + pos.string() + "' > '" +
                                   (ordner_.path() / "xmllint.txt").string() + "' 2>&1";
        EXPECT_EQ(std::system(befehl.c_str()), 0) << kelftest::Bytes(ordner_.path() / "xmllint.txt");
        // The kinds were taken: the code is an integer, the coordinates doubles.
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        EXPECT_EQ(d.Norm, 1);
        EXPECT_DOUBLE_EQ(d.GetPunkt(3)->X.GetValue(), 5.0);
        EXPECT_TRUE(d.HatErgebnisse());
        // Written back under the writer's own prefix only.
        const std::string text = kelftest::Bytes(pos);
        EXPECT_NE(text.find(" qx:kinds="), std::string::npos);
        if (std::string(praefix) != "qx") {
            EXPECT_EQ(text.find(std::string(" ") + praefix + ":kinds="), std::string::npos);
        }
    }

    // The writer's own prefix bound to another namespace: its attributes would change namespace on
    // saving; refused, the file as it was.
    const fs::path fremd = ordner_.path() / "fremd.qxx";
    std::ofstream(fremd) << Position("qx", "urn:anderswo");
    const std::string vorher = kelftest::Bytes(fremd);
    const auto calc = kelftest::KelfCalc(bin_, fremd, ordner_.path());
    EXPECT_TRUE(WIFEXITED(calc.rc) && WEXITSTATUS(calc.rc) == 1) << calc.ausgabe;
    EXPECT_NE(calc.ausgabe.find("Präfix qx"), std::string::npos) << calc.ausgabe;
    EXPECT_EQ(kelftest::Bytes(fremd), vorher);
}

}  // namespace
