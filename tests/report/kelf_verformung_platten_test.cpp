// The deflection check on every plate of an ordinary slab, through `kelf`: the stair hall (an L of
// three plates with a stair opening whose edges are written as lines between the plate and the hole)
// gets an li/d result on each plate, with ρ from the steel of the span the check measures and d of
// that span's direction; a plate that has no span is a check not made, on the first page and by the
// exit code.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;
using bericht_test::LiesDatei;

constexpr int kNichtErfuellt = 5;

// EN 1992-1-1 7.4.2 (7.16a/b) with K = 1 (li is already the distance of the zero points), ρ' = 0,
// fck in N/mm², ρ0 = 10⁻³·√fck:
//   ρ ≤ ρ0: l/d = K·[11 + 1.5·√fck·ρ0/ρ + 3.2·√fck·(ρ0/ρ − 1)^1.5]
//   ρ > ρ0: l/d = K·[11 + 1.5·√fck·ρ0/ρ]
double Grenze716(double fck, double rho) {
    const double w = std::sqrt(fck), rho0 = 1e-3 * w;
    if (rho <= rho0) return 11.0 + 1.5 * w * rho0 / rho + 3.2 * w * std::pow(rho0 / rho - 1.0, 1.5);
    return 11.0 + 1.5 * w * rho0 / rho;
}

class KelfVerformungPlatten : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        const char* quelle = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(quelle, nullptr);
        quelle_ = quelle;
    }

    std::string Pfad(const std::string& name) const { return (ordner_.path() / name).string(); }

    int Kelf(std::vector<std::string> args, const std::string& log) {
        return bericht_test::KelfLauf(KELF_TOOL_PATH, std::move(args), Pfad(log));
    }

    // The rows of the deflection table by plate: Platte | Anforderung | M-Fläche | li | Ri. | h | d |
    // as,erf | ρ | ρ0 | Ergebnis li/d.
    static std::map<std::string, std::vector<std::string>> Verformungszeilen(const std::string& text) {
        std::map<std::string, std::vector<std::string>> zeilen;
        for (const std::string& z : bericht_test::Zeilen(text))
            if (const auto c = bericht_test::Zellen(z); c.size() == 11 && c[1].starts_with("li/d <"))
                zeilen[c[0]] = c;
        return zeilen;
    }

    std::string quelle_;
    os::PrivateTempFolder ordner_{"kelf-verformung-platten"};
};

// The largest required bottom steel of a direction (17 u, 18 v) over the slab's nodes, at the extreme
// over the combinations: no steel of the check exceeds it.
double Spitze(const CKelfData& m, int komponente) {
    const int fall = m.Ergebnis.SlotCombinationExtremum();
    double as = 0.0;
    for (std::size_t k = 0; k < m.FEKnoten.size(); ++k)
        as = std::max(as, m.Ergebnis.Get(static_cast<int>(k), fall, komponente));
    return as;
}

