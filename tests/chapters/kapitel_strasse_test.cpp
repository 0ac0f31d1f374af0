// The results and checks chapters in the module, as the host uses them: a
// calculated example position, the checks chapter worked by `kelf input`
// (robustness, deflection steps 1 and 2), and the document read back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "chapters/belastung/kelf_as_setzen.h"
#include "chapters/nachweise/nachweis_umgebung.h"
#include "chapters/nachweise/verlegebereich.h"
#include "evaluation/riss_nachweis.h"
#include "foundation/grid/grid_test_driver.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

TEST(KapitelStrasse, ChecksChapterThroughKelfInputOnACalculatedSlab) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_TRUE(src && bin);
    os::PrivateTempFolder ordner("kapitel-strasse");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "deckenplatte.qxx";
    fs::copy_file(fs::path(src) / "examples" / "deckenplatte.qxx", pos);
    const auto lauf = kelftest::KelfCalc(bin, pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;

    const fs::path skript = ordner.path() / "skript.txt";
    std::ofstream(skript) << "tab 7\npress 14212\npress 14211\npress 14207\npress 14208\ntab 6\nok\n";
    const fs::path aus = ordner.path() / "input.txt";
    const std::string befehl =
        "env -u KELF_SOURCE_DIR -u KELF_DATA_DIR '" + (fs::path(bin) / "tools" / "kelf" / "kelf").string() +
        "' input '" + pos.string() + "' --script '" + skript.string() + "' > '" + aus.string() + "' 2>&1";
    const int rc = std::system(befehl.c_str());
    std::ifstream in(aus);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << text;

    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    CKelfData d;
    ASSERT_NE(d.ReadData(doc), 0);
    // 20 cm, axis distances bottom 3.0 (u) and 4.0 cm (v), top 3.1 and 4.3 cm: each layer its own
    // d = 17.0, 16.0, 16.9, 15.7 cm; C30/37 (fctm 2.9) and B500 (fyk 500) of the databases:
    // max(0.26·2.9/500, 0.0013)·100·d = 2.5636, 2.4128, 2.5485, 2.3676 cm²/m; the plate 2.5636.
    ASSERT_EQ(d.Robustheit.size(), 1u);
    EXPECT_EQ(d.Robustheit[0].nummer, 1);
    ASSERT_TRUE(d.Robustheit[0].lagen.has_value());
    EXPECT_NEAR(d.Robustheit[0].AsDerLage(0), 2.5636, 1e-3);
    EXPECT_NEAR(d.Robustheit[0].AsDerLage(1), 2.4128, 1e-3);
    EXPECT_NEAR(d.Robustheit[0].AsDerLage(2), 2.5485, 1e-3);
    EXPECT_NEAR(d.Robustheit[0].AsDerLage(3), 2.3676, 1e-3);
    EXPECT_NEAR(d.Robustheit[0].as, 2.5636, 1e-3);
    // Step 1 stored its picture in the document and left nothing beside it.
    const QXDOM_HANDLE bild = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "BildVerform");
    EXPECT_NE(bild, 0u);
    QXDOM_CloseDoc(doc);
    for (const auto& e : fs::directory_iterator(ordner.path())) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name == "deckenplatte.qxx" || name == "skript.txt" || name == "input.txt" ||
                    name == "ausgabe.txt")
            << name;
    }
}

