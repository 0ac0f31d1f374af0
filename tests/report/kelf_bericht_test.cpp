// The whole road: the bundled example is calculated with `kelf calc`, its report
// written with `kelf report --pdf`, and the PDF that LibreOffice made from it is
// read back with poppler-utils (LibreOffice and poppler-utils are installed by
// scripts/setup).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "evaluation/robustheit.h"
#include "evaluation/verformung_nachweis.h"
#include "graphics/schnitt_diagramm.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/os/office_profile.h"
#include "platform/os/process.h"
#include "platform/qxdom/qxdom.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;

class KelfBericht : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        const char* quelle = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(quelle, nullptr);
        fs::copy_file(fs::path(quelle) / "examples" / "deckenplatte.qxx", Pfad("deckenplatte.qxx"));
        // The two-field example's system, without results.
        fs::copy_file(fs::path(quelle) / "examples" / "aufbau" / "platte-system.qxx", Pfad("platte.qxx"));
        fs::create_directory(Pfad("tmp"));
    }

    std::string Pfad(const std::string& name) const { return (ordner_.path() / name).string(); }

    // `kelf` with its own temporary folder (so that every side file can be seen), the data
    // found beside the program as installed; standard output and error go to `log`.
    int Kelf(std::vector<std::string> args, const std::string& log) {
        std::vector<std::string> argv{"env", "-u", "KELF_DATA_DIR", "TMPDIR=" + Pfad("tmp"), KELF_TOOL_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        os::RunOptions o;
        o.timeout = std::chrono::seconds(300);
        o.stdoutFile = Pfad(log);
        o.stderrFile = Pfad(log);
        return os::RunProcess(argv, o).exitCode;
    }

    std::string Werkzeug(const std::vector<std::string>& argv) {
        os::RunOptions o;
        o.timeout = std::chrono::seconds(60);
        o.stdoutFile = Pfad("werkzeug.txt");
        const os::RunResult r = os::RunProcess(argv, o);
        EXPECT_EQ(r.exitCode, 0) << argv[0] << " (poppler-utils): " << r.message;
        return bericht_test::LiesDatei(Pfad("werkzeug.txt"));
    }

    os::PrivateTempFolder ordner_{"kelf-bericht"};
};

// The two-field example's system has no results.
TEST_F(KelfBericht, UncalculatedExampleGetsItsModelChaptersAndSaysSo) {
    EXPECT_EQ(Kelf({"report", Pfad("platte.qxx")}, "report.txt"), 3)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string text = bericht_test::RtfText(bericht_test::LiesDatei(Pfad("platte.rtf")));
    bericht_test::ErwarteInFolge(text, {"Modelldaten", "Punkte", "Lagerung", "Belastung Lastfall 2"});
    EXPECT_EQ(text.find("Ergebnisdaten"), std::string::npos);
    EXPECT_NE(bericht_test::LiesDatei(Pfad("report.txt")).find("nicht berechnet"), std::string::npos);
}

using bericht_test::WaehleAus;