// The stair hall: 20 cm, C30/37, EC2 with the British annex, bottom axis distances 3 cm in u and
// 4 cm in v (d = 17 or 16 cm). Plates 1 and 2 (the main field, holding the stair opening) and plate
// 3 (the wing) each get a span and a verdict; the report's numbers add up by (7.16).
TEST_F(KelfVerformungPlatten, EveryPlateOfTheStairHallGetsItsSlendernessFromItsOwnSpan) {
    const std::string pos = Pfad("treppenhalle.qxx");
    fs::copy_file(fs::path(quelle_) / "tests" / "daten" / "treppenhalle.qxx", pos);
    // Calculated anew, the checks it holds are to be run again on the new results: `kelf checks` runs them.
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << LiesDatei(Pfad("calc.txt"));
    ASSERT_EQ(Kelf({"checks", pos}, "checks.txt"), 0) << LiesDatei(Pfad("checks.txt"));
    const std::string checks = LiesDatei(Pfad("checks.txt"));
    EXPECT_NE(checks.find("Verformungsnachweis"), std::string::npos) << checks;
    EXPECT_EQ(checks.find("Momentennullinie"), std::string::npos) << checks;

    auto m = std::make_unique<CKelfData>();
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos);
        ASSERT_NE(doc, 0u);
        ASSERT_NE(m->ReadData(doc), 0);
        QXDOM_CloseDoc(doc);
    }
    ASSERT_TRUE(m->HatErgebnisse());

    ASSERT_NO_FATAL_FAILURE(bericht_test::WaehleAus(pos, {600000, 630000}));
    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("r.rtf")}, "report.txt"), 0)
        << LiesDatei(Pfad("report.txt"));
    const std::string text = bericht_test::RtfText(LiesDatei(Pfad("r.rtf")));
    EXPECT_EQ(text.find("Nicht erfüllte Nachweise"), std::string::npos) << text;
    EXPECT_EQ(text.find("Momentennullinie oder keine Dicke"), std::string::npos) << text;
    const auto zeilen = Verformungszeilen(text);
    ASSERT_EQ(zeilen.size(), 3u) << text;
    for (const auto& [platte, z] : zeilen) {
        SCOPED_TRACE("Platte " + platte);
        const double li = bericht_test::Zahl(z[3]);
        const double h = bericht_test::Zahl(z[5]), d = bericht_test::Zahl(z[6]);
        const double as = bericht_test::Zahl(z[7]), rho = bericht_test::Zahl(z[8]) / 100.0;
        const double rho0 = bericht_test::Zahl(z[9]) / 100.0;
        // A span, measured in u or v, on the depth of that direction: 20 − 3 in u, 20 − 4 in v.
        EXPECT_GT(li, 2.0);
        EXPECT_LT(li, 9.0);
        ASSERT_TRUE(z[4] == "u" || z[4] == "v") << z[4];
        EXPECT_DOUBLE_EQ(h, 20.0);
        EXPECT_DOUBLE_EQ(d, z[4] == "u" ? 17.0 : 16.0);
        // ρ = as,erf / (100·d) from the printed steel (as printed to 0.005 cm²/m, ρ to 0.0005 %).
        EXPECT_NEAR(rho, as / (100.0 * d), 0.005 / (100.0 * d) + 0.5e-5);
        EXPECT_NEAR(rho0, 1e-3 * std::sqrt(30.0), 0.5e-5);
        // The field's steel: some, and never more than the slab's peak of that direction. (With the beam
        // beside the opening carrying, the main field's own steel is that peak.)
        const double spitze = Spitze(*m, z[4] == "u" ? 17 : 18);
        EXPECT_GT(as, 0.0);
        EXPECT_LE(as, spitze + 0.005) << "the peak " << spitze;
        // li/d and its limit by (7.16) from the printed values: li to ±0.005 m, ρ to ±0.5e-5.
        const double verhaeltnis = li / (d / 100.0);
        const double grenze = Grenze716(30.0, as / (100.0 * d));
        const std::string& ergebnis = z[10];
        ASSERT_NE(ergebnis.find(" < "), std::string::npos) << ergebnis;
        EXPECT_NEAR(std::stod(ergebnis), verhaeltnis, 0.04) << ergebnis;
        EXPECT_NEAR(std::stod(ergebnis.substr(ergebnis.find(" < ") + 3)), grenze, 0.01 * grenze) << ergebnis;
        EXPECT_LT(verhaeltnis, grenze);
    }
    // The stored records say the same span and depth the report prints.
    for (const CKelfVerformung& v : m->Verformungen) {
        const auto z = zeilen.find(std::to_string(v.Nummer));
        ASSERT_NE(z, zeilen.end());
        EXPECT_NEAR(v.li, bericht_test::Zahl(z->second[3]), 0.005);
        EXPECT_DOUBLE_EQ(v.dicke, bericht_test::Zahl(z->second[6]));
    }
}