// The crack check on a slab calculated by `kelf calc`, with the design library and the material
// databases: a laying area over the whole slab, bars phi10 / 100 mm on every layer chosen in the
// prescribed-reinforcement dialog, the serviceability combination; the largest width of each
// face and direction against the crack width of its governing moment computed by hand.
TEST(KapitelStrasse, CrackCheckOnACalculatedSlab) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_TRUE(src && bin);
    os::PrivateTempFolder ordner("kapitel-riss");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "deckenplatte.qxx";
    {
        // The example with an ultimate and a quasi-permanent combination of its two load cases.
        CKelfData e;
        ASSERT_TRUE(kelftest::LiesPosition(e, fs::path(src) / "examples" / "deckenplatte.qxx"));
        e.Kollektive = {{"", "", 0}, {"1,35*(1)+1,5*(2)", "GZT", 1}, {"1,0*(1)+0,3*(2)", "GZG", 3}};
        ASSERT_TRUE(kelftest::SchreibePosition(e, pos));
    }
    const auto lauf = kelftest::KelfCalc(bin, pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;

    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    ASSERT_TRUE(d.HatErgebnisse());
    ASSERT_EQ(d.Norm, 1);  // EN 1992-1-1
    const int lf = d.Ergebnis.GetLoadCaseCount();
    int gzg = 0;
    for (std::size_t i = 1; i < d.Kollektive.size(); ++i)
        if (d.Kollektive[i].Typ == 3) gzg = static_cast<int>(i);
    ASSERT_GT(gzg, 0) << "the example has no serviceability combination";
    d.ErgebnisFall = lf + gzg;
    // The calculation kept the example's laying area with its bars; this check lays its own.
    d.Verlegebereiche.RemoveAll();

    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const CKelfFEKnoten& n : d.FEKnoten) {
        x0 = std::min(x0, n.x);
        y0 = std::min(y0, n.y);
        x1 = std::max(x1, n.x);
        y1 = std::max(y1, n.y);
    }
    // The bars are chosen in the environment's prescribed-reinforcement dialog: 10 mm, the third bar
    // of the database's list, at 100 mm on every shown face and direction (150 mm falls short of the
    // top steel the example needs, and the dialog keeps OK disabled then).
    ui::ScopedModalScripts dialoge;
    ui::ModalRunner::instance().QueueScript("CKelfAsSetzen", [](ui::Dialog& x) {
        auto& a = static_cast<CKelfAsSetzen&>(x);
        for (CKelfAsSetzenGrid* g : {&a.UntenGrid(), &a.ObenGrid()}) {
            ASSERT_TRUE(g->IsWindowVisible());
            for (int row = 1; row <= 2; ++row) {
                ASSERT_TRUE(gridtest::CloseComboWithItem(*g, row, CKelfAsSetzenGrid::kWahl, 2));
                ASSERT_TRUE(gridtest::EditCell(*g, row, CKelfAsSetzenGrid::kAbstand, "100"));
            }
        }
        x.ClickOK();
    });
    auto& umgebung = kelf::nachweise::StandardNachweisUmgebung();
    const auto dialog = [&](CKelfVerlegebereich& b) { return umgebung.AsSetzen(d, b); };
    ASSERT_TRUE(
        kelf::nachweise::AddVerlegebereich(d, x0 - 0.1, y0 - 0.1, x1 + 0.1, y1 + 0.1, -1, 1, dialog).ok);
    ASSERT_EQ(ui::ModalRunner::instance().Records().size(), 1u);
    ASSERT_EQ(ui::ModalRunner::instance().Records()[0].result, ui::IDOK);
    ui::ScopedScriptedMessages boxen;
    ASSERT_NE(umgebung.RissRechner(), nullptr);
    const auto bericht = kelf::nachweise::FuehreRissnachweis(d, 1, *umgebung.RissRechner());
    ASSERT_TRUE(bericht.gefuehrt);
    ASSERT_EQ(bericht.gerechneteFaelle, 1);
    ASSERT_EQ(bericht.bereiche.size(), 1u);
    const CKelfVerlegebereich& b = *d.Verlegebereiche.GetHead();
    ASSERT_FALSE(b.Knotendaten.empty());

    // 20 cm slab, bar axes a = 30 and 40 mm from the bottom (u, v), 31 and 43 mm from the top: d =
    // 200 − a, c = a − 5 mm; C30/37 (fctm 2.9, Ecm 33000), Es 200000, phi10 / 100 mm
    // (As = 785.40 mm²/m), alpha_e = 6.0606; EN 1992-1-1 7.3.4, kt = 0.4:
    //   x = alpha_e rho d (−1 + sqrt(1 + 2/(alpha_e rho))), sigma_s = M / (As (d − x/3)),
    //   hc,ef = min(2.5 a, (200 − x)/3, 100), rho_eff = As / (1000 hc,ef),
    //   sr,max = 3.4 c + 0.17·10/rho_eff, eps = max((sigma_s − 0.4·2.9/rho_eff (1 + alpha_e rho_eff))/Es,
    //   0.6 sigma_s/Es), wk = sr,max eps.
    const auto wkHand = [](double mKnm, double a) {
        const double as = 785.3982, d = 200.0 - a, ae = 200000.0 / 33000.0, rho = as / (1000.0 * d);
        const double x = ae * rho * d * (-1.0 + std::sqrt(1.0 + 2.0 / (ae * rho)));
        const double sigma = mKnm * 1e6 / (as * (d - x / 3.0));
        const double hc = std::min({2.5 * a, (200.0 - x) / 3.0, 100.0});
        const double re = as / (1000.0 * hc);
        const double eps =
            std::max((sigma - 0.4 * 2.9 / re * (1.0 + ae * re)) / 200000.0, 0.6 * sigma / 200000.0);
        return (3.4 * (a - 5.0) + 0.17 * 10.0 / re) * eps;
    };
    const double achse[4] = {30.0, 40.0, 31.0, 43.0};  // bottom u, v, top u, v [mm]
    bool gepruefteGruppe = false;
    for (std::size_t g = 0; g < 4; ++g) {
        double mMax = 0.0;
        for (const CKelfVerlegeKnoten& k : b.Knotendaten) {
            mMax = std::max(mMax, k.Werte[12 + g]);
            if (k.Werte[12 + g] > 0.0) {
                EXPECT_EQ(k.IntWerte[g], gzg);
            }
        }
        if (mMax < 0.5) continue;
        gepruefteGruppe = true;
        EXPECT_NEAR(bericht.bereiche[0].wkMax[g], wkHand(mMax, achse[g]), 1e-4) << g << " " << mMax;
        EXPECT_LE(bericht.bereiche[0].wkMax[g], 0.3) << g;
    }
    EXPECT_TRUE(gepruefteGruppe);
    // The node entries keep the moments of the case as the calculation stored them.
    const CKelfVerlegeKnoten& k = b.Knotendaten.front();
    EXPECT_DOUBLE_EQ(k.Werte[16], d.Ergebnis.Get(k.Knoten, lf + gzg, 1));
    EXPECT_EQ(bericht.bereiche[0].bestanden, b.Fertig == 1);
    EXPECT_EQ(d.NachweiseVorhanden / 100, 1);

    // `kelf report` on the checked position: its crack chapter ends with the widths the check
    // compared, the largest of each face and direction.
    d.AusgabeCodes = {620000, 600000};
    ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    const auto report = kelftest::KelfBefehl(bin, "report", pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(report.rc) && WEXITSTATUS(report.rc) == 0) << report.ausgabe;
    const std::string text =
        bericht_test::RtfText(bericht_test::LiesDatei((ordner.path() / "deckenplatte.rtf").string()));
    const std::size_t tabelle = text.find("Rechnerische Rissbreiten der maßgebenden Lastkollektive");
    ASSERT_NE(tabelle, std::string::npos) << text;
    const char* zeilen[4] = {"1 | unten | u | ", "1 | unten | v | ", "1 | oben | u | ", "1 | oben | v | "};
    for (std::size_t g = 0; g < 4; ++g) {
        const std::size_t z = text.find(zeilen[g], tabelle);
        ASSERT_NE(z, std::string::npos) << zeilen[g] << "\n" << text;
        std::vector<std::string> zellen;
        const std::string zeile = text.substr(z, text.find('\n', z) - z);
        for (std::size_t a = 0, e; (e = zeile.find(" | ", a)) != std::string::npos; a = e + 3)
            zellen.push_back(zeile.substr(a, e - a));
        // Plate, face, direction, node, combination, σs, wk, wk,zul and the verdict against the limit.
        ASSERT_EQ(zellen.size(), 9u) << zeile;
        EXPECT_EQ(zellen[8], "eingehalten") << zeile;
        char wk[32];
        const auto r =
            std::to_chars(wk, wk + sizeof wk, bericht.bereiche[0].wkMax[g], std::chars_format::fixed, 3);
        EXPECT_EQ(zellen[6], std::string(wk, r.ptr)) << zeile;
    }
}