TEST_F(KelfBericht, CalculatedExampleConvertsToAPdfWithItsHeadingsAndPictures) {
    ASSERT_EQ(Kelf({"calc", Pfad("deckenplatte.qxx")}, "calc.txt"), 0)
        << bericht_test::LiesDatei(Pfad("calc.txt"));
    // Model data with the pictures of both load cases, mxx of load case 1 with its node values, the
    // support forces' extremes and the averaged reactions of load case 1, and the bottom
    // reinforcement u over the load cases (each picture with its legend).
    ASSERT_NO_FATAL_FAILURE(
        WaehleAus(Pfad("deckenplatte.qxx"),
                  {520000, 510008, 510003, 510000, 500000, 400009, 400001, 400000, 390000, 320009, 320002,
                   320000, 310000, 220009, 220004, 220003, 220001, 220000, 200000, 190000, 150010, 150009,
                   150005, 150004, 150003, 150001, 150000, 140000, 130000, 120000, 110000, 100000}));
    // A link planted where the PDF's side file once had its fixed name: the copy of the PDF never
    // goes through it (it once overwrote the file the link points to).
    std::ofstream(Pfad("opfer.txt")) << "nicht anfassen\n";
    fs::create_symlink(Pfad("opfer.txt"), Pfad("deckenplatte.pdf.part"));
    ASSERT_EQ(Kelf({"report", Pfad("deckenplatte.qxx"), "--pdf"}, "report.txt"), 0)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string ausgabe = bericht_test::LiesDatei(Pfad("report.txt"));
    EXPECT_NE(ausgabe.find("Bericht: " + Pfad("deckenplatte.rtf")), std::string::npos) << ausgabe;
    EXPECT_NE(ausgabe.find("PDF: " + Pfad("deckenplatte.pdf")), std::string::npos) << ausgabe;
    EXPECT_EQ(bericht_test::LiesDatei(Pfad("opfer.txt")), "nicht anfassen\n");
    EXPECT_EQ(fs::read_symlink(Pfad("deckenplatte.pdf.part")), Pfad("opfer.txt"));
    for (const auto& e : fs::directory_iterator(ordner_.path())) {  // no side file of its own stays
        if (e.path().extension() == ".part") {
            EXPECT_EQ(e.path().filename(), "deckenplatte.pdf.part");
        }
    }

    const std::string text = Werkzeug({"pdftotext", "-enc", "UTF-8", Pfad("deckenplatte.pdf"), "-"});
    bericht_test::ErwarteInFolge(text, {"Hochbaudeckenplatte",
                                        "Modelldaten",
                                        "Punkte",
                                        "Linien",
                                        "Bereiche",
                                        "Materialien",
                                        "Normalbeton EC2:2005",
                                        "C30/37",
                                        "Betonstahl EC2:2005",
                                        "Systembeschreibung",
                                        "Lagerung",
                                        "Belastung",
                                        "Lastfälle",
                                        "Belastung Lastfall 1",
                                        "Belastung Lastfall 2",
                                        "Ergebnisdaten",
                                        "Schnittgrößen der Lastfälle (charakteristisch)",
                                        "Lastfall 1 alle Knotenwerte",
                                        "Koordinaten",
                                        "Moment mxx [kNm/m] Lastfall 1",
                                        "Auflagerkräfte der Lastfälle (charakteristisch)",
                                        "Lastfall 1 max/min pro Lager",
                                        "L1",
                                        "Gemittelte Auflagerreaktionen der Lastfälle (charakteristisch)",
                                        "Mittelungsform",
                                        "Rand",
                                        "Lastfall 1 alle Knotenwerte",
                                        "Bewehrung der Lastfälle (charakteristisch)",
                                        "Bewehrung unten Rtg. u [cm²/m] extremum Lastfälle"});
    // The result tables carry their numbers into the PDF: the first node row of the internal forces
    // of load case 1 and of its averaged support reactions, cell by cell as the RTF has them.
    const std::string rtf = bericht_test::RtfText(bericht_test::LiesDatei(Pfad("deckenplatte.rtf")));
    const auto zeilen = bericht_test::Zeilen(rtf);
    for (const std::string kapitel : {"Schnittgrößen der Lastfälle (charakteristisch)",
                                      "Gemittelte Auflagerreaktionen der Lastfälle (charakteristisch)"}) {
        auto z = std::find(zeilen.begin(), zeilen.end(), kapitel);
        z = std::find(z, zeilen.end(), "Lastfall 1 alle Knotenwerte");
        ASSERT_LT(z + 3, zeilen.end()) << rtf;
        std::vector<std::string> zellen;
        const std::string& zeile = *(z + 3);
        for (std::size_t a = 0, e; (e = zeile.find(" | ", a)) != std::string::npos; a = e + 3)
            zellen.push_back(zeile.substr(a, e - a));
        ASSERT_GE(zellen.size(), 9u) << zeile;
        bericht_test::ErwarteInFolge(text.substr(text.find(kapitel)), zellen);
    }
    // The system picture, one picture per load case in 2D and in 3D, two result pictures with their
    // legends, mxx of load case 1 in 3D with its legend, and the averaging form of each of the four
    // support lines.
    const std::string bilder = Werkzeug({"pdfimages", "-list", Pfad("deckenplatte.pdf")});
    std::size_t anzahl = 0;
    for (const std::string& z : bericht_test::Zeilen(bilder))
        if (z.find(" image ") != std::string::npos) ++anzahl;
    EXPECT_EQ(anzahl, 1u + 2u * 2u + 2u * 2u + 2u + 4u) << bilder;
    EXPECT_EQ(ausgabe.find("3D-"), std::string::npos) << ausgabe;
    // Pictures, the LibreOffice profile and the PDF's first copy lived in temporary folders that are gone.
    EXPECT_TRUE(fs::is_empty(Pfad("tmp")));
}

