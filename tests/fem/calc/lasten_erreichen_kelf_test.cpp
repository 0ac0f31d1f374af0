// Every load reaches the slab or the calculation says so: through the kelf program, every calculated
// load case's supports, springs and bedding carry exactly the load the input applies (its closed
// form written out below), and a load the geometry shows to miss the slab is refused before meshing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/document/ungueltige_faelle.h"
#include "model/kelf_data.h"
#include "model/results/ergebnis_komponenten.h"
#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/beispiel_kopie.h"

namespace {

namespace fs = std::filesystem;
namespace rk = kelf::results;

// 6 × 4 m, 20 cm, C30/37 (EN 1992-1-1) with a 1 × 1 m hole (4 … 5, 2.5 … 3.5) and an interior line
// 9 from (1, 1.5) to (3.5, 1.5). `lager` and `lasten` are the elements "Auflager" and
// "Belastung" (without their tags), `weiter` more input elements (beams, bedding).
// The first `anzahl` of the points: 14 and 15 lie outside the plate, 16 and 17 in the hole; `linien`
// more lines.
std::string Platte(const std::string& lager, const std::string& lasten, const std::string& weiter = "",
                   int anzahl = 13, const std::string& linien = "") {
    std::string punkte;
    const double p[][2] = {{0, 0},     {6, 0},   {6, 4},   {0, 4},     {4, 2.5},  {5, 2.5},
                           {5, 3.5},   {4, 3.5}, {1, 1.5}, {3.5, 1.5}, {2, 3},    {5, 1},
                           {1.5, 2.7}, {8, 2},   {9, 3},   {4.5, 3},   {4.2, 2.7}};
    for (int i = 0; i < anzahl; ++i)
        punkte += "<Punkt PunktNummer=\"" + std::to_string(i + 1) + "\" XKoord=\"" + std::to_string(p[i][0]) +
                  "\" YKoord=\"" + std::to_string(p[i][1]) + "\"/>\n";
    return R"(<root progname="KELF" modulename="" version="13.64">
  <info/>
  <input>
    <system Norm="1" Netzgroesse="0.25">
      <PunktDaten>
)" + punkte +
           R"(      </PunktDaten>
      <LinienDaten>
        <Linie LinienNummer="1" StartPunkt="1" EndPunkt="2" Region1="1"/>
        <Linie LinienNummer="2" StartPunkt="2" EndPunkt="3" Region1="1"/>
        <Linie LinienNummer="3" StartPunkt="3" EndPunkt="4" Region1="1"/>
        <Linie LinienNummer="4" StartPunkt="4" EndPunkt="1" Region1="1"/>
        <Linie LinienNummer="5" StartPunkt="5" EndPunkt="6" Region1="2" Region2="1"/>
        <Linie LinienNummer="6" StartPunkt="6" EndPunkt="7" Region1="2" Region2="1"/>
        <Linie LinienNummer="7" StartPunkt="7" EndPunkt="8" Region1="2" Region2="1"/>
        <Linie LinienNummer="8" StartPunkt="8" EndPunkt="5" Region1="2" Region2="1"/>
        <Linie LinienNummer="9" StartPunkt="9" EndPunkt="10"/>
)" + linien +
           R"(      </LinienDaten>
      <RegionsDaten>
        <Region RegionsNummer="1" RegionGeschlossen="1" RegionHatLoch="1" RegionDicke="20" RegionBetonID="4"
                RegionStahlID="1" RegionCox="3" RegionCoy="3" RegionCux="3" RegionCuy="3" Winkel_xu="0" Winkel_xv="90">
          <Material nue="0.2"/>
          <RegionsLinien><LinienNr RegLinienNummer="1"/><LinienNr RegLinienNummer="2"/>
            <LinienNr RegLinienNummer="3"/><LinienNr RegLinienNummer="4"/></RegionsLinien>
        </Region>
        <Region RegionsNummer="2" RegionGeschlossen="1" LochinRegion="1">
          <Material nue="0.2"/>
          <RegionsLinien><LinienNr RegLinienNummer="5"/><LinienNr RegLinienNummer="6"/>
            <LinienNr RegLinienNummer="7"/><LinienNr RegLinienNummer="8"/></RegionsLinien>
        </Region>
      </RegionsDaten>
    </system>
    <Auflager>)" +
           lager + R"(</Auflager>
    <Belastung>)" +
           lasten + R"(</Belastung>
)" + weiter +
           R"(  </input>