// A slab that carries its load as a cantilever from a clamped edge has no sagging field: no closed
// zero line lies in it, and its deflection check cannot be made. That is said by `kelf input`,
// `kelf checks` and on the report's first page, each exiting with 5, never "Alle Nachweise erfüllt".
TEST_F(KelfVerformungPlatten, APlateWithoutSpanIsACheckNotMade) {
    const std::string pos = Pfad("kragplatte.qxx");
    std::ofstream(pos) << R"(<root progname="KELF" modulename="" version="13.64">
  <info/>
  <input>
    <system Norm="12" Netzgroesse="0.25">
      <PunktDaten>
        <Punkt PunktNummer="1" XKoord="0" YKoord="0"/>
        <Punkt PunktNummer="2" XKoord="2" YKoord="0"/>
        <Punkt PunktNummer="3" XKoord="2" YKoord="3"/>
        <Punkt PunktNummer="4" XKoord="0" YKoord="3"/>
      </PunktDaten>
      <LinienDaten>
        <Linie LinienNummer="1" StartPunkt="1" EndPunkt="2" Region1="1"/>
        <Linie LinienNummer="2" StartPunkt="2" EndPunkt="3" Region1="1"/>
        <Linie LinienNummer="3" StartPunkt="3" EndPunkt="4" Region1="1"/>
        <Linie LinienNummer="4" StartPunkt="4" EndPunkt="1" Region1="1"/>
      </LinienDaten>
      <RegionsDaten>
        <Region RegionsNummer="1" RegionGeschlossen="1" RegionDicke="20" RegionBetonID="4" RegionStahlID="1"
                RegionCox="3" RegionCoy="4" RegionCux="3" RegionCuy="4" Winkel_xu="0" Winkel_xv="90">
          <Material nue="0.2"/>
          <RegionsLinien>
            <LinienNr RegLinienNummer="1"/>
            <LinienNr RegLinienNummer="2"/>
            <LinienNr RegLinienNummer="3"/>
            <LinienNr RegLinienNummer="4"/>
          </RegionsLinien>
        </Region>
      </RegionsDaten>
    </system>
    <Auflager>
      <AuflagerDaten AuflagerNummer="1" AuflagerTyp="2" vz="-1" rx="-1" ry="-1" Liste="4"/>
    </Auflager>
    <Belastung>
      <LastDaten LastNummer="1" LastFallnummer="1" Lasttext="Eigengewicht" LastTyp="4" Pza="25" Liste="1"/>
      <LastDaten LastNummer="2" LastFallnummer="2" Lasttext="Nutzlast" LastTyp="3" Pza="3" Liste="1"/>
    </Belastung>
    <Einwirkungen TragSV="1" staendig="1"/>
    <lastUeberlagerung>
      <lastfaelle>
        <lastfall lf="1" einw="1"/>
        <lastfall lf="2" einw="2"/>
      </lastfaelle>
      <einwirkungen>
        <einwirkung einw="1" indexGruppe="0" indexGruppeHHHH="0"/>
        <einwirkung einw="2" indexGruppe="1" indexGruppeHHHH="1" indexKategorie="1"/>
      </einwirkungen>
    </lastUeberlagerung>
  </input>
</root>
)";
    ASSERT_EQ(Kelf({"combinations", pos}, "komb.txt"), 0) << LiesDatei(Pfad("komb.txt"));
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << LiesDatei(Pfad("calc.txt"));
    const std::string skript = Pfad("verformung.txt");
    std::ofstream(skript) << "tab 7\npress 14211\npress 14207\npress 14208\nok\n";
    const std::string satz = "Verformungsnachweis Platte 1: keine geschlossene Momentennullinie";
    ASSERT_EQ(Kelf({"input", pos, "--script", skript}, "input.txt"), kNichtErfuellt)
        << LiesDatei(Pfad("input.txt"));
    EXPECT_NE(LiesDatei(Pfad("input.txt")).find(satz), std::string::npos) << LiesDatei(Pfad("input.txt"));

    // Calculated again, `kelf checks` runs the check anew on the new results.
    ASSERT_EQ(Kelf({"calc", pos}, "calc2.txt"), 0) << LiesDatei(Pfad("calc2.txt"));
    ASSERT_EQ(Kelf({"checks", pos}, "checks.txt"), kNichtErfuellt) << LiesDatei(Pfad("checks.txt"));
    const std::string checks = LiesDatei(Pfad("checks.txt"));
    EXPECT_NE(checks.find(satz), std::string::npos) << checks;
    EXPECT_EQ(checks.find("Alle Nachweise erfüllt"), std::string::npos) << checks;

    ASSERT_NO_FATAL_FAILURE(bericht_test::WaehleAus(pos, {600000, 630000}));
    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("k.rtf")}, "report.txt"), kNichtErfuellt)
        << LiesDatei(Pfad("report.txt"));
    const std::string text = bericht_test::RtfText(LiesDatei(Pfad("k.rtf")));
    // First on the first page, then in the chapter under the table, whose row has no result.
    bericht_test::ErwarteInFolge(text, {"Nicht erfüllte Nachweise:", satz, "Verformungsberechnung",
                                        "Platte 1: keine geschlossene Momentennullinie oder keine Dicke, "
                                        "der Nachweis ist nicht geführt."});
    const auto zeilen = Verformungszeilen(text);
    ASSERT_EQ(zeilen.count("1"), 1u) << text;
    EXPECT_EQ(zeilen.at("1")[10], "-");
}

}  // namespace