// The engineer's texts come out as typed, whatever they hold: RTF syntax, German letters and the
// signs of the code page, characters beyond it and beyond U+FFFF; LibreOffice reads the report back.
TEST_F(KelfBericht, UserTextsOfEveryKindReadBackAsTyped) {
    const std::string getippt = "Nutzlast {A} \\b C:\\Temp Größe ≤ 5 kN/m² m³ Ø φ \U0001D70B €";
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(Pfad("platte.qxx"));
        ASSERT_NE(doc, 0u);
        CKelfData m;
        ASSERT_NE(m.ReadData(doc), 0);
        ASSERT_NE(m.Lasten.GetHead(), nullptr);
        m.Lasten.GetHead()->Lasttext = getippt;
        m.WriteData(doc);
        ASSERT_TRUE(m.LetzterSchreibStatus.Ok());
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }
    ASSERT_EQ(Kelf({"report", Pfad("platte.qxx")}, "report.txt"), 3)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string rtf = bericht_test::LiesDatei(Pfad("platte.rtf"));
    EXPECT_NE(rtf.find("\\u-10187?\\u-8437?"), std::string::npos) << "U+1D70B as its surrogate pair";
    os::PrepareOfficeProfile(Pfad("profil"));
    std::vector<std::string> argv{"soffice",         "--headless",
                                  "--norestore",     "-env:UserInstallation=file://" + Pfad("profil"),
                                  "--convert-to",    "txt:Text (encoded):UTF8",
                                  "--outdir",        Pfad("txt"),
                                  Pfad("platte.rtf")};
    os::RunOptions o;
    o.timeout = std::chrono::seconds(240);
    o.stdoutFile = Pfad("soffice.txt");
    o.stderrFile = Pfad("soffice.txt");
    ASSERT_EQ(os::RunProcess(argv, o).exitCode, 0) << bericht_test::LiesDatei(Pfad("soffice.txt"));
    const std::string text = bericht_test::LiesDatei(Pfad("txt/platte.txt"));
    EXPECT_NE(text.find(getippt), std::string::npos) << text.substr(0, 3000);
}

// The pictures are drawn side by side on every processor the process may use and put in their places
// when the document ends: the report written on one processor (every picture drawn in turn) is the same,
// byte for byte, as on all of them, each picture in its place.
TEST_F(KelfBericht, ReportOnOneProcessorIsTheSameAsOnAll) {
    ASSERT_EQ(Kelf({"calc", Pfad("deckenplatte.qxx")}, "calc.txt"), 0)
        << bericht_test::LiesDatei(Pfad("calc.txt"));
    ASSERT_EQ(Kelf({"report", Pfad("deckenplatte.qxx"), "--all", "--out", Pfad("alle.rtf")}, "alle.txt"), 0)
        << bericht_test::LiesDatei(Pfad("alle.txt"));
    std::vector<std::string> argv{
        "taskset", "-c", "0", "env", "-u", "KELF_DATA_DIR", "TMPDIR=" + Pfad("tmp"), KELF_TOOL_PATH};
    argv.insert(argv.end(), {"report", Pfad("deckenplatte.qxx"), "--all", "--out", Pfad("einer.rtf")});
    os::RunOptions o;
    o.timeout = std::chrono::seconds(300);
    o.stdoutFile = Pfad("einer.txt");
    o.stderrFile = Pfad("einer.txt");
    ASSERT_EQ(os::RunProcess(argv, o).exitCode, 0) << bericht_test::LiesDatei(Pfad("einer.txt"));
    const std::string alle = bericht_test::LiesDatei(Pfad("alle.rtf"));
    std::size_t bilder = 0;
    for (auto p = alle.find("\\pngblip"); p != std::string::npos; p = alle.find("\\pngblip", p + 1)) ++bilder;
    EXPECT_GT(bilder, 40u);
    EXPECT_TRUE(alle == bericht_test::LiesDatei(Pfad("einer.rtf")));
    EXPECT_TRUE(fs::is_empty(Pfad("tmp")));
}