</root>
)";
}

constexpr const char* kRaender =
    R"(<AuflagerDaten AuflagerNummer="1" AuflagerTyp="2" vz="-1" rx="0" ry="0" Liste="1,2,3,4"/>)";
constexpr const char* kFeder =
    R"(<AuflagerDaten AuflagerNummer="2" AuflagerTyp="1" vz="5000" rx="0" ry="0" Liste="12"/>)";
constexpr const char* kBalken =
    R"(<Balken><BalkenDaten Nummer="1" Lage="0" Breite="30" Hoehe="50" Co="3.5" Cu="3.5" Theta="45" Teff="9.4" )"
    R"(IyFakt="100" Emod="33000" Gmod="13750" Iz="0.003125" It="0.002835" alfat="1e-05" Liste="9"/></Balken>
)";

std::string Bettung(int id) {
    return "<Bettung BettungsID=\"" + std::to_string(id) +
           "\"><BettungsDaten><BettungsWerte Nummer=\"1\" BodenName=\"Sand\" RegionsListe=\"1\" "
           "Bettungsziffer=\"20000\"/></BettungsDaten></Bettung>\n";
}

// Load case 1: self weight 25 kN/m³ of the plate (6·4 − 1 = 23 m², 0.20 m) and of the beam below it
// (0.30 · (0.50 − 0.20) m over 2.5 m); load case 2: 3 kN/m² on the plate, 10 kN at point 11 (2, 3),
// 2 → 4 kN/m along line 9 (2.5 m), 5 kN as a geometric point load at (1.5, 2.7).
constexpr const char* kLasten =
    R"(<LastDaten LastNummer="1" LastFallnummer="1" LastTyp="4" Pza="25" Liste="1"/>
<LastDaten LastNummer="2" LastFallnummer="2" LastTyp="3" Pza="3" Liste="1"/>
<LastDaten LastNummer="3" LastFallnummer="2" LastTyp="1" Pza="10" Liste="11"/>
<LastDaten LastNummer="4" LastFallnummer="2" LastTyp="2" Pza="2" Pze="4" Liste="9"/>
<LastDaten LastNummer="5" LastFallnummer="2" LastTyp="5" Pza="5" Liste="13"/>
)";
const double kFlaeche = 6.0 * 4.0 - 1.0;
const std::vector<double> kLastfaelle = {25.0 * 0.20 * kFlaeche + 25.0 * 0.30 * 0.30 * 2.5,
                                         3.0 * kFlaeche + 10.0 + 3.0 * 2.5 + 5.0};

class LastenErreichen : public kelftest::BeispielKopie {
protected:
    fs::path Position(const std::string& name, const std::string& text) {
        const fs::path p = ordner_.path() / name;
        std::ofstream(p) << text;
        return p;
    }
    // kelf calc must finish; then every load case's reactions (the residual of the slab and beams
    // without supports, springs and bedding: what those carry) against its applied load. What the
    // calculation said goes to `ausgabe`.
    void Gleichgewicht(const fs::path& pos, const std::vector<double>& lasten,
                       std::string* ausgabe = nullptr) {
        const auto calc = kelftest::KelfCalc(bin_, pos, ordner_.path());
        if (ausgabe != nullptr) *ausgabe = calc.ausgabe;
        ASSERT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        ASSERT_EQ(d.AnzahlLastfaelle, static_cast<int>(lasten.size()));
        for (std::size_t lf = 0; lf < lasten.size(); ++lf) {
            double reaktion = 0.0;
            for (int k = 0; k < static_cast<int>(d.FEKnoten.size()); ++k)
                if (d.FEKnoten[static_cast<std::size_t>(k)].DOFKnoten ==
                    k)  // a split node repeats its DOF node
                    reaktion += d.Ergebnis.Get(k, static_cast<int>(lf), rk::kSupportForce);
            EXPECT_NEAR(-reaktion, lasten[lf], 1e-6 * lasten[lf]) << "LF " << lf + 1;
        }
    }
};