// A one-way strip: 6 m between its two supported short edges (lines 2 and 4), 3 m wide, 20 cm with
// covers of 3 cm (d = 17 cm), C30/37 and B500B after EC2, 10 kN/m² in load case 1 and one ultimate
// combination.
const char* const kStreifen =
    R"(<root progname="KELF" modulename="" version="13.64" xmlns:qx="urn:kelf:qxdom">
	<info comment="" owner="" creationdate="" lastuser="" errors="0" materialgroup="0" norm="1" laendercode="0" lknorm="0" bModularisieren="1" bIsTemplate="0" Brelox="0" qx:kinds="ttttiiiiiiii"/>
	<input nPage="1" freeText="" posDesc="" dickeLinie="0" qx:kinds="itti">
		<system Netzgroesse="0.25" Norm="1" Bildungsart="2" IDLagerMatte="0" ProgressDlg="1" Drillweich="0" qx:kinds="diiiii">
			<PunktDaten>
				<Punkt PunktNummer="1" PunktUID="9" XKoord="0" YKoord="0" qx:kinds="iidd"/>
				<Punkt PunktNummer="2" PunktUID="18" XKoord="6" YKoord="0" qx:kinds="iidd"/>
				<Punkt PunktNummer="3" PunktUID="27" XKoord="6" YKoord="3" qx:kinds="iidd"/>
				<Punkt PunktNummer="4" PunktUID="36" XKoord="0" YKoord="3" qx:kinds="iidd"/>
			</PunktDaten>
			<LinienDaten>
				<Linie LinienNummer="1" LinienUID="10" StartPunkt="1" EndPunkt="2" Laenge="6" Winkel="0" Region1="1" Region2="0" qx:kinds="iiiiddii"/>
				<Linie LinienNummer="2" LinienUID="19" StartPunkt="2" EndPunkt="3" Laenge="3" Winkel="90" Region1="1" Region2="0" qx:kinds="iiiiddii"/>
				<Linie LinienNummer="3" LinienUID="28" StartPunkt="3" EndPunkt="4" Laenge="6" Winkel="180" Region1="1" Region2="0" qx:kinds="iiiiddii"/>
				<Linie LinienNummer="4" LinienUID="37" StartPunkt="4" EndPunkt="1" Laenge="3" Winkel="-90" Region1="1" Region2="0" qx:kinds="iiiiddii"/>
			</LinienDaten>
			<RegionsDaten>
				<Region RegionsNummer="1" RegionsUID="11" RegionGeschlossen="1" LochinRegion="0" RegionHatLoch="0" RegionBetonID="4" RegionStahlID="1" RegionDicke="20" RegionCox="3" RegionCoy="3" RegionCux="3" RegionCuy="3" Winkel_xu="0" Winkel_xv="90" RegionMaxLinien="4" qx:kinds="iiiiiiidddddddi">
					<Material EModulBeton="33000" EModulStahl="0" fck="30" fyk="500" GammaC="0" GammaS="0" nue="0.2" alfat="0" qx:kinds="dddddddd"/>
					<RegionsLinien>
						<LinienNr RegLinienNummer="1" qx:kinds="i"/>
						<LinienNr RegLinienNummer="2" qx:kinds="i"/>
						<LinienNr RegLinienNummer="3" qx:kinds="i"/>
						<LinienNr RegLinienNummer="4" qx:kinds="i"/>
					</RegionsLinien>
				</Region>
			</RegionsDaten>
		</system>
		<Auflager>
			<AuflagerDaten AuflagerNummer="1" AuflagerUID="12" AuflagerTyp="2" AuflagerExport="1" vz="-1" rx="0" ry="0" Liste="2,4" qx:kinds="iiiiddd"/>
		</Auflager>
		<Belastung>
			<LastDaten LastNummer="1" LastFallnummer="1" Lasttext=" " LastTyp="3" LastUID="13" Pza="10" Pze="0" Liste="1" qx:kinds="iitiidd"/>
			<LastFaelle>
				<Lastfall Typ="0" Titel="" Text="" qx:kinds="i"/>
			</LastFaelle>
		</Belastung>
		<Einwirkungen TragSV="1" TragA="0" staendig="0" haeufig="0" nichthaeufig="0" selten="0" qx:kinds="iiiiii"/>
	</input>