std::string Zwei(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

TEST_F(KelfBericht, CalculatedExampleReportsItsReinforcementAndChecks) {
    const std::string pos = Pfad("deckenplatte.qxx");
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << bericht_test::LiesDatei(Pfad("calc.txt"));

    // The checks chapter's steps as the engineer runs them: deflection step 1 (spans and the
    // zero-line picture stored in the position), the robustness reinforcement, and a laying area
    // drawn where the mesh has no node.
    double li = 0.0, dCm = 0.0, hCm = 0.0, asRobust = 0.0;
    // Per FE node: x, y, then mxx, myy, mxy and the four bending reinforcements of load case 1.
    std::vector<std::array<double, 9>> knoten;
    std::map<int, std::vector<kelf::grafik::SchnittProbe>> diagramm;  // by kind: 14 az averaged, 17
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos);
        ASSERT_NE(doc, 0u);
        CKelfData m;
        ASSERT_NE(m.ReadData(doc), 0);
        ASSERT_TRUE(m.HatErgebnisse());
        ASSERT_EQ(m.Norm, 1);
        m.m_hDoc = doc;
        const auto schritt1 = kelf::nachweise::FuehreVerformungSchritt1(m, 0);
        ASSERT_TRUE(schritt1.ok && schritt1.bildGespeichert) << schritt1.meldung;
        ASSERT_EQ(m.Verformungen.GetCount(), 1u);
        li = m.Verformungen.GetHead()->li;
        dCm = m.Verformungen.GetHead()->dicke;
        ASSERT_GT(li, 0.1);
        // The example stores no yield strength with its plate (fyk 0), which the robustness run
        // refuses; the input chapter sets it from the plate's steel, B500.
        // Only for this run: written back, the changed material would be input the stored results
        // were not calculated with, and the report would leave them out.
        std::vector<float> fykGespeichert;
        for (CKelfRegion& r : m.Regionen) fykGespeichert.push_back(r.Material.fyk), r.Material.fyk = 500.0f;
        CMateHandler datenbank(true);
        const CMateQuelle material(datenbank);
        const auto robust = kelf::nachweise::BerechneRobustheit(m, material);
        std::size_t zurueck = 0;
        for (CKelfRegion& r : m.Regionen) r.Material.fyk = fykGespeichert[zurueck++];
        ASSERT_TRUE(robust.ok) << robust.meldung;
        ASSERT_EQ(m.Robustheit.size(), 1u);
        const CKelfRegion& platte = *m.GetRegion(m.Robustheit[0].nummer);
        hCm = platte.RegionDicke;
        asRobust = m.Robustheit[0].as;
        // In place of the area the calculation kept, one without nodes, its (empty) check made.
        m.Verlegebereiche.RemoveAll();
        CKelfVerlegebereich b;
        b.Nummer = 1;
        b.Gerechnet = 1;
        b.Fertig = 1;
        b.StartX = -5.0;
        b.StartY = -5.0;
        b.DeltaX = 1.0;
        b.DeltaY = 1.0;
        m.Verlegebereiche.AddTail(b);
        ASSERT_TRUE(m.Grundbewehrung.empty() || m.Grundbewehrung[0].Eigene == 0);  // nothing to deduct
        for (std::size_t k = 0; k < m.FEKnoten.size(); ++k) {
            const int n = static_cast<int>(k);
            knoten.push_back({m.FEKnoten[k].x, m.FEKnoten[k].y, m.Ergebnis.Get(n, 0, 1),
                              m.Ergebnis.Get(n, 0, 2), m.Ergebnis.Get(n, 0, 3), m.Ergebnis.Get(n, 0, 17),
                              m.Ergebnis.Get(n, 0, 18), m.Ergebnis.Get(n, 0, 19), m.Ergebnis.Get(n, 0, 20)});
        }
        // A section line through the middle of the first support line, 30° off its normal, so that
        // it crosses the support line and edges that merely touch it; its tables of the averaged
        // reaction az and of the bottom reinforcement u in load case 1 are the diagram's samples.
        ASSERT_FALSE(m.LagerLinien.empty());
        const CKelfLagerLinie& lager = m.LagerLinien.front();
        const CKelfFEKnoten& a = m.FEKnoten[static_cast<std::size_t>(lager.Knotendaten.front())];
        const CKelfFEKnoten& e = m.FEKnoten[static_cast<std::size_t>(lager.Knotendaten.back())];
        const double lx = e.x - a.x, ly = e.y - a.y, l = std::hypot(lx, ly);
        ASSERT_GT(l, 0.5);
        const double rx = (-ly * std::cos(0.5236) + lx * std::sin(0.5236)) / l;
        const double ry = (lx * std::cos(0.5236) + ly * std::sin(0.5236)) / l;
        CKelfSchnittlinie schnitt;
        schnitt.Nummer = 1;
        schnitt.StartX = 0.5 * (a.x + e.x) - 1.5 * rx;
        schnitt.StartY = 0.5 * (a.y + e.y) - 1.5 * ry;
        schnitt.EndeX = 0.5 * (a.x + e.x) + 1.5 * rx;
        schnitt.EndeY = 0.5 * (a.y + e.y) + 1.5 * ry;
        m.Schnittlinien.AddTail(schnitt);
        for (const int art : {14, 17}) {
            const auto proben = kelf::grafik::SchnittProben(m, {art, 0}, schnitt);
            ASSERT_TRUE(proben && !proben->empty());
            diagramm[art] = *proben;
        }
        m.AusgabeCodes = {390000, 400000, 400009, 409001, 500000, 510000, 510001, 510003,
                          510009, 519001, 600000, 610000, 630000, 630001, 640000};
        m.WriteData(doc);
        ASSERT_TRUE(m.LetzterSchreibStatus.Ok());
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }
    ASSERT_EQ(Kelf({"report", pos, "--pdf"}, "report.txt"), 0) << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string rtf = bericht_test::LiesDatei(Pfad("deckenplatte.rtf"));
    const std::string text = bericht_test::RtfText(rtf);

    // Robustness, EC2: as,min = max(0.26·fctm/fyk, 0.0013)·d with C30/37 (fctm = 2.9 N/mm²) and
    // B500 (fyk = 500 N/mm²), each layer with d = h − its axis distance (bottom u 3.0, v 4.0, top u
    // 3.1, v 4.3 cm): 17.0, 16.0, 16.9, 15.7 cm, 0.1508·d cm²/m; the plate's value the largest, bottom
    // u. The deflection check's span runs in v, whose bottom layer lies 4.0 cm up: d 16 cm.
    ASSERT_DOUBLE_EQ(hCm, 20.0);
    ASSERT_DOUBLE_EQ(dCm, 16.0);
    const auto asVonD = [](double d) { return std::max(0.26 * 2.9 / 500.0, 0.0013) * d * 100.0; };
    const double asHand = asVonD(17.0);  // 2.5636
    EXPECT_NEAR(asRobust, asHand, 0.01);
    // The deflection check prints the span of the zero lines and li/d = li / (d / 100).
    const std::string verformung = "1 | li/d < EC2 (7.16) | ";
    const auto zeile = text.find(verformung);
    ASSERT_NE(zeile, std::string::npos) << text;
    const std::string reihe = text.substr(zeile, text.find('\n', zeile) - zeile);
    // li, the span's direction, h and d beside each other; ρ0 = 10⁻³·√fck of C30/37 in per cent; the
    // limit of EC2 (7.16) from the printed ratios (ρ ≤ ρ0: 11 + 1.5·√fck·ρ0/ρ + 3.2·√fck·(ρ0/ρ − 1)^1.5).
    std::vector<std::string> zellen;
    for (std::size_t a = 0, e; (e = reihe.find(" | ", a)) != std::string::npos; a = e + 3)
        zellen.push_back(reihe.substr(a, e - a));
    ASSERT_GE(zellen.size(), 11u) << reihe;
    EXPECT_EQ(zellen[3], Zwei(li)) << reihe;
    EXPECT_EQ(zellen[4], "v") << reihe;
    EXPECT_EQ(zellen[5], "20.00") << reihe;
    EXPECT_EQ(zellen[6], "16.00") << reihe;
    EXPECT_EQ(zellen[9], "0.548");
    // ρ = as,erf/(100·d) of the span, printed to 0.01 cm²/m and 0.001 %.
    const double rho = std::stod(zellen[8]) / 100.0, rho0 = std::sqrt(30.0) * 1e-3;
    EXPECT_NEAR(rho, std::stod(zellen[7]) / 1600.0, 0.005 / 1600.0 + 0.5e-5) << reihe;
    ASSERT_GT(rho, 0.0);
    ASSERT_LE(rho, rho0);
    const double grenze =
        11.0 + 1.5 * std::sqrt(30.0) * rho0 / rho + 3.2 * std::sqrt(30.0) * std::pow(rho0 / rho - 1.0, 1.5);
    ASSERT_EQ(zellen[10].rfind(Zwei(li / 0.16) + " < ", 0), 0u) << reihe;
    // ρ is printed to 0.001 %: the limit from it agrees within what that rounding moves it.
    EXPECT_NEAR(std::stod(zellen[10].substr(zellen[10].find('<') + 2)), grenze, 0.01 * grenze) << reihe;
    // Every node row of the reinforcement table of load case 1 holds the results of the node it names.
    const auto zeilen = bericht_test::Zeilen(text);
    auto z = std::find(zeilen.begin(), zeilen.end(), "Bewehrung der Lastfälle (charakteristisch)");
    z = std::find_if(z, zeilen.end(),
                     [](const std::string& l) { return l.find("Lastfall 1 alle Knotenwerte") == 0; });
    ASSERT_LT(z + 3, zeilen.end()) << text;
    std::size_t geprueft = 0;
    for (z += 3; z != zeilen.end() && z->find(" | ") != std::string::npos; ++z) {
        std::vector<std::string> zellen;
        for (std::size_t a = 0, e; (e = z->find(" | ", a)) != std::string::npos; a = e + 3)
            zellen.push_back(z->substr(a, e - a));
        ASSERT_EQ(zellen.size(), 11u) << *z;
        const std::size_t nr = std::stoul(zellen[0]);
        ASSERT_LT(nr, knoten.size()) << *z;
        const auto& k = knoten[nr];
        EXPECT_EQ(zellen[1], Zwei(k[0])) << *z;
        EXPECT_EQ(zellen[2], Zwei(k[1])) << *z;
        for (std::size_t c = 2; c < 9; ++c) EXPECT_EQ(zellen[c + 2], Zwei(k[c])) << *z;
        ++geprueft;
    }
    EXPECT_EQ(geprueft, knoten.size());
    // The section tables print the section diagram's samples, two per row.
    for (const auto& [art, titel] : {std::pair{14, "Schnitt Nr=1 Lastfall Nr=1 gem. Auflagereaktion az"},
                                     std::pair{17, "Schnitt Nr=1 Lastfall Nr=1 as unten u"}}) {
        std::vector<std::string> zellen;
        auto t = std::find(zeilen.begin(), zeilen.end(), titel);
        ASSERT_LT(t + 2, zeilen.end()) << titel << "\n" << text;
        for (t += 3; t != zeilen.end() && t->find(" | ") != std::string::npos; ++t)
            for (std::size_t a = 0, e; (e = t->find(" | ", a)) != std::string::npos; a = e + 3)
                if (e > a) zellen.push_back(t->substr(a, e - a));
        const std::vector<kelf::grafik::SchnittProbe>& proben = diagramm[art];
        ASSERT_EQ(zellen.size(), 3 * proben.size()) << titel;
        bool getragen = false;
        for (std::size_t i = 0; i < proben.size(); ++i) {
            EXPECT_EQ(zellen[3 * i], Zwei(proben[i].x)) << titel << " " << i;
            EXPECT_EQ(zellen[3 * i + 1], Zwei(proben[i].y)) << titel << " " << i;
            EXPECT_EQ(zellen[3 * i + 2], Zwei(proben[i].wert)) << titel << " " << i;
            getragen = getragen || std::fabs(proben[i].wert) >= 0.01;
        }
        EXPECT_TRUE(getragen) << titel;  // the cut meets the support line and the loaded field
    }
    bericht_test::ErwarteInFolge(
        text, {"Nachweise", "Rissnachweis für Einzelknoten", "Verlegebereich 1 enthält keine Knoten",
               "Verwendete Rissbreite: wk = 0.2 mm", "Verformungsberechnung", verformung,
               "Übergang rot/blau Hauptmomentennullinie", "Robustheitsbewehrung",
               "as,min=max(0.26*fctm/fyk * bt * d, 0.0013 * bt * d)",
               "Platte | Lage | h | d | fctm | fyk | as,min | as,vorh | VB | Nachweis",
               "1 | unten u | 20.00 | 17.00 | 2.900 | 500.0 | " + Zwei(asVonD(17.0)) + " | ",
               "1 | unten v | 20.00 | 16.00 | 2.900 | 500.0 | " + Zwei(asVonD(16.0)) + " | ",
               "1 | oben u | 20.00 | 16.90 | 2.900 | 500.0 | " + Zwei(asVonD(16.9)) + " | ",
               "1 | oben v | 20.00 | 15.70 | 2.900 | 500.0 | " + Zwei(asVonD(15.7)) + " | ",
               "d = h − Achsabstand der Lage"});
    EXPECT_NE(bericht_test::LiesDatei(Pfad("report.txt")).find("Verlegebereich 1"), std::string::npos);

    // The same numbers in the PDF, and the zero-line picture beside the reinforcement pictures.
    const std::string pdf = Werkzeug({"pdftotext", "-enc", "UTF-8", Pfad("deckenplatte.pdf"), "-"});
    bericht_test::ErwarteInFolge(pdf, {"Robustheitsbewehrung", Zwei(asHand)});
    bericht_test::ErwarteInFolge(pdf, {"Verformungsberechnung", Zwei(li), Zwei(li / 0.16)});
    const std::string bilder = Werkzeug({"pdfimages", "-list", Pfad("deckenplatte.pdf")});
    std::size_t anzahl = 0;
    for (const std::string& z : bericht_test::Zeilen(bilder))
        if (z.find(" image ") != std::string::npos) ++anzahl;
    // The averaging form of each of the four support lines, the reinforcement picture of load case 1
    // with its legend, the section's diagram of that group's picture item, and the deflection picture.
    EXPECT_EQ(anzahl, 4u + 2u + 1u + 1u) << bilder;
    EXPECT_TRUE(fs::is_empty(Pfad("tmp")));
}