TEST_F(LastenErreichen, SupportsSpringsAndBeddingCarryEveryLoadOfEveryCase) {
    // The bundled examples: the two-field slab (10 × 5 m, 22 cm: self weight 25·0.22·50, 3 kN/m²
    // on 50 m²) and the slab with beam and column (6 × 4 m: 10 and 3 kN/m² on 24 m²).
    {
        SCOPED_TRACE("platte.qxx");
        const fs::path p = ordner_.path() / "platte.qxx";
        fs::copy_file(fs::path(src_) / "examples" / "platte.qxx", p);
        Gleichgewicht(p, {25.0 * 0.22 * 50.0, 3.0 * 50.0});
    }
    {
        SCOPED_TRACE("deckenplatte.qxx");
        Gleichgewicht(Kopie("deckenplatte.qxx"), {10.0 * 24.0, 3.0 * 24.0});
    }
    const struct {
        const char* name;
        std::string text;
    } platten[] = {
        {"Loch, Balken, Feder", Platte(std::string(kRaender) + kFeder, kLasten, kBalken)},
        {"Bettung", Platte(kFeder, kLasten, std::string(kBalken) + Bettung(1))},
        {"Bettung ohne Zug", Platte(kFeder, kLasten, std::string(kBalken) + Bettung(2))},
    };
    for (const auto& p : platten) {
        SCOPED_TRACE(p.name);
        Gleichgewicht(Position(std::string(p.name) + ".qxx", p.text), kLastfaelle);
    }
}

// Loads the geometry shows to miss the slab: refused before meshing, the load named, the file as
// it was.
TEST_F(LastenErreichen, LoadOutsideThePlatesOrInAHoleIsRefusedBeforeMeshing) {
    const struct {
        const char* name;
        const char* last;
        const char* meldung;
    } faelle[] = {
        {"Punktlast im Loch",
         R"(<LastDaten LastNummer="7" LastFallnummer="2" LastTyp="1" Pza="50" Liste="16"/>)",
         "Last 7: Punkt 16 liegt in Loch 2"},
        {"Punktlast außerhalb",
         R"(<LastDaten LastNummer="7" LastFallnummer="2" LastTyp="1" Pza="50" Liste="14"/>)",
         "Last 7: Punkt 14 liegt außerhalb jeder Platte"},
        {"geometrische Punktlast im Loch",
         R"(<LastDaten LastNummer="8" LastFallnummer="2" LastTyp="5" Pza="50" Liste="16"/>)",
         "Last 8: Punkt 16 liegt in Loch 2"},
        {"geometrische Punktlast außerhalb",
         R"(<LastDaten LastNummer="8" LastFallnummer="2" LastTyp="5" Pza="50" Liste="14"/>)",
         "Last 8: Punkt 14 liegt außerhalb jeder Platte"},
        {"Flächenlast auf dem Loch",
         R"(<LastDaten LastNummer="9" LastFallnummer="2" LastTyp="3" Pza="5" Liste="2"/>)",
         "Last 9: Bereich 2 ist ein Loch"},
        {"Eigengewicht des Lochs",
         R"(<LastDaten LastNummer="9" LastFallnummer="2" LastTyp="4" Pza="25" Liste="2"/>)",
         "Last 9: Bereich 2 ist ein Loch"},
        {"Temperaturlast auf dem Loch",
         R"(<LastDaten LastNummer="9" LastFallnummer="2" LastTyp="7" Pza="20" Pze="-20" Liste="2"/>)",
         "Last 9: Bereich 2 ist ein Loch"},
        {"Linienlast im Loch",
         R"(<LastDaten LastNummer="6" LastFallnummer="2" LastTyp="2" Pza="5" Pze="5" Liste="10"/>)",
         "Last 6: Linie 10 liegt in Loch 2"},
        {"Linienlast außerhalb",
         R"(<LastDaten LastNummer="6" LastFallnummer="2" LastTyp="2" Pza="5" Pze="5" Liste="11"/>)",
         "Last 6: Linie 11 liegt außerhalb jeder Platte"},
        // A polyline shows where it runs only by its points: both in the hole, or both outside.
        {"geometrische Linienlast im Loch",
         R"(<LastDaten LastNummer="6" LastFallnummer="2" LastTyp="6" Pza="4" Liste="16,17"/>)",
         "Last 6: Linienzug 16, 17 liegt in Loch 2"},
        {"geometrische Linienlast außerhalb",
         R"(<LastDaten LastNummer="6" LastFallnummer="2" LastTyp="6" Pza="4" Liste="14,15"/>)",
         "Last 6: Linienzug 14, 15 liegt außerhalb jeder Platte"},
    };
    // Line 10 runs inside the hole, line 11 outside the plate.
    const std::string linien = R"(<Linie LinienNummer="10" StartPunkt="16" EndPunkt="17"/>
<Linie LinienNummer="11" StartPunkt="14" EndPunkt="15"/>
)";
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path pos =
            Position("verfehlt.qxx", Platte(kRaender, std::string(kLasten) + f.last, "", 17, linien));
        const std::string vorher = kelftest::Bytes(pos);
        const auto calc = kelftest::KelfCalc(bin_, pos, ordner_.path());
        EXPECT_EQ(kelftest::ExitCode(calc), 1) << calc.ausgabe;
        EXPECT_NE(calc.ausgabe.find(f.meldung), std::string::npos) << calc.ausgabe;
        EXPECT_EQ(kelftest::Bytes(pos), vorher);
        fs::remove(pos);
    }
}

