// The CAD export of the 2D preview: files in a private folder, the colour cap,
// the legend only for a colour field, the program by argument vector, and a
// clear message without one.
#include "graphics/cad_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/kelf_data.h"
#include "tests/graphics/ergebnis_fixture.h"

namespace {

using namespace kelf::grafik;
namespace fs = std::filesystem;

std::string Lies(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

ModellAnsicht2D Momente() {
    ModellAnsicht2D s;
    s.ergebnis.ErgebnisTyp = 1;
    s.ergebnis.ErgebnisFall = 0;
    return s;
}

struct Aufruf {
    std::vector<std::string> argv;
    os::RunOptions optionen;
    bool dateienDa = false;
    int farben = 0;
};

TEST(CadExport, ColourFieldWithLegendHandedToTheProgram) {
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 2.0, 4, 2);
    ergebnis_test::Setze(m, 1, [](double x, double) { return 10.0 * x; });
    m.Darstellung.DrawTyp = 0;
    m.Darstellung.DrawAnzColor = 40;
    CadProgramm p;
    p.programm = "/opt/cad/bin/cad";
    Aufruf aufruf;
    CadExportErgebnis r = CadExport(m, Ansicht2D{}, Momente(), p, [&](const auto& argv, const auto& o) {
        aufruf.argv = argv;
        aufruf.optionen = o;
        aufruf.dateienDa = fs::exists(argv.at(2)) && fs::exists(argv.at(3));
        os::RunResult e;
        e.exitCode = 0;
        return e;
    });
    ASSERT_TRUE(r.geschrieben) << r.meldung;
    EXPECT_TRUE(r.legende);
    EXPECT_TRUE(r.gestartet);
    EXPECT_EQ(r.meldung, "");
    ASSERT_EQ(aufruf.argv.size(), 4u);
    EXPECT_EQ(aufruf.argv[0], "/opt/cad/bin/cad");
    EXPECT_EQ(aufruf.argv[1], "kelf_export.lsp");
    EXPECT_EQ(fs::path(aufruf.argv[2]).filename(), "KelfExport.xml");
    EXPECT_EQ(fs::path(aufruf.argv[3]).filename(), "KelfExportLegende.xml");
    EXPECT_TRUE(aufruf.dateienDa);
    EXPECT_EQ(aufruf.optionen.workingFolder, fs::path(aufruf.argv[2]).parent_path().string());
    ASSERT_TRUE(aufruf.optionen.timeout.has_value());
    // The private folder is this user's alone; the model keeps its 40 colours.
    const auto rechte = fs::status(r.ordner->path()).permissions();
    EXPECT_EQ(rechte & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    EXPECT_EQ(m.Darstellung.DrawAnzColor, 40);
    // The exported drawing is the result view, its legend the colour scale.
    EXPECT_NE(Lies(aufruf.argv[2]).find("<"), std::string::npos);
    EXPECT_NE(Lies(aufruf.argv[3]).find("<"), std::string::npos);
    const fs::path ordner = r.ordner->path();
    r.ordner.reset();  // the preview lets go of it at the next export
    EXPECT_FALSE(fs::exists(ordner));
}

TEST(CadExport, ColourCountCappedAt32ForTheExport) {
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 2.0, 4, 2);
    ergebnis_test::Setze(m, 1, [](double x, double) { return 10.0 * x; });
    const auto legende = [&](int farben) {
        m.Darstellung.DrawAnzColor = farben;
        CadProgramm ohne;
        const CadExportErgebnis r = CadExport(m, Ansicht2D{}, Momente(), ohne);
        EXPECT_TRUE(r.legende);
        return Lies(r.dateien.at(1));
    };
    // 32 and 40 colours export the same legend; 31 another one.
    EXPECT_EQ(legende(40), legende(32));
    EXPECT_NE(legende(31), legende(32));
    EXPECT_EQ(m.Darstellung.DrawAnzColor, 31);
}

TEST(CadExport, WithoutProgramTheFilesStayAndTheMessageNamesThem) {
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 2.0, 4, 2);
    ergebnis_test::Setze(m, 1, [](double x, double) { return 10.0 * x; });
    m.Darstellung.DrawTyp = 1;  // iso lines: no legend file
    bool gerufen = false;
    const CadExportErgebnis r =
        CadExport(m, Ansicht2D{}, Momente(), CadProgramm{}, [&](const auto&, const auto&) {
            gerufen = true;
            return os::RunResult{};
        });
    EXPECT_FALSE(gerufen);
    ASSERT_TRUE(r.geschrieben);
    EXPECT_FALSE(r.legende);
    ASSERT_EQ(r.dateien.size(), 1u);
    EXPECT_TRUE(fs::exists(r.dateien[0]));
    EXPECT_NE(r.meldung.find(r.ordner->path().string()), std::string::npos) << r.meldung;
    EXPECT_NE(r.meldung.find("CADProgramm"), std::string::npos) << r.meldung;
    // The folder is the export's own and goes with the preview: the message says so.
    EXPECT_NE(r.meldung.find("längstens bis die Vorschau geschlossen wird"), std::string::npos) << r.meldung;
    EXPECT_FALSE(r.fehler);

    // The system view (no results chosen) exports the drawing alone; a program that cannot start
    // is reported.
    CadProgramm p;
    p.programm = "/nicht/vorhanden";
    const CadExportErgebnis s = CadExport(m, Ansicht2D{}, ModellAnsicht2D{}, p);
    EXPECT_TRUE(s.geschrieben);
    EXPECT_FALSE(s.legende);
    EXPECT_FALSE(s.gestartet);
    EXPECT_TRUE(s.fehler);
    EXPECT_NE(s.meldung.find("\"/nicht/vorhanden\" wurde nicht gefunden"), std::string::npos) << s.meldung;
    EXPECT_NE(s.meldung.find(s.ordner->path().string()), std::string::npos) << s.meldung;
}

TEST(CadExport, AProgramThatFailsIsToldWithItsCode) {
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 2.0, 4, 2);
    CadProgramm p;
    p.programm = "/opt/cad/bin/cad";
    const auto endet = [&](int code) {
        return CadExport(m, Ansicht2D{}, ModellAnsicht2D{}, p, [&](const auto&, const auto&) {
            os::RunResult e;
            e.exitCode = code;
            return e;
        });
    };
    const CadExportErgebnis gut = endet(0);
    EXPECT_TRUE(gut.gestartet);
    EXPECT_FALSE(gut.fehler);
    EXPECT_EQ(gut.meldung, "");
    const CadExportErgebnis schlecht = endet(3);
    EXPECT_TRUE(schlecht.gestartet);
    EXPECT_TRUE(schlecht.fehler);
    EXPECT_NE(schlecht.meldung.find("\"/opt/cad/bin/cad\" endete mit dem Fehlercode 3."), std::string::npos)
        << schlecht.meldung;
    EXPECT_NE(schlecht.meldung.find(schlecht.ordner->path().string()), std::string::npos) << schlecht.meldung;
}

}  // namespace