</root>
)";

// The strip with its combination table {extremum, 1.35·(1)}, written without generated combinations;
// as given or changed by `aendern`.
fs::path Streifen(const fs::path& ordner, const std::function<void(CKelfData&)>& aendern = {}) {
    const fs::path roh = ordner / "roh.qxx";
    std::ofstream(roh) << kStreifen;
    CKelfData d;
    EXPECT_TRUE(kelftest::LiesPosition(d, roh));
    d.Kollektive = {{"", "MAX/MIN Überlagerung", 0}, {"1,35*(1)", "GZT", 1}, {"1,0*(1)", "GZG", 3}};
    d.Darstellung.LKManuell = 1;
    if (aendern) aendern(d);
    const fs::path pos = ordner / "streifen.qxx";
    EXPECT_TRUE(kelftest::SchreibePosition(d, pos));
    fs::remove(roh);
    return pos;
}

// The deflection check by slenderness through `kelf calc`, the checks chapter (`kelf input`) and
// `kelf report`. li is the distance between the zero points of the moment in the reinforcement
// direction with the larger moment, through the point of largest m1:
// - the strip carries along x: mxx is zero at its two supported edges, li = 6.00 m (its 3 m width,
//   which the shorter side of the zero line's box gave, would pass), li/d = 6/0.17 = 35.29;
// - the same plate as a 6 × 6 m square, 19 cm (d = 16 cm), supported on all four edges: mxx = myy
//   at its centre, m1's direction there is noise; along u or v the moment is zero at the edges,
//   li = 6 m (5.98 on the 0.25 m mesh, within one fifth of an element of the side),
//   li/d = 6/0.16 = 37.5.
// The limit is EN 1992-1-1 (7.16) with ρ0 = 10⁻³·√30 and ρ the required bottom reinforcement of the
// span's direction at midspan (the centre, where m1 is largest) over 100·d.
TEST(KapitelStrasse, DeflectionSpanIsTheDistanceOfTheMomentZeroPoints) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_TRUE(bin);
    struct Fall {
        const char* name;
        std::function<void(CKelfData&)> aendern;
        double li, toleranz, d;  // m, m, cm
        bool erfuellt;
    };
    const auto quadrat = [](CKelfData& d) {
        for (CKelfPunkt& p : d.Punkte)
            if (p.PunktNummer == 3 || p.PunktNummer == 4) p.Y = 6.0;
        d.Regionen.GetHead()->RegionDicke = 19.0f;
        d.Auflager.GetHead()->Liste = "1,2,3,4";
    };
    const Fall faelle[] = {{"Streifen", {}, 6.0, 0.005, 17.0, false},
                           {"Quadrat", quadrat, 6.0, 0.05, 16.0, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        os::PrivateTempFolder ordner("kapitel-streifen");
        ASSERT_TRUE(ordner.valid());
        const fs::path pos = Streifen(ordner.path(), f.aendern);
        const auto lauf = kelftest::KelfCalc(bin, pos, ordner.path());
        ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;
        // Deflection steps 1 and 2 in the checks chapter, as the engineer runs them: a check that is
        // not fulfilled is saved and said by the exit code 5.
        ASSERT_EQ(kelftest::KelfInput(bin, pos, "tab 7\npress 14211\npress 14207\npress 14208\nok\n",
                                      ordner.path()),
                  f.erfuellt ? 0 : 5);

        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        ASSERT_EQ(d.Kollektive.size(), 3u) << "the stored combination table stays";
        ASSERT_TRUE(d.HatErgebnisse());
        ASSERT_EQ(d.Verformungen.GetCount(), 1u);
        // ρ = As/(100·d) with As the required bottom reinforcement of the span's direction (17 u, 18 v)
        // at the node nearest the centre, at the extreme over the combinations; the record names the
        // direction (1 u, 2 v) and keeps the steel it took, which is that one within the noise of
        // which node next to the centre has the largest m1.
        const int ext = d.Ergebnis.SlotCombinationExtremum();
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const CKelfFEKnoten& k : d.FEKnoten)
            x0 = std::min(x0, k.x), x1 = std::max(x1, k.x), y0 = std::min(y0, k.y), y1 = std::max(y1, k.y);
        std::size_t mitte = 0;
        for (std::size_t k = 0; k < d.FEKnoten.size(); ++k)
            if (std::hypot(d.FEKnoten[k].x - 0.5 * (x0 + x1), d.FEKnoten[k].y - 0.5 * (y0 + y1)) <
                std::hypot(d.FEKnoten[mitte].x - 0.5 * (x0 + x1), d.FEKnoten[mitte].y - 0.5 * (y0 + y1)))
                mitte = k;
        const CKelfVerformung& v = *d.Verformungen.GetHead();
        ASSERT_TRUE(v.Arbeitswert1 == 1.0 || v.Arbeitswert1 == 2.0) << v.Arbeitswert1;
        const double as = d.Ergebnis.Get(static_cast<int>(mitte), ext, v.Arbeitswert1 == 1.0 ? 17 : 18);
        ASSERT_GT(as, 1.0);
        EXPECT_NEAR(v.Arbeitswert2, as, 0.05 * as);
        const double rho = v.Arbeitswert2 / (100.0 * f.d);
        const double wf = std::sqrt(30.0), rho0 = 1e-3 * wf;
        const double grenze = rho <= rho0
                                  ? 11.0 + 1.5 * wf * rho0 / rho + 3.2 * wf * std::pow(rho0 / rho - 1.0, 1.5)
                                  : 11.0 + 1.5 * wf * rho0 / rho;
        const bool erfuellt = f.li / (f.d / 100.0) <= grenze;
        ASSERT_EQ(erfuellt, f.erfuellt) << "limit " << grenze;

        // The report holds the deflection chapter only.
        d.AusgabeCodes = {600000, 630000};
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
        const auto report = kelftest::KelfBefehl(bin, "report", pos, ordner.path());
        // A check not fulfilled: the report says so by its exit code 5.
        ASSERT_TRUE(WIFEXITED(report.rc) && WEXITSTATUS(report.rc) == (f.erfuellt ? 0 : 5)) << report.ausgabe;
        const std::string text =
            bericht_test::RtfText(bericht_test::LiesDatei((ordner.path() / "streifen.rtf").string()));
        EXPECT_NE(text.find("li ist der Abstand der Momentennullpunkte durch den Punkt des größten "
                            "Hauptmoments m1,"),
                  std::string::npos);
        const std::size_t zeile = text.find("1 | li/d < EC2 (7.16) | ");
        ASSERT_NE(zeile, std::string::npos) << text;
        const std::string reihe = text.substr(zeile, text.find('\n', zeile) - zeile);
        std::vector<std::string> zellen;
        for (std::size_t a = 0, e; (e = reihe.find(" | ", a)) != std::string::npos; a = e + 3)
            zellen.push_back(reihe.substr(a, e - a));
        // Plate, requirement, area, li, direction, h, d, as,erf, ρ, ρ0, result.
        ASSERT_EQ(zellen.size(), 11u) << reihe;
        const double li = std::stod(zellen[3]);
        EXPECT_NEAR(li, f.li, f.toleranz) << reihe;
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, f.d, std::chars_format::fixed, 2);
        EXPECT_EQ(zellen[6], std::string(buf, r.ptr));
        r = std::to_chars(buf, buf + sizeof buf, grenze, std::chars_format::fixed, 2);
        const std::string grenzText(buf, r.ptr);
        // "li/d < limit" or "li/d > limit"; li/d of the printed (rounded) li within rounding.
        const std::size_t vergleich = zellen[10].find(erfuellt ? " < " : " > ");
        ASSERT_NE(vergleich, std::string::npos) << reihe;
        EXPECT_NEAR(std::stod(zellen[10].substr(0, vergleich)), li / (f.d / 100.0),
                    0.005 / (f.d / 100.0) + 0.005)
            << reihe;
        EXPECT_EQ(zellen[10].substr(vergleich + 3), grenzText + (erfuellt ? "" : " nicht erfüllt")) << reihe;
    }
}