// Load case 1 permanent, load case 2 offices (EN 1990, category B): the combinations of the ultimate
// limit state and the quasi-permanent and frequent ones.
constexpr const char* kEinwirkungen = R"(<Einwirkungen TragSV="1" staendig="1" haeufig="1"/>
<lastUeberlagerung><lastfaelle><lastfall lf="1" einw="1"/><lastfall lf="2" einw="2"/></lastfaelle>
<einwirkungen><einwirkung einw="1" indexGruppe="0" indexGruppeHHHH="0"/>
<einwirkung einw="2" indexGruppe="1" indexGruppeHHHH="1" indexKategorie="1"/></einwirkungen></lastUeberlagerung>
)";

// A geometric line load from (2, 3) to (4.5, 3) (points 11, 16) runs its last 0.5 m in the hole: its
// part on the plate, 4 kN/m over 2 m, is taken, and the calculation says that a fifth of it is lost.
TEST_F(LastenErreichen, LoadPartlyInAHoleKeepsItsPartOnThePlate) {
    const fs::path pos = Position(
        "teilweise.qxx",
        Platte(std::string(kRaender) + kFeder,
               std::string(kLasten) +
                   R"(<LastDaten LastNummer="11" LastFallnummer="2" LastTyp="6" Pza="4" Liste="11,16"/>)",
               kBalken, 16));
    std::string ausgabe;
    Gleichgewicht(pos, {kLastfaelle[0], kLastfaelle[1] + 4.0 * 2.0}, &ausgabe);
    EXPECT_NE(ausgabe.find("Last 11: 20.0 % der Länge von Linienzug 11, 16 liegen in Loch 2; dieser Teil der "
                           "Last wird nicht angesetzt"),
              std::string::npos)
        << ausgabe;
}