// A slab written as an engineer would (6 × 4 m, 24 cm, axis distances 3 cm: d = 21 cm, C30/37 and
// B500 with fyk 500 N/mm²), calculated by `kelf calc`, its robustness reinforcement run as the checks
// chapter runs it and reported by `kelf report`, under each code whose formula takes h. The report
// prints the formula as the value is computed and the values it takes beside the result: evaluated
// by hand with the printed numbers it gives the printed result.
// - DIN 1045-1 5.3.2: the cracking moment fctm·b·h²/6 carried at fyk with the lever 0.9·d (printed
//   once with d² in place of h², which the value does not follow).
// - SIA 262: h²·fctm/(1 + h/600)/600 with h in cm and fctm in N/mm² (printed once as
//   (fctd − N/a)·Wc, a formula of other quantities than the table gives).
TEST_F(KelfBericht, RobustnessReinforcementPrintsTheFormulaItComputes) {
    struct Fall {
        int norm;
        const char* formel;
        double (*vonHand)(double h, double d, double fctm, double fyk);
        double erwartet;  // cm²/m, from the codes' fctm of C30/37 (2.9 N/mm²)
    };
    const Fall faelle[] = {
        {0, "as,min=(fctm * b * h²)/(6 * 0.9 * d * fyk), b = 100 cm",
         [](double h, double d, double fctm, double fyk) {
             return fctm * 100.0 * h * h / (6.0 * 0.9 * d * fyk);
         },
         2.9 * 100.0 * 24.0 * 24.0 / (6.0 * 0.9 * 21.0 * 500.0)},  // 2.95
        // The German annex to EN 1992-1-1, NDP 9.2.1.1 (1): from the cracking moment as DIN 1045-1,
        // not the recommended max(0.26·fctm/fyk, 0.0013)·b·d (3.17 here, 7 % more; at 16 cm with
        // d = 12 cm 1.81 against 2.29, 21 % less).
        {10, "as,min=(fctm * b * h²)/(6 * 0.9 * d * fyk), b = 100 cm",
         [](double h, double d, double fctm, double fyk) {
             return fctm * 100.0 * h * h / (6.0 * 0.9 * d * fyk);
         },
         2.9 * 100.0 * 24.0 * 24.0 / (6.0 * 0.9 * 21.0 * 500.0)},  // 2.95
        // EN 1992-1-1 with its recommended values, Eq. (9.1N): 0.26 · 2.9 / 500 · 100 · 21 = 3.17.
        {1, "as,min=max(0.26*fctm/fyk * bt * d, 0.0013 * bt * d), bt = 100 cm",
         [](double, double d, double fctm, double fyk) {
             return std::max(0.26 * fctm / fyk, 0.0013) * 100.0 * d;
         },
         0.26 * 2.9 / 500.0 * 100.0 * 21.0},  // 3.17
        {2, "as,min=h² * fctm/(1 + h/600)/600 (h in cm, fctm in N/mm², as,min in cm²/m)",
         [](double h, double, double fctm, double) { return h * h * fctm / (1.0 + h / 600.0) / 600.0; },
         24.0 * 24.0 * 2.9 / (1.0 + 24.0 / 600.0) / 600.0},  // 2.68
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.norm);
        const std::string name = "robust" + std::to_string(f.norm);
        const std::string pos = Pfad(name + ".qxx");
        {
            CKelfData d;
            testmodell::Rechteck(d, 6.0, 4.0, 24.0f);
            testmodell::BetonC30(*d.GetRegion(1), 3.0f);
            d.GetRegion(1)->Material.fyk = 500.0f;
            testmodell::Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
            testmodell::Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);
            d.AnzahlLastfaelle = 1;
            d.Norm = f.norm;
            d.Netzgroesse = 0.5;
            d.ProgressDlg = 1;
            d.AusgabeCodes = {600000, 640000};
            const QXDOM_HANDLE doc = QXDOM_CreateDoc(pos);
            d.WriteData(doc);
            ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
            QXDOM_CloseDoc(doc);
        }
        ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << bericht_test::LiesDatei(Pfad("calc.txt"));
        {
            const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos);
            ASSERT_NE(doc, 0u);
            CKelfData m;
            ASSERT_NE(m.ReadData(doc), 0);
            m.m_hDoc = doc;
            CMateHandler datenbank(true);
            const CMateQuelle material(datenbank);
            const auto robust = kelf::nachweise::BerechneRobustheit(m, material);
            ASSERT_TRUE(robust.ok) << robust.meldung;
            m.WriteData(doc);
            ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
            QXDOM_CloseDoc(doc);
        }
        ASSERT_EQ(Kelf({"report", pos}, "report.txt"), 0) << bericht_test::LiesDatei(Pfad("report.txt"));
        const std::string text = bericht_test::RtfText(bericht_test::LiesDatei(Pfad(name + ".rtf")));
        bericht_test::ErwarteInFolge(
            text, {"Robustheitsbewehrung", f.formel,
                   "Platte | Lage | h | d | fctm | fyk | as,min | as,vorh | VB | Nachweis"});
        // Without a laying area there is no steel laid to compare with: the row and a note say so.
        EXPECT_NE(text.find("Nicht geführt: in der Platte liegt kein Verlegebereich"), std::string::npos)
            << text;
        const auto zeile = text.find("\n1 | unten u | 24.00 | 21.00 | ", text.find("Robustheitsbewehrung"));
        ASSERT_NE(zeile, std::string::npos) << text;
        const std::string reihe = text.substr(zeile + 1, text.find('\n', zeile + 1) - zeile - 1);
        std::vector<double> z;
        int spalte = 0;
        for (std::size_t a = 0; a < reihe.size(); ++spalte) {
            std::size_t e = reihe.find(" | ", a);
            if (e == std::string::npos) e = reihe.size();
            // The layer's name (column 1) is no number.
            if (spalte != 1 && e > a && z.size() < 6) z.push_back(std::stod(reihe.substr(a, e - a)));
            a = e + 3;
        }
        ASSERT_EQ(z.size(), 6u) << reihe;
        EXPECT_NE(reihe.find(" | - | - | nicht geführt"), std::string::npos) << reihe;
        const double h = z[1], d = z[2], fctm = z[3], fyk = z[4], as = z[5];
        // C30/37 after DIN 1045-1 Table 9 and SIA 262 Table 3: fctm = 2.9 N/mm².
        EXPECT_NEAR(fctm, 2.9, 0.0005) << reihe;
        EXPECT_DOUBLE_EQ(fyk, 500.0);
        // The printed formula with the printed values (b = 100 cm, cm and N/mm² give cm²/m). Rounding
        // of the printed values moves it by far less than the last printed digit.
        EXPECT_NEAR(as, f.vonHand(h, d, fctm, fyk), 0.006) << reihe;
        EXPECT_NEAR(as, f.erwartet, 0.006) << reihe;
    }
}

}  // namespace