// Results outlive no input: a position calculated with its stored combination table keeps table and
// results through a visit of the loads chapter, and once its input is changed the report leaves the
// result chapters out and says why (exit 3), `kelf draw` and `kelf punch` refuse with the same reason
// (exit 3), and the input dialog shows the position as not calculated.
TEST(KapitelStrasse, ResultsOfAnotherInputAreNotReported) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_TRUE(bin);
    os::PrivateTempFolder ordner("kapitel-veraltet");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = Streifen(ordner.path());
    const auto lauf = kelftest::KelfCalc(bin, pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;

    ASSERT_EQ(kelftest::KelfInput(bin, pos, "tab 5\ntab 6\nok\n", ordner.path()), 0);
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        EXPECT_EQ(d.Kollektive.size(), 3u);
        EXPECT_EQ(d.Ergebnis.GetCombinationCount(), 3);
    }
    auto report = kelftest::KelfBefehl(bin, "report --all", pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(report.rc)) << report.ausgabe;
    EXPECT_EQ(WEXITSTATUS(report.rc), 0) << report.ausgabe;

    // The load is changed in the document after the calculation.
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
        ASSERT_NE(doc, 0u);
        const QXDOM_HANDLE last = QXDOM_FindFirstChild(
            QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), "Belastung"),
            "LastDaten");
        ASSERT_NE(last, 0u);
        QXDOM_SetDouble(last, "Pza", 20.0);
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }
    report = kelftest::KelfBefehl(bin, "report --all", pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(report.rc)) << report.ausgabe;
    EXPECT_EQ(WEXITSTATUS(report.rc), 3) << report.ausgabe;
    const std::string text =
        bericht_test::RtfText(bericht_test::LiesDatei((ordner.path() / "streifen.rtf").string()));
    EXPECT_NE(
        text.find("Die Position ist nicht berechnet: die Ergebniskapitel fehlen. Die Eingabe wurde nach "
                  "der Berechnung geändert"),
        std::string::npos)
        << text;
    // Nor are they drawn, nor do they give punching loads: both say why and exit 3.
    const std::string bild = (ordner.path() / "mxx.png").string();
    const std::string zeichnen = "draw --view result --component mxx --out '" + bild + "'";
    const std::string grund = "Die Eingabe wurde nach der Berechnung geändert";
    auto lauf2 = kelftest::KelfBefehl(bin, zeichnen, pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(lauf2.rc)) << lauf2.ausgabe;
    EXPECT_EQ(WEXITSTATUS(lauf2.rc), 3) << lauf2.ausgabe;
    EXPECT_NE(lauf2.ausgabe.find(grund), std::string::npos) << lauf2.ausgabe;
    EXPECT_NE(lauf2.ausgabe.find("neu berechnet"), std::string::npos) << lauf2.ausgabe;
    EXPECT_FALSE(fs::exists(bild));
    const auto punch = kelftest::KelfBefehl(bin, "punch", pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(punch.rc)) << punch.ausgabe;
    EXPECT_EQ(WEXITSTATUS(punch.rc), 3) << punch.ausgabe;
    EXPECT_NE(punch.ausgabe.find(grund), std::string::npos) << punch.ausgabe;
    // The input dialog sees the position as not calculated: saved, it keeps no results of the old
    // input.
    ASSERT_EQ(kelftest::KelfInput(bin, pos, "ok\n", ordner.path()), 0);
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        EXPECT_FALSE(d.HatErgebnisse());
        EXPECT_EQ(d.Kollektive.size(), 3u);
    }
    // A new calculation makes them current again.
    const auto neu = kelftest::KelfCalc(bin, pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(neu.rc) && WEXITSTATUS(neu.rc) == 0) << neu.ausgabe;
    report = kelftest::KelfBefehl(bin, "report --all", pos, ordner.path());
    EXPECT_EQ(WEXITSTATUS(report.rc), 0) << report.ausgabe;
    lauf2 = kelftest::KelfBefehl(bin, zeichnen, pos, ordner.path());
    EXPECT_EQ(WEXITSTATUS(lauf2.rc), 0) << lauf2.ausgabe;
    EXPECT_TRUE(fs::exists(bild));
}

}  // namespace