// On soil that takes no tension, load case 2 lifts the slab (100 kN/m² upwards against its 3 kN/m²,
// 10 kN, 7.5 kN and 5 kN, more than the self weight of load case 1 holds in any combination): no
// spring is left to hold it. Its load case and every combination that takes it are invalid and
// without results, and `kelf calc` names them; load case 1 is calculated and balances its load. The report
// warns of them on its first page and names them in its design basis, in no other chapter, and `kelf report`
// ends with 3, as for every report that leaves something out.
TEST_F(LastenErreichen, CaseTheCalculationLeavesInvalidIsNamedByCalculationAndReport) {
    const fs::path pos = Position(
        "ungueltig.qxx",
        Platte("",
               std::string(kLasten) +
                   R"(<LastDaten LastNummer="10" LastFallnummer="2" LastTyp="3" Pza="-100" Liste="1"/>)",
               std::string(kBalken) + Bettung(2) + kEinwirkungen));
    const auto komb = kelftest::KelfBefehl(bin_, "combinations", pos, ordner_.path());
    ASSERT_EQ(kelftest::ExitCode(komb), 0) << komb.ausgabe;
    const auto calc = kelftest::KelfCalc(bin_, pos, ordner_.path());
    ASSERT_EQ(kelftest::ExitCode(calc), 3) << calc.ausgabe;
    const auto zeile = calc.ausgabe.find("Ungültige Lastfälle und Lastkollektive ohne Ergebnisse: ");
    ASSERT_NE(zeile, std::string::npos) << calc.ausgabe;
    const std::string liste = calc.ausgabe.substr(zeile, calc.ausgabe.find('\n', zeile) - zeile) + ",";

    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    ASSERT_GT(d.Kollektive.size(), 2u);
    EXPECT_NE(liste.find("LF 2,"), std::string::npos) << liste;
    EXPECT_EQ(liste.find("LF 1,"), std::string::npos) << liste;
    std::vector<std::int32_t> kollektive;
    for (std::size_t k = 1; k < d.Kollektive.size(); ++k) {
        const bool mitLf2 =
            std::abs(CKelfEingabe::ParseKollektivFormel(d.Kollektive[k].Formel).Faktor[1]) > 1e-5;
        EXPECT_EQ(liste.find("LK " + std::to_string(k) + ",") != std::string::npos, mitLf2)
            << d.Kollektive[k].Formel;
        if (mitLf2) kollektive.push_back(static_cast<std::int32_t>(k));
    }
    // The position keeps which cases have no results.
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
        ASSERT_NE(doc, 0u);
        const kelf::doc::UngueltigeFaelle u = kelf::doc::LiesUngueltigeFaelle(doc);
        QXDOM_CloseDoc(doc);
        EXPECT_EQ(u.lastfaelle, std::vector<std::int32_t>{2});
        EXPECT_EQ(u.kollektive, kollektive);
    }
    double lf1 = 0.0, lf2 = 0.0;
    for (int k = 0; k < static_cast<int>(d.FEKnoten.size()); ++k) {
        if (d.FEKnoten[static_cast<std::size_t>(k)].DOFKnoten != k) continue;
        lf1 += d.Ergebnis.Get(k, 0, rk::kSupportForce);
        lf2 += std::abs(d.Ergebnis.Get(k, 1, rk::kDeflection));
    }
    EXPECT_NEAR(-lf1, kLastfaelle[0], 1e-6 * kLastfaelle[0]);
    EXPECT_EQ(lf2, 0.0);

    // The report of every chapter: exit 3, the line on its first page (before the first chapter) and
    // once more in the design basis, not in the result chapters.
    std::string lk;
    for (const std::int32_t k : kollektive) lk += (lk.empty() ? "" : ", ") + std::to_string(k);
    const std::string genannt =
        "Ungültig und ohne Ergebnisse: Lastfall 2; Lastkollektive " + lk + ". Bemessung, Umhüllende";
    const auto bericht = kelftest::KelfBefehl(bin_, "report --all", pos, ordner_.path());
    EXPECT_EQ(kelftest::ExitCode(bericht), 3) << bericht.ausgabe;
    EXPECT_NE(bericht.ausgabe.find("Lastfälle oder Lastkollektive sind ungültig"), std::string::npos)
        << bericht.ausgabe;
    const std::string text =
        bericht_test::RtfText(bericht_test::LiesDatei(fs::path(pos).replace_extension(".rtf").string()));
    const std::size_t erste = text.find(genannt);
    ASSERT_NE(erste, std::string::npos) << text.substr(0, 3000);
    EXPECT_LT(erste, text.find("Modelldaten"));
    const std::size_t grundlagen = text.find("Bemessungsgrundlagen");
    ASSERT_NE(grundlagen, std::string::npos);
    const std::size_t zweite = text.find(genannt, erste + 1);
    EXPECT_GT(zweite, grundlagen);
    EXPECT_LT(zweite, text.find("Ergebnisdaten"));
    EXPECT_EQ(text.find(genannt, zweite + 1), std::string::npos);

    // Without invalid cases the report is written as ever.
    const fs::path gut =
        Position("gueltig.qxx", Platte(kRaender, kLasten, std::string(kBalken) + kEinwirkungen));
    ASSERT_EQ(kelftest::ExitCode(kelftest::KelfBefehl(bin_, "combinations", gut, ordner_.path())), 0);
    ASSERT_EQ(kelftest::ExitCode(kelftest::KelfCalc(bin_, gut, ordner_.path())), 0);
    const auto sauber = kelftest::KelfBefehl(bin_, "report --all", gut, ordner_.path());
    EXPECT_EQ(kelftest::ExitCode(sauber), 0) << sauber.ausgabe;
}

}  // namespace
